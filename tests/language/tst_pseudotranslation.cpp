// Under a pseudo-translation made from the sources (each text 40 % longer and
// accented), every window, menu and dialog, the how-to-use text and the
// command line's messages show no text left in plain English: a text that is
// is not marked for translation, or lupdate did not find it. Codes, CSS forms
// and the program's name stay as they are.

#include "commandlineoptions.h"
#include "frmversion.h"
#include "pseudotranslator.h"
#include "shownwindows.h"
#include "twips.h"
#include "translationfile.h"
#include "usagetext.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOptionButton>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class tst_PseudoTranslation : public QObject
{
    Q_OBJECT

public:
    // A settings file of its own: the windows shown here open the Adjust
    // panel, which the file remembers, and other tests run beside this one.
    tst_PseudoTranslation() { qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_config.path())); }

private:
    QTemporaryDir m_config;

private:
    QTranslator *m_pseudo = nullptr;

private slots:
    void initTestCase();
    void plainEnglishFound_data();
    void plainEnglishFound();
    void windowsShowNoPlainEnglish();
    void messagesAreTranslated_data();
    void messagesAreTranslated();
    void copyButtonsGrowEvenly_data();
    void copyButtonsGrowEvenly();
    void usageTextIsTranslated();
    void commandLineMessagesAreTranslated_data();
    void commandLineMessagesAreTranslated();
};

namespace {

// Words that are no English to translate: codes (a recent colour's with its
// CSS name after a tab), CSS forms, what a copy format copies (shown in
// typewriter type), the program's name and addresses, the captions that name
// formats.
bool plainEnglish(const QString &text)
{
    if (PseudoTranslator::isPseudo(text))
        return false;
    static const QRegularExpression untranslated(
        QStringLiteral("<tt>.*</tt>|#[0-9A-F]{6}\\t[a-z]+|#?\\b[0-9A-F]{6}\\b|\\b(rgb|hsl|oklch)\\([^)]*\\)"
                       "|Tintbox[0-9.]*|HTML＃|\\bRGB\\b"));
    QString rest = text;
    rest.remove(untranslated);
    rest.remove(frmVersion::ContactMailAddress());
    rest.remove(frmVersion::WebAddress());
    static const QRegularExpression word(QStringLiteral("[A-Za-z]{2,}"));
    return rest.contains(word);
}

}  // namespace

void tst_PseudoTranslation::initTestCase()
{
    const TranslationFile sources = TranslationFile::load(
        QDir(QStringLiteral(TINTBOX_TRANSLATIONS)).filePath(QStringLiteral("tintbox_de.ts")));
    QCOMPARE(sources.error, QString());
    m_pseudo = new PseudoTranslator(sources, qApp);
    QVERIFY(QCoreApplication::installTranslator(m_pseudo));
}

void tst_PseudoTranslation::plainEnglishFound_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("english");
    QTest::newRow("a word") << QStringLiteral("Close") << true;
    QTest::newRow("pseudo") << PseudoTranslator::pseudo(QStringLiteral("Cl&ose %1")) << false;
    QTest::newRow("a code") << QStringLiteral("#FF6347") << false;
    QTest::newRow("a code and a word") << QStringLiteral("#FF6347 empty") << true;
    QTest::newRow("a CSS form") << QStringLiteral("&oklch(69.6% 0.196 32.3)") << false;
    QTest::newRow("the name") << QStringLiteral("Tintbox3.5") << false;
    QTest::newRow("a recent colour") << QStringLiteral("#000000\tblack") << false;
    QTest::newRow("a copy shown") << QStringLiteral("<tt>QColor(255, 99, 71)</tt>") << false;
    QTest::newRow("a number") << QStringLiteral("255") << false;
}

void tst_PseudoTranslation::plainEnglishFound()
{
    QFETCH(QString, text);
    QFETCH(bool, english);
    QCOMPARE(plainEnglish(text), english);
}

void tst_PseudoTranslation::windowsShowNoPlainEnglish()
{
    // Given every window of the program open under the pseudo-translation
    ShownWindows windows;
    QVERIFY(windows.show());

    // Then none of their texts is plain English.
    const QList<ShownText> texts = windows.texts();
    QVERIFY(texts.size() > 100);
    QStringList english;
    for (const ShownText &shown : texts) {
        if (plainEnglish(shown.text))
            english << shown.where + QStringLiteral(": ") + shown.text;
    }
    QVERIFY2(english.isEmpty(), qPrintable(english.join(u'\n')));
}

void tst_PseudoTranslation::messagesAreTranslated_data()
{
    QTest::addColumn<QByteArray>("library");
    QTest::addColumn<QString>("typed");  // into the red decimal field, or nothing: "Add to Library"

    const QByteArray full = WindowUnderTest::line("#FF6347", "255,99,71").repeated(20);
    QTest::newRow("a library that cannot be read")
        << QByteArray("\"#FF6347\",     \"255,99\"\r\n") << QString();
    QTest::newRow("a full library") << full << QString();
    QTest::newRow("a decimal out of range") << WindowUnderTest::emptyLibrary() << QStringLiteral("300");
}

void tst_PseudoTranslation::messagesAreTranslated()
{
    QFETCH(QByteArray, library);
    QFETCH(QString, typed);

    // Given the window on the library, when the user adds or types
    WindowUnderTest w(library);
    if (w.start()) {
        if (typed.isEmpty())
            QTest::mouseClick(w.child<QPushButton>(QStringLiteral("cmdAddLibrary")), Qt::LeftButton);
        else
            WindowUnderTest::typeOver(w.child<QLineEdit>(QStringLiteral("Text1_0")), typed);
    }

    // Then the window says why, translated.
    QCOMPARE(w.messages().size(), 1);
    QVERIFY2(PseudoTranslator::isPseudo(w.messages().constFirst().text),
             qPrintable(w.messages().constFirst().text));
}

void tst_PseudoTranslation::copyButtonsGrowEvenly_data()
{
    QTest::addColumn<bool>("translated");
    QTest::newRow("English") << false;
    QTest::newRow("pseudo-translated") << true;
}

// The frame's copy buttons: in English where they are laid out; a longer
// caption widens them evenly into the frame's margins, centred where they were.
void tst_PseudoTranslation::copyButtonsGrowEvenly()
{
    QFETCH(bool, translated);
    // Adwaita leaves a caption the least room of the table's styles.
    QStyle *style = QStyleFactory::create(QStringLiteral("Adwaita"));
    if (!style)
        QSKIP("style Adwaita not installed (Debian: adwaita-qt6)");
    QApplication::setStyle(style);
    if (!translated)
        QCoreApplication::removeTranslator(m_pseudo);
    const auto restore = qScopeGuard([this] {
        QCoreApplication::installTranslator(m_pseudo);
        QApplication::setStyle(QStringLiteral("Fusion"));
    });
    WindowUnderTest w;
    QVERIFY(w.start());

    const int margin = Twips::toPixels(105);
    const std::pair<const char *, int> buttons[] = {
        {"cmdCopyHexadecimalNotSharp", 360}, {"cmdCopyHexadecimal", 600}, {"cmdCopyDecimal", 960}};
    int widened = 0;
    for (const auto &[name, top] : buttons) {
        auto *button = w.child<QPushButton>(QLatin1String(name));
        const QRect laidOut = Twips::rect(2880, top, 1455, 255);
        const QRect now = button->geometry();
        if (!translated) {
            QCOMPARE(now, laidOut);
            continue;
        }
        QCOMPARE(now.center(), laidOut.center());
        QVERIFY(now.width() <= laidOut.width() + 2 * margin);
        widened += now.width() > laidOut.width();
        QStyleOptionButton option;
        option.initFrom(button);
        const QRect room = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        QVERIFY2(button->fontMetrics().size(Qt::TextShowMnemonic, button->text()).width() <= room.width(),
                 name);
    }
    // The pseudo-translation is long enough to need the room.
    QVERIFY(!translated || widened > 0);
}

void tst_PseudoTranslation::usageTextIsTranslated()
{
    // Every line of the how-to-use text but the rules, the blank lines and the
    // program's name with its version.
    const QStringList lines = UsageText().split(QStringLiteral("\r\n"));
    QCOMPARE(lines.size(), 18);
    for (const QString &line : lines)
        QVERIFY2(!plainEnglish(line), qPrintable(line));
}

void tst_PseudoTranslation::commandLineMessagesAreTranslated_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("unknown option (Qt's text)") << QStringList{QStringLiteral("--bogus")};
    QTest::newRow("unexpected argument") << QStringList{QStringLiteral("stray")};
    QTest::newRow("recent with pick") << QStringList{QStringLiteral("--recent"), QStringLiteral("--pick")};
    QTest::newRow("copy without pick") << QStringList{QStringLiteral("--copy")};
    QTest::newRow("unknown format") << QStringList{QStringLiteral("--pick"), QStringLiteral("--format"),
                                                   QStringLiteral("cmyk")};
}

void tst_PseudoTranslation::commandLineMessagesAreTranslated()
{
    QFETCH(QStringList, arguments);
    arguments.prepend(QStringLiteral("tintbox"));
    const CommandLineRequest request = CommandLineOptions::parse(arguments);
    QCOMPARE(request.kind, CommandLineRequest::Kind::Usage);
    QVERIFY2(PseudoTranslator::isPseudo(request.error), qPrintable(request.error));
}

QTEST_MAIN(tst_PseudoTranslation)
#include "tst_pseudotranslation.moc"
