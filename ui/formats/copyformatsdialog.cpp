/*
 * Edits a working copy of the saved copy formats: a list of names with Add, Remove and Move
 * buttons, editors for the current format's name and template, a preview of the template applied
 * to the given colour, and a line for the first fault found. Every edit goes straight into
 * m_formats at the list's current row, and after each change checkAll checks every format and
 * enables Save only when none has a fault. Save writes the whole list and closes only if that
 * succeeded; Cancel drops the copy.
 */
#include "copyformatsdialog.h"

#include "colorcodes.h"
#include "settingsfile.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Marked for translation under the dialog's context and translated where the help label is made,
// by tr() in that same context.
const char *const Language =
    QT_TRANSLATE_NOOP("CopyFormatsDialog",
                      "In a template, a placeholder in braces is replaced by the colour:<br>"
                      "<tt>{r} {g} {b}</tt> a channel 0-255; <tt>{r:X}</tt> <tt>{r:x}</tt> two hexadecimal "
                      "digits; <tt>{r:f3}</tt> a fraction of 1 with 3 decimals (0-9); <tt>{r:p1}</tt> a "
                      "percentage with 1 decimal<br>"
                      "<tt>{hex}</tt> <tt>{hex:x}</tt> RRGGBB or rrggbb; <tt>{hsl.h} {hsl.s} {hsl.l}</tt>, "
                      "<tt>{hsv.h} {hsv.s} {hsv.v}</tt>, <tt>{oklch.l} {oklch.c} {oklch.h}</tt> as the CSS "
                      "forms write them; <tt>{name}</tt> the CSS name<br>"
                      "<tt>{{</tt> and <tt>}}</tt> write a brace.");

// Not auto-default: a list button that takes the focus does not become the button Enter presses.
QPushButton *button(const QString &caption, const char *name)
{
    auto *b = new QPushButton(caption);
    b->setObjectName(QString::fromLatin1(name));
    b->setAutoDefault(false);
    return b;
}

// Of a long text, this many characters on either side of the fault.
constexpr qsizetype ShownAround = 24;

// The template with the part that fails marked, and the reason below it; of
// a long template only the part around the fault.
QString errorText(const QString &text, const ColorTemplate::Error &error)
{
    // For a 100-character template with a fault at index 50 of length 3: from is 26, end 53 and to
    // 77, so it shows an ellipsis, indices 26 to 49, the marked 50 to 52, then 53 to 76 and a
    // closing ellipsis.
    const qsizetype from = qMax<qsizetype>(0, error.position - ShownAround);
    const qsizetype end = error.position + error.length;
    const qsizetype to = qMin(text.size(), end + ShownAround);
    const QString before = (from > 0 ? QStringLiteral("…") : QString())
                           + text.mid(from, error.position - from).toHtmlEscaped();
    const QString at = text.mid(error.position, qMin<qsizetype>(error.length, ShownAround)).toHtmlEscaped()
                       + (error.length > ShownAround ? QStringLiteral("…") : QString());
    const QString after = text.mid(end, to - end).toHtmlEscaped() + (to < text.size() ? QStringLiteral("…") : QString());
    // The three parts go in with one arg() call, so a percent sign in the template is not read as
    // a placeholder; a fault of length 0 shows a space so the mark stays visible, and the reason
    // counts characters from 1.
    return QStringLiteral("<tt>%1<span style=\"background-color:#FFC0C0; text-decoration:underline\">"
                          "%2</span>%3</tt><br>")
               .arg(before, at.isEmpty() ? QStringLiteral("&nbsp;") : at, after)
           + QCoreApplication::translate("CopyFormatsDialog", "Character %1: %2")
                 .arg(error.position + 1)
                 .arg(error.reason.toHtmlEscaped());
}

} // namespace

CopyFormatsDialog::CopyFormatsDialog(const std::array<int, 3> &colour, QWidget *parent)
    : QDialog(parent)
    , m_formats(CopyFormats::load())
    , m_colour(colour)
    , m_list(new QListWidget)
    , m_add(button(tr("&Add"), "addButton"))
    , m_remove(button(tr("&Remove"), "removeButton"))
    , m_up(button(tr("Move &Up"), "upButton"))
    , m_down(button(tr("Move &Down"), "downButton"))
    , m_name(new QLineEdit)
    , m_template(new QLineEdit)
    , m_preview(new QLabel)
    , m_problem(new QLabel)
    , m_buttons(new QDialogButtonBox(QDialogButtonBox::Save | QDialogButtonBox::Cancel))
{
    setObjectName(QStringLiteral("CopyFormatsDialog"));
    setWindowTitle(tr("Copy Formats"));
    m_list->setObjectName(QStringLiteral("formatList"));
    m_name->setObjectName(QStringLiteral("nameEdit"));
    m_template->setObjectName(QStringLiteral("templateEdit"));
    m_preview->setObjectName(QStringLiteral("previewLabel"));
    m_problem->setObjectName(QStringLiteral("problemLabel"));
    m_buttons->setObjectName(QStringLiteral("buttons"));
    // An access key of its own, as the dialog's other buttons have.
    m_buttons->button(QDialogButtonBox::Save)->setText(tr("&Save"));
    m_preview->setTextFormat(Qt::RichText);
    m_preview->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // Long texts are cut to the dialog's width, which they never set.
    m_preview->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    m_problem->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    // One character past the limit is enough to refuse the template.
    m_template->setMaxLength(int(CopyFormats::MaxTemplateLength) + 1);
    m_problem->setWordWrap(true);
    auto *help = new QLabel(tr(Language));
    help->setObjectName(QStringLiteral("languageLabel"));
    help->setWordWrap(true);

    auto *nameLabel = new QLabel(tr("&Name:"));
    nameLabel->setBuddy(m_name);
    auto *templateLabel = new QLabel(tr("&Template:"));
    templateLabel->setBuddy(m_template);
    auto *form = new QFormLayout;
    form->addRow(nameLabel, m_name);
    form->addRow(templateLabel, m_template);
    form->addRow(tr("Preview:"), m_preview);

    auto *listButtons = new QVBoxLayout;
    for (QPushButton *b : {m_add, m_remove, m_up, m_down})
        listButtons->addWidget(b);
    listButtons->addStretch();

    auto *grid = new QGridLayout(this);
    grid->addWidget(m_list, 0, 0);
    grid->addLayout(listButtons, 0, 1);
    grid->addLayout(form, 1, 0, 1, 2);
    grid->addWidget(help, 2, 0, 1, 2);
    grid->addWidget(m_problem, 3, 0, 1, 2);
    grid->addWidget(m_buttons, 4, 0, 1, 2);
    m_template->setMinimumWidth(420);

    // Filled before the signals are connected, so none of the handlers runs yet.
    for (const CopyFormat &format : std::as_const(m_formats))
        m_list->addItem(format.name);

    connect(m_list, &QListWidget::currentRowChanged, this, &CopyFormatsDialog::showFormat);
    connect(m_name, &QLineEdit::textChanged, this, &CopyFormatsDialog::nameChanged);
    connect(m_template, &QLineEdit::textChanged, this, &CopyFormatsDialog::templateChanged);
    connect(m_add, &QPushButton::clicked, this, &CopyFormatsDialog::addFormat);
    connect(m_remove, &QPushButton::clicked, this, &CopyFormatsDialog::removeFormat);
    connect(m_up, &QPushButton::clicked, this, [this] { moveFormat(-1); });
    connect(m_down, &QPushButton::clicked, this, [this] { moveFormat(1); });
    connect(m_buttons, &QDialogButtonBox::accepted, this, &CopyFormatsDialog::save);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    // With no formats the row stays -1 and the list reports no change, so the explicit call still
    // disables the editors and buttons; with formats showFormat simply runs twice.
    m_list->setCurrentRow(m_formats.isEmpty() ? -1 : 0);
    showFormat(m_list->currentRow());
}

// Only the preview depends on the colour; the faults checkAll finds do not.
void CopyFormatsDialog::setColour(const std::array<int, 3> &colour)
{
    m_colour = colour;
    showPreview();
}

void CopyFormatsDialog::showFormat(int row)
{
    // Row is -1 when the list is empty or nothing is current; Up then needs a row above and Down
    // one below.
    const bool any = row >= 0 && row < m_formats.size();
    m_name->setEnabled(any);
    m_template->setEnabled(any);
    m_remove->setEnabled(any);
    m_up->setEnabled(any && row > 0);
    m_down->setEnabled(any && row + 1 < m_formats.size());
    // Each write runs its own change handling, which stores what it shows.
    const CopyFormat format = any ? m_formats[row] : CopyFormat();
    m_name->setText(format.name);
    m_template->setText(format.text);
    // Without a row the editors are emptied and their handlers return early, storing nothing, so
    // preview and check are run here as well.
    showPreview();
    checkAll();
}

void CopyFormatsDialog::nameChanged(const QString &name)
{
    const int row = m_list->currentRow();
    if (row < 0 || row >= m_formats.size())
        return;
    m_formats[row].name = name;
    m_list->item(row)->setText(name);
    // Names are checked against the other formats, so renaming one can raise or clear the fault of
    // another.
    checkAll();
}

void CopyFormatsDialog::templateChanged(const QString &text)
{
    const int row = m_list->currentRow();
    if (row < 0 || row >= m_formats.size())
        return;
    m_formats[row].text = text;
    showPreview();
    checkAll();
}

void CopyFormatsDialog::addFormat()
{
    // Tries Format n from one past the count upward until nameFault finds nothing wrong: with
    // Format 1, Format 2 and Format 4 present, n starts at 4, and if nameFault refuses that beside
    // the one already there, Format 5 is used.
    QString name;
    for (int n = m_formats.size() + 1; name.isEmpty(); ++n) {
        name = tr("Format %1", "the name a new copy format is given").arg(n);
        if (!CopyFormats::nameFault(name, m_formats).isEmpty())
            name.clear();
    }
    m_formats.append({name, QStringLiteral("#{hex}")});
    m_list->addItem(name);
    // Making the new row current runs showFormat, which fills the editors; the name is then
    // selected so typing replaces it.
    m_list->setCurrentRow(m_formats.size() - 1);
    m_name->setFocus();
    m_name->selectAll();
}

void CopyFormatsDialog::removeFormat()
{
    const int row = m_list->currentRow();
    if (row < 0 || row >= m_formats.size())
        return;
    // The entry leaves m_formats before the list item, so any row the list reports while the item
    // goes already indexes the shortened list; showFormat then refreshes editors and buttons for
    // the row now current.
    m_formats.removeAt(row);
    delete m_list->takeItem(row);
    showFormat(m_list->currentRow());
}

void CopyFormatsDialog::moveFormat(int step)
{
    const int row = m_list->currentRow();
    const int to = row + step;
    if (row < 0 || to < 0 || to >= m_formats.size())
        return;
    // The entries swap and the two items only take each other's text, then the moved row becomes
    // current: moving row 2 up swaps rows 2 and 1 and selects row 1, which shows the moved format
    // again.
    m_formats.swapItemsAt(row, to);
    m_list->item(row)->setText(m_formats[row].name);
    m_list->item(to)->setText(m_formats[to].name);
    m_list->setCurrentRow(to);
}

void CopyFormatsDialog::showPreview()
{
    const int row = m_list->currentRow();
    if (row < 0 || row >= m_formats.size()) {
        m_preview->clear();
        return;
    }
    const QString text = m_formats[row].text;
    // A template past the limit is not parsed; the preview names only the limit.
    if (text.size() > CopyFormats::MaxTemplateLength) {
        m_preview->setText(tooLong().toHtmlEscaped());
        return;
    }
    ColorTemplate::Error error;
    const auto parsed = ColorTemplate::parse(text, &error);
    if (!parsed) {
        m_preview->setText(errorText(text, error));
        return;
    }
    // format() gives nothing for a colour without a CSS name; otherwise the result is cut to the
    // label's width, measured in the system's fixed-pitch font as <tt> shows it, and escaped only
    // after cutting.
    const auto [r, g, b] = m_colour;
    const auto copied = parsed->format(r, g, b);
    const QFontMetrics fixed(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    m_preview->setText(copied ? QStringLiteral("<tt>%1</tt>")
                                    .arg(fixed.elidedText(*copied, Qt::ElideRight, m_preview->width())
                                             .toHtmlEscaped())
                              : tr("%1 has no CSS name: nothing to copy").arg(ColorCodes::HexadecimalCode(r, g, b)));
}

QString CopyFormatsDialog::fault(int row) const
{
    // The row is checked against a copy without itself, or its own name would count as another's;
    // name, length and syntax are checked in that order and the first fault is returned.
    QList<CopyFormat> others = m_formats;
    others.removeAt(row);
    const QString nameFault = CopyFormats::nameFault(m_formats[row].name, others);
    if (!nameFault.isEmpty())
        return nameFault;
    if (m_formats[row].text.size() > CopyFormats::MaxTemplateLength)
        return tooLong();
    ColorTemplate::Error error;
    if (!ColorTemplate::parse(m_formats[row].text, &error))
        return tr("character %1: %2").arg(error.position + 1).arg(error.reason);
    return QString();
}

void CopyFormatsDialog::checkAll()
{
    QString problem;
    // Only the first row with a fault is reported: with format 2 failing to parse, the line reads
    // Format 2, its name, the character and the reason, and later rows are not checked.
    for (int row = 0; row < m_formats.size() && problem.isEmpty(); ++row) {
        const QString why = fault(row);
        if (!why.isEmpty())
            problem = tr("Format %1 (%2): %3").arg(row + 1).arg(m_formats[row].name, why);
    }
    // The label shows the message cut in the middle to its width, the tooltip all of it.
    m_problem->setText(m_problem->fontMetrics().elidedText(problem, Qt::ElideMiddle, m_problem->width()));
    m_problem->setToolTip(problem);
    m_buttons->button(QDialogButtonBox::Save)->setEnabled(problem.isEmpty());
}

QString CopyFormatsDialog::tooLong()
{
    return tr("a template is at most %1 characters long").arg(CopyFormats::MaxTemplateLength);
}

void CopyFormatsDialog::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    // What was cut to the old width is cut again to the new one.
    showPreview();
    checkAll();
}

void CopyFormatsDialog::save()
{
    // On failure the dialog stays open with the message, which the next edit or resize overwrites
    // through checkAll.
    if (!CopyFormats::save(m_formats)) {
        m_problem->setText(tr("The formats could not be saved in %1.").arg(SettingsFile::fileName()));
        return;
    }
    accept();
}
