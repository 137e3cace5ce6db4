#pragma once

#include <QString>
#include <QStringList>

// The program's texts and Qt's own in the user's language. The language is
// the first of the desktop's (QLocale::system().uiLanguages(): LANGUAGE,
// LC_ALL, LC_MESSAGES, LANG) that the program speaks; English, or a language
// without a translation, loads nothing and the texts stay as written.
class Translations
{
public:
    Translations() = delete;

    // Installs the translations on the running application for the desktop's
    // language; the language loaded ("de", "pt_BR"), empty for English.
    static QString install();
    // Installs this language's translations in place of any installed before
    // (an empty or unknown language removes them); whether it has some.
    static bool install(const QString &language);
    // The languages the program ships, as their files name them.
    static QStringList shipped();
};
