#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <optional>

// Reads the library file one field at a time.
//
// A field starts after any blanks. A quoted field runs to the next double quote,
// commas, blanks and line ends included; everything after it up to and including
// the next comma or line end is skipped. An unquoted field runs to the next comma
// or line end, which is consumed, and loses its trailing blanks. CR LF, a lone CR
// and a lone LF each end a line. Reading when nothing is left is an error.
class LibraryReader
{
public:
    explicit LibraryReader(QByteArrayView data);

    // The next field, or nothing on an error (see error()).
    std::optional<QByteArray> readField();

    // The 1-based line on which the last field started, or where reading failed.
    int line() const { return m_fieldLine; }
    QString error() const { return m_error; }

private:
    bool atEnd() const { return m_pos >= m_data.size(); }
    // Consumes a line end at the current position, if there is one.
    bool consumeLineEnd();

    QByteArrayView m_data;
    qsizetype m_pos = 0;
    int m_line = 1;
    int m_fieldLine = 1;
    QString m_error;
};
