/*
 * A QLabel that emits Clicked for a left press and release inside it. The first one built installs
 * an accessibility factory. Through it these labels read as static text named by their accessible
 * name or label text. Their press action emits Clicked, and their selected and focused states come
 * from the Selected and CursorFocus properties.
 */
#include "ui/gui/clsClickLabel.h"

#include <QAccessibleWidget>
#include <QMouseEvent>
#include <mutex>

namespace kujimate {

namespace {

class ClickLabelAccessible : public QAccessibleWidget {
public:
    explicit ClickLabelAccessible(QWidget* w) : QAccessibleWidget(w, QAccessible::StaticText) {}
    QString text(QAccessible::Text t) const override {
        if (t != QAccessible::Name) return QAccessibleWidget::text(t);
        const QString name = widget()->accessibleName();
        // With no accessible name, the shown label text is the name.
        return name.isEmpty() ? static_cast<QLabel*>(widget())->text() : name;
    }
    // A label that can be selected (a card's number) carries the "Selected" property.
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        const QVariant selected = widget()->property("Selected");
        if (selected.isValid()) {
            s.selectable = true;
            s.selected = selected.toBool();
        }
        if (widget()->property("CursorFocus").toBool()) {
            s.focusable = true;
            s.focused = true;
        }
        return s;
    }
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& name) override {
        // A disabled label ignores the action.
        if (name == pressAction() && widget()->isEnabled()) emit static_cast<clsClickLabel*>(widget())->Clicked();
    }
};

QAccessibleInterface* Factory(const QString& className, QObject* object) {
    if (className == QLatin1String("kujimate::clsClickLabel") && object && object->isWidgetType())
        return new ClickLabelAccessible(static_cast<QWidget*>(object));
    return nullptr;
}

}  // namespace

clsClickLabel::clsClickLabel(QWidget* parent) : QLabel(parent) {
    static std::once_flag once;
    std::call_once(once, [] { QAccessible::installFactory(Factory); });
}

void clsClickLabel::mousePressEvent(QMouseEvent* e) {
    pressed_ = e->button() == Qt::LeftButton;
    QLabel::mousePressEvent(e);
}

void clsClickLabel::mouseReleaseEvent(QMouseEvent* e) {
    // The left press must have started on this label and the release must end inside it; releasing
    // outside emits nothing.
    const bool click = pressed_ && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint());
    pressed_ = false;
    QLabel::mouseReleaseEvent(e);
    if (click) emit Clicked();
}

// The base class would take the second press for a press of its own: not handed on.
void clsClickLabel::mouseDoubleClickEvent(QMouseEvent* e) {
    // A double click counts as a new press only when doubleCounts_ is set; then the next release
    // emits Clicked.
    pressed_ = doubleCounts_ && e->button() == Qt::LeftButton;
    e->accept();
}

}  // namespace kujimate
