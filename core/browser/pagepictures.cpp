#include "core/browser/pagepictures.h"

#include <QBuffer>
#include <QImageReader>

#include <algorithm>
#include <cmath>

namespace {

constexpr qint64 BytesPerPixel = 4;

} // namespace

QSize PagePictures::decodedSize(QSize size, QSize shown, qint64 budget)
{
    if (size.width() <= 0 || size.height() <= 0 || budget <= 0)
        return QSize();
    double width = size.width();
    double height = size.height();
    // The size shown, the missing side from the proportions; never larger than the picture.
    double scale = 1;
    if (shown.width() > 0 && shown.height() > 0)
        scale = std::min(shown.width() / width, shown.height() / height);
    else if (shown.width() > 0)
        scale = shown.width() / width;
    else if (shown.height() > 0)
        scale = shown.height() / height;
    scale = std::min({scale, 1.0, MaximumSide / width, MaximumSide / height});
    const double pixels = double(budget) / BytesPerPixel;
    if (width * height * scale * scale > pixels)
        scale = std::sqrt(pixels / (width * height));
    const int decodedWidth = int(std::floor(width * scale));
    const int decodedHeight = int(std::floor(height * scale));
    if (decodedWidth < 1 || decodedHeight < 1)
        return QSize();
    return QSize(decodedWidth, decodedHeight);
}

QImage PagePictures::decode(const QByteArray &bytes, QSize shown)
{
    QByteArray data = bytes;
    QBuffer buffer(&data);
    if (!buffer.open(QIODevice::ReadOnly))
        return QImage();
    QImageReader reader(&buffer);
    // A picture whose size its header does not tell cannot be bounded before it is decoded.
    const QSize size = reader.size();
    const QSize target = decodedSize(size, shown, MaximumBytes - m_used);
    if (target.isEmpty())
        return QImage();
    if (target != size)
        reader.setScaledSize(target);
    QImage image = reader.read();
    // A reader that ignores the scaled size: scaled here, so that the budget holds.
    if (!image.isNull() && image.size() != target)
        image = image.scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // Deeper pixels than the screen's (16 bits a channel) are no sharper on it.
    if (image.depth() > 32)
        image.convertTo(QImage::Format_ARGB32);
    if (image.isNull() || image.sizeInBytes() > MaximumBytes - m_used)
        return QImage();
    m_used += image.sizeInBytes();
    return image;
}
