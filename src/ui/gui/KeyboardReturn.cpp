#include "ui/gui/KeyboardReturn.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace kujimate {

KeyboardReturn::KeyboardReturn(QWidget* home) : QObject(home), home_(home) { qApp->installEventFilter(this); }

bool KeyboardReturn::eventFilter(QObject* watched, QEvent* e) {
    if (e->type() == QEvent::Hide && watched->isWidgetType()) {
        auto* w = static_cast<QWidget*>(watched);
        // Only a modal window, which the user closes from inside the program: when a progress
        // window goes while the user works in another program, that program keeps the keys.
        if (w->isWindow() && w != home_ && w->isModal()) {
            QTimer::singleShot(0, this, [this] {
                if (home_ && home_->isVisible() && !QApplication::activeWindow() && !QApplication::activeModalWidget() &&
                    !QApplication::activePopupWidget())
                    home_->activateWindow();
            });
        }
    }
    return QObject::eventFilter(watched, e);
}

}  // namespace kujimate
