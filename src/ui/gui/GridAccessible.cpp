/*
 * Exposes a clsGrid as an accessible table. GridFactory gives a GridAccessible to a clsPictureBox
 * whose kujimateGrid property holds a grid. The table creates one GridCellAccessible per cell on
 * first request, registers it and keeps its id in cells_ until the table is destroyed. Cells hold
 * 0-based indexes and ask the grid, through the table, for text, geometry, check and cursor state,
 * adding 1 for the grid's 1-based indexes. The grid is held by QPointer, so a deleted grid makes
 * cells invalid and counts zero.
 */
#include "ui/gui/GridAccessible.h"

#include <mutex>

#include "ui/gui/clsGrid.h"
#include "ui/gui/clsPictureBox.h"

namespace kujimate {

namespace {

class GridCellAccessible : public QAccessibleInterface,
                           public QAccessibleTableCellInterface,
                           public QAccessibleActionInterface {
public:
    GridCellAccessible(GridAccessible* table, int row, int column) : table_(table), row_(row), column_(column) {}

    // Rechecked on each call, since the grid may have shrunk or gone since the cell was made.
    bool isValid() const override {
        const clsGrid* g = Grid();
        return g && g->Surface() && column_ < g->Cols() && row_ < g->Rows();
    }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return table_->window(); }
    QAccessibleInterface* parent() const override { return table_; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    QAccessible::Role role() const override { return QAccessible::Cell; }
    void setText(QAccessible::Text, const QString&) override {}

    QString text(QAccessible::Text t) const override {
        if (t != QAccessible::Name || !isValid()) return {};
        const clsGrid* g = Grid();
        // A CellName callback, when set, replaces the drawn caption.
        if (g->CellName) return g->CellName(column_ + 1, row_ + 1);
        return g->Caption(column_ + 1, row_ + 1).trimmed();
    }
    QRect rect() const override {
        if (!isValid()) return {};
        const clsGrid* g = Grid();
        const CellRect rc = g->Geometry().Cell(column_ + 1, row_ + 1);
        const QPoint topLeft = g->Surface()->mapToGlobal(QPoint(rc.x1, rc.y1));
        // Geometry corners are inclusive in surface coordinates, hence +1: x1 10 and x2 49 give 40
        // wide.
        return QRect(topLeft, QSize(rc.x2 - rc.x1 + 1, rc.y2 - rc.y1 + 1));
    }
    QAccessible::State state() const override {
        QAccessible::State s;
        const clsGrid* g = Grid();
        // A zero-width column also counts as invisible; an invalid cell returns before further
        // grid calls.
        s.invisible = !isValid() || !g->Surface()->isVisible() || g->ColWidth(column_ + 1) == 0;
        s.readOnly = true;
        if (s.invisible) return s;
        // Checkable and focusable are set only where the grid has the callbacks or a cursor.
        if (g->CellCheckable && g->CellCheckable(column_ + 1, row_ + 1)) {
            s.checkable = true;
            s.checked = g->CellChecked && g->CellChecked(column_ + 1, row_ + 1);
        }
        if (g->HasCursor()) {
            s.focusable = true;
            s.focused = g->Surface()->hasFocus() && g->CursorCol() == column_ + 1 && g->CursorRow() == row_ + 1;
        }
        return s;
    }
    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::TableCellInterface) return static_cast<QAccessibleTableCellInterface*>(this);
        if (t == QAccessible::ActionInterface) return static_cast<QAccessibleActionInterface*>(this);
        return nullptr;
    }

    bool isSelected() const override { return false; }
    QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return column_; }
    int rowIndex() const override { return row_; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return table_; }

    QStringList actionNames() const override { return {pressAction()}; }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }
    void doAction(const QString& name) override {
        // A left click on the cell, as the mouse gives it.
        if (name == pressAction() && isValid()) Grid()->Click(1, 0, column_ + 1, row_ + 1);
    }

private:
    clsGrid* Grid() const { return table_->Grid(); }
    GridAccessible* table_;
    int row_, column_;
};

QAccessibleInterface* GridFactory(const QString& className, QObject* object) {
    // Any other object gets null here, leaving it to other factories.
    if (className != QLatin1String("kujimate::clsPictureBox") || !object || !object->isWidgetType()) return nullptr;
    auto* grid = qobject_cast<clsGrid*>(object->property("kujimateGrid").value<QObject*>());
    if (!grid) return nullptr;
    return new GridAccessible(static_cast<QWidget*>(object), grid);
}

}  // namespace

GridAccessible::GridAccessible(QWidget* surface, clsGrid* grid) : QAccessibleWidget(surface, QAccessible::Table), grid_(grid) {}

GridAccessible::~GridAccessible() {
    // QAccessible owns the registered cells; they are deleted through their ids when the table
    // goes.
    for (const auto& [key, id] : cells_) QAccessible::deleteAccessibleInterface(id);
}

void* GridAccessible::interface_cast(QAccessible::InterfaceType t) {
    if (t == QAccessible::TableInterface) return static_cast<QAccessibleTableInterface*>(this);
    return QAccessibleWidget::interface_cast(t);
}

QString GridAccessible::text(QAccessible::Text t) const {
    if (t == QAccessible::Name && grid_) {
        const QString name = widget()->accessibleName();
        if (!name.isEmpty()) return name;
        // Without an accessible name, the parent widget's objectName is used.
        if (widget()->parentWidget()) return widget()->parentWidget()->objectName();
    }
    return QAccessibleWidget::text(t);
}

QAccessibleInterface* GridAccessible::focusChild() const {
    // The grid cursor is 1-based and cells are 0-based, hence -1.
    if (grid_ && grid_->HasCursor() && widget()->hasFocus()) return cellAt(grid_->CursorRow() - 1, grid_->CursorCol() - 1);
    return QAccessibleWidget::focusChild();
}

int GridAccessible::columnCount() const { return grid_ ? grid_->Cols() : 0; }
int GridAccessible::rowCount() const { return grid_ ? grid_->Rows() : 0; }
int GridAccessible::childCount() const { return columnCount() * rowCount(); }

// Out-of-range indexes give null; otherwise a cell is made and registered once, so repeated calls
// return the same interface.
QAccessibleInterface* GridAccessible::cellAt(int row, int column) const {
    if (row < 0 || column < 0 || row >= rowCount() || column >= columnCount()) return nullptr;
    auto it = cells_.find({row, column});
    if (it == cells_.end()) {
        auto* cell = new GridCellAccessible(const_cast<GridAccessible*>(this), row, column);
        it = cells_.emplace(std::make_pair(row, column), QAccessible::registerAccessibleInterface(cell)).first;
    }
    return QAccessible::accessibleInterface(it->second);
}

QAccessibleInterface* GridAccessible::child(int index) const {
    const int cols = columnCount();
    if (cols <= 0 || index < 0) return nullptr;
    // Row-major: with 5 columns, index 12 is row 2, column 2.
    return cellAt(index / cols, index % cols);
}

int GridAccessible::indexOfChild(const QAccessibleInterface* child) const {
    // Only this table's cells count; the result is the inverse of child().
    if (!child || child->parent() != this) return -1;
    auto* cell = const_cast<QAccessibleInterface*>(child)->tableCellInterface();
    return cell ? cell->rowIndex() * columnCount() + cell->columnIndex() : -1;
}

QAccessibleInterface* GridAccessible::childAt(int x, int y) const {
    if (!grid_ || !grid_->Surface()) return nullptr;
    const QPoint p = grid_->Surface()->mapFromGlobal(QPoint(x, y));
    if (!grid_->Surface()->rect().contains(p)) return nullptr;
    // RowAt and ColAt are 1-based; cellAt rejects anything out of range.
    return cellAt(grid_->Geometry().RowAt(p.y()) - 1, grid_->Geometry().ColAt(p.x()) - 1);
}

void InstallGridAccessibility() {
    static std::once_flag once;
    // call_once keeps the factory from being installed twice.
    std::call_once(once, [] { QAccessible::installFactory(GridFactory); });
}

}  // namespace kujimate
