#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <optional>

// One entry of the favourites library. The codes are kept as the 8-bit text
// they have in the library file, so whatever a file holds is written back
// byte for byte.
struct LibrarySlot
{
    QByteArray hexCode;
    QByteArray decimalCode;
    quint32 color = 0;  // packed colour of the swatch; never stored in the file

    static LibrarySlot empty();
    // A slot is empty when its decimal code is the empty mark, whatever its
    // hexadecimal code holds.
    bool isEmpty() const;

    friend bool operator==(const LibrarySlot &, const LibrarySlot &) = default;
};

// The swatch colour of a decimal code as the file stores it: red from
// characters 1 to 3, green from 5 to 7 and blue from the last three. Each part,
// blanks at either end dropped, must be one or more decimal digits; a value
// above 255 counts as 255, so no part spills into another channel. Nothing when
// a part is not a number.
std::optional<quint32> ColorOfDecimalCode(QByteArrayView decimalCode);
