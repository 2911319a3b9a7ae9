/*
 * Keeps a column-major store of cells (caption, colours, alignment and a changed flag) together
 * with a GridGeometry, and paints only the changed cells into the kept canvas of a clsPictureBox.
 * Initialize must run first: it creates the surface, turns a matching press and release into
 * MouseClick, and sets up a 1 by 1 grid. After that, SetGridColRow sizes the grid and clears it,
 * the setters mark cells, and Refresh draws them. KeyboardUse adds an event filter that moves a
 * cell cursor, emits page and context signals, and tells assistive technology about focus and
 * changed cells.
 */
#include "ui/gui/clsGrid.h"

#include <QAccessible>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

#include "support/Report.h"
#include "ui/gui/DisplayScale.h"
#include "ui/gui/GridAccessible.h"
#include "ui/gui/clsPictureBox.h"

namespace kujimate {

namespace {
// The families are given in order of preference, and the first one installed is used; antialiasing
// is asked for, not forced.
QFont GridFont(float points) {
    QFont f;
    f.setFamilies({QStringLiteral("ＭＳ ゴシック"), QStringLiteral("MS Gothic"), QStringLiteral("IPAGothic"),
                   QStringLiteral("IPAゴシック")});
    f.setPointSizeF(points);
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}
}  // namespace

// The font starts at 9 points, and no surface exists until Initialize.
clsGrid::clsGrid(QObject* parent) : QObject(parent), font_(GridFont(9)) {}
clsGrid::~clsGrid() = default;

// Before Initialize, the operation name is reported through ClassMessage and false is returned, so
// the caller returns 0 or does nothing.
bool clsGrid::CheckInit(const char* op) const {
    if (initialized_) return true;
    ClassMessage("clsGrid", op, "Initialize Err");
    return false;
}

void clsGrid::Initialize(QWidget* host) {
    surface_ = new clsPictureBox(host);
    surface_->setObjectName(QStringLiteral("GridSurface"));
    // The property points back to this grid, so it can be found from the widget alone.
    surface_->setProperty("kujimateGrid", QVariant::fromValue<QObject*>(this));
    InstallGridAccessibility();
    surface_->move(0, 0);
    surface_->show();
    // The button is remembered so that the release can check it; a double click clears it, so the
    // release after a double click gives no click.
    connect(surface_, &clsPictureBox::Pressed, this, [this](QMouseEvent* e) { pressed_ = e->button(); });
    connect(surface_, &clsPictureBox::DoubleClicked, this, [this](QMouseEvent*) { pressed_ = Qt::NoButton; });
    // A click is emitted only when the same button was pressed and released inside the surface.
    // For example, Ctrl with the right button gives button 2 and shift 2, and any button other
    // than left or right gives 4.
    connect(surface_, &clsPictureBox::Released, this, [this](QMouseEvent* e) {
        const bool same = e->button() == pressed_;
        pressed_ = Qt::NoButton;
        const QPoint pt = e->position().toPoint();
        if (!same || !surface_->rect().contains(pt)) return;
        int button = e->button() == Qt::LeftButton ? 1 : e->button() == Qt::RightButton ? 2 : 4;
        int shift = (e->modifiers() & Qt::ShiftModifier ? 1 : 0) + (e->modifiers() & Qt::ControlModifier ? 2 : 0);
        emit MouseClick(button, shift, geo_.ColAt(pt.x()), geo_.RowAt(pt.y()));
    });
    initialized_ = true;
    // This runs after initialized_ is set, and gives one cell of 30 by 20 before scaling until the
    // owner sets the real size.
    SetGridColRow(1, 1, 30, 20);
}

// Each call puts the cursor back on column 1 of firstRow. StrongFocus lets Tab and a click give
// focus, and the filter then routes the surface's keys, wheel and focus events here.
void clsGrid::KeyboardUse(bool cursor, int firstRow) {
    if (!CheckInit("KeyboardUse")) return;
    keyboard_ = true;
    cursor_ = cursor;
    firstRow_ = firstRow;
    cursorCol_ = 1;
    cursorRow_ = firstRow;
    surface_->setFocusPolicy(Qt::StrongFocus);
    surface_->FocusFrame(true);
    surface_->installEventFilter(this);
    PlaceCursor();
}

void clsGrid::PlaceCursor() {
    // The cursor is hidden by an empty rectangle when there is none, or when the grid has shrunk
    // below it.
    if (!cursor_ || cursorCol_ > geo_.Cols() || cursorRow_ > geo_.Rows()) {
        surface_->FocusCursor({});
        return;
    }
    const CellRect rc = geo_.Cell(cursorCol_, cursorRow_);
    // CellRect edges are inclusive, so x1 10 and x2 40 give a width of 31.
    surface_->FocusCursor(QRect(rc.x1, rc.y1, rc.x2 - rc.x1 + 1, rc.y2 - rc.y1 + 1));
}

// The cursor's cell becomes the accessible focus (not built while nobody listens).
void clsGrid::AnnounceFocus() {
    if (!cursor_ || !surface_->hasFocus() || !QAccessible::isActive()) return;
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(surface_);
    if (!table || !table->tableInterface()) return;
    // cellAt takes the row first and counts from 0, while the grid counts columns first from 1.
    if (QAccessibleInterface* cell = table->tableInterface()->cellAt(cursorRow_ - 1, cursorCol_ - 1)) {
        QAccessibleEvent ev(cell, QAccessible::Focus);
        QAccessible::updateAccessibility(&ev);
    }
}

// The position is clamped into the grid before moving. The row cannot go above firstRow_ unless
// the grid has fewer rows than that. With firstRow_ 2, Up on row 2 clamps back to row 2, which is
// unchanged, so the call returns without an announcement.
void clsGrid::MoveCursor(int col, int row) {
    col = std::clamp(col, 1, std::max(geo_.Cols(), 1));
    row = std::clamp(row, std::min(firstRow_, geo_.Rows()), std::max(geo_.Rows(), 1));
    // A hidden column is stepped over.
    const int step = col > cursorCol_ ? 1 : -1;
    while (col >= 1 && col <= geo_.Cols() && col != cursorCol_ && geo_.ColWidth(col) == 0) col += step;
    // Stepping off either edge means no visible column lies that way, so the cursor stays where it
    // was.
    if (col < 1 || col > geo_.Cols()) return;
    if (col == cursorCol_ && row == cursorRow_) return;
    cursorCol_ = col;
    cursorRow_ = row;
    PlaceCursor();
    AnnounceFocus();
}

// Only unmodified keys and Shift+F10 are handled. A true result means the key was used and the
// filter swallows it. Home and End outside a paged view fall through to the second switch and
// return false.
bool clsGrid::KeyPress(int key, Qt::KeyboardModifiers mods) {
    const bool shift = mods == Qt::ShiftModifier;
    if (mods != Qt::NoModifier && !(shift && key == Qt::Key_F10)) return false;
    switch (key) {
    case Qt::Key_PageUp: emit PageKey(-1); return true;
    case Qt::Key_PageDown: emit PageKey(1); return true;
    case Qt::Key_Home:
    case Qt::Key_End:
        if (!paged_) break;
        emit PageEnd(key == Qt::Key_End);
        return true;
    case Qt::Key_Space:
        if (cursor_) emit MouseClick(1, 0, cursorCol_, cursorRow_);
        else emit MouseClick(1, 0, 1, firstRow_);
        return true;
    default: break;
    }
    if (!cursor_) return false;
    switch (key) {
    case Qt::Key_Left: MoveCursor(cursorCol_ - 1, cursorRow_); return true;
    case Qt::Key_Right: MoveCursor(cursorCol_ + 1, cursorRow_); return true;
    case Qt::Key_Up: MoveCursor(cursorCol_, cursorRow_ - 1); return true;
    case Qt::Key_Down: MoveCursor(cursorCol_, cursorRow_ + 1); return true;
    case Qt::Key_Menu: emit ContextKey(cursorCol_, cursorRow_); return true;
    case Qt::Key_F10:
        if (!shift) return false;
        emit ContextKey(cursorCol_, cursorRow_);
        return true;
    default: return false;
    }
}

bool clsGrid::eventFilter(QObject* watched, QEvent* e) {
    if (watched != surface_) return QObject::eventFilter(watched, e);
    if (e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        // The keypad flag is dropped, so keypad arrows and Page keys count as plain keys.
        if (KeyPress(k->key(), k->modifiers() & ~Qt::KeypadModifier)) return true;
    } else if (e->type() == QEvent::Wheel && paged_ && static_cast<QWheelEvent*>(e)->angleDelta().y() != 0) {
        // Each whole step that wheel_ reports becomes one PageKey signal with the step's sign, so
        // -2 emits PageKey(-1) twice.
        for (int steps = wheel_.Add(*static_cast<QWheelEvent*>(e)); steps != 0; steps -= steps > 0 ? 1 : -1)
            emit PageKey(steps > 0 ? 1 : -1);
        // Taken: the window's scroller must not scroll as well.
        e->accept();
        return true;
    } else if (e->type() == QEvent::FocusIn) {
        // After the window has announced the grid itself.
        QMetaObject::invokeMethod(this, &clsGrid::AnnounceFocus, Qt::QueuedConnection);
    }
    // Keys that are not used, and every other event, go on to the surface.
    return QObject::eventFilter(watched, e);
}

void clsGrid::AccessibleName(const QString& name) {
    if (surface_) surface_->setAccessibleName(name);
}

// Pending size changes are applied first, so the width reflects the latest column widths.
int clsGrid::Width() {
    if (!CheckInit("Width")) return 0;
    ApplySize();
    return surface_->width();
}

int clsGrid::Height() {
    if (!CheckInit("Height")) return 0;
    ApplySize();
    return surface_->height();
}

void clsGrid::FontSize(float sngValue) {
    if (!CheckInit("FontSize")) return;
    // Cells are not marked, so the new size shows only on cells that are redrawn later.
    font_.setPointSizeF(sngValue);
}

// Every row of column c and of each later column is marked, so the next Refresh redraws them.
void clsGrid::MarkColsFrom(int c) {
    for (int cc = c; cc <= geo_.Cols(); ++cc)
        for (int r = 1; r <= geo_.Rows(); ++r) At(cc, r).changed = true;
}

void clsGrid::MarkRowsFrom(int r) {
    for (int c = 1; c <= geo_.Cols(); ++c)
        for (int rr = r; rr <= geo_.Rows(); ++rr) At(c, rr).changed = true;
}

void clsGrid::ColWidth(int index, int value) {
    geo_.SetColWidth(index, value);
    MarkColsFrom(index);
    // The surface is resized by the next ApplySize, which runs from Width, Height or Refresh.
    sizeChanged_ = true;
}

void clsGrid::RowHeight(int index, int value) {
    geo_.SetRowHeight(index, value);
    MarkRowsFrom(index);
    sizeChanged_ = true;
}

void clsGrid::ForeColor(int c, int r, const QColor& v) {
    Cell& cell = At(c, r);
    // The colours are compared as rgba, so setting the same colour leaves the cell unmarked and
    // Refresh skips it.
    if (cell.fore.rgba() != v.rgba()) { cell.fore = v; cell.changed = true; }
}

void clsGrid::BackColor(int c, int r, const QColor& v) {
    Cell& cell = At(c, r);
    if (cell.back.rgba() != v.rgba()) { cell.back = v; cell.changed = true; }
}

void clsGrid::Caption(int c, int r, const QString& v) {
    Cell& cell = At(c, r);
    if (cell.caption != v) { cell.caption = v; cell.changed = true; }
}

void clsGrid::Alignment(int c, int r, int v) {
    Cell& cell = At(c, r);
    if (cell.alignment != v) { cell.alignment = v; cell.changed = true; }
}

void clsGrid::SetGridColRow(int lngCol, int lngRow, int lngDefCol, int lngDefRow) {
    geo_.Reset(lngCol, lngRow, Sx(lngDefCol), Sy(lngDefRow));
    // Each cell goes back to the default with changed set, so the next Refresh draws them all; a
    // negative count gives an empty store.
    cells_.assign(static_cast<size_t>(std::max(lngCol, 0)) * static_cast<size_t>(std::max(lngRow, 0)), Cell{});
    sizeChanged_ = true;
}

void clsGrid::ForeColorAll(const QColor& v) {
    for (int c = 1; c <= geo_.Cols(); ++c)
        for (int r = 1; r <= geo_.Rows(); ++r) ForeColor(c, r, v);
}

void clsGrid::ForeColorRow(int r, const QColor& v) {
    for (int c = 1; c <= geo_.Cols(); ++c) ForeColor(c, r, v);
}

void clsGrid::BackColorRow(int r, const QColor& v) {
    for (int c = 1; c <= geo_.Cols(); ++c) BackColor(c, r, v);
}

// Cells whose back colour matches show this picture. DrawCell uses the first entry with that
// colour, so later duplicates are never drawn.
void clsGrid::SetColorImage(const QPixmap& objImage, const QColor& lngColor) { images_.emplace_back(objImage, lngColor); }

void clsGrid::ApplySize() {
    if (!sizeChanged_ || !surface_) return;
    // The flag is cleared before the resize, and the resize regrows the canvas through the
    // surface's resizeEvent.
    sizeChanged_ = false;
    surface_->resize(geo_.SurfaceWidth(), geo_.SurfaceHeight());
    // The cursor cell may have moved with the new sizes.
    if (keyboard_) PlaceCursor();
}

void clsGrid::DrawCell(QPainter& p, int c, int r) {
    const int w = geo_.ColWidth(c);
    // A hidden column draws nothing, not even its grid line.
    if (w == 0) return;
    const int h = geo_.RowHeight(r);
    const CellRect rc = geo_.Cell(c, r);
    const Cell& cell = At(c, r);
    // The back colour and the grey line cover w + 1 by h + 1 pixels, so neighbouring cells share
    // an edge line.
    p.fillRect(QRect(rc.x1, rc.y1, w + 1, h + 1), cell.back);
    p.setPen(QPen(QColor(192, 192, 192), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRect(rc.x1, rc.y1, w + 1, h + 1));

    // The content buffer sits one pixel inside the line. A width of 50 gives W 50, and a width of
    // 1 still gives 2.
    const int W = (w >= 2 ? w - 1 : 1) + 1;
    const int H = (h >= 2 ? h - 1 : 1) + 1;
    QPixmap buffer = NewPicture(W, H);
    const std::pair<QPixmap, QColor>* picture = nullptr;
    for (const auto& im : images_)
        if (im.second.rgba() == cell.back.rgba()) { picture = &im; break; }
    // With a matching picture, the cell is white under the centred picture, whatever its back
    // colour.
    buffer.fill(picture ? QColor(Qt::white) : cell.back);
    QPainter b(&buffer);
    if (picture) {
        const QSize ps = LogicalSize(picture->first);
        b.drawPixmap((W - ps.width()) / 2, (H - ps.height()) / 2, picture->first);
    }
    if (!cell.caption.isEmpty()) {
        b.setFont(font_);
        b.setPen(cell.fore);
        QFontMetrics fm(font_);
        const int tw = fm.horizontalAdvance(cell.caption);
        const int th = fm.height();
        // Alignment 0 is left with a 2-pixel margin, 1 is right, and any other value is centred.
        // For example, W 50 with text 20 wide gives x 15.
        int x = cell.alignment == 0 ? 2 : cell.alignment == 1 ? W - tw - 2 : (W - tw) / 2;
        int y = (H - th) / 2;
        b.drawText(QRect(x, y, tw, th), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, cell.caption);
    }
    b.end();
    p.drawPixmap(rc.x1 + 1, rc.y1 + 1, buffer);
}

// Nothing is drawn before Initialize. Cells are visited column by column, each flag is cleared as
// its cell is drawn, and the surface repaints only when something was drawn.
void clsGrid::Refresh() {
    if (!initialized_) return;
    ApplySize();
    int drawn = 0;
    // Cells that read as more than their caption tell assistive technology when they change.
    const bool announce = (CellName || CellChecked) && QAccessible::isActive();
    std::vector<std::pair<int, int>> changed;
    QPainter p(&surface_->Canvas());
    for (int c = 1; c <= geo_.Cols(); ++c)
        for (int r = 1; r <= geo_.Rows(); ++r) {
            Cell& cell = At(c, r);
            if (!cell.changed) continue;
            cell.changed = false;
            DrawCell(p, c, r);
            ++drawn;
            if (announce) changed.emplace_back(c, r);
        }
    p.end();
    if (!changed.empty()) {
        QAccessibleInterface* table = QAccessible::queryAccessibleInterface(surface_);
        for (const auto& [c, r] : changed) {
            // The table interface takes the row first, from 0.
            QAccessibleInterface* cell = table && table->tableInterface() ? table->tableInterface()->cellAt(r - 1, c - 1) : nullptr;
            if (!cell) continue;
            QAccessibleEvent named(cell, QAccessible::NameChanged);
            QAccessible::updateAccessibility(&named);
            // The state passed to the change event names the checked state as the one that
            // changed; it is not the cell's value.
            QAccessible::State state;
            state.checked = true;
            QAccessibleStateChangeEvent checked(cell, state);
            QAccessible::updateAccessibility(&checked);
        }
    }
    lastDrawCount_ = drawn;
    if (drawn) surface_->update();
}

}  // namespace kujimate
