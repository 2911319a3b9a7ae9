#pragma once
// The keys go on where the eyes are: when one of several pages is shown, a focus left on a
// hidden page (or on nothing) moves to the shown page's first control, as Tab would take it
// there. A focus in another window, or already visible on the shown page, stays.
#include <QWidget>
#include <span>

namespace kujimate {

void FocusShownPage(QWidget* window, QWidget* shown, std::span<QWidget* const> pages);

}  // namespace kujimate
