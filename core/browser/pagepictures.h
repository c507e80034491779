#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>

// Decodes the pictures of one page within bounds. A picture is decoded at the size the page shows
// it (scaled down while it is read, in its proportions; never enlarged), and at most MaximumSide
// pixels on either side. All pictures of one page together take at most MaximumBytes of decoded
// pixels: past that a picture is decoded smaller still, or left out.
class PagePictures
{
public:
    static constexpr int MaximumSide = 2048;
    static constexpr qint64 MaximumBytes = qint64(64) << 20;

    // A new page: its pictures start a new budget.
    void startPage() { m_used = 0; }

    // The picture in bytes, for shown pixels (a side of 0: as the proportions give it; both 0:
    // its own size); a null image for bytes that are no picture or when the budget is spent.
    QImage decode(const QByteArray &bytes, QSize shown = QSize());

    // The decoded bytes of the pictures of this page so far.
    qint64 used() const { return m_used; }

    // The size a picture of size is decoded at for shown, within MaximumSide and budget bytes;
    // empty when nothing of it fits.
    static QSize decodedSize(QSize size, QSize shown, qint64 budget);

private:
    qint64 m_used = 0;
};
