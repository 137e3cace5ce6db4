/*
 * Opens every window of the program together and collects each text they show. show() starts the
 * main window, opens its Adjust panel through its action, shows the contrast, use and version
 * windows and the copy formats dialog, waits until each is exposed, then emits aboutToShow on
 * every menu so that menus made or filled on opening exist. texts() passes each window and all its
 * child widgets to addWidgetTexts, which records captions, titles, menu items, tooltips and
 * accessible texts with a path of object names. The destructor closes the windows that show()
 * opened through showInstance.
 */
#include "shownwindows.h"

#include "copyformatsdialog.h"
#include "frmcontrast.h"
#include "frmuse.h"
#include "frmversion.h"

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTabBar>
#include <QTest>

namespace {

// Walks from the widget up through its parents, prepending so the outermost comes first; an
// unnamed object stands as its class name, e.g. an unnamed QLabel in a window named "frmMain"
// gives "frmMain/QLabel".
QString pathOf(const QWidget *widget)
{
    QStringList names;
    for (const QObject *o = widget; o; o = o->parent())
        names.prepend(o->objectName().isEmpty() ? QString::fromLatin1(o->metaObject()->className())
                                                : o->objectName());
    return names.join(u'/');
}

// Makes every submenu that is made on first opening, as opening each menu
// would, and fills the ones filled as they open.
void openAllMenus(QWidget *window)
{
    QList<QMenu *> opened;
    // Repeats until a whole pass finds no new menu, because aboutToShow can create submenus that
    // the pass already under way did not list; the opened list keeps each menu to a single signal.
    for (bool more = true; more;) {
        more = false;
        for (QMenu *menu : window->findChildren<QMenu *>()) {
            if (opened.contains(menu))
                continue;
            opened << menu;
            emit menu->aboutToShow();
            more = true;
        }
    }
}

void addWidgetTexts(QWidget *widget, QWidget *window, QList<ShownText> &texts)
{
    const QString where = pathOf(widget);
    const auto add = [&](ShownText::Kind kind, const QString &text, QAction *action = nullptr) {
        if (!text.isEmpty())
            texts.append({kind, text, widget, action, where});
    };
    // A menu is taken before the visibility check, since a closed menu is hidden though its title
    // and items show once it opens; separators carry no text.
    if (auto *menu = qobject_cast<QMenu *>(widget)) {
        add(ShownText::Kind::Title, menu->title());
        for (QAction *action : menu->actions()) {
            if (!action->isSeparator())
                add(ShownText::Kind::MenuItem, action->text(), action);
        }
        return;
    }
    // Widgets hidden within their window are skipped; the window itself is always taken.
    if (widget != window && !widget->isVisibleTo(window))
        return;
    if (widget->isWindow())
        add(ShownText::Kind::Title, widget->windowTitle());
    if (auto *button = qobject_cast<QAbstractButton *>(widget))
        add(ShownText::Kind::Caption, button->text());
    else if (auto *label = qobject_cast<QLabel *>(widget))
        add(ShownText::Kind::Caption, label->text());
    else if (auto *box = qobject_cast<QGroupBox *>(widget))
        add(ShownText::Kind::Title, box->title());
    else if (auto *tabs = qobject_cast<QTabBar *>(widget)) {
        for (int i = 0; i < tabs->count(); ++i)
            add(ShownText::Kind::Caption, tabs->tabText(i));
    }
    // These apply to every widget that passed the checks, whatever its kind; add drops empty
    // texts.
    add(ShownText::Kind::ToolTip, widget->toolTip());
    add(ShownText::Kind::AccessibleName, widget->accessibleName());
    add(ShownText::Kind::AccessibleDescription, widget->accessibleDescription());
}

}  // namespace

ShownWindows::ShownWindows()
    : m_formats(std::make_unique<CopyFormatsDialog>(std::array<int, 3>{255, 99, 71}))
{
}

ShownWindows::~ShownWindows()
{
    frmContrast::closeInstance();
    frmUse::closeInstance();
    frmVersion::closeInstance();
}

bool ShownWindows::show()
{
    if (!m_main.start())
        return false;
    // The Adjust panel is built when first opened.
    if (auto *adjust = m_main.window().findChild<QAction *>(QStringLiteral("MenuAdjust")); adjust && !adjust->isChecked())
        adjust->trigger();
    // The contrast window gets the same colour, 255, 99, 71, as the copy formats dialog.
    frmContrast::showInstance({255, 99, 71});
    frmUse::showInstance();
    frmVersion::showInstance();
    m_formats->show();
    // Stops at the first window not exposed; the windows already shown stay open until the
    // destructor closes them.
    for (QWidget *window : windows()) {
        if (!QTest::qWaitForWindowExposed(window))
            return false;
    }
    openAllMenus(&m_main.window());
    return true;
}

QList<QWidget *> ShownWindows::windows() const
{
    return {&m_main.window(), frmContrast::instance(), frmUse::instance(), frmVersion::instance(),
            m_formats.get()};
}

QList<ShownText> ShownWindows::texts() const
{
    QList<ShownText> texts;
    for (QWidget *window : windows()) {
        addWidgetTexts(window, window, texts);
        for (QWidget *widget : window->findChildren<QWidget *>())
            addWidgetTexts(widget, window, texts);
    }
    return texts;
}
