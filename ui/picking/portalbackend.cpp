/*
 * Works out which portal backend serves screenshots, and what a backend offers. Each portal file
 * in a directory is parsed as a key file and kept if it lists the screenshot interface; the first
 * file whose UseIn names a current desktop wins, with desktops tried in the order
 * XDG_CURRENT_DESKTOP lists them, and otherwise the first file by name wins. offerOf reads a
 * backend's D-Bus introspection XML for the screenshot interface and its PickColor method.
 */
#include "portalbackend.h"

#include <QDir>
#include <QFile>
#include <QXmlStreamReader>

#include <optional>

const QString PortalBackend::ScreenshotInterface = QStringLiteral("org.freedesktop.impl.portal.Screenshot");

namespace {

struct PortalFile
{
    QString busName;
    QStringList interfaces;
    QStringList useIn;
};

// A key file's list: items ended by ';', the last one's optional.
QStringList listOf(const QString &value)
{
    // "a;b;" and "a;b" both give a and b; an empty value gives an empty list.
    QStringList items = value.split(u';');
    if (!items.isEmpty() && items.last().isEmpty())
        items.removeLast();
    return items;
}

// The [portal] group of a portal file; none without a bus name or interfaces,
// as the portal skips such a file.
std::optional<PortalFile> readPortalFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return std::nullopt;
    PortalFile portal;
    bool inPortal = false;
    bool hasInterfaces = false;
    while (!file.atEnd()) {
        // Lines are trimmed, so indented groups and keys still count, and lines starting with '#'
        // are comments.
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        if (line.startsWith(u'[')) {
            // Each group header switches reading on or off; only keys under [portal] count.
            inPortal = line == QLatin1String("[portal]");
            continue;
        }
        const qsizetype equals = line.indexOf(u'=');
        if (!inPortal || equals < 0)
            continue;
        const QString key = line.left(equals).trimmed();
        const QString value = line.mid(equals + 1).trimmed();
        if (key == QLatin1String("DBusName")) {
            portal.busName = value;
        } else if (key == QLatin1String("Interfaces")) {
            portal.interfaces = listOf(value);
            // An Interfaces line that lists nothing still counts as present.
            hasInterfaces = true;
        } else if (key == QLatin1String("UseIn")) {
            portal.useIn = listOf(value);
        }
    }
    if (portal.busName.isEmpty() || !hasInterfaces)
        return std::nullopt;
    return portal;
}

} // namespace

QString PortalBackend::screenshotBackend(const QString &portalDir, const QStringList &desktops)
{
    QList<PortalFile> offers;
    // Sorted by name, so with no desktop match the first file in name order is chosen.
    const QStringList names = QDir(portalDir).entryList({QStringLiteral("*.portal")}, QDir::Files, QDir::Name);
    for (const QString &name : names) {
        const auto portal = readPortalFile(QDir(portalDir).filePath(name));
        if (portal && portal->interfaces.contains(ScreenshotInterface))
            offers.append(*portal);
    }
    for (const QString &desktop : desktops) {
        for (const PortalFile &portal : std::as_const(offers)) {
            // The desktop loop is the outer one, so the first desktop listed decides; names match
            // without regard to case.
            if (portal.useIn.contains(desktop, Qt::CaseInsensitive))
                return portal.busName;
        }
    }
    // Empty when no portal file offers screenshots.
    return offers.isEmpty() ? QString() : offers.first().busName;
}

QString PortalBackend::screenshotBackend()
{
    QString dir = qEnvironmentVariable("XDG_DESKTOP_PORTAL_DIR");
    if (dir.isEmpty())
        dir = QStringLiteral("/usr/share/xdg-desktop-portal/portals");
    // A value such as "A:B" tries A and then B; empty parts are dropped.
    return screenshotBackend(dir, qEnvironmentVariable("XDG_CURRENT_DESKTOP").split(u':', Qt::SkipEmptyParts));
}

bool PortalBackend::tellsCancelFromFailure(const QString &busName)
{
    return busName == QLatin1String("org.freedesktop.impl.portal.desktop.gnome");
}

PortalBackend::Offer PortalBackend::offerOf(const QString &introspection)
{
    Offer offer;
    QXmlStreamReader xml(introspection);
    bool inScreenshot = false;
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::StartElement && xml.name() == QLatin1String("interface")) {
            // Each interface element decides whether the methods inside it count;
            // offer.screenshots stays true once any interface is the screenshot one.
            inScreenshot = xml.attributes().value(QLatin1String("name")) == ScreenshotInterface;
            offer.screenshots = offer.screenshots || inScreenshot;
        } else if (token == QXmlStreamReader::EndElement && xml.name() == QLatin1String("interface")) {
            inScreenshot = false;
        } else if (token == QXmlStreamReader::StartElement && inScreenshot && xml.name() == QLatin1String("method")
                   && xml.attributes().value(QLatin1String("name")) == QLatin1String("PickColor")) {
            // PickColor counts only inside the screenshot interface.
            offer.colourPicks = true;
        }
    }
    return offer;
}
