#pragma once
// Every command of the main window in one table: its id (the control name, with an index
// where the control is one of a set), caption, shortcut, when it is enabled and, registered
// by the part that does the work, its handler. The menu bar, the pop-up menus and the buttons
// that share a command are made from the table, and so is the README's keyboard table.
// Anyone, tests included, runs a command by its id.
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

class QAbstractButton;
class QAction;
class QMenu;
class QMenuBar;
class QWidget;

namespace kujimate {

class CommandTable : public QObject {
    Q_OBJECT
public:
    // When a command may run; the window says what each condition is right now.
    enum class When {
        Always,
        SingleTab,  // the Single tab is shown
        CheckTab,   // the Check tab is shown
        VoteHeld,   // the current draw has vote figures
        CanUndo,
        CanRedo,
        Owner,  // set by the part that owns the command
    };

    enum class Kind {
        Menu,       // a menu of the menu bar, or a submenu, up to its End
        Popup,      // a menu opened only as a pop-up, up to its End
        End,
        Item,       // a menu item
        Hidden,     // a menu item that is never shown
        Separator,
        Button,     // a command of a button alone
    };

    struct Row {
        Kind kind;
        const char* id = "";
        int index = -1;  // the control index; -1 for a control that is not one of a set
        const char* caption = "";
        const char* keys = "";  // the shortcuts, portable text, separated by "; "
        When when = When::Always;
        bool checkable = false;
        bool checked = false;
        const char* button = "";         // the button that shares the command
        const char* buttonCaption = "";  // its caption
        const char* where = "";          // README: where the keys work
        const char* what = "";           // README: what they do
    };

    // The table, in menu order.
    static const std::vector<Row>& Rows();
    // The README's keyboard table rows for the commands that have keys.
    static std::string KeyboardTable();

    explicit CommandTable(QWidget* window);

    // The menus of the table's Menu rows go into bar; Popup menus belong to the window.
    void BuildMenus(QMenuBar* bar);
    // The condition of When values other than Always and Owner.
    void SetCondition(std::function<bool(When)> condition) { condition_ = std::move(condition); }

    // handler runs when the command is triggered; several may follow one command.
    void On(const QString& id, int index, std::function<void()> handler);
    void On(const QString& id, std::function<void()> handler) { On(id, -1, std::move(handler)); }
    // button runs the command, takes its caption from the table and is enabled with it.
    void Bind(QAbstractButton* button, const QString& id, int index = -1);

    // Runs the command as its menu item or button would; a disabled command does nothing.
    void Trigger(const QString& id, int index = -1);
    bool IsEnabled(const QString& id, int index = -1) const;
    bool IsChecked(const QString& id, int index = -1) const;
    void SetEnabled(const QString& id, int index, bool enabled);
    void SetChecked(const QString& id, int index, bool checked);
    // The caption, where it says more than the table's (the undo item names its step).
    void SetCaption(const QString& id, int index, const QString& caption);
    // The caption as the table gives it.
    static QString TableCaption(const QString& id, int index = -1);
    // Enables every command by its condition.
    void Refresh();

    QAction* Action(const QString& id, int index = -1) const;
    QMenu* Menu(const QString& id) const;
    // Commands that nothing runs: none once the window is built (a tick read where it is
    // needed, "昇順で並べ替える", runs nothing).
    QStringList Unhandled() const;

private:
    using Key = std::pair<QString, int>;
    QWidget* window_;
    std::map<Key, QAction*> actions_;
    std::map<Key, CommandTable::When> when_;
    std::map<QString, QMenu*> menus_;
    std::map<Key, bool> handled_;
    std::function<bool(When)> condition_;
};

}  // namespace kujimate
