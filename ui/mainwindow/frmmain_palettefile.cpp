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

// One export choice: its format, the filter text marked for translation but kept untranslated
// here, and the ending added to a name that has none.
struct Filter
{
    PaletteFile::Format format;
    const char *text;
    const char *ending;
};

// Order matters. The first entry is the filter the export dialog opens with, and it is also the
// fallback when the chosen filter text matches none of them.
constexpr Filter ExportFilters[] = {
    {PaletteFile::Format::Gpl, QT_TRANSLATE_NOOP("frmMain", "GIMP palette (*.gpl)"), ".gpl"},
    {PaletteFile::Format::Css, QT_TRANSLATE_NOOP("frmMain", "CSS custom properties (*.css)"), ".css"},
    {PaletteFile::Format::Text, QT_TRANSLATE_NOOP("frmMain", "Plain text, one #RRGGBB a line (*.txt)"),
     ".txt"},
};

// The translation is looked up each time the text is used, so the comparison in the export handler
// matches what the dialog shows.
QString filterText(const Filter &filter)
{
    return QCoreApplication::translate("frmMain", filter.text);
}

QString exportFilters()
{
    QStringList filters;
    for (const Filter &filter : ExportFilters)
        filters << filterText(filter);
    // Filters are joined with ";;", the separator QFileDialog takes between name filters.
    return filters.join(QStringLiteral(";;"));
}

// The ending a filter's pattern gives a name ("css" of "… (*.css)").
QString endingOfFilter(const QString &filter)
{
    // The pattern is anchored at the end and compiled once. A filter without "(*.ext)" at its end
    // gives an empty string, which clears the default suffix.
    static const QRegularExpression pattern(QStringLiteral("\\(\\*\\.(\\w+)\\)$"));
    return pattern.match(filter).captured(1);
}

// What an import came to, when not every colour was added. Whole sentences
// with their count, each in a singular and a plural source: a language with
// more forms finds them all under either.
QString importSummary(const LibrarySaveResult &result, int translucent, int cmyk)
{
    // Holds at most two clauses: colours already in the library and colours that did not fit.
    QStringList clauses;
    if (const int n = result.alreadyThere; n == 1)
        clauses << QCoreApplication::translate("frmMain", "%n was in it already", "of the colours", n);
    else if (n > 1)
        clauses << QCoreApplication::translate("frmMain", "%n were in it already", "of the colours", n);
    if (const int n = result.notFitted; n > 0)
        clauses << QCoreApplication::translate("frmMain", "%n did not fit", "of the colours", n);
    const int n = result.added;
    const QString added =
        n == 0   ? QCoreApplication::translate("frmMain", "No colour was added to the library")
        : n == 1 ? QCoreApplication::translate("frmMain", "%n colour was added to the library", nullptr, n)
                 : QCoreApplication::translate("frmMain", "%n colours were added to the library", nullptr, n);
    QString text;
    // With three added, one already there and two that did not fit: "3 colours were added to the
    // library, 1 was in it already and 2 did not fit."
    if (clauses.size() == 2) {
        text = QCoreApplication::translate("frmMain", "%1, %2 and %3.", "what was added, then two clauses")
                   .arg(added, clauses[0], clauses[1]);
    } else if (clauses.size() == 1 && n > 0) {
        text = QCoreApplication::translate("frmMain", "%1 and %2.", "what was added, then a clause")
                   .arg(added, clauses[0]);
    } else if (clauses.size() == 1) {
        // Nothing was added but a reason exists, so a colon joins them: "No colour was added to
        // the library: 2 did not fit."
        text = QCoreApplication::translate("frmMain", "%1: %2.", "nothing was added, then why")
                   .arg(added, clauses[0]);
    } else {
        text = QCoreApplication::translate("frmMain", "%1.", "the end of a sentence").arg(added);
    }
    // Repeats, translucent colours and CMYK colours each follow as a sentence of their own, always
    // in that order, joined by a space.
    QString more;
    if (const int r = result.repeated; r == 1) {
        more = QCoreApplication::translate(
            "frmMain", "%n was a repeat of a colour before it in the file, counted once.", nullptr, r);
    } else if (r > 1) {
        more = QCoreApplication::translate(
            "frmMain", "%n were repeats of a colour before it in the file, counted once.", nullptr, r);
    }
    if (!more.isEmpty())
        text = QCoreApplication::translate("frmMain", "%1 %2", "two sentences in a row").arg(text, more);
    more.clear();
    if (translucent == 1) {
        more = QCoreApplication::translate(
            "frmMain", "%n colour was left out for its transparency (an alpha below 100%).", nullptr,
            translucent);
    } else if (translucent > 1) {
        more = QCoreApplication::translate(
            "frmMain", "%n colours were left out for their transparency (an alpha below 100%).", nullptr,
            translucent);
    }
    if (!more.isEmpty())
        text = QCoreApplication::translate("frmMain", "%1 %2", "two sentences in a row").arg(text, more);
    more.clear();
    if (cmyk == 1)
        more = QCoreApplication::translate("frmMain", "%n CMYK colour was left out.", nullptr, cmyk);
    else if (cmyk > 1)
        more = QCoreApplication::translate("frmMain", "%n CMYK colours were left out.", nullptr, cmyk);
    if (!more.isEmpty())
        text = QCoreApplication::translate("frmMain", "%1 %2", "two sentences in a row").arg(text, more);
    return text;
}

} // namespace

void frmMain::createPaletteMenuItems()
{
    MenuLibrary->addSeparator()->setObjectName(QStringLiteral("MenuPaletteSeparator"));
    MenuExportLibrary = MenuLibrary->addAction(tr("Export Library…(&E)"));
    MenuExportLibrary->setObjectName(QStringLiteral("MenuExportLibrary"));
    MenuImportLibrary = MenuLibrary->addAction(tr("Import Library…(&M)"));
    MenuImportLibrary->setObjectName(QStringLiteral("MenuImportLibrary"));
    connect(MenuExportLibrary, &QAction::triggered, this, &frmMain::MenuExportLibrary_Click);
    connect(MenuImportLibrary, &QAction::triggered, this, &frmMain::MenuImportLibrary_Click);

    // The first dialog opens in the home folder. Each later export or import starts in the folder
    // of the file last chosen.
    m_paletteFolder = QDir::homePath();
    m_chooseFile = [this](bool save, const QString &caption, const QString &folder,
                          const QString &filters, QString *selectedFilter) {
        QFileDialog dialog(this, caption, folder, filters);
        dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
        dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
        // An empty filter leaves the dialog on its first filter; the import always passes one.
        if (!selectedFilter->isEmpty())
            dialog.selectNameFilter(*selectedFilter);
        if (save) {
            // A name typed without an ending gets the chosen filter's in the
            // dialog, before it asks whether to replace a file of that name.
            dialog.setDefaultSuffix(endingOfFilter(dialog.selectedNameFilter()));
            // Keeps the default suffix in step when the user switches filters in the save dialog.
            connect(&dialog, &QFileDialog::filterSelected, &dialog,
                    [&dialog](const QString &filter) { dialog.setDefaultSuffix(endingOfFilter(filter)); });
        }
        // A cancel or no selection returns an empty string, which both handlers treat as giving
        // up. The chosen filter is written back only on acceptance.
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return QString();
        *selectedFilter = dialog.selectedNameFilter();
        return dialog.selectedFiles().constFirst();
    };
    m_ask = [this](const QString &text) {
        // No is the default button, so pressing Enter keeps the existing file.
        return QMessageBox::question(this, QStringLiteral("Tintbox"), text, QMessageBox::Yes | QMessageBox::No,
                                     QMessageBox::No)
               == QMessageBox::Yes;
    };
}

void frmMain::MenuExportLibrary_Click()
{
    // With no colour in the library, no dialog opens at all.
    if (m_library.LibraryCount() == 0) {
        showMessage(MessageKind::Mistake, tr("The library holds no colour to export."));
        return;
    }
    QString filter = filterText(ExportFilters[0]);
    QString fileName = m_chooseFile(true, tr("Export Library"),
                                    QDir(m_paletteFolder).filePath(QStringLiteral("favourites.gpl")),
                                    exportFilters(), &filter);
    if (fileName.isEmpty())
        return;
    // The name's ending chooses the format; a name without one of the three
    // takes the chosen filter's, and its ending.
    auto format = PaletteFile::formatOfName(fileName);
    // The ending decides the format. "a.gpl" stays a GIMP palette even under the CSS filter, while
    // "colours" with the CSS filter becomes "colours.css" in CSS form.
    if (!format) {
        const Filter *chosen = &ExportFilters[0];
        for (const Filter &f : ExportFilters) {
            // The last filter whose translated text equals the chosen one wins. With no match, the
            // first filter is used.
            if (filter == filterText(f))
                chosen = &f;
        }
        format = chosen->format;
        fileName += QLatin1String(chosen->ending);
        // The dialog asked about the name it gave, not this one.
        if (QFileInfo::exists(fileName)
            && !m_ask(tr("\"%1\" already exists. Do you want to replace it?")
                          .arg(QFileInfo(fileName).absoluteFilePath())))
            return;
    }
    const QFileInfo file(fileName);
    // The folder is remembered before writing, so a failed write still sets where the next dialog
    // opens.
    m_paletteFolder = file.absolutePath();

    QList<PaletteFile::Channels> colors;
    // Exports the first LibraryCount slots in slot order.
    for (int i = 0; i < m_library.LibraryCount(); ++i) {
        const quint32 color = m_library.slot(i).color;
        colors.append({ColorCodes::RedOf(color), ColorCodes::GreenOf(color), ColorCodes::BlueOf(color)});
    }
    // completeBaseName is the name up to its last dot: "favourites" for "favourites.gpl".
    const QByteArray bytes = PaletteFile::write(*format, colors, file.completeBaseName());
    // A reason comes back only on failure; success shows nothing.
    if (const auto why = SavedFile::write(fileName, bytes)) {
        showMessage(MessageKind::Error,
                    tr("Cannot export the library to \"%1\": %2.").arg(file.absoluteFilePath(), *why));
    }
}

void frmMain::MenuImportLibrary_Click()
{
    QString filter;
    const QString fileName = m_chooseFile(false, tr("Import Library"), m_paletteFolder,
                                          tr("Palettes (*.gpl *.css *.txt);;All files (*)"), &filter);
    if (fileName.isEmpty())
        return;
    const QFileInfo info(fileName);
    m_paletteFolder = info.absolutePath();
    const auto refuse = [this, &info](const QString &why) {
        showMessage(MessageKind::Error, tr("Cannot import \"%1\": %2.").arg(info.absoluteFilePath(), why));
    };

    // One byte past the limit is enough to refuse the file, whatever its size.
    QByteArray bytes;
    if (const auto why = RegularFile::read(fileName, PaletteFile::MaxBytes + 1, bytes))
        return refuse(*why);
    const PaletteFile::Content content =
        PaletteFile::read(bytes, PaletteFile::formatOfName(fileName) == PaletteFile::Format::Gpl);
    if (content.error)
        return refuse(content.error->what);

    // Each colour is packed into a colour value in file order. Whatever is already there, repeated
    // or out of room is counted by saveAddSeveral.
    QList<quint32> colors;
    colors.reserve(content.colors.size());
    for (const PaletteFile::Color &color : content.colors) {
        const auto [r, g, b] = color.channels;
        colors.append(ColorCodes::ColorValue(r, g, b));
    }
    const LibrarySaveResult result = m_library.saveAddSeveral(colors);
    // The panel is redrawn before any message, so it shows the library as it now is even when the
    // save failed.
    showLibrary();
    reportSave(result);
    // The summary appears only when some colour was not added or was left out. A fully added
    // import shows no message apart from a save error.
    if (result.alreadyThere > 0 || result.notFitted > 0 || result.repeated > 0 || content.translucent > 0
        || content.cmyk > 0)
        showMessage(MessageKind::Mistake, importSummary(result, content.translucent, content.cmyk));
}
