// The program speaks the desktop's language as Qt reads it from LANGUAGE,
// LC_ALL, LC_MESSAGES and LANG, also where the C library has no locale of that
// name (this machine has none generated): the first language of the list that
// it ships, English before any language after it, and English, without a word,
// for a language it does not ship. Seen in `tintbox --help`, whose first line
// comes from Qt's own translation, loaded with the program's.

#include <QProcess>
#include <QTest>

class tst_LanguageChoice : public QObject
{
    Q_OBJECT

private slots:
    void helpInTheDesktopsLanguage_data();
    void helpInTheDesktopsLanguage();
};

void tst_LanguageChoice::helpInTheDesktopsLanguage_data()
{
    QTest::addColumn<QStringList>("environment");
    QTest::addColumn<QString>("usage");

    QTest::newRow("LANG") << QStringList{"LANG=de_DE.UTF-8"} << "Aufruf: tintbox [Optionen]";
    QTest::newRow("LC_ALL") << QStringList{"LC_ALL=ja_JP.UTF-8"} << "使い方: tintbox [オプション]";
    QTest::newRow("LC_MESSAGES over LANG")
        << QStringList{"LC_MESSAGES=zh_CN.UTF-8", "LANG=C.UTF-8"} << "用法：tintbox [选项]";
    QTest::newRow("LANGUAGE over LANG")
        << QStringList{"LANGUAGE=fr", "LANG=de_DE.UTF-8"} << "Utilisation : tintbox [options]";
    QTest::newRow("a territory of its own") << QStringList{"LANGUAGE=pt_BR"} << "Uso: tintbox [opções]";
    QTest::newRow("another territory") << QStringList{"LANGUAGE=es_MX"} << "Uso: tintbox [opciones]";
    QTest::newRow("a language alone") << QStringList{"LANGUAGE=zh"} << "用法：tintbox [选项]";
    QTest::newRow("the first shipped of a list")
        << QStringList{"LANGUAGE=pl:it:de"} << "Utilizzo: tintbox [opzioni]";
    QTest::newRow("English first") << QStringList{"LANGUAGE=en_GB:de", "LANG=de_DE.UTF-8"}
                                   << "Usage: tintbox [options]";
    QTest::newRow("not shipped") << QStringList{"LANGUAGE=pl"} << "Usage: tintbox [options]";
    QTest::newRow("C locale") << QStringList{"LANG=C.UTF-8"} << "Usage: tintbox [options]";
    QTest::newRow("nothing set") << QStringList() << "Usage: tintbox [options]";
}

void tst_LanguageChoice::helpInTheDesktopsLanguage()
{
    QFETCH(QStringList, environment);
    QFETCH(QString, usage);

    // Given the program started with only these settings of the language
    QProcessEnvironment settings;
    settings.insert(QStringLiteral("PATH"), qEnvironmentVariable("PATH"));
    settings.insert(QStringLiteral("XDG_CONFIG_HOME"), qEnvironmentVariable("XDG_CONFIG_HOME"));
    for (const QString &setting : environment)
        settings.insert(setting.section(u'=', 0, 0), setting.section(u'=', 1));
    QProcess program;
    program.setProcessEnvironment(settings);

    // When it is asked for its help
    program.start(QStringLiteral(TINTBOX_PROGRAM), {QStringLiteral("--help")});
    QVERIFY(program.waitForFinished(60000));

    // Then the help is in that language, and nothing is said about it.
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);
    QCOMPARE(QString::fromUtf8(program.readAllStandardError()), QString());
    const QString help = QString::fromUtf8(program.readAllStandardOutput());
    QCOMPARE(help.section(u'\n', 0, 0), usage);
}

QTEST_APPLESS_MAIN(tst_LanguageChoice)
#include "tst_languagechoice.moc"
