#pragma once
// The previous- or next-page arrow of the Single and Check tabs: a picture that is clicked
// (a double click moves twice), blue with a hand pointer while it can be used, grey and
// described "無効" to assistive technology while it cannot.
#include <QPixmap>

#include "ui/gui/clsClickLabel.h"

namespace kujimate {

class PageArrow : public clsClickLabel {
    Q_OBJECT
public:
    // direction: 0 previous, 1 next.
    PageArrow(int direction, QWidget* parent);
    // The look only: a click on the grey arrow still reaches the page rule, which stays put.
    void SetLook(bool enabled);

private:
    QPixmap looks_[2];  // grey, blue
};

}  // namespace kujimate
