#pragma once
// The main window's status bar: the current draw and the vote figures in use, kept up with
// every change of the draw, and over its right part a line for what a command has just done.
#include <QLabel>

namespace kujimate {

class clsStatusNote;
class clsTMain;

class StatusBar : public QLabel {
    Q_OBJECT
public:
    StatusBar(QWidget* parent, clsTMain& draw);
    // The line for a few seconds.
    void Note(const QString& text);
    // The bar's own text for a few seconds, then the draw's again (unless the draw changed it).
    void Say(const QString& text);

private:
    void ShowDraw();

    const clsTMain& draw_;
    clsStatusNote* note_;
    static constexpr int SayMs = 5000;
};

}  // namespace kujimate
