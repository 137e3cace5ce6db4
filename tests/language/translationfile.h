#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// A Qt Linguist file as the tests read it: each message with its context,
// source, state and translations (one, or one a plural form).
struct TranslatedMessage
{
    QString context;
    QString source;
    QString comment;  // the disambiguation, part of the message's identity
    QString type;     // "" when finished, else "unfinished", "vanished", "obsolete"
    QStringList translations;
};

struct TranslationFile
{
    QString language;
    QList<TranslatedMessage> messages;
    QString error;  // why the file could not be read; empty when it was

    static TranslationFile read(const QByteArray &xml);
    static TranslationFile load(const QString &path);
};

// What is wrong with one message: an entry not finished, an empty
// translation, a placeholder (%1, %n) or an access key (&) dropped or added.
// Empty when nothing is.
QStringList problemsOf(const TranslatedMessage &message);
