/*
 * Draws the Single tab's cards and turns mouse, keyboard and wheel input into signals. Initialize
 * lays out, for each slot, a clickable number label and one CardMark per outcome code and match
 * over a painted picture box. SetNo then shows a list position and its selection, and SetMark
 * shows a single's outcomes, touching only the marks that differ from drawn_. While the area has
 * focus, a keyboard cursor moves over the numbers (row -1) and the marks, and presses leave as
 * NoClick, MouseDown, PageKey or PageEnd. Each CardMark is exposed to assistive technology as a
 * checkable button through a factory installed once.
 */
#include "views/gui/clsTSingleDraw.h"

#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>
#include <mutex>

#include "singles/clsTNumber.h"
#include "support/Report.h"
#include "support/basStandard.h"
#include "ui/gui/clsClickLabel.h"
#include "ui/gui/clsPictureBox.h"
#include "ui/gui/clsGraph.h"
#include "ui/gui/DisplayScale.h"

namespace kujimate {

namespace {

const QColor LineColor(245, 80, 165);
const QColor TintedCard(253, 214, 201);
// Display order of the marks in a row: 1, 0, 2.
int Position(int code) { return code == 1 ? 0 : code == 0 ? 1 : 2; }

// The match is 0-based and is shown 1-based; code must be 0 to 2, since it indexes meaning.
QString MarkTip(int code, int match) {
    static const char* const meaning[] = {"その他", "ホーム勝ち", "アウェイ勝ち"};
    return QStringLiteral("第%1試合を %2（%3）に変更／空のカードではシングルを追加")
        .arg(match + 1)
        .arg(code)
        .arg(QString::fromUtf8(meaning[code]));
}

class CardMarkAccessible : public QAccessibleWidget {
public:
    explicit CardMarkAccessible(QWidget* w) : QAccessibleWidget(w, QAccessible::Button) {}
    QString text(QAccessible::Text t) const override {
        // The accessible name is the card's number, the match and the code, as built by
        // CardMark::AccessibleText.
        return t == QAccessible::Name ? static_cast<CardMark*>(widget())->AccessibleText() : QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        auto* m = static_cast<CardMark*>(widget());
        s.checkable = true;
        s.checked = m->Checked();
        s.focusable = true;
        // A mark counts as focused only while it holds the cursor and the card area has keyboard
        // focus, since the marks themselves take no focus.
        s.focused = m->HasCursor() && m->parentWidget() && m->parentWidget()->hasFocus();
        return s;
    }
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& name) override {
        auto* m = static_cast<CardMark*>(widget());
        // The press action is sent as a left click (button 1), exactly as a mouse press would send
        // it.
        if (name == pressAction()) emit m->Pressed(m->Tag(), 1);
    }
};

QAccessibleInterface* MarkFactory(const QString& className, QObject* object) {
    // Only CardMark widgets get this interface; for anything else the factory returns null, so
    // other factories or the default interface apply.
    if (className == QLatin1String("kujimate::CardMark") && object && object->isWidgetType())
        return new CardMarkAccessible(static_cast<QWidget*>(object));
    return nullptr;
}

}  // namespace

CardMark::CardMark(QWidget* parent, int tag) : QWidget(parent), tag_(tag) {
    static std::once_flag once;
    // The factory is installed once for the whole process, however many marks are built.
    std::call_once(once, [] { QAccessible::installFactory(MarkFactory); });
    // Marks never take focus; the keyboard reaches them through the area's cursor instead.
    setFocusPolicy(Qt::NoFocus);
}

void CardMark::SetPicture(const QPixmap* picture, bool checked) {
    // A change of checked is announced to assistive technology even when the picture pointer stays
    // the same.
    if (checked_ != checked) {
        checked_ = checked;
        QAccessible::State changed;
        changed.checked = true;
        QAccessibleStateChangeEvent ev(this, changed);
        QAccessible::updateAccessibility(&ev);
    }
    // Pictures are compared by pointer into images_, so setting the same one again causes no
    // repaint.
    if (picture_ == picture) return;
    picture_ = picture;
    update();
}

void CardMark::SetCursor(bool on) {
    if (cursor_ == on) return;
    cursor_ = on;
    update();
}

QString CardMark::AccessibleText() const {
    // The tag is decoded as slot, code and match; for example, tag 3205 is slot 3, code 2, match
    // 5, and its name reads match 6.
    const int code = (tag_ % 1000) / 100;
    const int match = tag_ % 100;
    // An empty card goes by its slot's number, which no shown single of a later page has.
    QString number = label_ ? label_->text() : QString();
    // An empty label falls back to slot + 1, the number the slot shows at start.
    if (number.isEmpty()) number = QString::number(tag_ / 1000 + 1);
    return number + QStringLiteral(" 第") + QString::number(match + 1) +
           QStringLiteral("試合 ") + QString::number(code);
}

void CardMark::paintEvent(QPaintEvent*) {
    // Nothing is painted until a picture is set; Initialize sets one for every mark.
    if (!picture_) return;
    QPainter p(this);
    p.drawPixmap(0, 0, *picture_);
    if (cursor_) {
        p.setPen(QPen(palette().color(QPalette::Highlight), 2));
        // The 2-wide highlight frame is inset by one pixel so it stays inside the mark.
        p.drawRect(rect().adjusted(1, 1, -1, -1));
    }
}

void CardMark::mousePressEvent(QMouseEvent* e) {
    // The left button sends 1, the right sends 2 and any other button sends 4.
    const int button = e->button() == Qt::LeftButton ? 1 : e->button() == Qt::RightButton ? 2 : 4;
    emit Pressed(tag_, button);
}

// A double click is one press: its second press would add or change once more.
void CardMark::mouseDoubleClickEvent(QMouseEvent* e) { e->accept(); }

clsTSingleDraw::clsTSingleDraw(QObject* parent) : QObject(parent) {
    // NoCode means nothing has been drawn, so the first SetMark marks every match it sets.
    for (auto& s : drawn_) s.fill(NoCode);
}

int clsTSingleDraw::GetSy(int lngValue) { return SyFloor(lngValue); }

void clsTSingleDraw::SetImage(int lngNo, int lngMark, const QPixmap& objImage) {
    // Codes outside 0 to 2 and looks outside 0 to 1 are ignored without a report.
    if (lngNo < 0 || lngNo > 2 || lngMark < 0 || lngMark > 1) return;
    images_[static_cast<size_t>(lngNo)][static_cast<size_t>(lngMark)] = objImage;
}

// There is no bounds check: slot must be 0 to Slots - 1, and the label is null before Initialize.
QLabel* clsTSingleDraw::NumberLabel(int slot) const { return labels_[static_cast<size_t>(slot)]; }

// Must follow SetImage for all three codes, since each mark takes its size from its unmarked
// picture; a null picture gives 13 by 21.
void clsTSingleDraw::Initialize(clsPictureBox* area) {
    area_ = area;
    numberRow_ = GetSy(21);
    matchRow_ = GetSy(26);
    const int h = matchRow_;
    QFont font;
    font.setFamilies({QStringLiteral("ＭＳ ゴシック"), QStringLiteral("MS Gothic"), QStringLiteral("IPAGothic")});
    font.setPointSize(12);
    for (int s = 0; s < Slots; ++s) {
        auto* label = new clsClickLabel(area);
        labels_[static_cast<size_t>(s)] = label;
        label->setObjectName(NewControlName(area));
        label->setProperty("Tag", s);
        label->DoubleClickCounts(false);
        label->setFont(font);
        label->setAlignment(Qt::AlignCenter);
        label->setAutoFillBackground(true);
        label->setText(QString::number(s + 1));
        label->setGeometry(SxFloor(SlotWidth * s + 2), (numberRow_ - 16) / 2 + 1, SxFloor(50), 16);
        // Each slot starts out showing its own number, unselected.
        SetNo(s, s + 1, false);
        label->setToolTip(QStringLiteral("クリックでこのシングルを選択／選択を解除"));
        // s is captured by value, so each label reports its own slot.
        connect(label, &clsClickLabel::Clicked, this, [this, s] { emit NoClick(s); });
        for (int c = 0; c < 3; ++c)
            for (int k = 0; k < Matches; ++k) {
                // The tag packs s * 1000 + c * 100 + k, which decodes only while k stays below 100
                // and c below 10.
                auto* m = new CardMark(area, s * 1000 + c * 100 + k);
                m->setObjectName(NewControlName(area));
                m->setToolTip(MarkTip(c, k));
                m->SetNumberLabel(label);
                m->SetPicture(&images_[static_cast<size_t>(c)][0]);
                const QPixmap& pic = images_[static_cast<size_t>(c)][0];
                // Marks in a row sit 16 apart in the order 1, 0, 2. Rows start at GetSy(24) and
                // are spaced matchRow_ plus one pixel for the line.
                m->setGeometry(SxFloor(SlotWidth * s + 6 + 16 * Position(c)), GetSy(24) + k * h + k,
                               pic.isNull() ? 13 : LogicalSize(pic).width(), pic.isNull() ? 21 : LogicalSize(pic).height());
                connect(m, &CardMark::Pressed, this, [this](int tag, int button) {
                    // The tag is decoded back into slot, code and match for the listener.
                    emit MouseDown(tag / 1000, (tag % 1000) / 100, tag % 100, button);
                });
                marks_[static_cast<size_t>(s)][static_cast<size_t>(c)][static_cast<size_t>(k)] = m;
            }
    }
    // Reset after building: the loop drew only unmarked pictures, so drawn_ must say that no match
    // is marked.
    for (auto& s : drawn_) s.fill(NoCode);
    area->setFocusPolicy(Qt::StrongFocus);
    area->setAccessibleName(QStringLiteral("シングル"));
    // The area takes keyboard focus, and its focus, key and wheel events all pass through
    // eventFilter.
    area->installEventFilter(this);
    area->resize(SxFloor(SlotWidth * Slots + 2), GetSy(23) + 11 * h + 11);
    DrawArea();
    // The number labels are raised above the marks built after them.
    for (clsClickLabel* l : labels_) l->raise();
}

void clsTSingleDraw::DrawArea() {
    // Repaints the background canvas: card columns alternate tinted and white, pink lines divide
    // the slots and mark groups of three matches, a 2-pixel bar sits under the numbers, and a
    // frame surrounds the whole. It is called again on focus changes so the frame's colour follows
    // focus.
    QPixmap& canvas = area_->Canvas();
    const int w = area_->width(), ht = area_->height();
    const int h = matchRow_;
    QPainter p(&canvas);
    p.fillRect(0, 0, w, ht, Qt::white);
    // The bottom is the number row plus 11 match rows, each h high plus one pixel for its line.
    const int bottom = numberRow_ + 11 * h + 11;
    for (int s = 0; s < Slots; ++s)
        p.fillRect(QRect(QPoint(SxFloor(SlotWidth * s), 21), QPoint(SxFloor(SlotWidth * s + SlotWidth), bottom)),
                   s % 2 == 1 ? QColor(Qt::white) : TintedCard);
    p.setPen(QPen(LineColor, 1));
    for (int s = 1; s < Slots; ++s) p.drawLine(SxFloor(SlotWidth * s), 0, SxFloor(SlotWidth * s), ht - 1);
    // The lines after matches 3, 6 and 9 sit at k * h + k below the number row, one pixel per
    // earlier line.
    for (int k : {3, 6, 9}) p.drawLine(0, numberRow_ + k * h + k, w - 1, numberRow_ + k * h + k);
    p.fillRect(0, numberRow_, w, 2, LineColor);
    // The frame: 3 pixels wide, centred on the rectangle from (0, 0) to (width - 1, height - 1);
    // it takes the focus colour while the keyboard works the cards.
    const QColor frame = area_->hasFocus() ? area_->palette().color(QPalette::Highlight) : LineColor;
    p.setPen(QPen(frame, 3, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.drawRect(0, 0, w - 1, ht - 1);
    // The painter is ended before update, so the canvas is complete when the area repaints.
    p.end();
    area_->update();
}

void clsTSingleDraw::SetNo(int slot, int32_t lngValue, bool blnSelect) {
    // A slot out of range, or a call before Initialize, is reported through ClassFailure and
    // changes nothing.
    if (slot < 0 || slot >= Slots || !labels_[static_cast<size_t>(slot)]) {
        ClassFailure("clsTSingleDraw", "SetNo_Sub", "Subscript out of range", 9);
        return;
    }
    clsClickLabel* l = labels_[static_cast<size_t>(slot)];
    // A negative value, as on an empty card, clears the text.
    const QString text = lngValue < 0 ? QString() : QString::number(lngValue);
    if (l->text() != text) l->setText(text);
    QPalette pal = l->palette();
    const QColor fore = blnSelect ? Qt::white : Qt::black;
    const QColor back = blnSelect ? Qt::black : Qt::white;
    // The palette is replaced only when a colour differs, so an unchanged card is not restyled.
    if (pal.color(QPalette::WindowText) != fore || pal.color(QPalette::Window) != back) {
        pal.setColor(QPalette::WindowText, fore);
        pal.setColor(QPalette::Window, back);
        l->setPalette(pal);
    }
    l->setAccessibleDescription(blnSelect ? QStringLiteral("選択") : QString());
    // The Selected property remembers the state last announced; on the first call it is invalid,
    // so the state is always announced.
    const QVariant was = l->property("Selected");
    if (!was.isValid() || was.toBool() != blnSelect) {
        l->setProperty("Selected", blnSelect);
        QAccessible::State changed;
        changed.selected = true;
        QAccessibleStateChangeEvent ev(l, changed);
        QAccessible::updateAccessibility(&ev);
    }
}

void clsTSingleDraw::SetMark(int slot, int32_t lngValue) {
    // lastChanges_ counts the matches this call redrew, and it is reset even when the slot is out
    // of range.
    lastChanges_ = 0;
    if (slot < 0 || slot >= Slots) return;
    uint8_t d[SingleGames];
    // A negative value, or one that is not a valid single, clears the marks of every match.
    if (lngValue < 0 || !IsSingleNumber(lngValue)) std::fill(std::begin(d), std::end(d), NoCode);
    else UnpackSingle(lngValue, d);
    auto& drawn = drawn_[static_cast<size_t>(slot)];
    for (int k = 0; k < Matches; ++k) {
        const uint8_t now = d[k];
        // Only changed matches touch widgets. For example, match 4 going from 1 to 2 resets code
        // 1's mark to images_[1][0], marks code 2 with images_[2][1], and leaves lastChanges_ at
        // 1.
        if (now == drawn[static_cast<size_t>(k)]) continue;
        const uint8_t old = drawn[static_cast<size_t>(k)];
        if (old != NoCode)
            marks_[static_cast<size_t>(slot)][old][static_cast<size_t>(k)]->SetPicture(&images_[old][0], false);
        if (now != NoCode)
            marks_[static_cast<size_t>(slot)][now][static_cast<size_t>(k)]->SetPicture(&images_[now][1], true);
        drawn[static_cast<size_t>(k)] = now;
        ++lastChanges_;
    }
}

QWidget* clsTSingleDraw::CursorWidget() const {
    const auto slot = static_cast<size_t>(cursorSlot_);
    // Row -1 is the number label. Otherwise, Position converts cursorPos_ to a code; Position is
    // its own inverse, so position 0 gives code 1 and position 1 gives code 0.
    if (cursorRow_ < 0) return labels_[slot];
    return marks_[slot][static_cast<size_t>(Position(cursorPos_))][static_cast<size_t>(cursorRow_)];
}

void clsTSingleDraw::ShowCursor(bool on) {
    QWidget* w = CursorWidget();
    if (!w) return;
    // A number label shows the cursor as a plain box frame, while a mark paints its own highlight.
    if (cursorRow_ < 0) {
        auto* label = static_cast<QLabel*>(w);
        label->setProperty("CursorFocus", on);
        label->setFrameStyle(on ? QFrame::Box | QFrame::Plain : QFrame::NoFrame);
    } else {
        static_cast<CardMark*>(w)->SetCursor(on);
    }
    // Focus is announced only when the cursor appears while the area itself has focus.
    if (on && area_ && area_->hasFocus()) {
        QAccessibleEvent ev(w, QAccessible::Focus);
        QAccessible::updateAccessibility(&ev);
    }
}

// Only the cursor's old and new places are redrawn.
void clsTSingleDraw::MoveCursor(int slot, int row, int pos) {
    // The cursor stops at an edge rather than leaving the cards, and an unchanged place redraws
    // nothing.
    slot = std::clamp(slot, 0, Slots - 1);
    row = std::clamp(row, -1, Matches - 1);
    pos = std::clamp(pos, 0, 2);
    if (slot == cursorSlot_ && row == cursorRow_ && pos == cursorPos_) return;
    ShowCursor(false);
    cursorSlot_ = slot;
    cursorRow_ = row;
    cursorPos_ = pos;
    ShowCursor(true);
}

bool clsTSingleDraw::KeyPress(int key) {
    const bool numbers = cursorRow_ < 0;
    switch (key) {
    case Qt::Key_Left:
        // On the numbers, or at the leftmost mark, Left moves to the previous slot and lands on
        // its rightmost position (2); on the first slot it does nothing. Right mirrors this,
        // landing on position 0.
        if (numbers || cursorPos_ == 0) {
            if (cursorSlot_ > 0) MoveCursor(cursorSlot_ - 1, cursorRow_, numbers ? cursorPos_ : 2);
        } else {
            MoveCursor(cursorSlot_, cursorRow_, cursorPos_ - 1);
        }
        return true;
    case Qt::Key_Right:
        if (numbers || cursorPos_ == 2) {
            if (cursorSlot_ < Slots - 1) MoveCursor(cursorSlot_ + 1, cursorRow_, numbers ? cursorPos_ : 0);
        } else {
            MoveCursor(cursorSlot_, cursorRow_, cursorPos_ + 1);
        }
        return true;
    // Up from match row 0 reaches the number row (-1); Down from the number row reaches match row
    // 0.
    case Qt::Key_Up: MoveCursor(cursorSlot_, cursorRow_ - 1, cursorPos_); return true;
    case Qt::Key_Down: MoveCursor(cursorSlot_, cursorRow_ + 1, cursorPos_); return true;
    case Qt::Key_PageUp: emit PageKey(-1); return true;
    case Qt::Key_PageDown: emit PageKey(1); return true;
    case Qt::Key_Home: emit PageEnd(false); return true;
    case Qt::Key_End: emit PageEnd(true); return true;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // On a mark, Space, Return and Enter all act as a left click on its code; on the number
        // row only Space selects the card.
        if (!numbers) emit MouseDown(cursorSlot_, Position(cursorPos_), cursorRow_, 1);
        else if (key == Qt::Key_Space) emit NoClick(cursorSlot_);
        return true;
    // Returning false leaves the key to the area's normal handling.
    default: return false;
    }
}

bool clsTSingleDraw::eventFilter(QObject* watched, QEvent* e) {
    if (watched != area_) return QObject::eventFilter(watched, e);
    // Focus in and out repaint the frame's colour and show or hide the cursor.
    if (e->type() == QEvent::FocusIn || e->type() == QEvent::FocusOut) {
        DrawArea();
        ShowCursor(e->type() == QEvent::FocusIn);
    } else if (e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        // The keypad flag is ignored, so keypad arrows and Enter work too; any other modifier
        // passes the key on.
        const auto mods = k->modifiers() & ~Qt::KeypadModifier;
        if (mods == Qt::NoModifier && KeyPress(k->key())) return true;
    } else if (e->type() == QEvent::Wheel && static_cast<QWheelEvent*>(e)->angleDelta().y() != 0) {
        // Also the wheel turned over a card's mark or number, which leave it to the area.
        for (int steps = wheel_.Add(*static_cast<QWheelEvent*>(e)); steps != 0; steps -= steps > 0 ? 1 : -1)
            emit PageKey(steps > 0 ? 1 : -1);
        // Taken: the window's scroller must not scroll as well.
        e->accept();
        return true;
    }
    return QObject::eventFilter(watched, e);
}

}  // namespace kujimate
