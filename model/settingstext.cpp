/*
 * Parses and writes settings kept as INI text: [group] headers, key=value lines, and values
 * escaped with backslashes, quotes and an @ prefix for other types. The constructor splits the
 * bytes once, keeping keys and values as views into m_bytes; m_groupAt maps a group's decoded name
 * to its index in m_groups, and each group's `at` maps a key's file form to its entry index.
 * Lookups encode the asked key with keyText() and decode the stored value with unescaped();
 * setValue() stores escaped() bytes, and text() writes the groups back in their order.
 */
#include "settingstext.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace {

bool isHexDigit(char16_t c)
{
    return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
}

int hexValue(char c)
{
    // Takes a hexadecimal digit only; "| 0x20" folds A to F into lower case, so 'C' gives 12.
    return c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10;
}

// The character a backslash and this letter stand for; 0 for none.
char escapedCharacter(char letter)
{
    switch (letter) {
    case 'a': return '\a';
    case 'b': return '\b';
    case 'f': return '\f';
    case 'n': return '\n';
    case 'r': return '\r';
    case 't': return '\t';
    case 'v': return '\v';
    case '"': case '?': case '\'': case '\\': return letter;
    default: return 0;
    }
}

} // namespace

SettingsText::SettingsText(const QByteArray &text)
    : m_bytes(text)
{
    // Keys and values stay in the file's bytes: a line read costs no copy.
    const auto in = [this](QByteArrayView part) { return QByteArray::fromRawData(part.data(), part.size()); };
    // m_bytes owns the data that the fromRawData keys and values point into.
    const QByteArrayView bytes = m_bytes;
    qsizetype current = -1;  // no group yet: the keys before any header
    bool damaged = false;
    qsizetype start = 0;
    while (start < bytes.size()) {
        qsizetype end = bytes.indexOf('\n', start);
        if (end < 0)
            end = bytes.size();
        // Trimming also drops the CR of a CRLF line end.
        const QByteArrayView line = bytes.sliced(start, end - start).trimmed();
        start = end + 1;
        if (line.isEmpty() || line.front() == ';' || line.front() == '#')
            continue;
        if (line.front() == '[') {
            const qsizetype close = line.indexOf(']');
            // Text after "]" is ignored: "[Colors] x" opens Colors, while "[" alone or "[ ]" gives
            // an empty name.
            const QByteArrayView name = close < 0 ? QByteArrayView() : line.sliced(1, close - 1).trimmed();
            // Everything up to the next good header belongs to the damaged one.
            damaged = name.isEmpty();
            // [General] holds the keys before any header, as in Qt's settings.
            if (!damaged)
                current = name == "General" ? groupFor(QString(), name.toByteArray())
                                            : groupFor(QString::fromUtf8(name), name.toByteArray());
            continue;
        }
        const qsizetype equals = line.indexOf('=');
        // With no "=", equals is -1 and the key empty, so the line is skipped, as is "=v"; past
        // this check equals is at least 1.
        const QByteArrayView key = line.first(qMax<qsizetype>(equals, 0)).trimmed();
        if (damaged || key.isEmpty())
            continue;
        // Keys before any header go to the group of the empty name, written back as [General].
        if (current < 0)
            current = groupFor(QString(), QByteArrayLiteral("General"));
        put(m_groups[current], in(key), in(line.sliced(equals + 1).trimmed()));
    }
}

qsizetype SettingsText::groupFor(const QString &name, const QByteArray &header)
{
    // An unknown name yields m_groups.size(), the index the new group then takes.
    const qsizetype at = m_groupAt.value(name, m_groups.size());
    if (at == m_groups.size()) {
        m_groupAt.insert(name, at);
        m_groups.append(Group{name, header, {}, {}});
    }
    return at;
}

const SettingsText::Group *SettingsText::find(QStringView group) const
{
    const auto at = m_groupAt.constFind(group.toString());
    return at == m_groupAt.cend() ? nullptr : &m_groups[*at];
}

SettingsText::Group *SettingsText::find(QStringView group)
{
    return const_cast<Group *>(std::as_const(*this).find(group));
}

void SettingsText::put(Group &group, const QByteArray &key, const QByteArray &value)
{
    // A key given twice: the later value counts, in the earlier place.
    const auto at = group.at.constFind(key);
    if (at != group.at.cend()) {
        group.entries[*at].value = value;
        return;
    }
    group.at.insert(key, group.entries.size());
    group.entries.append(Entry{key, value});
}

const SettingsText::Entry *SettingsText::entry(QStringView group, QStringView key) const
{
    const Group *g = find(group);
    if (!g)
        return nullptr;
    // The asked key is encoded as the file holds it, so "a/b" finds the key stored as "a\b".
    const auto at = g->at.constFind(keyText(key));
    return at == g->at.cend() ? nullptr : &g->entries[*at];
}

std::optional<QString> SettingsText::value(QStringView group, QStringView key) const
{
    const Entry *e = entry(group, key);
    // A list or a value of another type reads as nothing, as does a missing key.
    return e ? unescaped(e->value) : std::nullopt;
}

bool SettingsText::contains(QStringView group, QStringView key) const
{
    return entry(group, key) != nullptr;
}

void SettingsText::setValue(const QString &group, const QString &key, const QString &value)
{
    // The empty group is headed [General], any other by its encoded name; a group first made here
    // goes after all others.
    put(m_groups[groupFor(group, group.isEmpty() ? QByteArrayLiteral("General") : keyText(group))],
        keyText(key), escaped(value));
}

void SettingsText::removeGroup(QStringView group)
{
    m_groups.removeIf([group](const Group &g) { return g.name == group; });
    // Removing shifts the indices after it, so the map is rebuilt from scratch.
    m_groupAt.clear();
    for (qsizetype i = 0; i < m_groups.size(); ++i)
        m_groupAt.insert(m_groups[i].name, i);
}

void SettingsText::remove(QStringView group, QStringView key)
{
    Group *g = find(group);
    if (!g || !g->at.contains(keyText(key)))
        return;
    g->entries.removeAt(g->at.value(keyText(key)));
    // The same rebuild for the key map, since the later entries moved down by one.
    g->at.clear();
    for (qsizetype i = 0; i < g->entries.size(); ++i)
        g->at.insert(g->entries[i].key, i);
}

QByteArray SettingsText::text() const
{
    QByteArray out;
    for (const Group &g : m_groups) {
        // A group without entries, also a header-only one read from the file, is not written.
        if (g.entries.isEmpty())
            continue;
        if (!out.isEmpty())
            out += '\n';
        out += '[' + g.header + "]\n";
        for (const Entry &e : g.entries)
            out += e.key + '=' + e.value + '\n';
    }
    return out;
}

// A "/" in a key is a backslash in the file; characters other than letters,
// digits, "_", "-" and "." are written %XX (%UXXXX beyond Latin-1).
QByteArray SettingsText::keyText(QStringView key)
{
    // E.g. "a b/c" becomes "a%20b\c", "é" becomes "%E9" and "€" becomes "%U20AC".
    QByteArray out;
    out.reserve(key.size());
    for (const QChar c : key) {
        const char16_t u = c.unicode();
        if (u == u'/')
            out += '\\';
        else if ((u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') || (u >= u'0' && u <= u'9')
                 || u == u'_' || u == u'-' || u == u'.')
            out += char(u);
        else if (u <= 0xFF)
            out += '%' + QByteArray::number(u, 16).rightJustified(2, '0').toUpper();
        else
            out += "%U" + QByteArray::number(u, 16).rightJustified(4, '0').toUpper();
    }
    return out;
}

QByteArray SettingsText::escaped(const QString &value)
{
    // A value of another type begins with "@"; a text that does so doubles
    // it, and one holding a NUL character is written as @String(...).
    const QString text = value.contains(QChar(0))  ? QStringLiteral("@String(") + value + u')'
                         : value.startsWith(u'@') ? u'@' + value
                                                   : value;
    QByteArray out;
    QStringEncoder toUtf8(QStringEncoder::Utf8);
    bool needsQuotes = false;
    bool escapeNextIfDigit = false;  // after \x.. or \0, a digit would join it
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        needsQuotes = needsQuotes || u == u';' || u == u',' || u == u'=';
        // After "\0" or "\x1b" a following hex digit would be read as part of that escape, so it
        // and any hex digits after it are escaped on their own: "a" becomes "\x61".
        if (escapeNextIfDigit && isHexDigit(u)) {
            out += "\\x" + QByteArray::number(u, 16);
            continue;
        }
        escapeNextIfDigit = false;
        if (u == 0) {
            out += "\\0";
            escapeNextIfDigit = true;
        } else if (u == u'"' || u == u'\\') {
            out += '\\';
            out += char(u);
        } else if (u < 0x20) {
            // Indexed by code: 7 to 13 are \a \b \t \n \v \f \r; e.g. 9 gives "\t", while 27 gives
            // "\x1b".
            static constexpr char letters[] = "\0\0\0\0\0\0\0abtnvfr";
            if (u < sizeof letters - 1 && letters[u]) {
                out += '\\';
                out += letters[u];
            } else {
                out += "\\x" + QByteArray::number(u, 16);
                escapeNextIfDigit = true;
            }
        } else {
            out += toUtf8(QStringView(&c, 1));
        }
    }
    // Quotes keep ";", "," and "=" from being read as separators, and edge spaces from the
    // reader's trim: "a,b" is written with quotes around it.
    if (needsQuotes || out.startsWith(' ') || out.endsWith(' '))
        out = '"' + out + '"';
    return out;
}

std::optional<QString> SettingsText::unescaped(QByteArrayView raw)
{
    QString text;
    // A byte order mark in a value is a character of it.
    QStringDecoder fromUtf8(QStringDecoder::Utf8, QStringConverter::Flag::ConvertInitialBom);
    bool quoted = false;
    qsizetype i = 0;
    while (i < raw.size()) {
        const char c = raw[i];
        // Quotes may open and close anywhere; they only switch whether a comma ends the value.
        if (c == '"') {
            quoted = !quoted;
            ++i;
        } else if (c == ',' && !quoted) {
            return std::nullopt;  // a list
        } else if (c == '\\') {
            if (++i >= raw.size())
                break;
            const char letter = raw[i++];
            if (const char plain = escapedCharacter(letter)) {
                text += QLatin1Char(plain);
            } else if (letter == 'x' || (letter >= '0' && letter <= '7')) {
                const bool hex = letter == 'x';
                char16_t code = hex ? 0 : letter - '0';
                // Digits are taken as long as they come, keeping the low 16 bits: "\x41" and
                // "\101" both give "A".
                while (i < raw.size() && (hex ? isHexDigit(uchar(raw[i])) : raw[i] >= '0' && raw[i] <= '7'))
                    code = hex ? char16_t(code << 4 | hexValue(raw[i++])) : char16_t(code << 3 | (raw[i++] - '0'));
                text += QChar(code);
            }
            // Any other escaped character is left out.
        } else {
            qsizetype j = i + 1;
            // A run of plain bytes is decoded as UTF-8 in one piece, up to the next backslash,
            // quote or comma.
            while (j < raw.size() && raw[j] != '\\' && raw[j] != '"' && raw[j] != ',')
                ++j;
            text += fromUtf8(raw.sliced(i, j - i));
            i = j;
        }
    }
    if (!text.startsWith(u'@'))
        return text;
    // "@@" begins a text that begins with "@", "@String(" one with a NUL
    // character; any other "@" a value of another type, which is never read.
    if (text.startsWith(QLatin1String("@@")))
        return text.mid(1);
    // E.g. @String(a\0\x62) read back gives "a", NUL, "b" again; the ")" must end the text.
    if (text.startsWith(QLatin1String("@String(")) && text.endsWith(u')'))
        return text.sliced(8).chopped(1);
    return std::nullopt;
}
