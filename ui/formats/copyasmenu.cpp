#include "copyasmenu.h"

#include <QAction>

QAction *CopyAsMenu::addTo(QMenu *parent, const QString &objectName, ColourSource colour,
                           Handler chosen)
{
    const QString caption = QStringLiteral("Copy As(&A)");
    QAction *title = parent->addAction(caption);
    title->setObjectName(objectName + QStringLiteral("_title"));
    // Made when the parent first opens, as the CSS submenu is.
    connect(parent, &QMenu::aboutToShow, title,
            [parent, title, objectName, caption, colour = std::move(colour),
             chosen = std::move(chosen)] {
                if (title->menu())
                    return;
                auto *menu = new CopyAsMenu(objectName, colour, parent);
                menu->setTitle(caption);
                connect(menu, &CopyAsMenu::textChosen, parent, chosen);
                title->setMenu(menu);
            });
    return title;
}

CopyAsMenu::CopyAsMenu(const QString &objectName, ColourSource colour, QWidget *parent)
    : QMenu(parent)
    , m_colour(std::move(colour))
{
    setObjectName(objectName);
    connect(this, &QMenu::aboutToShow, this, &CopyAsMenu::refresh);
}

void CopyAsMenu::refresh()
{
    clear();
    const std::array<int, 3> colour = m_colour();
    const QList<CopyFormat> formats = CopyFormats::load();
    for (qsizetype i = 0; i < formats.size(); ++i) {
        // load() keeps only templates that parse.
        const auto text = ColorTemplate::parse(formats[i].text)->format(colour[0], colour[1], colour[2]);
        QString caption = formats[i].name + QStringLiteral(": ")
                          + (text ? *text : QStringLiteral("(no CSS name)"));
        QAction *item = addAction(caption.replace(u'&', QStringLiteral("&&")));
        item->setObjectName(objectName() + QString::number(i));
        // A colour without a CSS name has nothing to copy in a format that names it.
        item->setEnabled(text.has_value());
        if (text) {
            connect(item, &QAction::triggered, this,
                    [this, text = *text, colour] { emit textChosen(text, colour); });
        }
    }
    if (formats.isEmpty()) {
        addAction(QStringLiteral("(no formats: see Copy Formats…)"))->setEnabled(false);
    }
}
