// Copy formats of the user's own and the colours used last. The Edit menu
// gets "Copy Formats…", "Copy As" and "Recent Colours" after its earlier
// additions, and a slot's pop-up "Copy As" after "Copy as CSS"; the submenus
// are made when their menus first open and read the settings file each time
// they open themselves.

#include "frmmain.h"

#include "clipboardtext.h"
#include "copyasmenu.h"
#include "copyformatsdialog.h"
#include "recentcolors.h"
#include "recentcolorsmenu.h"
#include "singlewindow.h"

#include <QAction>
#include <QColor>
#include <QMenu>
#include <QScrollBar>

namespace {

void copyText(const QString &text, const std::array<int, 3> &color)
{
    ClipboardText::put(text, QColor(color[0], color[1], color[2]));
}

} // namespace

void frmMain::createFormatsMenuItems()
{
    MenuEdit->addSeparator()->setObjectName(QStringLiteral("separatorFormats"));
    MenuCopyFormats = MenuEdit->addAction(tr("Copy Formats(&F)…"));
    MenuCopyFormats->setObjectName(QStringLiteral("MenuCopyFormats"));
    connect(MenuCopyFormats, &QAction::triggered, this, &frmMain::MenuCopyFormats_Click);
    MenuCopyAs = CopyAsMenu::addTo(
        MenuEdit, QStringLiteral("MenuCopyAs"), [this] { return sliderChannels(); },
        [](const QString &text, const std::array<int, 3> &color) {
            copyText(text, color);
            rememberColor(color);
        });
    MenuRecent = RecentColorsMenu::addTo(
        MenuEdit, QStringLiteral("MenuRecent"),
        [this](const RecentColors::Color &color) { MenuRecent_Chosen(color); });

    LMenuCopy->addSeparator()->setObjectName(QStringLiteral("LMenuCopyAsSeparator"));
    LMenuCopyAs = CopyAsMenu::addTo(
        LMenuCopy, QStringLiteral("LMenuCopyAs"), [this] { return slotChannels(); },
        [this](const QString &text, const std::array<int, 3> &color) {
            if (m_slotIndex < 0 || m_slotIndex >= Library::SlotCount)
                return;
            copyText(text, color);
            rememberColor(color);
        });
}

void frmMain::MenuCopyFormats_Click()
{
    const bool opened = m_copyFormats;
    SingleWindow::show(m_copyFormats, [this] {
        auto *dialog = new CopyFormatsDialog(sliderChannels(), this);
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        return dialog;
    });
    if (opened)
        return;
    // The previews follow the current colour while the dialog is open.
    for (QScrollBar *slider : HScroll1) {
        connect(slider, &QScrollBar::valueChanged, m_copyFormats.data(),
                [this] { m_copyFormats->setColour(sliderChannels()); });
    }
}

void frmMain::MenuRecent_Chosen(const std::array<int, 3> &color)
{
    // As a press on a swatch: the three hexadecimal fields, red first.
    enterColor(color[0], color[1], color[2]);
}

void frmMain::rememberColor(const std::array<int, 3> &color)
{
    RecentColors::add(color);
}
