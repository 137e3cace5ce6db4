#include "copyasmenu.h"

#include "lazysubmenu.h"

#include <QAction>

namespace {

// The widest caption, in pixels: some fifty characters.
constexpr int CaptionWidth = 400;

} // namespace

QAction *CopyAsMenu::addTo(QMenu *parent, const QString &objectName, ColourSource colour,
                           Handler chosen)
{
    return LazySubmenu::add(
        parent, tr("Copy As(&A)"), objectName,
        [objectName, colour = std::move(colour), chosen = std::move(chosen)](QMenu *parent) {
            auto *menu = new CopyAsMenu(objectName, colour, parent);
            connect(menu, &CopyAsMenu::textChosen, parent, chosen);
            return menu;
        });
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
        //: A copy format's name and the code it copies.
        const QString full = tr("%1: %2").arg(formats[i].name, text ? *text : tr("(no CSS name)"));
        // A long output is cut in the middle, so that the menu stays narrow.
        QString caption = fontMetrics().elidedText(full, Qt::ElideMiddle, CaptionWidth);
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
        addAction(tr("(no formats: see Copy Formats…)"))->setEnabled(false);
    }
}
