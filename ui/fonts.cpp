#include "fonts.h"

#include <QStringList>

namespace Fonts {

QFont gothic(qreal pointSize)
{
    QFont font;
    font.setFamilies({QStringLiteral("ＭＳ Ｐゴシック"), QStringLiteral("IPAPGothic"),
                      QStringLiteral("IPA Pゴシック"), QStringLiteral("Noto Sans CJK JP")});
    font.setPointSizeF(pointSize);
    return font;
}

QFont fieldFont()
{
    QFont font;
    font.setFamilies({QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif"),
                      QStringLiteral("Tinos")});
    font.setPointSizeF(15.75);
    // The fields hold a few Latin digits; skipping the full shaper keeps every
    // rewrite of a field cheap while a slider is dragged.
    font.setStyleStrategy(QFont::PreferNoShaping);
    return font;
}

} // namespace Fonts
