/*
 * Reads and drives the window through Qt's accessibility tree, the way a screen reader would.
 * Every search starts at the window's accessible interface and runs depth first. It only matches
 * nodes that are valid and not marked invisible, comparing them by their spoken Name text. Get
 * wraps Find with a non-fatal gtest expectation, and most queries go through it, so a missing node
 * is reported and the caller gets null, false or an empty string. The table helpers convert the
 * test's 1-based rows and columns to Qt's 0-based cellAt. MenuItems opens a menu-bar menu through
 * its show-menu action, reads the popup and sends the action again to close it.
 */
#include "Screen.h"

#include <gtest/gtest.h>

#include <QTest>
#include <QWidget>
#include <functional>

#include "AccessibleTree.h"

namespace kujimate::test {

namespace {
// Null, invalid and invisible nodes all count as not shown, so a hidden widget carrying the same
// name never shadows the shown one.
bool Visible(QAccessibleInterface* a) { return a && a->isValid() && !a->state().invisible; }

// The first shown node, depth first, that match accepts.
QAccessibleInterface* Walk(QAccessibleInterface* node, const std::function<bool(QAccessibleInterface*)>& match) {
    // FindAccessible does the traversal; the visibility test runs before match, so match is never
    // handed a null or hidden node.
    return FindAccessible(node, [&](QAccessibleInterface* a) { return Visible(a) && match(a); });
}

// An exact Name comparison: no trimming, case folding or partial match.
QAccessibleInterface* Named(QAccessibleInterface* from, const QString& name) {
    return Walk(from, [&](QAccessibleInterface* a) { return a->text(QAccessible::Name) == name; });
}
}  // namespace

// When within names no shown node, root becomes null and the result is null; the search does not
// fall back to the whole window.
QAccessibleInterface* Screen::Find(const QString& name, const QString& within) const {
    QAccessibleInterface* root = QAccessible::queryAccessibleInterface(window_);
    if (!within.isEmpty()) root = Named(root, within);
    return root ? Named(root, name) : nullptr;
}

// EXPECT rather than ASSERT: the failure is recorded and the test goes on, so every caller below
// must handle the null it returns.
QAccessibleInterface* Screen::Get(const QString& name, const QString& within) const {
    QAccessibleInterface* a = Find(name, within);
    EXPECT_NE(a, nullptr) << "nothing shown reads " << name.toStdString() << " in " << within.toStdString();
    return a;
}

// Null when the node exposes no object or one that is not a QWidget.
QWidget* Screen::Widget(const QString& name, const QString& within) const {
    QAccessibleInterface* a = Get(name, within);
    return a ? qobject_cast<QWidget*>(a->object()) : nullptr;
}

// A missing node reads as not enabled, on top of the failure Get records.
bool Screen::Enabled(const QString& name, const QString& within) const {
    QAccessibleInterface* a = Get(name, within);
    return a && !a->state().disabled;
}

bool Screen::Checked(const QString& name, const QString& within) const {
    QAccessibleInterface* a = Get(name, within);
    return a && a->state().checked;
}

// The ASSERT returns from Press only, not from the calling test. Toggle is requested whenever
// press is not listed, whether or not toggle is listed.
void Screen::Press(const QString& name, const QString& within) const {
    QAccessibleInterface* a = Get(name, within);
    if (!a) return;
    QAccessibleActionInterface* act = a->actionInterface();
    ASSERT_NE(act, nullptr) << name.toStdString() << " cannot be pressed";
    const QStringList names = act->actionNames();
    const QString action = names.contains(QAccessibleActionInterface::pressAction())
                               ? QAccessibleActionInterface::pressAction()
                               : QAccessibleActionInterface::toggleAction();
    act->doAction(action);
}

// Example: siblings [caption, value], caption at index 0, step 1 gives index 1, the value. Any
// index outside the parent's children gives an empty string. The sibling found is not checked for
// visibility.
QString Screen::Beside(const QString& name, int step, const QString& within) const {
    QAccessibleInterface* a = Get(name, within);
    if (!a) return {};
    QAccessibleInterface* parent = a->parent();
    const int at = parent->indexOfChild(a) + step;
    if (at < 0 || at >= parent->childCount()) return {};
    return parent->child(at)->text(QAccessible::Name);
}

// Matches on the table's own name or on any cell of row 0, which is the header row that the tests
// call row 1.
QAccessibleInterface* Screen::Table(const QString& table) const {
    QAccessibleInterface* hit = Walk(QAccessible::queryAccessibleInterface(window_), [&](QAccessibleInterface* a) {
        QAccessibleTableInterface* t = a->tableInterface();
        if (!t) return false;
        if (a->text(QAccessible::Name) == table) return true;
        for (int c = 0; c < t->columnCount(); ++c)
            if (t->cellAt(0, c)->text(QAccessible::Name) == table) return true;
        return false;
    });
    EXPECT_NE(hit, nullptr) << "no shown table " << table.toStdString();
    return hit;
}

// Row 1 reads cellAt(0, c), so a test asking for row 1 gets the headers.
QStringList Screen::Row(const QString& table, int row) const {
    QStringList out;
    QAccessibleInterface* t = Table(table);
    if (!t) return out;
    for (int c = 0; c < t->tableInterface()->columnCount(); ++c)
        out << t->tableInterface()->cellAt(row - 1, c)->text(QAccessible::Name);
    return out;
}

// Example: column 2, row 3 reads cellAt(2, 1). Each call looks the table up again.
QAccessibleInterface* Screen::CellOf(const QString& table, int column, int row) const {
    QAccessibleInterface* t = Table(table);
    return t ? t->tableInterface()->cellAt(row - 1, column - 1) : nullptr;
}

QString Screen::Cell(const QString& table, int column, int row) const {
    QAccessibleInterface* c = CellOf(table, column, row);
    return c ? c->text(QAccessible::Name) : QString();
}

void Screen::PressCell(const QString& table, int column, int row) const {
    QAccessibleInterface* c = CellOf(table, column, row);
    if (c) c->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
}

// Only the node's direct children are checked. When none has focus, for example after focus leaves
// the widget, the result is empty.
QString Screen::CursorAt(const QString& name) const {
    QAccessibleInterface* a = Get(name);
    if (!a) return {};
    for (int i = 0; i < a->childCount(); ++i)
        if (a->child(i)->state().focused) return a->child(i)->text(QAccessible::Name);
    return {};
}

// The cell's rect is in global coordinates, so it is mapped into the table widget before the click
// is sent there. A missing table records two failures, because CellOf searches again.
void Screen::Click(const QString& table, int column, int row, Qt::MouseButton button) const {
    QAccessibleInterface* t = Table(table);
    QAccessibleInterface* c = CellOf(table, column, row);
    if (!t || !c) return;
    auto* surface = qobject_cast<QWidget*>(t->object());
    QTest::mouseClick(surface, button, {}, surface->mapFromGlobal(c->rect().center()));
}

// The title is matched by role as well as name, so a button or label with the same text is not
// taken for the menu.
std::vector<std::pair<std::string, bool>> Screen::MenuItems(const QString& menu) const {
    std::vector<std::pair<std::string, bool>> out;
    QAccessibleInterface* title = Walk(QAccessible::queryAccessibleInterface(window_), [&](QAccessibleInterface* a) {
        return a->role() == QAccessible::MenuItem && a->text(QAccessible::Name) == menu;
    });
    EXPECT_NE(title, nullptr) << "no menu " << menu.toStdString();
    if (!title || !title->actionInterface()) return out;
    title->actionInterface()->doAction(QAccessibleActionInterface::showMenuAction());
    // The opened popup is taken to be the title's first child.
    QAccessibleInterface* popup = title->childCount() > 0 ? title->child(0) : nullptr;
    EXPECT_TRUE(popup && Visible(popup)) << "menu " << menu.toStdString() << " did not open";
    if (!popup || !Visible(popup)) return out;
    // The role filter leaves separators out, and hidden items are skipped.
    for (int i = 0; i < popup->childCount(); ++i) {
        QAccessibleInterface* item = popup->child(i);
        if (Visible(item) && item->role() == QAccessible::MenuItem)
            out.emplace_back(item->text(QAccessible::Name).toStdString(), !item->state().disabled);
    }
    // The same action sent again closes the menu. The early returns above leave it as it was.
    title->actionInterface()->doAction(QAccessibleActionInterface::showMenuAction());
    return out;
}

}  // namespace kujimate::test
