/*
 * Steps the loupe's zoom and square side through their allowed values, and loads and saves both in
 * the settings file's Loupe group.
 */
#include "loupelook.h"

#include "settingsfile.h"

#include <algorithm>

namespace LoupeLooks {
namespace {

const QString Group = QStringLiteral("Loupe");
const QString ZoomKey = QStringLiteral("Zoom");
const QString SquareKey = QStringLiteral("Square");

// A value of the file as a number, or -1 where it is none.
int numberOf(const SettingsText &file, const QString &key)
{
    bool ok = false;
    // A missing key gives an empty string, which does not convert, so the result is -1, which is
    // neither a zoom nor a square.
    const int n = file.value(Group, key).value_or(QString()).toInt(&ok);
    return ok ? n : -1;
}

} // namespace

int zoomedIn(int zoom)
{
    // Takes the first step above zoom: 11 gives 16, 5 gives 6, and 32 gives end, so 32 stays.
    const auto next = std::upper_bound(Zooms.begin(), Zooms.end(), zoom);
    return next == Zooms.end() ? Zooms.back() : *next;
}

int zoomedOut(int zoom)
{
    // Takes the step below the first one not under zoom: 11 gives 8, 5 gives 4, and 2 stays 2.
    const auto next = std::lower_bound(Zooms.begin(), Zooms.end(), zoom);
    return next == Zooms.begin() ? Zooms.front() : *(next - 1);
}

int grown(int square)
{
    // Steps of 2 keep an odd side odd; 15 stays 15.
    return std::min(square + 2, LargestSquare);
}

int shrunk(int square)
{
    return std::max(square - 2, 1);
}

bool isZoom(int zoom)
{
    return std::find(Zooms.begin(), Zooms.end(), zoom) != Zooms.end();
}

bool isSquare(int square)
{
    return square >= 1 && square <= LargestSquare && square % 2 == 1;
}

LoupeLook load()
{
    LoupeLook look;
    const SettingsText file = SettingsFile::read();
    const int zoom = numberOf(file, ZoomKey);
    const int square = numberOf(file, SquareKey);
    // Each value is checked alone, so a bad zoom keeps the default 11 while a valid square is
    // still taken.
    if (isZoom(zoom))
        look.zoom = zoom;
    if (isSquare(square))
        look.square = square;
    return look;
}

void save(const LoupeLook &look)
{
    SettingsFile::change([&look](SettingsText &file) {
        file.setValue(Group, ZoomKey, QString::number(look.zoom));
        file.setValue(Group, SquareKey, QString::number(look.square));
    });
}

} // namespace LoupeLooks
