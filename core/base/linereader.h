#pragma once

#include <QByteArray>
#include <QByteArrayView>

class QIODevice;

// Reads a device line by line in large blocks. A line ends at LF, with a CR before it dropped; the
// last line needs no ending. The lines handed out stay valid until the next call.
class LineReader
{
public:
    explicit LineReader(QIODevice &device, qsizetype blockSize = qsizetype(256) * 1024);

    // The next line, without its ending; false at the end. A read error raises AppError.
    bool next(QByteArrayView &line);

private:
    bool fill();

    QIODevice &m_device;
    QByteArray m_buffer;
    qsizetype m_begin = 0;
    qsizetype m_end = 0;
    bool m_atEnd = false;
};
