/*
 * Splits the bytes of a library file into fields and keeps a line count for error messages:
 * readField skips blanks, reads one quoted or unquoted field, then uses consumeLineEnd to step
 * past the comma or line end that follows it.
 */
#include "libraryreader.h"

#include <QCoreApplication>

LibraryReader::LibraryReader(QByteArrayView data)
    : m_data(data)
{
}

// Returns false at the end or on any other byte, consuming nothing; CR LF counts as one line.
bool LibraryReader::consumeLineEnd()
{
    if (atEnd())
        return false;
    const char c = m_data[m_pos];
    if (c == '\n') {
        ++m_pos;
    } else if (c == '\r') {
        ++m_pos;
        if (!atEnd() && m_data[m_pos] == '\n')
            ++m_pos;
    } else {
        return false;
    }
    ++m_line;
    return true;
}

std::optional<QByteArray> LibraryReader::readField()
{
    while (!atEnd() && (m_data[m_pos] == ' ' || m_data[m_pos] == '\t'))
        ++m_pos;
    // Set after the blanks but before the field, so an error at the end names the line reading
    // stopped on.
    m_fieldLine = m_line;
    if (atEnd()) {
        m_error = QCoreApplication::translate("LibraryReader", "the file ends before the library does");
        return std::nullopt;
    }

    if (m_data[m_pos] == '"') {
        const qsizetype start = m_pos + 1;
        const qsizetype close = m_data.indexOf('"', start);
        if (close < 0) {
            m_error = QCoreApplication::translate("LibraryReader", "a quoted code has no closing quote");
            return std::nullopt;
        }
        const QByteArray field = m_data.sliced(start, close - start).toByteArray();
        for (qsizetype i = start; i < close; ++i) {
            // Line ends inside the quotes still advance the count; i + 1 is at most close, so the
            // index stays in range.
            if (m_data[i] == '\n' || (m_data[i] == '\r' && m_data[i + 1] != '\n'))
                ++m_line;
        }
        m_pos = close + 1;
        // Text after the closing quote is dropped: for ` "a,b" x,` the field is `a,b`, and ` x,`
        // is skipped.
        while (!atEnd()) {
            if (m_data[m_pos] == ',') {
                ++m_pos;
                break;
            }
            if (consumeLineEnd())
                break;
            ++m_pos;
        }
        return field;
    }

    const qsizetype start = m_pos;
    while (!atEnd() && m_data[m_pos] != ',' && m_data[m_pos] != '\r' && m_data[m_pos] != '\n')
        ++m_pos;
    QByteArrayView field = m_data.sliced(start, m_pos - start);
    while (!field.isEmpty() && (field.back() == ' ' || field.back() == '\t'))
        field.chop(1);
    if (!atEnd() && m_data[m_pos] == ',')
        ++m_pos;
    else
        consumeLineEnd();
    return field.toByteArray();
}
