#pragma once
// The main window. It builds the frame (menus, tab bar, pages, status bar), wires the parts
// that do the work to its command table, and switches the tabs; nothing else. The draw and
// the user's list live in the shared context, each tab is a controller of its own, and the
// File menu, the list commands, the tools and the recovery copy are objects of their own.
#include <QMainWindow>
#include <QStringList>
#include <array>

#include "shell/gui/CommandTable.h"
#include "shell/gui/MainContext.h"

class QLabel;
class QScrollArea;

namespace kujimate {

class CheckTabController;
class FileCommands;
class HomeTabController;
class RecoveryKeeper;
class SingleTabController;
class StatusBar;
class TabController;

class frmMain : public QMainWindow, public TabSwitch {
    Q_OBJECT
public:
    frmMain();
    ~frmMain() override;

    // Load, in the order the program starts it.
    void Load();
    // After the window is shown: offers a recovery copy, then opens the first file named.
    void StartUp(const QStringList& files);
    // Sizes and centres the window for the screen; again once shown, when the frame is known.
    void SetFormSize();

    void SelectTab(int tab) override;
    int CurrentTab() const override { return currentTab_; }
    void RedisplayList() override;
    bool Busy() const { return ctx_.busy; }
    void SetBusy(bool busy) { ctx_.busy = busy; }

    // What drives the window and what it shows: commands by id, the draw, the list, the tabs.
    CommandTable& Commands() { return *commands_; }
    clsTMain& Draw() { return ctx_.draw; }
    clsTDocument& Document() { return ctx_.document; }
    HomeTabController& Home() { return *home_; }
    SingleTabController& Single() { return *single_; }
    CheckTabController& Check() { return *check_; }
    FileCommands& Files() { return *files_; }
    RecoveryKeeper& Recovery() { return *recovery_; }
    QString StatusText() const;

protected:
    void closeEvent(QCloseEvent* e) override;
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dropEvent(QDropEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void BuildContent();
    void ApplyColorScheme();
    void LayoutContent();
    bool Condition(CommandTable::When when) const;
    void SetTitle();

    CommandTable* commands_;
    MainContext ctx_;
    HomeTabController* home_ = nullptr;
    SingleTabController* single_ = nullptr;
    CheckTabController* check_ = nullptr;
    std::array<TabController*, 3> tabs_{};
    FileCommands* files_ = nullptr;
    RecoveryKeeper* recovery_ = nullptr;
    int currentTab_ = HomeTabIndex;

    QScrollArea* scroller_ = nullptr;
    QWidget* picForm_ = nullptr;
    QWidget* picMenu_ = nullptr;
    QLabel* imgMenuBase_ = nullptr;
    std::array<QLabel*, 3> imgMenu_{};
    std::array<QWidget*, 3> picMain_{};
    StatusBar* statusBar_ = nullptr;
};

}  // namespace kujimate
