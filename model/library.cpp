#include "library.h"

#include "colorcodes.h"
#include "libraryreader.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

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

std::optional<LibraryError> slotOfEntry(const QByteArray &hex, const QByteArray &decimal,
                                        int line, LibrarySlot &slot)
{
    const auto color = ColorOfDecimalCode(decimal);
    if (!color) {
        return LibraryError{line, QStringLiteral("the decimal code \"%1\" is not three numbers")
                                      .arg(QString::fromLatin1(decimal))};
    }
    slot = {hex, decimal, *color};
    return std::nullopt;
}

} // namespace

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
    if (file.error() != QFileDevice::NoError)
        return LibraryError{0, file.errorString()};
    return std::nullopt;
}

std::optional<LibraryError> Library::LoadLibrary()
{
    QByteArray data;
    if (auto error = readFile(data))
        return error;
    return loadContent(data);
}

std::optional<LibraryError> Library::loadContent(QByteArrayView content)
{
    LibraryReader reader(content);
    for (int k = 0; k < SlotCount; ++k) {
        if (auto error = readEntry(reader, m_loadedHex[k], m_loadedDecimal[k]))
            return error;
        if (m_loadedDecimal[k] == ColorCodes::EmptyDecimalCode)
            break;
        if (auto error = slotOfEntry(m_loadedHex[k], m_loadedDecimal[k], reader.line(), m_slots[k]))
            return error;
        ++m_count;
    }
    return std::nullopt;
}

std::optional<LibraryError> Library::ReloadLibrary()
{
    QByteArray data;
    if (auto error = readFile(data))
        return error;

    // Read everything first: a file changed from outside must not leave the
    // slots half replaced.
    LibraryReader reader(data);
    std::array<QByteArray, SlotCount> hex, decimal;
    std::array<LibrarySlot, SlotCount> readSlots;
    const int count = qMin<int>(m_count, SlotCount);
    for (int k = 0; k < count; ++k) {
        if (auto error = readEntry(reader, hex[k], decimal[k]))
            return error;
        if (auto error = slotOfEntry(hex[k], decimal[k], reader.line(), readSlots[k]))
            return error;
    }
    for (int k = 0; k < count; ++k) {
        m_loadedHex[k] = hex[k];
        m_loadedDecimal[k] = decimal[k];
        m_slots[k] = readSlots[k];
    }
    return std::nullopt;
}

QByteArray Library::fileContent() const
{
    QByteArray content;
    content.reserve(SlotCount * 32);
    for (const LibrarySlot &slot : m_slots)
        content += '"' + slot.hexCode + "\",     \"" + slot.decimalCode + "\"\r\n";
    return content;
}

std::optional<LibraryError> Library::SaveLibrary() const
{
    // Replacing the file through a new one would also overwrite a file the user
    // has write-protected; refuse as a plain write would (also for root).
    const QFileInfo info(m_fileName);
    // WriteUser says what this process may do, which for root is anything; the
    // owner, group and other bits say what the file allows.
    constexpr auto anyWrite = QFileDevice::WriteOwner | QFileDevice::WriteGroup
                              | QFileDevice::WriteOther;
    if (info.exists() && (!info.isWritable() || !(info.permissions() & anyWrite)))
        return LibraryError{0, QStringLiteral("the file is write-protected")};

    QSaveFile file(m_fileName);
    // Unbuffered, so that a full disk or a file-size limit fails write() itself:
    // a buffered write that fails only when commit() flushes it goes unnoticed
    // there (Qt 6.4), and an empty file would replace the library.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return LibraryError{0, file.errorString()};
    const QByteArray content = fileContent();
    if (file.write(content) != content.size()) {
        const QString why = file.errorString();
        file.cancelWriting();
        return LibraryError{0, why};
    }
    if (!file.commit())
        return LibraryError{0, file.errorString()};
    return std::nullopt;
}

void Library::fillNextSlot(const LibrarySlot &slot)
{
    Q_ASSERT(m_count < SlotCount);
    m_slots[m_count] = slot;
}

void Library::deleteSlot(int s)
{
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
