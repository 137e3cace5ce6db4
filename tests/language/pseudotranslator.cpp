#include "pseudotranslator.h"

#include "translationfile.h"

#include <QRegularExpression>

#include <algorithm>

namespace {

constexpr char16_t Filler = u'·';

QString keyOf(const QString &context, const QString &source, const QString &comment)
{
    return context + u'\x4' + source + u'\x4' + comment;
}

QChar accented(QChar c)
{
    static const QString plain = QStringLiteral("aceinorsuyzACEINORSUYZ");
    static const QString marked = QStringLiteral("áçéîñöŕśüýźÁÇÉÎÑÖŔŚÜÝŹ");
    const qsizetype at = plain.indexOf(c);
    return at < 0 ? c : marked[at];
}

}  // namespace

PseudoTranslator::PseudoTranslator(const TranslationFile &sources, QObject *parent)
    : QTranslator(parent)
{
    for (const TranslatedMessage &message : sources.messages)
        m_texts.insert(keyOf(message.context, message.source, message.comment), pseudo(message.source));
}

QString PseudoTranslator::pseudo(const QString &text)
{
    // Placeholders, markup and entities stay as they are; letters elsewhere
    // take accents.
    static const QRegularExpression kept(QStringLiteral("%L?[0-9n]+|<[^>]*>|&[a-z]+;"));
    QString out;
    qsizetype at = 0;
    for (const QRegularExpressionMatch &match : kept.globalMatch(text)) {
        for (; at < match.capturedStart(); ++at)
            out += accented(text[at]);
        out += match.captured();
        at = match.capturedEnd();
    }
    for (; at < text.size(); ++at)
        out += accented(text[at]);
    // 40 % longer, in characters, at the end of the text's last line; at
    // least one mark, also on a text of placeholders alone ("%1: %2").
    return out + QString(std::max<qsizetype>(1, (text.size() * 2 + 4) / 5), Filler);
}

bool PseudoTranslator::isPseudo(const QString &text)
{
    return text.contains(Filler);
}

QString PseudoTranslator::translate(const char *context, const char *sourceText, const char *disambiguation,
                                    int) const
{
    // Qt's own classes: their texts come from qtbase's translation.
    if (context && context[0] == 'Q')
        return pseudo(QString::fromUtf8(sourceText));
    return m_texts.value(
        keyOf(QString::fromUtf8(context), QString::fromUtf8(sourceText), QString::fromUtf8(disambiguation)));
}
