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

} // namespace

QFont windowFont()
{
    static const QString family = firstInstalled(
        {QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"), QStringLiteral("DejaVu Sans")});
    QFont font(family);
    font.setPointSizeF(8.25);
    return font;
}

QFont gothic(qreal pointSize)
{
    static const QString family = firstInstalled(
        {QStringLiteral("ＭＳ Ｐゴシック"), QStringLiteral("MS PGothic"),
         QStringLiteral("IPAPGothic"), QStringLiteral("IPA Pゴシック"),
         QStringLiteral("Noto Sans CJK JP")});
    QFont font(family);
    font.setPointSizeF(pointSize);
    return font;
}

QFont fieldFont()
{
    static const QString family = firstInstalled(
        {QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif"),
         QStringLiteral("Tinos")});
    QFont font(family);
    font.setPointSizeF(15.75);
    // The fields hold a few Latin digits; skipping the full shaper keeps every
    // rewrite of a field cheap while a slider is dragged.
    font.setStyleStrategy(QFont::PreferNoShaping);
    return font;
}

} // namespace Fonts
