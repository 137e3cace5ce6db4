// Every caption, label, button, group title and menu title holds its text,
// whole and uncut, in English and in every shipped language, under each style
// of the table, at the scale factor the test runs at (ctest runs it at 1, 1.5
// and 2): the text measured in its widget's font against the room the style
// leaves it. A text on one line needs the width; one that wraps, the height its
// lines take at the width it has. Also: every shipped language is built into
// the program, and the contrast window writes its figures as the language
// writes numbers ("4,5:1" in German), its codes as ever.

#include "pseudotranslator.h"
#include "shownwindows.h"
#include "translationfile.h"
#include "translations.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOptionButton>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class tst_TranslatedFit : public QObject
{
    Q_OBJECT

public:
    // A settings file of its own: the windows shown here open the Adjust
    // panel, which the file remembers, and other tests run beside this one.
    tst_TranslatedFit() { qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_config.path())); }

private:
    QTemporaryDir m_config;

private slots:
    void everyLanguageIsBuiltIn();
    void figuresFollowTheLanguage_data();
    void figuresFollowTheLanguage();
    void overflowFound_data();
    void overflowFound();
    void textsFit_data();
    void textsFit();
    void cleanup();
};

namespace {

// The styles of the table, as QStyleFactory names them: Qt's own and the four
// of Debian's adwaita-qt6.
const char *const Styles[] = {
    "Fusion", "Windows", "Adwaita", "Adwaita-Dark", "Adwaita-HighContrast", "Adwaita-HighContrastInverse"};

// The room a button's style leaves its caption, and the caption's size.
QString buttonOverflow(QAbstractButton *button)
{
    const QFontMetrics metrics(button->font());
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    QStyle::SubElement contents = QStyle::SE_PushButtonContents;
    int flags = Qt::TextShowMnemonic;
    bool wraps = false;
    if (qobject_cast<QRadioButton *>(button))
        contents = QStyle::SE_RadioButtonContents;
    else if (qobject_cast<QCheckBox *>(button))
        contents = QStyle::SE_CheckBoxContents;
    else if ((wraps = button->inherits("WrapButton")))
        flags |= Qt::TextWordWrap;
    const QRect room = button->style()->subElementRect(contents, &option, button);
    QSize needed = metrics.boundingRect(room, flags, button->text()).size();
    // As the button draws it: a word too long for a line breaks anywhere.
    if (wraps && needed.width() > room.width())
        needed = metrics.boundingRect(room, flags | Qt::TextWrapAnywhere, button->text()).size();
    if (needed.width() <= room.width() && (!wraps || needed.height() <= room.height()))
        return {};
    return QStringLiteral("needs %1x%2, has %3x%4")
        .arg(needed.width())
        .arg(needed.height())
        .arg(room.width())
        .arg(room.height());
}

QString labelOverflow(QLabel *label)
{
    const QSize needed =
        label->wordWrap() ? QSize(label->width(), label->heightForWidth(label->width())) : label->sizeHint();
    if (needed.width() <= label->width() && (!label->wordWrap() || needed.height() <= label->height()))
        return {};
    return QStringLiteral("needs %1x%2, has %3x%4")
        .arg(needed.width())
        .arg(needed.height())
        .arg(label->width())
        .arg(label->height());
}

QString overflowOf(const ShownText &shown)
{
    QWidget *widget = shown.widget;
    if (!widget)
        return {};
    if (shown.kind == ShownText::Kind::Caption) {
        if (auto *button = qobject_cast<QAbstractButton *>(widget))
            return buttonOverflow(button);
        if (auto *label = qobject_cast<QLabel *>(widget))
            return labelOverflow(label);
    }
    if (auto *box = qobject_cast<QGroupBox *>(widget); box && shown.kind == ShownText::Kind::Title) {
        if (box->minimumSizeHint().width() > box->width())
            return QStringLiteral("needs %1, has %2").arg(box->minimumSizeHint().width()).arg(box->width());
    }
    return {};
}

// A menu bar too narrow for its menus hides the last ones behind a button.
QStringList hiddenMenus(QWidget *window)
{
    QStringList hidden;
    for (QMenuBar *bar : window->findChildren<QMenuBar *>()) {
        for (QAction *action : bar->actions()) {
            const QRect at = bar->actionGeometry(action);
            if (action->isVisible() && (at.isEmpty() || !bar->rect().contains(at)))
                hidden << action->text();
        }
    }
    return hidden;
}

bool useStyle(const QString &name)
{
    QStyle *style = QStyleFactory::create(name);
    if (!style)
        return false;
    QApplication::setStyle(style);
    QApplication::setPalette(QPalette());
    return true;
}

}  // namespace

void tst_TranslatedFit::everyLanguageIsBuiltIn()
{
    QStringList languages = QStringLiteral(TINTBOX_LANGUAGES).split(u',');
    languages.sort();
    QCOMPARE(Translations::shipped(), languages);
}

void tst_TranslatedFit::figuresFollowTheLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("ratio");
    QTest::addColumn<QString>("verdict");
    QTest::newRow("English") << QString() << "^[0-9]+\\.[0-9]{2}:1$"
                             << "(4.5:1)";
    QTest::newRow("German") << "de"
                            << "^[0-9]+,[0-9]{2}:1$"
                            << "(4,5:1)";
    QTest::newRow("Russian") << "ru"
                             << "^[0-9]+,[0-9]{2}:1$"
                             << "(4,5:1)";
    QTest::newRow("Japanese") << "ja"
                              << "^[0-9]+\\.[0-9]{2}:1$"
                              << "(4.5:1)";
}

// Numbers in sentences as the language writes them; the codes as ever.
void tst_TranslatedFit::figuresFollowTheLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, ratio);
    QFETCH(QString, verdict);
    QCOMPARE(Translations::install(language), !language.isEmpty());
    ShownWindows windows;
    QVERIFY(windows.show());
    QWidget *contrast = windows.windows()[1];
    const QString shown = contrast->findChild<QLabel *>(QStringLiteral("Ratio"))->text();
    QVERIFY2(shown.contains(QRegularExpression(ratio)), qPrintable(shown));
    const QString level = contrast->findChild<QLabel *>(QStringLiteral("VerdictAaNormalText"))->text();
    QVERIFY2(level.endsWith(verdict), qPrintable(level));
    // The colour's code stays a code: a "#" and six hexadecimal digits.
    const QString code = contrast->findChild<QLineEdit *>(QStringLiteral("TextField"))->text();
    QVERIFY2(code.contains(QRegularExpression(QStringLiteral("^#[0-9A-F]{6}$"))), qPrintable(code));
}

void tst_TranslatedFit::overflowFound_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("fits");
    const QString longText = QStringLiteral("Zur Bibliothek hinzufügen");
    QTest::newRow("button, room enough") << "QPushButton" << longText << 400 << true;
    QTest::newRow("button too narrow") << "QPushButton" << longText << 60 << false;
    QTest::newRow("radio button too narrow") << "QRadioButton" << longText << 60 << false;
    QTest::newRow("label too narrow") << "QLabel" << longText << 60 << false;
    QTest::newRow("wrapped label, lines enough") << "wrapped QLabel" << longText << 400 << true;
    QTest::newRow("wrapped label, too many lines") << "wrapped QLabel" << longText << 40 << false;
    QTest::newRow("group title too long") << "QGroupBox" << longText << 40 << false;
}

void tst_TranslatedFit::overflowFound()
{
    QFETCH(QString, kind);
    QFETCH(QString, text);
    QFETCH(int, width);
    QFETCH(bool, fits);
    // Given a widget of one line's height and the width given, holding the text
    QWidget window;
    QWidget *widget = nullptr;
    ShownText::Kind shownAs = ShownText::Kind::Caption;
    if (kind == QLatin1String("QPushButton"))
        widget = new QPushButton(text, &window);
    else if (kind == QLatin1String("QRadioButton"))
        widget = new QRadioButton(text, &window);
    else if (kind.endsWith(QLatin1String("QLabel"))) {
        auto *label = new QLabel(text, &window);
        label->setWordWrap(kind.startsWith(QLatin1String("wrapped")));
        widget = label;
    } else {
        widget = new QGroupBox(text, &window);
        shownAs = ShownText::Kind::Title;
    }
    widget->setGeometry(0, 0, width, widget->fontMetrics().height() + 10);
    window.show();

    // Then the check finds it cut, or not.
    QCOMPARE(overflowOf({shownAs, text, widget, nullptr, kind}).isEmpty(), fits);
}

void tst_TranslatedFit::textsFit_data()
{
    QTest::addColumn<QString>("style");
    QTest::addColumn<QString>("language");
    const QStringList languages = QStringList{QString()} + QStringLiteral(TINTBOX_LANGUAGES).split(u',');
    for (const char *style : Styles) {
        for (const QString &language : languages) {
            QTest::addRow("%s, %s", style, language.isEmpty() ? "English" : qPrintable(language))
                << QString::fromLatin1(style) << language;
        }
    }
}

void tst_TranslatedFit::textsFit()
{
    QFETCH(QString, style);
    QFETCH(QString, language);
    if (!useStyle(style))
        QSKIP(qPrintable(QStringLiteral("style %1 not installed (Debian: adwaita-qt6)").arg(style)));
    // Given every window open in the language
    QCOMPARE(Translations::install(language), !language.isEmpty());
    ShownWindows windows;
    QVERIFY(windows.show());

    // Then every text is whole in its widget, and every menu in its bar.
    QStringList cut;
    for (const ShownText &shown : windows.texts()) {
        const QString overflow = overflowOf(shown);
        if (!overflow.isEmpty())
            cut << QStringLiteral("%1 \"%2\": %3").arg(shown.where, shown.text, overflow);
    }
    for (QWidget *window : windows.windows()) {
        for (const QString &menu : hiddenMenus(window))
            cut << QStringLiteral("%1: menu \"%2\" hidden").arg(window->objectName(), menu);
    }
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(u'\n')));
}

void tst_TranslatedFit::cleanup()
{
    Translations::install(QString());
}

QTEST_MAIN(tst_TranslatedFit)
#include "tst_translatedfit.moc"
