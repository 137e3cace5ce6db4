// Copy as CSS: the current colour or a library slot's colour as rgb(), hsl(),
// oklch() or its CSS name.

#include "frmmain.h"

#include "clipboardtext.h"
#include "colorcodes.h"
#include "csscopymenu.h"

#include <QColor>
#include <QScrollBar>

namespace {

// False when there was nothing to copy.
bool copyCss(CssColor::Form form, const std::array<int, 3> &channels)
{
    const auto [r, g, b] = channels;
    const QString text = CssColor::Text(form, r, g, b);
    // A colour without a name has its name item disabled; there is nothing to copy.
    if (text.isEmpty())
        return false;
    ClipboardText::put(text, QColor(r, g, b));
    return true;
}

} // namespace

// Both submenus follow the specified items of their menus behind a separator
// of their own; later additions come after them.
void frmMain::createCssMenus()
{
    MenuEdit->addSeparator()->setObjectName(QStringLiteral("MenuCopyCssSeparator"));
    MenuCopyCss = CssCopyMenu::addTo(
        MenuEdit, QStringLiteral("MenuCopyCss"), [this] { return sliderChannels(); },
        [this](CssColor::Form form) { MenuCopyCss_Click(form); });

    LMenuCopy->addSeparator()->setObjectName(QStringLiteral("LMenuCopyCssSeparator"));
    LMenuCopyCss = CssCopyMenu::addTo(
        LMenuCopy, QStringLiteral("LMenuCopyCss"), [this] { return slotChannels(); },
        [this](CssColor::Form form) { LMenuCopyCss_Click(form); });
}

std::array<int, 3> frmMain::sliderChannels() const
{
    return {HScroll1[0]->value(), HScroll1[1]->value(), HScroll1[2]->value()};
}

std::array<int, 3> frmMain::slotChannels() const
{
    // An empty slot's swatch is black, and so is what it copies.
    const quint32 color = m_slotIndex >= 0 && m_slotIndex < Library::SlotCount
                              ? m_library.slot(m_slotIndex).color
                              : 0;
    return {ColorCodes::RedOf(color), ColorCodes::GreenOf(color), ColorCodes::BlueOf(color)};
}

void frmMain::MenuCopyCss_Click(CssColor::Form form)
{
    if (copyCss(form, sliderChannels()))
        rememberColor(sliderChannels());
}

void frmMain::LMenuCopyCss_Click(CssColor::Form form)
{
    if (m_slotIndex < 0 || m_slotIndex >= Library::SlotCount)
        return;
    if (copyCss(form, slotChannels()))
        rememberColor(slotChannels());
}
