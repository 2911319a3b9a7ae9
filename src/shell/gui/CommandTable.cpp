/*
 * Turns one static list of rows into the window's commands. The constructor makes one QAction for
 * each Item, Hidden and Button row, keyed by id and index. BuildMenus then walks the same rows in
 * order and places those actions into nested menus. Buttons join through Bind, handlers through
 * On, and Refresh enables actions by the condition the window sets. The same rows also produce the
 * README's keyboard table, so a shortcut, caption or condition changes in one place.
 */
#include "shell/gui/CommandTable.h"

#include <QAbstractButton>
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QWidget>

namespace kujimate {

namespace {
using K = CommandTable::Kind;
using W = CommandTable::When;
using Row = CommandTable::Row;

// README column texts shared by several rows: KeyboardTable merges neighbouring keyed rows only
// when both texts are equal, so shared constants keep those rows in one line.
constexpr const char* Anywhere = "anywhere";
constexpr const char* FileItems = "the File menu's items";

// A Menu row carries no action; its caption is the menu's title and its id is the key of Menu().
Row Menu(const char* id, const char* caption) { return {K::Menu, id, -1, caption}; }
Row Popup(const char* id) { return {K::Popup, id}; }
Row End() { return {K::End}; }
Row Separator() { return {K::Separator}; }
// No keys and no README texts, so KeyboardTable skips such a row without ending the group before
// it.
Row Item(const char* id, int index, const char* caption, W when = W::Always) { return {K::Item, id, index, caption, "", when}; }
Row Keyed(const char* id, int index, const char* caption, const char* keys, W when, const char* where, const char* what) {
    Row r{K::Item, id, index, caption, keys, when};
    r.where = where;
    r.what = what;
    return r;
}
// Names the button that Bind renames and recaptions for this command; rows without it leave a
// bound button as it is.
Row Shared(Row r, const char* button, const char* buttonCaption) {
    r.button = button;
    r.buttonCaption = buttonCaption;
    return r;
}
Row Check(Row r, bool checked) {
    r.checkable = true;
    r.checked = checked;
    return r;
}
// A button-only command is its own button: Bind gives it the id as object name and the table
// caption as text.
Row Button(const char* id, int index, const char* caption, W when = W::Always) {
    return Shared({K::Button, id, index, caption, "", when}, id, caption);
}

// Rows must nest: each Menu or Popup is closed by an End, and every Separator, Item and Hidden row
// sits inside one, since BuildMenus takes the innermost open menu from a stack.
std::vector<Row> MakeRows() {
    // Shared by the three view items, so KeyboardTable gives them one row: "Ctrl+1, Ctrl+2,
    // Ctrl+3".
    const char* tabs = "the Home, Single and Check tabs; the keys go on to the shown tab's first control";
    const char* selection = "select every single, clear the selection, delete the selected singles (after the question)";
    return {
        Menu("mnuFile", "ファイル(&F)"),
        Keyed("mnuFile_New", -1, "新規作成(&N)", "Ctrl+N", W::Always, Anywhere, FileItems),
        Keyed("mnuFile_Open", -1, "開く(&O)...", "Ctrl+O", W::Always, Anywhere, FileItems),
        Keyed("mnuFile_Save", -1, "上書き保存(&S)", "Ctrl+S", W::Always, Anywhere, FileItems),
        Keyed("mnuFile_SaveAs", -1, "名前を付けて保存(&A)...", "Ctrl+Shift+S", W::Always, Anywhere, FileItems),
        Separator(),
        Menu("mnuFile_Recent", "最近使ったファイル(&R)"),  // the file commands fill it
        End(),
        Separator(),
        Keyed("mnuFile_End", -1, "終了(&X)", "Ctrl+Q", W::Always, Anywhere, FileItems),
        End(),

        Menu("mnuEdit", "編集(&E)"),
        Keyed("mnuEdit_Undo", -1, "元に戻す(&U)", "Ctrl+Z", W::CanUndo, Anywhere, "undo, redo"),
        Keyed("mnuEdit_Redo", -1, "やり直し(&R)", "Ctrl+Y; Ctrl+Shift+Z", W::CanRedo, Anywhere, "undo, redo"),
        Separator(),
        Menu("mnuEdit_Sort", "シングル並べ替え(S)"),  // also the pop-up of the Single tab's "並び替え"
        // Payouts and popularity need the vote figures.
        Item("mnuEdit_Sort_Money", 0, "１等推定金額", W::VoteHeld),
        Item("mnuEdit_Sort_Money", 1, "２等推定金額", W::VoteHeld),
        Item("mnuEdit_Sort_Money", 2, "３等推定金額", W::VoteHeld),
        Separator(),
        Item("mnuEdit_Sort_Mark", 0, "ホーム勝ち"),
        Item("mnuEdit_Sort_Mark", 1, "その他"),
        Item("mnuEdit_Sort_Mark", 2, "アウェイ勝ち"),
        {K::Hidden, "mnuEdit_Sort_Mark", 3, ""},
        Separator(),
        Item("mnuEdit_Sort_Ninki", 0, "１番人気", W::VoteHeld),
        Item("mnuEdit_Sort_Ninki", 1, "２番人気", W::VoteHeld),
        Item("mnuEdit_Sort_Ninki", 2, "３番人気", W::VoteHeld),
        {K::Hidden, "mnuEdit_Sort_Ninki", 3, "４番人気", "", W::VoteHeld},
        Separator(),
        // Grades won are known on the Check tab.
        Shared(Item("mnuEdit_Sort_Result", -1, "当せん数", W::CheckTab), "cmdSortResult", "当せん数順"),
        Separator(),
        Check(Item("mnuEdit_Sort_Order", -1, "昇順で並べ替える"), true),
        End(),
        Item("mnuEdit_JSingleDel", -1, "重複シングル削除"),
        Separator(),
        // The Single tab's commands act only while it is shown: a disabled item takes no shortcut.
        Keyed("mnuEdit_Select", 0, "全てのシングルを選択", "Ctrl+A", W::SingleTab, "Single tab", selection),
        Keyed("mnuEdit_Select", 1, "全てのシングル選択を解除", "Ctrl+Shift+A", W::SingleTab, "Single tab", selection),
        Separator(),
        Shared(Item("mnuEdit_SingleAdd", -1, "シングルを追加", W::SingleTab), "cmdSingleAdd", "シングルを追加"),
        Shared(Item("mnuEdit_SingleAdd2", -1, "シングルを数値で追加", W::SingleTab), "cmdSingleAdd2", "数値で追加"),
        Shared(Keyed("mnuEdit_SingleDel", -1, "選択シングルを削除", "Del", W::SingleTab, "Single tab", selection),
               "cmdSingleDel", "選択シングルを削除"),
        End(),

        Menu("mnuView", "表示(&V)"),
        Check(Keyed("mnuView_Menu", 0, "ホーム(&H)", "Ctrl+1", W::Always, Anywhere, tabs), false),
        Check(Keyed("mnuView_Menu", 1, "シングル(&S)", "Ctrl+2", W::Always, Anywhere, tabs), false),
        Check(Keyed("mnuView_Menu", 2, "チェック(&C)", "Ctrl+3", W::Always, Anywhere, tabs), false),
        Separator(),
        Check(Item("mnuView_SinglePercent", -1, "シングル構成を％で表示"), false),
        End(),

        Menu("mnuTool", "ツール(&T)"),
        Menu("mnuTool_Clipboard", "クリップボードにコピー"),
        Item("mnuTool_Clipboard_Class", 3, "買い目（１口が行）"),
        Item("mnuTool_Clipboard_Class", 4, "買い目（１口が列）"),
        End(),
        Menu("mnuTool_ClipImport", "クリップボードから取り込み"),
        Item("mnuTool_ClipImport_Class", 0, "買い目（１口が行）"),
        End(),
        Item("mnuTool_Ledger", -1, "収支履歴(&L)..."),
        Separator(),
        // The Home tab's two team-name buttons, reachable from any tab.
        Shared(Item("mnuTool_TeamNameDownload", -1, "海外チーム名をダウンロード (Kasumiworks)..."),
               "cmdKasumiworksDownload", "海外チーム名"),
        Shared(Item("mnuTool_UserTeamName", -1, "チーム名（ユーザー定義）..."), "cmdUser2", "海外チーム名"),
        End(),

        Menu("mnuHelp", "ヘルプ(&H)"),
        Item("mnuHelp_Help", -1, "オンラインマニュアル(&O)"),
        Item("mnuHelp_Version", -1, "バージョン情報(&A)..."),
        End(),

        // Opened only by the ◎/○ result grid.
        Popup("mnuPopup7"),
        Item("mnuPopup7_Class", 0, "中止"),
        End(),

        Button("cmdOfficialDownload", 0, "開催情報", W::Owner),
        Button("cmdOfficialDownload", 1, "投票状況", W::Owner),
        Button("cmdOfficialDownload", 2, "くじ結果", W::Owner),
        Button("lblSchedule", -1, "販売スケジュールを確認する"),
        Button("cmdSort", -1, "並び替え"),
        Button("cmdResultViewNext", -1, "次の結果を表示", W::Owner),
        Button("cmdResultViewAll", -1, "全ての結果を表示", W::Owner),
    };
}

// The captions are UTF-8 literals, Japanese included, so every conversion goes through fromUtf8.
QString Text(const char* s) { return QString::fromUtf8(s); }
}  // namespace

// Built once on the first call, a function-local static, and shared by the instance and the static
// helpers.
const std::vector<Row>& CommandTable::Rows() {
    static const std::vector<Row> rows = MakeRows();
    return rows;
}

// Consecutive keyed rows with the same where and what become one markdown row. For example, Undo
// "Ctrl+Z" and Redo "Ctrl+Y; Ctrl+Shift+Z" give "| Ctrl+Z, Ctrl+Y, Ctrl+Shift+Z | anywhere | undo,
// redo |".
std::string CommandTable::KeyboardTable() {
    std::string out;
    std::string keys, where, what;
    auto flush = [&] {
        // An empty group writes nothing, so the first change of where and what, before any keys
        // are collected, adds no empty row.
        if (!keys.empty()) out += "| " + keys + " | " + where + " | " + what + " |\n";
        keys.clear();
    };
    for (const Row& r : Rows()) {
        // Keyless rows are skipped without flushing. The two select items and "Del" of delete
        // therefore share one row, even with the keyless add items between them.
        if (!*r.keys) continue;
        if (r.where != where || r.what != what) flush();
        where = r.where;
        what = r.what;
        std::string k = r.keys;
        // The table separates shortcuts with "; "; the README lists them with ", ".
        for (size_t at; (at = k.find("; ")) != std::string::npos;) k.replace(at, 2, ", ");
        keys += (keys.empty() ? "" : ", ") + k;
    }
    // The last group has no following row to end it.
    flush();
    return out;
}

CommandTable::CommandTable(QWidget* window) : QObject(window), window_(window) {
    for (const Row& r : Rows()) {
        // Menus, Ends and Separators get no action; Hidden rows do, so they can still be triggered
        // and handled.
        if (r.kind != Kind::Item && r.kind != Kind::Hidden && r.kind != Kind::Button) continue;
        auto* a = new QAction(Text(r.caption), window_);
        a->setObjectName(Text(r.id));
        // Only members of a set carry the Index property; -1 leaves it unset.
        if (r.index >= 0) a->setProperty("Index", r.index);
        QList<QKeySequence> keys;
        // An empty keys string yields no parts and so no shortcut.
        for (const QString& k : Text(r.keys).split(QStringLiteral("; "), Qt::SkipEmptyParts)) keys << QKeySequence(k);
        a->setShortcuts(keys);
        a->setCheckable(r.checkable);
        a->setChecked(r.checked);
        // A hidden item keeps its action and stays triggerable by id; only its menu entry is
        // invisible.
        a->setVisible(r.kind != Kind::Hidden);
        actions_[{Text(r.id), r.index}] = a;
        when_[{Text(r.id), r.index}] = r.when;
    }
}

void CommandTable::BuildMenus(QMenuBar* bar) {
    // The open menus, innermost last: an End closes the innermost one.
    std::vector<QMenu*> open;
    for (const Row& r : Rows()) {
        switch (r.kind) {
            case Kind::Menu:
            case Kind::Popup: {
                QMenu* m = nullptr;
                // A popup is not attached to the bar or to any menu; it is owned by the window and
                // reached only through Menu(id).
                if (r.kind == Kind::Popup) m = new QMenu(window_);
                else if (open.empty()) m = bar->addMenu(Text(r.caption));
                else m = open.back()->addMenu(Text(r.caption));
                m->setObjectName(Text(r.id));
                menus_[Text(r.id)] = m;
                open.push_back(m);
                break;
            }
            case Kind::End: open.pop_back(); break;
            case Kind::Separator: open.back()->addSeparator(); break;
            case Kind::Item:
            // The action made in the constructor is placed in the menu itself, so its enabled and
            // checked states are the ones the table sets. BuildMenus must therefore run after
            // construction, since Action aborts on an unknown key.
            case Kind::Hidden: open.back()->addAction(Action(Text(r.id), r.index)); break;
            // Buttons are joined only by Bind.
            case Kind::Button: break;
        }
    }
}

void CommandTable::On(const QString& id, int index, std::function<void()> handler) {
    // Marks the command for Unhandled. A second On connects another handler, and all of them run
    // in connection order.
    handled_[{id, index}] = true;
    connect(Action(id, index), &QAction::triggered, this, [h = std::move(handler)] { h(); });
}

void CommandTable::Bind(QAbstractButton* button, const QString& id, int index) {
    QAction* a = Action(id, index);
    // Caption and object name come from the row that names a button; a command without such a row
    // leaves the button's own.
    for (const Row& r : Rows())
        if (Text(r.id) == id && r.index == index && *r.button) {
            button->setObjectName(Text(r.button));
            button->setText(Text(r.buttonCaption));
        }
    // QAction::changed fires only on later changes, so the current state is copied once here.
    button->setEnabled(a->isEnabled());
    connect(button, &QAbstractButton::clicked, a, &QAction::trigger);
    // changed also fires for text and checked changes; the lambda only re-reads the enabled state.
    connect(a, &QAction::changed, button, [a, button] { button->setEnabled(a->isEnabled()); });
}

// QAction::trigger does nothing on a disabled action, so a command its condition disables cannot
// run from here.
void CommandTable::Trigger(const QString& id, int index) { Action(id, index)->trigger(); }

bool CommandTable::IsEnabled(const QString& id, int index) const { return Action(id, index)->isEnabled(); }

bool CommandTable::IsChecked(const QString& id, int index) const { return Action(id, index)->isChecked(); }

void CommandTable::SetEnabled(const QString& id, int index, bool enabled) { Action(id, index)->setEnabled(enabled); }

void CommandTable::SetChecked(const QString& id, int index, bool checked) { Action(id, index)->setChecked(checked); }

void CommandTable::SetCaption(const QString& id, int index, const QString& caption) { Action(id, index)->setText(caption); }

// Reads the rows, not the action, so it gives the plain caption even after SetCaption has extended
// it. Menu ids are skipped because they have no action. An unknown id gives an empty string.
QString CommandTable::TableCaption(const QString& id, int index) {
    for (const Row& r : Rows())
        if (Text(r.id) == id && r.index == index && r.kind != Kind::Menu && r.kind != Kind::Popup) return Text(r.caption);
    return {};
}

void CommandTable::Refresh() {
    // Until SetCondition is called, every action keeps the state it was built with.
    if (!condition_) return;
    for (const auto& [key, when] : when_)
        if (when != When::Always && when != When::Owner) actions_.at(key)->setEnabled(condition_(when));
}

QAction* CommandTable::Action(const QString& id, int index) const {
    const auto it = actions_.find({id, index});
    // A command the table does not hold is a mistake in the code, not the user's.
    if (it == actions_.end()) qFatal("no command %s (%d)", qPrintable(id), index);
    return it->second;
}

QStringList CommandTable::Unhandled() const {
    QStringList out;
    for (const auto& [key, action] : actions_)
        if (!handled_.count(key) && !action->isCheckable()) out << QStringLiteral("%1(%2)").arg(key.first).arg(key.second);
    return out;
}

QMenu* CommandTable::Menu(const QString& id) const {
    const auto it = menus_.find(id);
    // Unlike Action, an unknown menu gives nullptr rather than aborting.
    return it == menus_.end() ? nullptr : it->second;
}

}  // namespace kujimate
