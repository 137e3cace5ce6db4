// The library panel: 20 slots, the commands on them and the show/hide toggle.
// Every command that changes the slots saves the library at once. The panel
// follows the file, which other windows may change too.

#include "frmmain.h"

#include "colorcodes.h"
#include "fieldedit.h"
#include "librarygrid.h"
#include "librarywatcher.h"

#include <QAction>
#include <QFileInfo>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>

using namespace ColorCodes;

void frmMain::showSlot(int i)
{
    const LibrarySlot &slot = m_library.slot(i);
    const QString hex = QString::fromLatin1(slot.hexCode);
    const QString decimal = QString::fromLatin1(slot.decimalCode);
    lblLibrary->setSlot(i, slot.color, hex, decimal);
    // An empty slot has no colour to give.
    lblLibrary->setDraggable(i, !slot.isEmpty());
    lblLibrary->setSwatchDescription(i,
                                     slot.isEmpty() ? tr("empty", "a library slot") : hex + u' ' + decimal);
}

void frmMain::showLibrary()
{
    for (int i = 0; i < Library::SlotCount; ++i)
        showSlot(i);
}

void frmMain::reportSave(const LibrarySaveResult &result)
{
    if (!result.error)
        return;
    // The slots stay as shown, so the next save can still write them.
    showMessage(MessageKind::Error,
                tr("Cannot save the library to \"%1\": %2.")
                    .arg(QFileInfo(m_library.fileName()).absoluteFilePath(), result.error->what));
}

void frmMain::watchLibraryFile()
{
    // A hide and show before the first start runs may have queued a second.
    if (m_libraryWatcher)
        return;
    m_libraryWatcher = new LibraryWatcher(m_library.fileName(), this);
    connect(m_libraryWatcher, &LibraryWatcher::changed, this, &frmMain::LibraryWatcher_Change);
    // The file may have changed between the start's read and the watch.
    LibraryWatcher_Change();
}

void frmMain::LibraryWatcher_Change()
{
    if (m_library.followFile())
        showLibrary();
}

void frmMain::MenuAddLibrary_Click()
{
    // The codes come from the current colour itself, so they are in their
    // standard forms even while a field is half typed or the readouts are not
    // padded yet.
    const int red = HScroll1[0]->value();
    const int green = HScroll1[1]->value();
    const int blue = HScroll1[2]->value();
    // The add reads the file again and fills its next free slot, so an add
    // made meanwhile in another window is kept.
    const LibrarySaveResult result = m_library.saveAdd({HexadecimalCode(red, green, blue).toLatin1(),
                                                        PaddedDecimalCode(red, green, blue).toLatin1(),
                                                        ColorValue(red, green, blue)});
    showLibrary();
    if (!result.full) {
        reportSave(result);
        return;
    }
    showMessage(MessageKind::Mistake, tr("Library is full !!"));
    reportSave(m_library.saveRewrite());
    showLibrary();
}

void frmMain::LMenuDelete_Click()
{
    if (m_slotChosen.isEmpty())
        return;
    const LibrarySaveResult result = m_library.saveDelete(m_slotIndex, m_slotChosen);
    m_slotIndex = Library::SlotCount - 1;
    showLibrary();
    reportSave(result);
}

void frmMain::MenuInitialize_Click()
{
    const LibrarySaveResult result = m_library.saveInitialise();
    m_slotIndex = Library::SlotCount;
    showLibrary();
    reportSave(result);
}

void frmMain::MenuLookLibrary_Click()
{
    if (m_libraryState == 0) {
        cmdLookLibrary->setText(QStringLiteral(">>"));
        cmdLookLibrary->setToolTip(tr("Open Library"));
        cmdLookLibrary->setAccessibleName(tr("Open Library"));
        MenuCloseLibrary->setEnabled(false);
        MenuLookLibrary->setEnabled(true);
        m_libraryState = 1;
        setOuterWidth(5995);
        setLibraryInTabChain(false);
    } else {
        cmdLookLibrary->setText(QStringLiteral("<<"));
        cmdLookLibrary->setToolTip(tr("Close Library"));
        cmdLookLibrary->setAccessibleName(tr("Close Library"));
        MenuCloseLibrary->setEnabled(true);
        MenuLookLibrary->setEnabled(false);
        m_libraryState = 0;
        setOuterWidth(11085);
        setLibraryInTabChain(true);
    }
}

void frmMain::setLibraryInTabChain(bool reachable)
{
    lblLibrary->setFocusPolicy(reachable ? Qt::TabFocus : Qt::NoFocus);
    // The slots are out of the window: the focus goes on as Tab would take it.
    if (!reachable && lblLibrary->hasFocus())
        focusNextChild();
}

void frmMain::lblColor_Click(int index)
{
    const QString hex = lblLibrary->hexadecimalCaption(index);
    Text2[0]->setText(hex.mid(1, 2));
    Text2[1]->setText(hex.mid(3, 2));
    Text2[2]->setText(hex.right(2));
}

void frmMain::ShowSlotMenu(int index, Qt::MouseButton button, QPoint globalPos)
{
    m_slotIndex = qint16(index);
    m_slotChosen = m_library.slot(index);
    if (button == Qt::RightButton) {
        LMenuDelete->setEnabled(!m_library.slot(index).isEmpty());
        LMenuCopy->popup(globalPos);
    }
}
