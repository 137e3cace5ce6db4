/*
 * Reads a Qt Linguist file into its messages and checks each translation against its source.
 * read() walks the XML start elements in document order, keeping the current context name and the
 * message being built; each translation element closes a message and appends it, so a message's
 * source and comment must come before its translation. problemsOf compares the sorted placeholders
 * and the count of access keys of every translation with those of the source.
 */
#include "translationfile.h"

#include <QFile>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include <algorithm>

TranslationFile TranslationFile::read(const QByteArray &xml)
{
    TranslationFile file;
    QXmlStreamReader reader(xml);
    QString context;
    TranslatedMessage message;
    while (!reader.atEnd()) {
        reader.readNext();
        if (!reader.isStartElement())
            continue;
        const auto name = reader.name();
        if (name == u"TS") {
            file.language = reader.attributes().value(QLatin1String("language")).toString();
        } else if (name == u"name") {
            context = reader.readElementText();
        } else if (name == u"message") {
            // Starts a fresh message under the context last named, clearing source, comment, type
            // and translations left from the one before.
            message = {context, {}, {}, {}, {}};
        } else if (name == u"source") {
            message.source = reader.readElementText();
        } else if (name == u"comment") {
            message.comment = reader.readElementText();
        } else if (name == u"translation") {
            message.type = reader.attributes().value(QLatin1String("type")).toString();
            // A plural message holds its forms; a plain one its text.
            QString text;
            // Reads up to the translation's end tag: character data gathers a plain text, and each
            // numerusform adds one plural form, its text consumed by readElementText so it does
            // not also join the plain text.
            while (!reader.atEnd()) {
                reader.readNext();
                if (reader.isCharacters())
                    text += reader.text();
                else if (reader.isStartElement() && reader.name() == u"numerusform")
                    message.translations << reader.readElementText();
                else if (reader.isEndElement() && reader.name() == u"translation")
                    break;
            }
            // An empty plain translation still yields one entry, "", so problemsOf reports it as
            // empty.
            if (message.translations.isEmpty())
                message.translations << text;
            file.messages << message;
        }
    }
    // The messages read before a parse error are kept; the line is where the reader stopped.
    if (reader.hasError())
        file.error = QStringLiteral("line %1: %2").arg(reader.lineNumber()).arg(reader.errorString());
    return file;
}

TranslationFile TranslationFile::load(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {{}, {}, QStringLiteral("%1: %2").arg(path, file.errorString())};
    return read(file.readAll());
}

namespace {

// The placeholders of a text, sorted: "%1", "%2", "%n" ("%L1" counts as "%1").
QStringList placeholders(const QString &text)
{
    // At most two digits are taken, so "%123" counts as "%12".
    static const QRegularExpression pattern(QStringLiteral("%L?([0-9]{1,2}|n)"));
    QStringList found;
    for (const QRegularExpressionMatch &match : pattern.globalMatch(text))
        found << QLatin1Char('%') + match.captured(1);
    // Sorting makes the comparison ignore order, so a translation may write "%2 ... %1".
    found.sort();
    return found;
}

// The access keys of a text: each "&" before a character other than "&",
// where "&&" writes one "&".
int accessKeys(const QString &text)
{
    int keys = 0;
    // Stops one short of the end, so a trailing lone "&" is no key; after any "&" the next
    // character is skipped: "&&x" is a literal "&" then x, no key, while "Cl&ose" gives 1.
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != u'&')
            continue;
        if (text[i + 1] != u'&')
            ++keys;
        ++i;
    }
    return keys;
}

}  // namespace

QStringList problemsOf(const TranslatedMessage &message)
{
    QStringList problems;
    // The state is reported as it stands, e.g. "unfinished".
    if (!message.type.isEmpty())
        problems << message.type;
    const QStringList wanted = placeholders(message.source);
    const int keys = accessKeys(message.source);
    for (const QString &translation : message.translations) {
        if (translation.isEmpty()) {
            problems << QStringLiteral("empty");
            continue;
        }
        const QStringList found = placeholders(translation);
        if (found != wanted) {
            problems
                << QStringLiteral("placeholders %1 in place of %2").arg(found.join(u' '), wanted.join(u' '));
        }
        if (accessKeys(translation) != keys)
            problems
                << QStringLiteral("%1 access keys in place of %2").arg(accessKeys(translation)).arg(keys);
    }
    // Plural forms with the same fault give the same text; one of each is kept.
    problems.removeDuplicates();
    return problems;
}
