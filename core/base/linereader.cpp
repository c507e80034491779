#include "core/base/linereader.h"

#include "core/base/boundedfile.h"
#include "core/base/errors.h"

#include <QCoreApplication>
#include <QIODevice>

#include <cstring>

LineReader::LineReader(QIODevice &device, qsizetype blockSize) : m_device(device)
{
    m_buffer.resize(std::max<qsizetype>(blockSize, 16));
}

bool LineReader::next(QByteArrayView &line)
{
    for (;;) {
        const char *data = m_buffer.constData();
        const auto *newline =
            static_cast<const char *>(std::memchr(data + m_begin, '\n', static_cast<size_t>(m_end - m_begin)));
        qsizetype stop = -1;
        qsizetype following = 0;
        if (newline) {
            stop = newline - data;
            following = stop + 1;
        } else if (m_atEnd || !fill()) {
            if (m_begin == m_end)
                return false;
            stop = m_end;
            following = m_end;
        } else {
            continue;
        }
        // fill() may have moved the buffer (a last line longer than it makes it grow).
        data = m_buffer.constData();
        qsizetype length = stop - m_begin;
        if (length > 0 && data[stop - 1] == '\r')
            --length;
        line = QByteArrayView(data + m_begin, length);
        m_begin = following;
        return true;
    }
}

bool LineReader::fill()
{
    // Keep the unfinished line at the front and read behind it; a line longer than the buffer
    // makes the buffer grow.
    const qsizetype kept = m_end - m_begin;
    if (m_begin > 0 && kept > 0)
        std::memmove(m_buffer.data(), m_buffer.constData() + m_begin, static_cast<size_t>(kept));
    m_begin = 0;
    m_end = kept;
    if (m_end == m_buffer.size())
        m_buffer.resize(m_buffer.size() * 2);
    const qint64 count = m_device.read(m_buffer.data() + m_end, m_buffer.size() - m_end);
    if (count < 0)
        // A bounded file's message names the file and what went wrong.
        throw AppError(
            qobject_cast<BoundedFile *>(&m_device)
                ? m_device.errorString()
                : QCoreApplication::translate("ErrorTexts", "Cannot read the file: %1").arg(m_device.errorString()));
    if (count == 0) {
        m_atEnd = true;
        return false;
    }
    m_end += count;
    return true;
}
