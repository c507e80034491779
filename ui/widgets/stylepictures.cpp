#include "ui/widgets/stylepictures.h"

#include <QDateTime>
#include <QFileInfo>
#include <QImageReader>
#include <QPixmap>
#include <QPixmapCache>

#include <cstring>

namespace {

// The bytes of value as Qt's pixmap cache keys write them: two hex digits a byte, the low digit
// first, in memory order.
template <typename T> QString keyHex(T value)
{
    static constexpr char digits[] = "0123456789abcdef";
    unsigned char bytes[sizeof(T)];
    std::memcpy(bytes, &value, sizeof(T));
    QString text;
    for (const unsigned char byte : bytes) {
        text += QLatin1Char(digits[byte & 0xf]);
        text += QLatin1Char(digits[byte >> 4]);
    }
    return text;
}

// The key under which QPixmap(fileName) finds a picture in the cache.
QString pixmapFileKey(const QFileInfo &info)
{
    // The last part is the kind of pixmap: 0, a pixmap rather than a bitmap.
    return QStringLiteral("qt_pixmap") + info.absoluteFilePath() +
           keyHex<uint>(uint(info.lastModified().toSecsSinceEpoch())) + keyHex<quint64>(quint64(info.size())) +
           keyHex<uint>(0);
}

} // namespace

void cacheStylePictures()
{
    static const bool cached = [] {
        for (const char *name : {":/qt-project.org/styles/commonstyle/images/fusion_groupbox.png"}) {
            const QFileInfo info(QString::fromLatin1(name));
            if (!info.exists())
                continue;
            QImageReader reader(info.filePath(), "png");
            reader.setAutoDetectImageFormat(false);
            const QPixmap picture = QPixmap::fromImageReader(&reader);
            if (!picture.isNull())
                QPixmapCache::insert(pixmapFileKey(info), picture);
        }
        return true;
    }();
    Q_UNUSED(cached);
}
