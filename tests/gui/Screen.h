#pragma once
// The window as assistive technology reads it: nodes found by the names a screen reader
// speaks (a caption, a label's text, a grid's name or its header), their states, the value
// beside a caption, a grid's rows. Only what is shown is found (AccessibleTree.h finds by
// role and description, shown or not).
#include <QAccessible>
#include <QString>
#include <QStringList>
#include <string>
#include <utility>
#include <vector>

class QWidget;

namespace kujimate::test {

class Screen {
public:
    explicit Screen(QWidget* window) : window_(window) {}

    // The first shown node, depth first, named name; inside a shown node named within when
    // that is given. Null when there is none.
    QAccessibleInterface* Find(const QString& name, const QString& within = {}) const;
    // As Find, but a missing node fails the test.
    QAccessibleInterface* Get(const QString& name, const QString& within = {}) const;
    // The widget of a node, to type into or to click at.
    QWidget* Widget(const QString& name, const QString& within = {}) const;
    bool Shown(const QString& name, const QString& within = {}) const { return Find(name, within) != nullptr; }
    bool Enabled(const QString& name, const QString& within = {}) const;
    bool Checked(const QString& name, const QString& within = {}) const;
    void Press(const QString& name, const QString& within = {}) const;
    // The name of the shown node step places after (before, when negative) the named one
    // among its siblings: the value beside its caption.
    QString Beside(const QString& name, int step = 1, const QString& within = {}) const;

    // A shown table named table, or whose first row holds a cell reading table.
    QAccessibleInterface* Table(const QString& table) const;
    // Cell texts of row (1-based, the header row 1, as the grids count them).
    QStringList Row(const QString& table, int row) const;
    QString Cell(const QString& table, int column, int row) const;
    QAccessibleInterface* CellOf(const QString& table, int column, int row) const;
    // The cell's press action: a left click, as a screen reader gives it.
    void PressCell(const QString& table, int column, int row) const;
    // The name of the child of the named node that has the keyboard's cursor.
    QString CursorAt(const QString& name) const;
    // A click with the button on the cell's centre.
    void Click(const QString& table, int column, int row, Qt::MouseButton button = Qt::LeftButton) const;

    // The items of the menu bar's menu named menu, read while it is open as a screen reader
    // opens it, then closed again: each item's name in UTF-8 (Qt's names drop a caption's
    // "&") and whether it is enabled; separators left out.
    std::vector<std::pair<std::string, bool>> MenuItems(const QString& menu) const;

private:
    QWidget* window_;
};

}  // namespace kujimate::test
