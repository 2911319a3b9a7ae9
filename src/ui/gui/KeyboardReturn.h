#pragma once
// Gives the keyboard back to a main window when one of the program's other windows that had it
// (a message box, a file dialog) closes and no other window takes it. A window manager does
// this; without one the keys would go nowhere.
#include <QObject>
#include <QPointer>

class QWidget;

namespace kujimate {

class KeyboardReturn : public QObject {
    Q_OBJECT
public:
    explicit KeyboardReturn(QWidget* home);

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    QPointer<QWidget> home_;
};

}  // namespace kujimate
