// The library as a palette for other tools: exported as a GIMP palette, CSS
// custom properties or plain text, and imported from any of them. An import
// adds through the locked save, like "Add to Library", so the favourites that
// another window saved stay.

#include "frmmain.h"

#include "colorcodes.h"
#include "palettefile.h"
#include "regularfile.h"
#include "savedfile.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QMessageBox>
#include <QRegularExpression>

namespace {

struct Filter
{
    PaletteFile::Format format;
    const char *text;
    const char *ending;
};

constexpr Filter ExportFilters[] = {
    {PaletteFile::Format::Gpl, "GIMP palette (*.gpl)", ".gpl"},
    {PaletteFile::Format::Css, "CSS custom properties (*.css)", ".css"},
    {PaletteFile::Format::Text, "Plain text, one #RRGGBB a line (*.txt)", ".txt"},
};

QString exportFilters()
{
    QStringList filters;
    for (const Filter &filter : ExportFilters)
        filters << QString::fromLatin1(filter.text);
    return filters.join(QStringLiteral(";;"));
}

// "1 colour was", "3 colours were".
QString colours(int n, const char *verb)
{
    const bool one = n == 1;
    return QStringLiteral("%1 colour%2 %3")
        .arg(n)
        .arg(one ? QString() : QStringLiteral("s"))
        .arg(one ? QString::fromLatin1(verb) : QStringLiteral("were"));
}

// The ending a filter's pattern gives a name ("css" of "… (*.css)").
QString endingOfFilter(const QString &filter)
{
    static const QRegularExpression pattern(QStringLiteral("\\(\\*\\.(\\w+)\\)$"));
    return pattern.match(filter).captured(1);
}

// What an import came to, when not every colour was added.
QString importSummary(const LibrarySaveResult &result, int translucent, int cmyk)
{
    QStringList clauses;
    if (result.alreadyThere > 0)
        clauses << QStringLiteral("%1 %2 in it already")
                       .arg(result.alreadyThere)
                       .arg(result.alreadyThere == 1 ? QStringLiteral("was") : QStringLiteral("were"));
    if (result.notFitted > 0)
        clauses << QStringLiteral("%1 did not fit").arg(result.notFitted);
    QString text = result.added > 0
                       ? QStringLiteral("%1 added to the library").arg(colours(result.added, "was"))
                       : QStringLiteral("No colour was added to the library");
    if (clauses.size() == 2)
        text += QStringLiteral(", ") + clauses[0] + QStringLiteral(" and ") + clauses[1];
    else if (clauses.size() == 1)
        text += (result.added > 0 ? QStringLiteral(" and ") : QStringLiteral(": ")) + clauses[0];
    text += u'.';
    if (result.repeated > 0) {
        text += QStringLiteral(" %1 %2 of a colour before it in the file, counted once.")
                    .arg(result.repeated)
                    .arg(result.repeated == 1 ? QStringLiteral("was a repeat")
                                              : QStringLiteral("were repeats"));
    }
    if (translucent > 0) {
        text += QStringLiteral(" %1 left out for %2 transparency (an alpha below 100%).")
                    .arg(colours(translucent, "was"), translucent == 1 ? QStringLiteral("its")
                                                                       : QStringLiteral("their"));
    }
    if (cmyk > 0) {
        text += u' '
                + (cmyk == 1 ? QCoreApplication::translate("frmMain", "1 CMYK colour was left out.")
                             : QCoreApplication::translate("frmMain", "%1 CMYK colours were left out.").arg(cmyk));
    }
    return text;
}

} // namespace

void frmMain::createPaletteMenuItems()
{
    MenuLibrary->addSeparator()->setObjectName(QStringLiteral("MenuPaletteSeparator"));
    MenuExportLibrary = MenuLibrary->addAction(QStringLiteral("Export Library…(&E)"));
    MenuExportLibrary->setObjectName(QStringLiteral("MenuExportLibrary"));
    MenuImportLibrary = MenuLibrary->addAction(QStringLiteral("Import Library…(&M)"));
    MenuImportLibrary->setObjectName(QStringLiteral("MenuImportLibrary"));
    connect(MenuExportLibrary, &QAction::triggered, this, &frmMain::MenuExportLibrary_Click);
    connect(MenuImportLibrary, &QAction::triggered, this, &frmMain::MenuImportLibrary_Click);

    m_paletteFolder = QDir::homePath();
    m_chooseFile = [this](bool save, const QString &caption, const QString &folder,
                          const QString &filters, QString *selectedFilter) {
        QFileDialog dialog(this, caption, folder, filters);
        dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
        dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
        if (!selectedFilter->isEmpty())
            dialog.selectNameFilter(*selectedFilter);
        if (save) {
            // A name typed without an ending gets the chosen filter's in the
            // dialog, before it asks whether to replace a file of that name.
            dialog.setDefaultSuffix(endingOfFilter(dialog.selectedNameFilter()));
            connect(&dialog, &QFileDialog::filterSelected, &dialog,
                    [&dialog](const QString &filter) { dialog.setDefaultSuffix(endingOfFilter(filter)); });
        }
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return QString();
        *selectedFilter = dialog.selectedNameFilter();
        return dialog.selectedFiles().constFirst();
    };
    m_ask = [this](const QString &text) {
        return QMessageBox::question(this, QStringLiteral("Tintbox"), text, QMessageBox::Yes | QMessageBox::No,
                                     QMessageBox::No)
               == QMessageBox::Yes;
    };
}

void frmMain::MenuExportLibrary_Click()
{
    if (m_library.LibraryCount() == 0) {
        showMessage(MessageKind::Mistake, QStringLiteral("The library holds no colour to export."));
        return;
    }
    QString filter = QString::fromLatin1(ExportFilters[0].text);
    QString fileName = m_chooseFile(true, QStringLiteral("Export Library"),
                                    QDir(m_paletteFolder).filePath(QStringLiteral("favourites.gpl")),
                                    exportFilters(), &filter);
    if (fileName.isEmpty())
        return;
    // The name's ending chooses the format; a name without one of the three
    // takes the chosen filter's, and its ending.
    auto format = PaletteFile::formatOfName(fileName);
    if (!format) {
        const Filter *chosen = &ExportFilters[0];
        for (const Filter &f : ExportFilters) {
            if (filter == QLatin1String(f.text))
                chosen = &f;
        }
        format = chosen->format;
        fileName += QLatin1String(chosen->ending);
        // The dialog asked about the name it gave, not this one.
        if (QFileInfo::exists(fileName)
            && !m_ask(QStringLiteral("\"%1\" already exists. Do you want to replace it?")
                          .arg(QFileInfo(fileName).absoluteFilePath())))
            return;
    }
    const QFileInfo file(fileName);
    m_paletteFolder = file.absolutePath();

    QList<PaletteFile::Channels> colors;
    for (int i = 0; i < m_library.LibraryCount(); ++i) {
        const quint32 color = m_library.slot(i).color;
        colors.append({ColorCodes::RedOf(color), ColorCodes::GreenOf(color), ColorCodes::BlueOf(color)});
    }
    const QByteArray bytes = PaletteFile::write(*format, colors, file.completeBaseName());
    if (const auto why = SavedFile::write(fileName, bytes)) {
        showMessage(MessageKind::Error, QStringLiteral("Cannot export the library to \"%1\": %2.")
                                            .arg(file.absoluteFilePath(), *why));
    }
}

void frmMain::MenuImportLibrary_Click()
{
    QString filter;
    const QString fileName = m_chooseFile(
        false, QStringLiteral("Import Library"), m_paletteFolder,
        QStringLiteral("Palettes (*.gpl *.css *.txt);;All files (*)"), &filter);
    if (fileName.isEmpty())
        return;
    const QFileInfo info(fileName);
    m_paletteFolder = info.absolutePath();
    const auto refuse = [this, &info](const QString &why) {
        showMessage(MessageKind::Error, QStringLiteral("Cannot import \"%1\": %2.")
                                            .arg(info.absoluteFilePath(), why));
    };

    // One byte past the limit is enough to refuse the file, whatever its size.
    QByteArray bytes;
    if (const auto why = RegularFile::read(fileName, PaletteFile::MaxBytes + 1, bytes))
        return refuse(*why);
    const PaletteFile::Content content =
        PaletteFile::read(bytes, PaletteFile::formatOfName(fileName) == PaletteFile::Format::Gpl);
    if (content.error)
        return refuse(content.error->what);

    QList<quint32> colors;
    colors.reserve(content.colors.size());
    for (const PaletteFile::Color &color : content.colors) {
        const auto [r, g, b] = color.channels;
        colors.append(ColorCodes::ColorValue(r, g, b));
    }
    const LibrarySaveResult result = m_library.saveAddSeveral(colors);
    showLibrary();
    reportSave(result);
    if (result.alreadyThere > 0 || result.notFitted > 0 || result.repeated > 0 || content.translucent > 0
        || content.cmyk > 0)
        showMessage(MessageKind::Mistake, importSummary(result, content.translucent, content.cmyk));
}
