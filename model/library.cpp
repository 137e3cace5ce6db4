/*
 * Keeps an array of SlotCount colour slots in step with a library file that other programs may
 * also change. readSlots parses file bytes into FileSlots, adopt copies them in, and m_fileBytes
 * remembers the bytes last read or written, so that an unchanged file is not parsed again. Each
 * save takes a lock file, reloads the file, applies one LibraryCommand and writes every slot back.
 * A command whose write fails stays in m_unsaved and is applied again after each later reload, so
 * that it is kept on top of what the file holds.
 */
#include "library.h"

#include "colorcodes.h"
#include "libraryreader.h"
#include "savedfile.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace {

// Reads one entry: hexadecimal code, then decimal code.
std::optional<LibraryError> readEntry(LibraryReader &reader, QByteArray &hex, QByteArray &decimal)
{
    auto h = reader.readField();
    if (!h)
        return LibraryError{reader.line(), reader.error()};
    auto d = reader.readField();
    if (!d)
        return LibraryError{reader.line(), reader.error()};
    hex = std::move(*h);
    decimal = std::move(*d);
    return std::nullopt;
}

// Only the decimal code decides the colour; the hexadecimal code is kept as read without being
// checked against it.
std::optional<LibraryError> slotOfEntry(const QByteArray &hex, const QByteArray &decimal,
                                        int line, LibrarySlot &slot)
{
    const auto color = ColorOfDecimalCode(decimal);
    if (!color) {
        return LibraryError{
            line, QCoreApplication::translate("Library", "the decimal code \"%1\" is not three numbers")
                      .arg(QString::fromLatin1(decimal))};
    }
    slot = {hex, decimal, *color};
    return std::nullopt;
}

LibrarySlot slotOfColor(quint32 color)
{
    const int r = ColorCodes::RedOf(color);
    const int g = ColorCodes::GreenOf(color);
    const int b = ColorCodes::BlueOf(color);
    return {ColorCodes::HexadecimalCode(r, g, b).toLatin1(), ColorCodes::PaddedDecimalCode(r, g, b).toLatin1(),
            color};
}

bool sameCodes(const LibrarySlot &a, const LibrarySlot &b)
{
    // Compares the written codes, not the colour values, so two entries match only when both texts
    // are the same.
    return a.hexCode == b.hexCode && a.decimalCode == b.decimalCode;
}

} // namespace

// The slots of a library file, read as LoadLibrary reads them.
struct Library::FileSlots
{
    // Only the filled slots that parsed are set here; hex and decimal hold the raw text of each
    // entry read, the end marker included.
    std::array<LibrarySlot, SlotCount> slotsRead;
    std::array<QByteArray, SlotCount> hex;
    std::array<QByteArray, SlotCount> decimal;
    int entries = 0; // entries read, the end marker included
    int count = 0;   // filled slots read, also those before an error
    std::optional<LibraryError> error;
};

Library::FileSlots Library::readSlots(QByteArrayView content)
{
    FileSlots file;
    file.slotsRead.fill(LibrarySlot::empty());
    LibraryReader reader(content);
    // Reading stops at the first error, at the first empty entry, or after SlotCount entries.
    for (int k = 0; k < SlotCount; ++k) {
        if ((file.error = readEntry(reader, file.hex[k], file.decimal[k])))
            break;
        file.entries = k + 1;
        // The first empty entry ends the list; any entries after it are not read, and their slots
        // stay empty.
        if (file.decimal[k] == ColorCodes::EmptyDecimalCode)
            break;
        if ((file.error = slotOfEntry(file.hex[k], file.decimal[k], reader.line(), file.slotsRead[k])))
            break;
        ++file.count;
    }
    return file;
}

Library::Library(QString fileName)
    : m_fileName(std::move(fileName))
{
    m_slots.fill(LibrarySlot::empty());
}

std::optional<LibraryError> Library::readFile(QByteArray &data) const
{
    QFile file(m_fileName);
    if (!file.open(QIODevice::ReadOnly))
        return LibraryError{0, file.errorString()};
    data = file.readAll();
    // readAll can stop partway; this check keeps a short read from being taken as the whole file.
    if (file.error() != QFileDevice::NoError)
        return LibraryError{0, file.errorString()};
    return std::nullopt;
}

std::optional<LibraryError> Library::LoadLibrary()
{
    QByteArray data;
    if (auto error = readFile(data))
        return error;
    if (auto error = loadContent(data))
        return error;
    // The bytes are remembered only after they parse, so a malformed file leaves both the slots
    // and the remembered bytes as they were.
    m_fileBytes = std::move(data);
    return std::nullopt;
}

std::optional<LibraryError> Library::loadContent(QByteArrayView content)
{
    const FileSlots file = readSlots(content);
    if (file.error)
        return file.error;
    adopt(file);
    return std::nullopt;
}

void Library::adopt(const FileSlots &file)
{
    m_slots = file.slotsRead;
    m_count = qint16(file.count);
    // Only the entries actually read overwrite the loaded codes; those past the last entry read
    // keep their earlier values.
    for (int k = 0; k < file.entries; ++k) {
        m_loadedHex[k] = file.hex[k];
        m_loadedDecimal[k] = file.decimal[k];
    }
}

QByteArray Library::fileContent() const
{
    QByteArray content;
    content.reserve(SlotCount * 32);
    // Every slot is written, empty ones included, as the quoted hexadecimal code, a comma and five
    // blanks, the quoted decimal code and a CR LF.
    for (const LibrarySlot &slot : m_slots)
        content += '"' + slot.hexCode + "\",     \"" + slot.decimalCode + "\"\r\n";
    return content;
}

std::optional<LibraryError> Library::SaveLibrary() const
{
    return writeFile(fileContent());
}

std::optional<LibraryError> Library::writeFile(const QByteArray &content) const
{
    if (auto why = SavedFile::write(m_fileName, content))
        return LibraryError{0, *why};
    return std::nullopt;
}

void Library::deleteSlot(int s)
{
    // Expects 0 <= s < m_count; the later slots move up one place and the last slot is emptied.
    --m_count;
    for (int j = s; j < SlotCount - 1; ++j)
        m_slots[j] = m_slots[j + 1];
    m_slots[SlotCount - 1] = LibrarySlot::empty();
}

void Library::initialise()
{
    m_count = 0;
    m_slots.fill(LibrarySlot::empty());
}

bool Library::followFile()
{
    QByteArray data;
    // An unreadable, unchanged or malformed file leaves the slots untouched and reports no change.
    if (readFile(data) || data == m_fileBytes)
        return false;
    const FileSlots file = readSlots(data);
    if (file.error)
        return false;
    const auto slotsBefore = m_slots;
    const qint16 countBefore = m_count;
    adopt(file);
    m_fileBytes = std::move(data);
    for (const LibraryCommand &command : std::as_const(m_unsaved))
        apply(command);
    // True only when the new file, with the unsaved commands applied again on top of it, shows
    // different slots from before.
    return m_count != countBefore || m_slots != slotsBefore;
}

void Library::ReloadLibrary()
{
    QByteArray data;
    // A file that cannot be read holds nothing a save could erase; the slots
    // as they stand are written.
    if (readFile(data) || data == m_fileBytes)
        return;
    const FileSlots file = readSlots(data);
    if (!file.error) {
        adopt(file);
        m_fileBytes = std::move(data);
        for (const LibraryCommand &command : std::as_const(m_unsaved))
            apply(command);
        return;
    }
    // A line that does not read: the slots as they stand are kept, and so are
    // the entries read before that line that they do not hold, so that the
    // save erases neither.
    std::array<bool, SlotCount> matched{};
    // Each slot read is paired with at most one held slot of the same codes; the others are added
    // while room remains. Holding A, B and reading A, A, C before the error: the first A pairs
    // with slot 0, the second finds no free copy and goes to slot 2, and C to slot 3.
    for (int k = 0; k < file.count && m_count < SlotCount; ++k) {
        int j = 0;
        while (j < m_count && (matched[j] || !sameCodes(m_slots[j], file.slotsRead[k])))
            ++j;
        if (j == m_count)
            m_slots[m_count++] = file.slotsRead[k];
        matched[j] = true;
    }
}

bool Library::apply(const LibraryCommand &command, LibrarySaveResult *counts)
{
    switch (command.kind) {
    case LibraryCommand::Kind::AddSeveral: {
        LibrarySaveResult tally;
        // A bit for each of the 2^24 colours (2 MiB each): a file of a MiB
        // holds some 130,000 codes, each looked up at once.
        constexpr std::size_t Colors = std::size_t(1) << 24;
        std::vector<bool> given(Colors);
        std::vector<bool> held(Colors);
        // The modulo keeps any value with bits above the 24 colour bits inside the tables.
        for (int k = 0; k < m_count; ++k)
            held[m_slots[k].color % Colors] = true;
        for (const quint32 color : command.several) {
            // A colour given twice in one command is counted once as repeated, before it is looked
            // for among the slots.
            if (given[color % Colors]) {
                ++tally.repeated;
                continue;
            }
            given[color % Colors] = true;
            if (held[color % Colors]) {
                ++tally.alreadyThere;
            } else if (isFull()) {
                ++tally.notFitted;
            } else {
                m_slots[m_count++] = slotOfColor(color);
                ++tally.added;
            }
        }
        if (counts) {
            counts->added = tally.added;
            counts->alreadyThere = tally.alreadyThere;
            counts->notFitted = tally.notFitted;
            counts->repeated = tally.repeated;
        }
        return tally.added > 0;
    }
    case LibraryCommand::Kind::Add:
        if (isFull())
            return false;
        m_slots[m_count++] = command.slot;
        return true;
    case LibraryCommand::Kind::Delete: {
        // The chosen colour where it was chosen, else its nearest copy: the
        // slots may have moved up under it, or another colour taken its place.
        int target = -1;
        for (int j = 0; j < m_count; ++j) {
            // The strict comparison keeps the earlier copy on a tie: for place 3 with copies at 1
            // and 5, slot 1 is deleted.
            if (sameCodes(m_slots[j], command.slot)
                && (target < 0 || std::abs(j - command.place) < std::abs(target - command.place)))
                target = j;
        }
        if (target < 0)
            return false;
        deleteSlot(target);
        return true;
    }
    case LibraryCommand::Kind::Initialise:
        initialise();
        return true;
    case LibraryCommand::Kind::Rewrite:
        // Rewrite changes no slot, but save still writes the slots as they stand.
        return false;
    }
    return false;
}

LibrarySaveResult Library::save(const LibraryCommand &command)
{
    QLockFile lock(lockFileName());
    lock.setStaleLockTime(StaleLockMilliseconds);
    const bool locked = lock.tryLock(LockWaitMilliseconds);
    // Without a lock because another program holds it past any save's time,
    // the file is left alone. Without one because none can be made here (a
    // folder that is not writable, a full disk), the save goes on and meets
    // that cause itself.
    const bool heldElsewhere = !locked && lock.error() == QLockFile::LockFailedError;
    if (!heldElsewhere)
        ReloadLibrary();

    // An Add to a full library returns at once, without a write and without being queued.
    if (command.kind == LibraryCommand::Kind::Add && isFull())
        return {.full = true};
    LibrarySaveResult result;
    const bool changed = apply(command, &result);
    // An AddSeveral that adds nothing skips the write, unless earlier unsaved commands still wait
    // for one.
    if (command.kind == LibraryCommand::Kind::AddSeveral && !changed && m_unsaved.isEmpty())
        return result;

    std::optional<LibraryError> error;
    const QByteArray content = fileContent();
    // While another program holds the lock, no write is tried; the error names the lock file by
    // its absolute path.
    if (heldElsewhere) {
        error = LibraryError{
            0, QCoreApplication::translate("Library", "another program holds its lock file \"%1\"")
                   .arg(QFileInfo(lockFileName()).absoluteFilePath())};
    } else {
        error = writeFile(content);
    }
    if (error) {
        // Only a command that changed the slots is queued, to be applied again after the next
        // reload.
        if (changed)
            m_unsaved.append(command);
        result.error = error;
        return result;
    }
    // The written bytes become the remembered ones, so the next reload of an unchanged file
    // returns without parsing it.
    m_fileBytes = content;
    m_unsaved.clear();
    return result;
}

LibrarySaveResult Library::saveAdd(const LibrarySlot &slot)
{
    return save({LibraryCommand::Kind::Add, slot});
}

LibrarySaveResult Library::saveDelete(int s, const LibrarySlot &chosen)
{
    // The place s is kept with the codes, so that the delete can still find the nearest copy if
    // the slots have moved.
    return save({LibraryCommand::Kind::Delete, chosen, s});
}

LibrarySaveResult Library::saveAddSeveral(const QList<quint32> &colors)
{
    return save({.kind = LibraryCommand::Kind::AddSeveral, .several = colors});
}

LibrarySaveResult Library::saveInitialise()
{
    return save({LibraryCommand::Kind::Initialise});
}

LibrarySaveResult Library::saveRewrite()
{
    return save({LibraryCommand::Kind::Rewrite});
}
