#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QList>
#include <QString>

#include <optional>

// The text of the settings file: groups ("[Name]") of "key=value" lines, in
// the escaping that Qt's own INI settings use, so that a file written by an
// earlier Tintbox reads the same. Only text values are read: a list, a value
// of another type ("@Variant(...)", "@Rect(...)") or a damaged line reads as
// missing. A damaged group (a header without its "]") is left out up to the
// next good header, with everything in it; the other groups are kept. What is
// left out is gone from the text written back, so one change repairs the file.
// Reading is linear in the size of the text.
class SettingsText
{
public:
    SettingsText() = default;
    // Keeps the bytes (shared, not copied) for the values it reads.
    explicit SettingsText(const QByteArray &bytes);

    std::optional<QString> value(QStringView group, QStringView key) const;
    bool contains(QStringView group, QStringView key) const;
    // A new group comes after the others, a new key after its group's.
    void setValue(const QString &group, const QString &key, const QString &value);
    void removeGroup(QStringView group);
    void remove(QStringView group, QStringView key);

    // The text as it is written back: the groups in their order, each once.
    QByteArray text() const;

    // How a value is written, and read back; nothing for a value that is no
    // text (a list, another type, a line with a lone quote is still text).
    static QByteArray escaped(const QString &value);
    static std::optional<QString> unescaped(QByteArrayView raw);

private:
    struct Entry
    {
        QByteArray key;    // as written: "1\name" for key "1/name"
        QByteArray value;  // as written, escaped
    };
    struct Group
    {
        QString name;       // empty for the keys before any header ("[General]")
        QByteArray header;  // as written
        QList<Entry> entries;
        QHash<QByteArray, qsizetype> at;  // entry index by key
    };

    const Group *find(QStringView group) const;
    Group *find(QStringView group);
    const Entry *entry(QStringView group, QStringView key) const;
    qsizetype groupFor(const QString &name, const QByteArray &header);
    static QByteArray keyText(QStringView key);
    static void put(Group &group, const QByteArray &key, const QByteArray &value);

    QByteArray m_bytes;  // what the keys and values read point into
    QList<Group> m_groups;
    QHash<QString, qsizetype> m_groupAt;  // group index by name
};
