#pragma once
// What the main window's parts share: the current draw, the user's singles document, the
// settings read at start, the busy flag, the command table and the tab switch. The window
// owns it and hands it to each part it wires; the parts keep no copies of what it holds.
#include <QString>
#include <functional>

#include "shell/AppSettings.h"
#include "shell/clsTDocument.h"
#include "shell/clsTMain.h"

class QWidget;

namespace kujimate {

class CommandTable;

inline constexpr int HomeTabIndex = 0;
inline constexpr int SingleTabIndex = 1;
inline constexpr int CheckTabIndex = 2;

// The window's tab switch, as the commands and the tabs use it.
class TabSwitch {
public:
    virtual ~TabSwitch() = default;
    // Shows the tab, which draws itself anew; nothing happens while busy.
    virtual void SelectTab(int tab) = 0;
    virtual int CurrentTab() const = 0;
    // After a sort the shown tab draws the list again, unless it does not show the list.
    virtual void RedisplayList() = 0;
};

struct MainContext {
    MainContext(QWidget* w, CommandTable& c, TabSwitch& t) : window(w), commands(c), tabs(t) {}
    MainContext(const MainContext&) = delete;
    MainContext& operator=(const MainContext&) = delete;

    QWidget* const window;  // the owner of dialogs and message boxes
    CommandTable& commands;
    TabSwitch& tabs;
    clsTMain draw;  // the current draw
    clsTDocument document;  // the user's singles list
    AppSettings settings;  // as read at start, until the window writes them back
    QString userDataFolder;  // where the file dialogs start
    // A long operation works on the list and lets events run: tabs, downloads, edits and
    // closing wait.
    bool busy = false;
    // A short line in the status bar that says what a command has just done.
    std::function<void(const QString& text)> Note = [](const QString&) {};
};

// Busy for the lifetime of the object.
class BusyScope {
public:
    explicit BusyScope(MainContext& c) : c_(c) { c_.busy = true; }
    ~BusyScope() { c_.busy = false; }
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;

private:
    MainContext& c_;
};

}  // namespace kujimate
