/*
 * Both looks are painted once in the constructor, so SetLook only swaps between them. The arrow
 * starts grey until SetLook(true) is called.
 */
#include "views/gui/PageArrow.h"

#include "views/gui/CardPictures.h"

namespace kujimate {

PageArrow::PageArrow(int direction, QWidget* parent)
    : clsClickLabel(parent), looks_{PageArrowPicture(direction, false), PageArrowPicture(direction, true)} {
    setAccessibleName(direction == 0 ? QStringLiteral("前のページ") : QStringLiteral("次のページ"));
    SetLook(false);
}

void PageArrow::SetLook(bool enabled) {
    setPixmap(looks_[enabled ? 1 : 0]);
    setCursor(enabled ? Qt::PointingHandCursor : Qt::ArrowCursor);
    setAccessibleDescription(enabled ? QString() : QStringLiteral("無効"));
}

}  // namespace kujimate
