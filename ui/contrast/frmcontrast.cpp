/*
 * The contrast window, of which at most one exists, reached through s_instance. m_colors holds the
 * text and background colours indexed by Role, m_follows says which one mirrors the main window's
 * colour m_current, and a following colour refuses edits by hand. Every change sets m_colors and
 * then calls refresh, which rewrites the swatches, fields, sample, ratio, verdicts and
 * suggestions. Changes made by the user are also saved. followColor queues its updates, so a burst
 * of changes from the main window ends in one refresh.
 */
#include "frmcontrast.h"

#include "clipboardtext.h"
#include "colorcodes.h"
#include "colordropfilter.h"
#include "colorpick.h"
#include "colortext.h"
#include "contrastsample.h"
#include "contrastswatch.h"
#include "recentcolors.h"
#include "singlewindow.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

// The QPointer turns null once the window is deleted, as it is on close through WA_DeleteOnClose.
// The next showInstance then builds a new window.
QPointer<frmContrast> frmContrast::s_instance;

namespace {

using Contrast::Level;

struct LevelText
{
    Level level;
    const char *objectName;
    const char *name;
};

// Entry i is shown by m_verdicts[i], and the rows appear in this order. The static_assert below
// checks only the count against Contrast::Levels.
constexpr LevelText LevelTexts[] = {
    {Level::AaNormalText, "VerdictAaNormalText", QT_TRANSLATE_NOOP("frmContrast", "AA normal text")},
    {Level::AaLargeText, "VerdictAaLargeText", QT_TRANSLATE_NOOP("frmContrast", "AA large text")},
    {Level::AaaNormalText, "VerdictAaaNormalText", QT_TRANSLATE_NOOP("frmContrast", "AAA normal text")},
    {Level::AaaLargeText, "VerdictAaaLargeText", QT_TRANSLATE_NOOP("frmContrast", "AAA large text")},
    {Level::NonText, "VerdictNonText", QT_TRANSLATE_NOOP("frmContrast", "Interface parts and graphics")},
};
static_assert(std::size(LevelTexts) == Contrast::Levels.size());

QString verdictText(const LevelText &level, bool passes)
{
    // Told by a mark and a word, never by colour alone.
    //: A verdict line: a mark, "Pass" or "Fail", the level and its required ratio.
    return QCoreApplication::translate("frmContrast", "%1 %2: %3 (%4)")
        .arg(passes ? QStringLiteral("✓") : QStringLiteral("✗"),
             //: Shown after a mark: the pair passes the level.
             passes ? QCoreApplication::translate("frmContrast", "Pass")
                    : QCoreApplication::translate("frmContrast", "Fail"),
             QCoreApplication::translate("frmContrast", level.name),
             Contrast::RequiredRatioText(Contrast::RequiredRatio(level.level), QLocale()));
}

// Whole sentences for each side and role, as a language may need its words
// in another order or form.
QString titleText(bool text)
{
    return text ? QCoreApplication::translate("frmContrast",
                                              "Nearest text colour of this hue that passes AA normal text:")
                : QCoreApplication::translate("frmContrast",
                                              "Nearest background of this hue that passes AA normal text:");
}

QString noneText(bool darker, bool text)
{
    if (darker)
        return text ? QCoreApplication::translate("frmContrast", "No darker text colour of this hue passes.")
                    : QCoreApplication::translate("frmContrast", "No darker background of this hue passes.");
    return text ? QCoreApplication::translate("frmContrast", "No lighter text colour of this hue passes.")
                : QCoreApplication::translate("frmContrast", "No lighter background of this hue passes.");
}

// What a screen reader says of a suggestion: "Darker text colour #1A1A1A,
// contrast 4.54 to 1".
QString spokenSuggestion(bool darker, bool text)
{
    if (darker)
        return text ? QCoreApplication::translate("frmContrast", "Darker text colour %1, contrast %2")
                    : QCoreApplication::translate("frmContrast", "Darker background %1, contrast %2");
    return text ? QCoreApplication::translate("frmContrast", "Lighter text colour %1, contrast %2")
                : QCoreApplication::translate("frmContrast", "Lighter background %1, contrast %2");
}

QString hexCode(const Contrast::Channels &c)
{
    return ColorCodes::HexadecimalCode(c[0], c[1], c[2]);
}

// A label whose text changes with the colours is given the size of the
// widest text it can show: each change then keeps the window's layout as it
// is, where a new size would lay the whole window out again.
void fixToWidest(QLabel *label, const QStringList &texts)
{
    // widest starts as an invalid size. Each expandedTo keeps the larger width and height met so
    // far. The text is cleared afterwards, and refresh fills it in later.
    QSize widest;
    for (const QString &text : texts) {
        label->setText(text);
        widest = widest.expandedTo(label->sizeHint());
    }
    label->setText(QString());
    label->setFixedSize(widest);
}

// Accessible names are set only when they change: each change is an event
// for a screen reader.
void setSpoken(QWidget *widget, const QString &name)
{
    if (widget->accessibleName() != name)
        widget->setAccessibleName(name);
}

} // namespace

// A tool window like the help windows: no taskbar button of its own, a title
// bar with a close box, a size its contents fix.
frmContrast::frmContrast(const Channels &current)
    : QWidget(nullptr, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                           | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
    , m_current(current)
{
    setObjectName(QStringLiteral("frmContrast"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("Contrast Check"));
    setWindowIcon(QIcon(QStringLiteral(":/icons/tintbox-32.png")));

    // A colour that follows the main window takes m_current in place of its saved value, so the
    // saved code of the followed colour is not used.
    const ContrastSettings::State saved = ContrastSettings::load();
    m_follows = saved.follows;
    m_colors = {saved.text, saved.background};
    for (Role role : {Text, Background}) {
        if (isFollowing(role))
            m_colors[role] = m_current;
    }

    // The controls must exist before the Tab order is set and before refresh fills them in.
    createControls();
    setFocusOrder();
    refresh();
}

frmContrast::~frmContrast()
{
    // The window closes only once this part of it is gone, and a field that
    // loses the focus then must not call back into it.
    for (const Row &row : m_rows)
        disconnect(row.field, nullptr, this, nullptr);
    // The filter installed on m_ratio is removed before the window goes.
    m_ratio->removeEventFilter(this);
}

void frmContrast::createControls()
{
    auto *layout = new QVBoxLayout(this);
    // The window takes the size its layout needs, which is why the changing labels are given fixed
    // widths further down.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    auto *followBox = new QGroupBox(tr("Follows the main window's colour"), this);
    followBox->setObjectName(QStringLiteral("FollowBox"));
    auto *followLayout = new QHBoxLayout(followBox);
    m_followGroup = new QButtonGroup(this);
    const char *const followNames[3] = {"FollowText", "FollowBackground", "FollowNeither"};
    //: Which colour of the pair follows the main window: the text, the background or neither.
    const QString followCaptions[3] = {tr("Te&xt"), tr("Bac&kground"), tr("&Neither")};
    for (int i = 0; i < 3; ++i) {
        auto *button = new QRadioButton(followCaptions[i], followBox);
        button->setObjectName(QString::fromLatin1(followNames[i]));
        // Button ids 0, 1 and 2 follow the order of Follows (Text, Background, Neither), so
        // int(m_follows) indexes m_followButtons and Follows(id) converts back.
        m_followGroup->addButton(button, i);
        followLayout->addWidget(button);
        m_followButtons[i] = button;
    }
    m_followButtons[int(m_follows)]->setChecked(true);
    // idToggled also fires for the button being unchecked, and only the newly checked one acts.
    connect(m_followGroup, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
        if (checked)
            setFollows(Follows(id));
    });
    layout->addWidget(followBox);

    auto *rows = new QGridLayout;
    //: The caption of the text colour's field.
    createRow(Text, tr("&Text"), rows, 0);
    //: The caption of the background colour's field.
    createRow(Background, tr("&Background"), rows, 1);
    layout->addLayout(rows);

    m_swap = new QPushButton(tr("S&wap"), this);
    m_swap->setObjectName(QStringLiteral("Swap"));
    m_swap->setToolTip(tr("Exchange the text and background colours"));
    connect(m_swap, &QPushButton::clicked, this, &frmContrast::swapColors);
    auto *swapLine = new QHBoxLayout;
    swapLine->addWidget(m_swap);
    swapLine->addStretch();
    layout->addLayout(swapLine);

    m_sample = ContrastSample::create(this);
    m_sample->setObjectName(QStringLiteral("Sample"));
    layout->addWidget(m_sample);

    auto *ratioLine = new QHBoxLayout;
    m_ratioCaption = new QLabel(tr("Contrast &ratio:"), this);
    m_ratioCaption->setObjectName(QStringLiteral("RatioCaption"));
    m_ratio = new QLabel(this);
    m_ratio->setObjectName(QStringLiteral("Ratio"));
    m_ratio->setTextFormat(Qt::PlainText);
    // Selectable, so that the figure can be copied into a report, and a stop
    // of the Tab chain, where a screen reader reads it.
    m_ratio->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    m_ratio->setFocusPolicy(Qt::StrongFocus);
    // A label draws no focus of its own: the figure shows selected instead.
    m_ratio->installEventFilter(this);
    QFont large = m_ratio->font();
    large.setPointSizeF(large.pointSizeF() * 1.6);
    large.setBold(true);
    m_ratio->setFont(large);
    m_ratioCaption->setBuddy(m_ratio);
    ratioLine->addWidget(m_ratioCaption);
    ratioLine->addWidget(m_ratio);
    ratioLine->addStretch();
    layout->addLayout(ratioLine);

    for (size_t i = 0; i < m_verdicts.size(); ++i) {
        m_verdicts[i] = new QLabel(this);
        m_verdicts[i]->setObjectName(QString::fromLatin1(LevelTexts[i].objectName));
        m_verdicts[i]->setTextFormat(Qt::PlainText);
        layout->addWidget(m_verdicts[i]);
    }

    m_suggestionTitle = new QLabel(this);
    m_suggestionTitle->setObjectName(QStringLiteral("SuggestionTitle"));
    m_suggestionTitle->setTextFormat(Qt::PlainText);
    layout->addWidget(m_suggestionTitle);
    auto *suggestions = new QGridLayout;
    const auto suggestionRow = [this, suggestions](SuggestionRow &row, const char *name,
                                                   const QString &caption, int line) {
        row.swatch = ContrastSwatch::create(this);
        row.swatch->setObjectName(QStringLiteral("%1Swatch").arg(QLatin1String(name)));
        // The rows keep their place while they have nothing to show.
        QSizePolicy keep = row.swatch->sizePolicy();
        keep.setRetainSizeWhenHidden(true);
        row.swatch->setSizePolicy(keep);
        row.label = new QLabel(this);
        row.label->setObjectName(QStringLiteral("%1Text").arg(QLatin1String(name)));
        row.label->setTextFormat(Qt::PlainText);
        row.take = new QPushButton(caption, this);
        row.take->setObjectName(QStringLiteral("Use%1").arg(QLatin1String(name)));
        suggestions->addWidget(row.swatch, line, 0);
        suggestions->addWidget(row.label, line, 1);
        suggestions->addWidget(row.take, line, 2);
    };
    suggestionRow(m_darker, "Darker", tr("Use &Darker"), 0);
    suggestionRow(m_lighter, "Lighter", tr("Use &Lighter"), 1);
    // The empty fourth column takes the spare width, so the swatch, text and button keep their
    // natural widths at the left.
    suggestions->setColumnStretch(3, 1);
    connect(m_darker.take, &QPushButton::clicked, this, [this] { takeSuggestion(true); });
    connect(m_lighter.take, &QPushButton::clicked, this, [this] { takeSuggestion(false); });
    layout->addLayout(suggestions);

    auto *buttons = new QHBoxLayout;
    m_copy = new QPushButton(tr("&Copy CSS"), this);
    m_copy->setObjectName(QStringLiteral("CopyCss"));
    m_copy->setToolTip(tr("Copy the pair as CSS: color and background-color"));
    connect(m_copy, &QPushButton::clicked, this, &frmContrast::copyCss);
    m_close = new QPushButton(tr("Cl&ose"), this);
    m_close->setObjectName(QStringLiteral("Close"));
    connect(m_close, &QPushButton::clicked, this, &QWidget::close);
    for (QPushButton *button : {m_copy, m_close, m_swap, m_darker.take, m_lighter.take})
        button->setAutoDefault(false);
    buttons->addWidget(m_copy);
    buttons->addStretch();
    buttons->addWidget(m_close);
    layout->addLayout(buttons);

    // Measured on two sample figures, 21 being the highest ratio possible. Each verdict line is
    // measured in both its pass and fail form.
    fixToWidest(m_ratio, {Contrast::RatioText(21.0, locale()), Contrast::RatioText(18.88, locale())});
    for (size_t i = 0; i < m_verdicts.size(); ++i)
        fixToWidest(m_verdicts[i], {verdictText(LevelTexts[i], true), verdictText(LevelTexts[i], false)});
    QStringList titles{tr("The pair passes AA normal text.")};
    // The suggestion labels are measured on a sample code with a ratio and on each of the four
    // texts that say no colour passes.
    QStringList suggestionTexts{QStringLiteral("#888888  ") + Contrast::RatioText(18.88, locale())};
    for (bool text : {true, false}) {
        titles << titleText(text);
        for (bool darker : {true, false})
            suggestionTexts << noneText(darker, text);
    }
    fixToWidest(m_suggestionTitle, titles);
    fixToWidest(m_darker.label, suggestionTexts);
    fixToWidest(m_lighter.label, suggestionTexts);
}

void frmContrast::createRow(Role role, const QString &caption, QGridLayout *grid, int line)
{
    Row &row = m_rows[role];
    // The name gives the object names their prefix, as in TextField or BackgroundPick.
    const QString name = role == Text ? QStringLiteral("Text") : QStringLiteral("Background");

    row.caption = new QLabel(caption, this);
    row.caption->setObjectName(name + QStringLiteral("Caption"));
    row.swatch = ContrastSwatch::create(this);
    row.swatch->setObjectName(name + QStringLiteral("Swatch"));
    row.field = new QLineEdit(this);
    row.field->setObjectName(name + QStringLiteral("Field"));
    row.field->setMaxLength(20);
    row.field->setToolTip(tr("#RRGGBB; a colour may also be dropped here"));
    row.field->setAccessibleName(role == Text ? tr("Text colour") : tr("Background colour"));
    row.caption->setBuddy(row.field);
    row.pick = new QPushButton(tr("Pick from Screen"), this);
    row.pick->setObjectName(name + QStringLiteral("Pick"));
    row.pick->setAccessibleName(role == Text ? tr("Pick the text colour from the screen")
                                             : tr("Pick the background from the screen"));
    row.takeCurrent = new QPushButton(tr("Use Current Colour"), this);
    row.takeCurrent->setObjectName(name + QStringLiteral("TakeCurrent"));
    row.takeCurrent->setAccessibleName(role == Text
                                           ? tr("Use the main window's current colour as the text colour")
                                           : tr("Use the main window's current colour as the background"));
    for (QPushButton *button : {row.pick, row.takeCurrent})
        button->setAutoDefault(false);

    // Each row has one drop filter watching both the swatch and the field. Dropped colours go
    // through setHandColor, which ignores a colour that follows the main window.
    row.drops = new ColorDropFilter(this);
    row.drops->watch(row.swatch);
    row.drops->watch(row.field);
    connect(row.drops, &ColorDropFilter::colorDropped, this,
            [this, role](int r, int g, int b) { setHandColor(role, {r, g, b}); });
    // textChanged fires on every keystroke, so a valid code takes effect as it is typed.
    // editingFinished then writes the colour's code back into the field.
    connect(row.field, &QLineEdit::textChanged, this, [this, role] { fieldEdited(role); });
    connect(row.field, &QLineEdit::editingFinished, this, [this, role] { fieldFinished(role); });
    connect(row.pick, &QPushButton::clicked, this, [this, role] { pick(role); });
    connect(row.takeCurrent, &QPushButton::clicked, this,
            [this, role] { setHandColor(role, m_current); });

    grid->addWidget(row.caption, line, 0);
    grid->addWidget(row.swatch, line, 1);
    grid->addWidget(row.field, line, 2);
    grid->addWidget(row.pick, line, 3);
    grid->addWidget(row.takeCurrent, line, 4);
}

void frmContrast::setFocusOrder()
{
    // The captions and swatches take no part. The ratio sits between Swap and the suggestion
    // buttons, and each pair of neighbours is chained by the loop below.
    QWidget *const order[] = {
        m_followButtons[0], m_followButtons[1], m_followButtons[2],
        m_rows[Text].field, m_rows[Text].pick, m_rows[Text].takeCurrent,
        m_rows[Background].field, m_rows[Background].pick, m_rows[Background].takeCurrent,
        m_swap, m_ratio, m_darker.take, m_lighter.take, m_copy, m_close,
    };
    for (size_t i = 0; i + 1 < std::size(order); ++i)
        setTabOrder(order[i], order[i + 1]);
}

frmContrast *frmContrast::showInstance(const Channels &current)
{
    // The colour is used only when no window exists yet. An open window is brought to the front
    // with its colours as they are.
    return SingleWindow::show(s_instance, [&current] { return new frmContrast(current); });
}

void frmContrast::closeInstance()
{
    SingleWindow::close(s_instance);
}

frmContrast *frmContrast::instance()
{
    return s_instance;
}

bool frmContrast::eventFilter(QObject *watched, QEvent *event)
{
    // Selecting the whole figure on focus stands in for a focus frame. The selection is cleared
    // when the focus leaves.
    if (watched == m_ratio && event->type() == QEvent::FocusIn)
        m_ratio->setSelection(0, int(m_ratio->text().size()));
    else if (watched == m_ratio && event->type() == QEvent::FocusOut)
        m_ratio->setSelection(0, 0);
    return QWidget::eventFilter(watched, event);
}

bool frmContrast::isFollowing(Role role) const
{
    return (role == Text && m_follows == Follows::Text)
           || (role == Background && m_follows == Follows::Background);
}

frmContrast::Role frmContrast::adjustedRole() const
{
    // The colour that suggestions change is the one that does not follow. When the text follows,
    // the background is adjusted. When the background or neither follows, the text is adjusted.
    return m_follows == Follows::Text ? Background : Text;
}

void frmContrast::followColor(const Channels &current)
{
    m_current = current;
    // m_current is updated even when nothing follows, so Use Current Colour takes the newest
    // colour. m_followPending lets only one queued update wait; for example, ten calls before the
    // event loop runs give one applyFollowed with the last colour.
    if (m_follows == Follows::Neither || m_followPending)
        return;
    m_followPending = true;
    QMetaObject::invokeMethod(this, &frmContrast::applyFollowed, Qt::QueuedConnection);
}

void frmContrast::applyFollowed()
{
    m_followPending = false;
    const Role role = m_follows == Follows::Text ? Text : Background;
    // m_follows may have become Neither between the queueing and this call. The role computed
    // above is then not used.
    if (m_follows == Follows::Neither || m_colors[role] == m_current)
        return;
    m_colors[role] = m_current;
    refresh();
}

void frmContrast::setFollows(Follows follows)
{
    // The early return keeps the setChecked below from starting the change over again through
    // idToggled.
    if (follows == m_follows)
        return;
    m_follows = follows;
    m_followButtons[int(follows)]->setChecked(true);
    // A colour that starts following takes the main window's colour at once, without waiting for
    // followColor.
    for (Role role : {Text, Background}) {
        if (isFollowing(role))
            m_colors[role] = m_current;
    }
    refresh();
    save();
}

void frmContrast::setHandColor(Role role, const Channels &color)
{
    // A following colour ignores typed, dropped, picked and suggested colours alike.
    if (isFollowing(role))
        return;
    m_colors[role] = color;
    refresh();
    save();
}

void frmContrast::swapColors()
{
    // The roles go with the colours: the main window's colour, if one
    // follows it, stays followed where it now stands.
    std::swap(m_colors[Text], m_colors[Background]);
    if (m_follows != Follows::Neither) {
        m_follows = m_follows == Follows::Text ? Follows::Background : Follows::Text;
        m_followButtons[int(m_follows)]->setChecked(true);
    }
    refresh();
    save();
}

void frmContrast::takeSuggestion(bool darker)
{
    const SuggestionRow &row = darker ? m_darker : m_lighter;
    // With no suggestion shown, the button does nothing.
    if (row.suggestion)
        setHandColor(adjustedRole(), row.suggestion->color);
}

QString frmContrast::cssText() const
{
    return QStringLiteral("color: %1; background-color: %2;")
        .arg(hexCode(m_colors[Text]), hexCode(m_colors[Background]));
}

void frmContrast::copyCss()
{
    ClipboardText::put(cssText());
    // Both colours of the pair count as copied; the text colour is the newer.
    RecentColors::add(m_colors[Background]);
    RecentColors::add(m_colors[Text]);
}

void frmContrast::pick(Role role)
{
    // The ColorPick is made once, on the first pick. Its picked handler reads m_pickRole, which is
    // set just before each start.
    if (!m_colorPick) {
        m_colorPick = new ColorPick(this);
        connect(m_colorPick, &ColorPick::picked, this, [this](const QColor &color) {
            // If the role began to follow during the pick, setHandColor ignores the colour, but it
            // is still added to the recent colours.
            setHandColor(m_pickRole, {color.red(), color.green(), color.blue()});
            RecentColors::add({color.red(), color.green(), color.blue()});
        });
        connect(m_colorPick, &ColorPick::failed, this, [this](const QString &why) {
            QMessageBox::warning(this, QStringLiteral("Tintbox"), why);
        });
    }
    // A second click while a pick runs is ignored and does not change the role the pick will fill.
    if (m_colorPick->isRunning())
        return;
    m_pickRole = role;
    m_colorPick->start();
}

void frmContrast::fieldEdited(Role role)
{
    // m_writingField is set while writeField changes the text itself, so that change is not taken
    // as typing.
    if (m_writingField || isFollowing(role))
        return;
    const auto color = ColorText::Dropped(m_rows[role].field->text());
    // Text that is not yet a colour leaves the colour as it is. The same colour again causes no
    // refresh or save.
    if (!color || *color == m_colors[role])
        return;
    m_colors[role] = *color;
    refresh();
    save();
}

void frmContrast::fieldFinished(Role role)
{
    // Whatever was typed, the field ends up showing the colour in use.
    writeField(role);
}

void frmContrast::writeField(Role role)
{
    QLineEdit *field = m_rows[role].field;
    const QString code = hexCode(m_colors[role]);
    // A field that already shows the code is not rewritten, so no textChanged fires and the cursor
    // stays where it is.
    if (field->text() == code)
        return;
    m_writingField = true;
    field->setText(code);
    m_writingField = false;
}

void frmContrast::refresh()
{
    for (Role role : {Text, Background}) {
        Row &row = m_rows[role];
        const bool following = isFollowing(role);
        ContrastSwatch::setColor(row.swatch, m_colors[role]);
        row.field->setReadOnly(following);
        row.pick->setEnabled(!following);
        row.takeCurrent->setEnabled(!following);
        // A following colour takes no drops: the window under it refuses them.
        row.swatch->setAcceptDrops(!following);
        row.field->setAcceptDrops(!following);
        // A code being typed stays as typed while it names the colour in use.
        const bool typing = !following && row.field->hasFocus()
                            && ColorText::Dropped(row.field->text()) == m_colors[role];
        if (!typing)
            writeField(role);
    }
    ContrastSample::setColors(m_sample, m_colors[Text], m_colors[Background]);

    const double ratio = Contrast::Ratio(m_colors[Text], m_colors[Background]);
    m_ratio->setText(Contrast::RatioText(ratio, locale()));
    // While the figure has the focus, the new text is selected whole again.
    if (m_ratio->hasFocus())
        m_ratio->setSelection(0, int(m_ratio->text().size()));
    setSpoken(m_ratio,
              tr("Contrast %1", "read out with the ratio").arg(Contrast::SpokenRatio(ratio, locale())));
    for (size_t i = 0; i < m_verdicts.size(); ++i) {
        const LevelText &level = LevelTexts[i];
        const bool passes = Contrast::Passes(ratio, level.level);
        m_verdicts[i]->setText(verdictText(level, passes));
        setSpoken(m_verdicts[i], tr("%1: %2", "a verdict read out: the level, then pass or fail")
                                     .arg(tr(level.name), passes ? tr("pass") : tr("fail")));
    }
    showSuggestions(ratio);
}

void frmContrast::showSuggestions(double ratio)
{
    const Role role = adjustedRole();
    // Suggestions are looked for only when the pair fails AA normal text. Otherwise found stays
    // empty, so both rows hide their swatch, disable their button and show an empty label.
    const bool failing = !Contrast::Passes(ratio, Level::AaNormalText);
    Contrast::Suggestions found;
    if (failing) {
        m_suggestionTitle->setText(titleText(role == Text));
        // Searches from the adjusted colour against the other colour of the pair, for the ratio
        // that AA normal text requires.
        found = Contrast::NearestPassing(m_colors[role], m_colors[role == Text ? Background : Text],
                                         Contrast::RequiredRatio(Level::AaNormalText));
    } else {
        m_suggestionTitle->setText(tr("The pair passes AA normal text."));
    }
    const auto show = [&](SuggestionRow &row, const std::optional<Contrast::Suggestion> &suggestion,
                          bool darker) {
        row.suggestion = suggestion;
        row.swatch->setVisible(suggestion.has_value());
        row.take->setEnabled(suggestion.has_value());
        if (suggestion) {
            ContrastSwatch::setColor(row.swatch, suggestion->color);
            const QString code = hexCode(suggestion->color);
            row.label->setText(code + QStringLiteral("  ")
                               + Contrast::RatioText(suggestion->ratio, locale()));
            setSpoken(row.label, spokenSuggestion(darker, role == Text)
                                     .arg(code, Contrast::SpokenRatio(suggestion->ratio, locale())));
        } else {
            // The text saying that no colour passes appears only while the pair fails.
            const QString none = failing ? noneText(darker, role == Text) : QString();
            row.label->setText(none);
            setSpoken(row.label, none);
        }
    };
    show(m_darker, found.darker, true);
    show(m_lighter, found.lighter, false);
}

void frmContrast::save() const
{
    // The state is saved as it is now, including which colour follows the main window.
    ContrastSettings::save({m_follows, m_colors[Text], m_colors[Background]});
}
