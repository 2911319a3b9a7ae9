#pragma once
// Sizes given in pixels at 96 dpi, scaled to this display.
#include <QPixmap>
#include <QSize>

namespace kujimate {

// The nearest whole pixel, halves to even: widths and horizontal positions.
int Sx(int v);
// The same for heights and vertical positions.
int Sy(int v);
// The whole pixels below, for the layouts that truncate (the cards).
int SxFloor(int v);
int SyFloor(int v);

// Device pixels per logical pixel of the sharpest screen: pictures drawn at this ratio stay
// crisp under a display scale (QT_SCALE_FACTOR, a high-density monitor).
qreal PictureRatio();
// An empty picture of the given logical size at PictureRatio(); painters on it work in
// logical pixels.
QPixmap NewPicture(int width, int height);
QPixmap NewPicture(const QSize& size);
// A picture's size in logical pixels, whatever its ratio.
QSize LogicalSize(const QPixmap& picture);

}  // namespace kujimate
