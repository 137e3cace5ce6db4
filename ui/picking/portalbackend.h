#pragma once

#include <QString>
#include <QStringList>

// The desktop portal's back end for screenshots and colour picks, found as
// Debian 12's portal (xdg-desktop-portal 1.16) finds it: among the portal
// files of its folder, in the order of their names, the first that offers the
// Screenshot interface and names one of the session's desktops in UseIn (the
// desktops in their order, any case); failing that, the first that offers it.
class PortalBackend
{
public:
    // The back end's bus name, chosen among the portal files of portalDir for
    // the given desktops; empty where none offers screenshots.
    static QString screenshotBackend(const QString &portalDir, const QStringList &desktops);
    // The same for this session: the folder the portal reads
    // ($XDG_DESKTOP_PORTAL_DIR, else the system's) and $XDG_CURRENT_DESKTOP.
    static QString screenshotBackend();

    // Whether the back end's answers tell the user's cancel (1) from a picker
    // that cannot run (2). GNOME's do; KDE's answer 1 for both and the wlr
    // back end's 2 for both, and nothing is known of any other.
    static bool tellsCancelFromFailure(const QString &busName);

    // Whether an introspection of the back end's object offers the Screenshot
    // interface (screenshots), and in it PickColor (colour picks).
    struct Offer
    {
        bool screenshots = false;
        bool colourPicks = false;
    };
    static Offer offerOf(const QString &introspection);

    static const QString ScreenshotInterface;
};
