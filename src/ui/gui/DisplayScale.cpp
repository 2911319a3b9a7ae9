/*
 * Converts 96-dpi values to this display's pixels, rounding halves to even or flooring. Makes
 * pixmaps in device pixels at the application's device pixel ratio, never below 1.
 */
#include "ui/gui/DisplayScale.h"

#include <QGuiApplication>
#include <algorithm>
#include <cmath>

#include "support/NumberText.h"
#include "support/basStandard.h"

namespace kujimate {

int Sx(int v) { return static_cast<int>(RoundHalfEven(DpiPixelX(v))); }
int Sy(int v) { return static_cast<int>(RoundHalfEven(DpiPixelY(v))); }
int SxFloor(int v) { return static_cast<int>(std::floor(DpiPixelX(v))); }
int SyFloor(int v) { return static_cast<int>(std::floor(DpiPixelY(v))); }

qreal PictureRatio() { return std::max<qreal>(1.0, qGuiApp->devicePixelRatio()); }

QPixmap NewPicture(int width, int height) { return NewPicture(QSize(width, height)); }

QPixmap NewPicture(const QSize& size) {
    const qreal ratio = PictureRatio();
    // Rounded up so the logical size is covered: 101 wide at ratio 1.5 gives 152.
    QPixmap pm(QSize(static_cast<int>(std::ceil(size.width() * ratio)), static_cast<int>(std::ceil(size.height() * ratio))));
    pm.setDevicePixelRatio(ratio);
    return pm;
}

QSize LogicalSize(const QPixmap& picture) { return picture.deviceIndependentSize().toSize(); }

}  // namespace kujimate
