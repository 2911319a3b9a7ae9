#pragma once
// Turns of the mouse wheel as whole steps: one notch (120 eighths of a degree) is one step,
// finer wheels and touchpads add up to it, and a turn the other way starts afresh.
#include <QWheelEvent>

namespace kujimate {

class WheelSteps {
public:
    // Steps of this event: negative away from the user (back), positive toward (forward).
    int Add(const QWheelEvent& e) {
        const int delta = e.angleDelta().y();
        if ((delta > 0 && sum_ < 0) || (delta < 0 && sum_ > 0)) sum_ = 0;
        sum_ += delta;
        const int steps = sum_ / Notch;
        sum_ -= steps * Notch;
        return -steps;
    }

private:
    static constexpr int Notch = 120;
    int sum_ = 0;
};

}  // namespace kujimate
