/*
 * Moves focus when it is nothing, hidden, or inside another page. It walks the focus chain from
 * the shown page to its first visible, enabled, Tab-focusable descendant.
 */
#include "ui/gui/FocusFollow.h"

#include <QApplication>
#include <algorithm>

namespace kujimate {

void FocusShownPage(QWidget* window, QWidget* shown, std::span<QWidget* const> pages) {
    QWidget* f = QApplication::focusWidget();
    if (f && f->window() != window) return;
    const bool onOtherPage =
        f && std::any_of(pages.begin(), pages.end(), [&](QWidget* p) { return p != shown && p->isAncestorOf(f); });
    if (f && f->isVisible() && !onOtherPage) return;
    for (QWidget* w = shown->nextInFocusChain(); w && w != shown; w = w->nextInFocusChain())
        if (shown->isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus) && w->isVisible() && w->isEnabled()) {
            w->setFocus(Qt::TabFocusReason);
            return;
        }
}

}  // namespace kujimate
