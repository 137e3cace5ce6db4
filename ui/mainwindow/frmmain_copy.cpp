// The copy commands: the current colour from the fields as they stand, or a
// library slot from its captions.

#include "frmmain.h"

#include "clipboardtext.h"
#include "fieldedit.h"
#include "librarygrid.h"

#include <QMenu>

// The hexadecimal fields are copied as they stand, so a half-typed field goes out as typed. The
// colour remembered as recent comes from the sliders, which change only once all three fields hold
// pairs.
void frmMain::MenuCopyHexadecimalNotSharp_Click()
{
    ClipboardText::put(Text2[0]->text() + Text2[1]->text() + Text2[2]->text());
    rememberColor(sliderChannels());
}

void frmMain::MenuCopyHexadecimal_Click()
{
    ClipboardText::put(u'#' + Text2[0]->text() + Text2[1]->text() + Text2[2]->text());
    rememberColor(sliderChannels());
}

void frmMain::MenuCopyDecimal_Click()
{
    // The three decimal fields are joined by bare commas, for example "255,0,128".
    ClipboardText::put(Text1[0]->text() + u',' + Text1[1]->text() + u',' + Text1[2]->text());
    rememberColor(sliderChannels());
}

void frmMain::LMenuCopyHexadecimalNotSharp_Click()
{
    // m_slotIndex can lie outside the slots, for example SlotCount after the library is
    // initialised; the command then copies nothing and remembers nothing.
    if (m_slotIndex < 0 || m_slotIndex >= Library::SlotCount)
        return;
    // Takes the last six characters of the caption, so "#FF8000" gives "FF8000".
    ClipboardText::put(lblLibrary->hexadecimalCaption(m_slotIndex).right(6));
    rememberColor(slotChannels());
}

void frmMain::LMenuCopyHexadecimal_Click()
{
    if (m_slotIndex < 0 || m_slotIndex >= Library::SlotCount)
        return;
    ClipboardText::put(lblLibrary->hexadecimalCaption(m_slotIndex));
    rememberColor(slotChannels());
}

void frmMain::LMenuCopyDecimal_Click()
{
    if (m_slotIndex < 0 || m_slotIndex >= Library::SlotCount)
        return;
    ClipboardText::put(lblLibrary->decimalCaption(m_slotIndex));
    rememberColor(slotChannels());
}

void frmMain::Label1_MouseDown(QPoint globalPos)
{
    MenuEdit->popup(globalPos);
}
