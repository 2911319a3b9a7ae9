#pragma once
// The main window's status bar: the current draw and the vote figures in use, kept up with
// every change of the draw.
#include <QLabel>

namespace kujimate {

class clsTMain;

class StatusBar : public QLabel {
    Q_OBJECT
public:
    StatusBar(QWidget* parent, clsTMain& draw);

private:
    void ShowDraw();

    const clsTMain& draw_;
};

}  // namespace kujimate
