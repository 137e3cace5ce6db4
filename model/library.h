#pragma once

#include "librarycommand.h"
#include "libraryslot.h"

#include <QList>
#include <QString>

#include <array>
#include <optional>

// Why a library operation failed: the line of the file (0 when no line is
// concerned) and what is wrong, in words for the user.
struct LibraryError
{
    int line = 0;
    QString what;
};

// What a saved command came to.
struct LibrarySaveResult
{
    // An add found every slot of the file filled: nothing changed and nothing
    // was written.
    bool full = false;
    // The save failed: the command stays on the slots, and the next save
    // writes it too.
    std::optional<LibraryError> error;
    // What an add of several colours came to, colour by colour: added to a
    // free slot, held by a slot already, or left out for want of a free slot;
    // a colour given more than once counts once, and each time it comes again
    // counts as repeated.
    int added = 0;
    int alreadyThere = 0;
    int notFitted = 0;
    int repeated = 0;
};

// The favourites library: 20 slots, the count of filled ones, and the library
// file they are kept in. Slots 0 to LibraryCount() - 1 are filled in the order
// they were added; the rest are empty.
//
// Several windows may keep one file. Each save holds a lock beside the file
// ("color.lib.lock") while it reads the file and writes it, and a file that
// changed since this library last read or wrote it is read again before the
// command is applied, so no save writes over a change it has not seen.
class Library
{
public:
    static constexpr int SlotCount = 20;
    // A lock older than this whose owner cannot be told to be alive is taken
    // over; a lock whose owner is gone is taken over at once.
    static constexpr int StaleLockMilliseconds = 2000;
    // How long a save waits for the lock; longer than the stale time, so that
    // a lock left without an owner never makes a save fail.
    static constexpr int LockWaitMilliseconds = 3000;

    explicit Library(QString fileName = QStringLiteral("color.lib"));
    Q_DISABLE_COPY(Library)

    QString fileName() const { return m_fileName; }
    qint16 LibraryCount() const { return m_count; }
    const LibrarySlot &slot(int i) const { return m_slots[i]; }
    bool isFull() const { return m_count >= SlotCount; }

    // The texts last read from the file for each slot.
    const QByteArray &LoadedHex(int i) const { return m_loadedHex[i]; }
    const QByteArray &LoadedDecimal(int i) const { return m_loadedDecimal[i]; }

    // Fills the slots from the file, up to the first empty entry or 20 entries.
    std::optional<LibraryError> LoadLibrary();
    // LoadLibrary on bytes already read: the whole of the parsing, without the
    // file, so that it can be driven with any input quickly.
    std::optional<LibraryError> loadContent(QByteArrayView content);

    // The panel's commands, each applied to the file's slots as they are at
    // that moment and saved at once under the lock. The slots afterwards are
    // what the file now holds; on a failed save, what it should hold.
    LibrarySaveResult saveAdd(const LibrarySlot &slot);
    // Removes the slot that was `chosen` at index s: there, if it still holds
    // the chosen codes, else the nearest slot that does; nothing when none does.
    LibrarySaveResult saveDelete(int s, const LibrarySlot &chosen);
    // Adds the colours no slot holds to the free slots, in their order, under
    // one lock; those that find no free slot are left out. The colours are
    // packed (ColorCodes::ColorValue); a slot is made only for a colour that
    // goes in. Nothing is written when nothing changes.
    LibrarySaveResult saveAddSeveral(const QList<quint32> &colors);
    LibrarySaveResult saveInitialise();
    // Writes the slots the file holds again (the window's close, and the add
    // that found the library full).
    LibrarySaveResult saveRewrite();

    // Takes the file's slots when the file changed since this library last
    // read or wrote it. A file that cannot be read, or holds a line that does
    // not read, changes nothing and is read again next time. True when a slot
    // or the count changed.
    bool followFile();

    QString lockFileName() const { return m_fileName + QStringLiteral(".lock"); }

    // The file content for the slots as they stand.
    QByteArray fileContent() const;

private:
    // A test's saver writes slots as they stand, without the lock, to show
    // that a save killed midway leaves the old file or the new one.
    friend struct LibraryTestAccess;

    struct FileSlots;
    static FileSlots readSlots(QByteArrayView content);

    std::optional<LibraryError> readFile(QByteArray &data) const;
    // Writes all 20 slots. The new content replaces the file in one step, so
    // the file holds either the old library or the new one, never a part.
    std::optional<LibraryError> SaveLibrary() const;
    std::optional<LibraryError> writeFile(const QByteArray &content) const;
    void adopt(const FileSlots &file);
    // Under the lock, before a command is applied: takes the file's slots when
    // the file changed since this library last read or wrote it.
    void ReloadLibrary();
    // The commands on the slots alone, applied by apply().
    void deleteSlot(int s); // the later slots move up, slot 19 becomes empty
    void initialise();
    // False when the command found nothing to do (a full library, a deleted
    // colour that is gone).
    // An add of several colours counts what became of each in `counts`.
    bool apply(const LibraryCommand &command, LibrarySaveResult *counts = nullptr);
    LibrarySaveResult save(const LibraryCommand &command);

    QString m_fileName;
    std::array<LibrarySlot, SlotCount> m_slots;
    std::array<QByteArray, SlotCount> m_loadedHex;
    std::array<QByteArray, SlotCount> m_loadedDecimal;
    qint16 m_count = 0;
    // The file's bytes as this library last read or wrote them; empty while
    // unknown.
    std::optional<QByteArray> m_fileBytes;
    // Commands whose save failed, oldest first: they are on the slots but not
    // in the file, and are applied again when the file's slots are taken.
    QList<LibraryCommand> m_unsaved;
};
