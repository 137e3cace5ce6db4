/*
 * Adds a "Copy as CSS" submenu that LazySubmenu builds only when first needed. Its four items show
 * the current colour in the CSS rgb, hsl, oklch and name forms, and choosing one emits formChosen
 * with its form, which reaches the given handler. The items are made on the first aboutToShow and
 * retitled on every one, reading the colour afresh from the source.
 */
#include "csscopymenu.h"

#include "lazysubmenu.h"

namespace {

using CssColor::Form;

// Forms, Suffixes and m_items share one index order; refresh also sets item texts by these
// indices.
constexpr std::array<Form, 4> Forms = {Form::Rgb, Form::Hsl, Form::Oklch, Form::Name};
constexpr std::array<const char *, 4> Suffixes = {"Rgb", "Hsl", "Oklch", "Name"};

} // namespace

QAction *CssCopyMenu::addTo(QMenu *parent, const QString &objectName, ColourSource colour,
                            Handler chosen)
{
    return LazySubmenu::add(
        parent, tr("Copy as CSS(&C)"), objectName,
        [objectName, colour = std::move(colour), chosen = std::move(chosen)](QMenu *parent) {
            auto *menu = new CssCopyMenu(objectName, colour, parent);
            connect(menu, &CssCopyMenu::formChosen, parent, chosen);
            return menu;
        });
}

CssCopyMenu::CssCopyMenu(const QString &objectName, ColourSource colour, QWidget *parent)
    : QMenu(parent)
    , m_colour(std::move(colour))
{
    setObjectName(objectName);
    connect(this, &QMenu::aboutToShow, this, &CssCopyMenu::refresh);
}

void CssCopyMenu::refresh()
{
    // m_items[0] is null until the first showing, so the items are added once.
    if (!m_items[0]) {
        for (size_t i = 0; i < Forms.size(); ++i) {
            m_items[i] = addAction(QString());
            m_items[i]->setObjectName(objectName() + QLatin1String(Suffixes[i]));
            const Form form = Forms[i];
            connect(m_items[i], &QAction::triggered, this, [this, form] { emit formChosen(form); });
        }
    }
    const auto [r, g, b] = m_colour();
    // The name item keeps the access key N: a name's own first letter could
    // clash with r, h or o.
    m_items[0]->setText(u'&' + CssColor::RgbFunction(r, g, b));
    m_items[1]->setText(u'&' + CssColor::HslFunction(r, g, b));
    m_items[2]->setText(u'&' + CssColor::OklchFunction(r, g, b));
    const QString name = CssColor::Name(r, g, b);
    m_items[3]->setText(name.isEmpty() ? tr("&Name: (no CSS name)") : tr("&Name: %1").arg(name));
    // A colour with no CSS name leaves the name item shown but disabled.
    m_items[3]->setEnabled(!name.isEmpty());
}
