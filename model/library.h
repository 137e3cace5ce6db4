#pragma once

#include "libraryslot.h"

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

// The favourites library: 20 slots, the count of filled ones, and the library
// file they are kept in. Slots 0 to LibraryCount() - 1 are filled in the order
// they were added; the rest are empty.
class Library
{
public:
    static constexpr int SlotCount = 20;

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
    // Sets slots 0 to LibraryCount() - 1 from the file again. On a failure no
    // slot changes.
    std::optional<LibraryError> ReloadLibrary();
    // Writes all 20 slots. The new content replaces the file in one step, so the
    // file holds either the old library or the new one, never a part.
    std::optional<LibraryError> SaveLibrary() const;

    // The panel's commands on the slots; none of them saves.
    // Fills slot LibraryCount() (the library must not be full).
    void fillNextSlot(const LibrarySlot &slot);
    void countFilledSlot() { ++m_count; }
    // Removes slot s; the later slots move up and slot 19 becomes empty.
    void deleteSlot(int s);
    void initialise();

    // The file content for the slots as they stand.
    QByteArray fileContent() const;

private:
    std::optional<LibraryError> readFile(QByteArray &data) const;

    QString m_fileName;
    std::array<LibrarySlot, SlotCount> m_slots;
    std::array<QByteArray, SlotCount> m_loadedHex;
    std::array<QByteArray, SlotCount> m_loadedDecimal;
    qint16 m_count = 0;
};
