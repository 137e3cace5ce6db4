#include "fonts.h"

#include <QFontDatabase>
#include <QStringList>

namespace Fonts {
namespace {

// The first of the candidates that is installed. Asking for a missing family by
// name would let fontconfig answer with its generic default face instead of
// our stand-in, and costs a fallback look-up every time.
QString firstInstalled(const QStringList &candidates)
{
    const QStringList installed = QFontDatabase::families();
    for (const QString &family : candidates) {
        if (installed.contains(family, Qt::CaseInsensitive))
            return family;
    }
    return candidates.first();
}

// Every face is hinted by its own instructions. The automatic hinter would
// first survey each face it meets, which for the Japanese face means its whole
// character map and a few hundred glyphs read at start (and kept in memory).
// The captions are Latin, digits and a full-width sign: they need no shaping,
// so no shaping tables are read either; kerning stays.
QFont face(const QString &family, qreal pointSize)
{
    QFont font(family);
    font.setPointSizeF(pointSize);
    font.setHintingPreference(QFont::PreferFullHinting);
    font.setStyleStrategy(QFont::PreferNoShaping);
    return font;
}

} // namespace

QFont windowFont()
{
    static const QString family = firstInstalled(
        {QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"), QStringLiteral("DejaVu Sans")});
    return face(family, 8.25);
}

QFont gothic(qreal pointSize)
{
    static const QString family = firstInstalled(
        {QStringLiteral("ＭＳ Ｐゴシック"), QStringLiteral("MS PGothic"),
         QStringLiteral("IPAPGothic"), QStringLiteral("IPA Pゴシック"),
         QStringLiteral("Noto Sans CJK JP")});
    return face(family, pointSize);
}

QFont fieldFont()
{
    static const QString family = firstInstalled(
        {QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif"),
         QStringLiteral("Tinos")});
    // The fields hold a few Latin digits; skipping the full shaper keeps every
    // rewrite of a field cheap while a slider is dragged.
    return face(family, 15.75);
}

} // namespace Fonts
