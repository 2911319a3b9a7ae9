#pragma once
// A line in the status bar that says what a command has just done and goes by itself after
// a few seconds: the user learns it without a box to close, and nothing waits for it.
#include <QLabel>

class QTimer;

namespace kujimate {

class clsStatusNote : public QLabel {
    Q_OBJECT
public:
    static constexpr int ShowMs = 5000;

    // Lies over the right part of bar and follows its size; each line shows for showMs.
    explicit clsStatusNote(QWidget* bar, int showMs = ShowMs);
    // A newer line replaces the one shown and starts the time again.
    void Show(const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void Place();
    void Clear();

    QTimer* timer_;
    int showMs_;
};

}  // namespace kujimate
