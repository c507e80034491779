#include "core/views/radiusdisc.h"

#include <algorithm>
#include <cmath>

void fillEllipse(QImage &canvas, int left, int top, int right, int bottom, QRgb colour)
{
    if (right <= left || bottom <= top)
        return;
    const double cx = (left + right) / 2.0;
    const double cy = (top + bottom) / 2.0;
    const double a = (right - left) / 2.0;
    const double b = (bottom - top) / 2.0;
    const int firstRow = std::max(top, 0);
    const int lastRow = std::min(bottom, canvas.height()) - 1;
    for (int y = firstRow; y <= lastRow; ++y) {
        const double dy = (y + 0.5 - cy) / b;
        const double share = 1.0 - dy * dy;
        if (share < 0)
            continue;
        const double half = a * std::sqrt(share);
        // Pixels whose centre x + 0.5 lies within cx - half .. cx + half.
        const int from = std::max({left, 0, int(std::ceil(cx - half - 0.5))});
        const int to = std::min({right - 1, canvas.width() - 1, int(std::floor(cx + half - 0.5))});
        if (to < from)
            continue;
        if (canvas.depth() == 32) {
            QRgb *line = reinterpret_cast<QRgb *>(canvas.scanLine(y));
            std::fill(line + from, line + to + 1, colour);
        } else {
            for (int x = from; x <= to; ++x)
                canvas.setPixel(x, y, colour);
        }
    }
}

void drawRadiusDisc(QImage &canvas, int radius, QRgb colour)
{
    if (radius <= 0)
        return;
    // Any radius past the picture's diagonal covers all of it; a larger one (a data file may hold
    // the largest integer) would overflow the disc's edges.
    radius = std::min(radius, 4 * RadiusPictureSize);
    fillEllipse(canvas, RadiusDiscCentre - radius, RadiusDiscCentre - radius, RadiusDiscCentre + radius,
                RadiusDiscCentre + radius, colour);
}
