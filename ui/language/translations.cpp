#include "translations.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QTranslator>

namespace {

const QString Folder = QStringLiteral(":/i18n");
const QString Prefix = QStringLiteral("tintbox_");

// Owned by the application, so that they go with it.
QPointer<QTranslator> own;
QPointer<QTranslator> qt;

// Removes the translations installed before, and the locale they set.
void removeInstalled()
{
    if (!own)
        return;
    for (QTranslator *translator : {own.data(), qt.data()}) {
        if (translator) {
            QCoreApplication::removeTranslator(translator);
            delete translator;
        }
    }
    QLocale::setDefault(QLocale::system());
}

// The untranslated texts are English: nothing is loaded for it, nor for the
// C locale, which the system reports where no language is set.
bool speaksSource(const QLocale &locale)
{
    return locale.language() == QLocale::English || locale.language() == QLocale::C;
}

}  // namespace

QString Translations::install()
{
    for (const QString &entry : QLocale::system().uiLanguages()) {
        const QLocale locale(entry);
        if (speaksSource(locale))
            return QString();
        // "de_AT" finds tintbox_de as well: the name is cut at its last "_".
        if (install(locale.name()))
            return locale.name();
    }
    return QString();
}

bool Translations::install(const QString &language)
{
    removeInstalled();
    if (language.isEmpty())
        return false;
    auto *translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load(Prefix + language, Folder)) {
        delete translator;
        return false;
    }
    QCoreApplication::installTranslator(translator);
    own = translator;
    // Qt's own texts (buttons of message boxes, file dialogs, a field's
    // context menu) in the same language, where Qt has them.
    auto *qtTranslator = new QTranslator(QCoreApplication::instance());
    if (qtTranslator->load(QStringLiteral("qtbase_") + language,
                           QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(qtTranslator);
        qt = qtTranslator;
    } else {
        delete qtTranslator;
    }
    // Numbers in sentences as the language writes them ("4,5:1").
    QLocale::setDefault(QLocale(language));
    return true;
}

QStringList Translations::shipped()
{
    QStringList languages;
    QDirIterator files(Folder, {Prefix + QStringLiteral("*.qm")});
    while (files.hasNext()) {
        const QString name = files.nextFileInfo().completeBaseName();
        languages << name.mid(Prefix.size());
    }
    languages.sort();
    return languages;
}
