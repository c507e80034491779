#pragma once

#include <QImage>
#include <QRect>

// The size of the atomic radius picture; the discs are centred on its bottom-right pixel.
constexpr int RadiusPictureSize = 262;
constexpr int RadiusDiscCentre = 261;

// Fills the ellipse inscribed in the rectangle from (left, top) to (right, bottom), the right and
// bottom coordinates excluded: a pixel belongs to it when its centre lies inside. Clipped to the
// picture; an empty rectangle draws nothing.
void fillEllipse(QImage &canvas, int left, int top, int right, int bottom, QRgb colour);

// A disc of radius pixels around the picture's bottom-right pixel, of which the upper-left quarter
// shows; radius 0 (or less) draws nothing.
void drawRadiusDisc(QImage &canvas, int radius, QRgb colour);
