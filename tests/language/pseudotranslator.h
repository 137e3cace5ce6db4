#pragma once

#include <QHash>
#include <QString>
#include <QTranslator>

class TranslationFile;

// A translation made from the sources: every text the program marks for
// translation (as lupdate found them in a .ts file), and every text of Qt's
// own classes, lengthened by 40 % and its letters accented, with its
// placeholders, access keys and markup kept: "Cl&ose" becomes "Çl&öśé··".
// A text still in plain English under it was not marked, or not found.
class PseudoTranslator : public QTranslator
{
    Q_OBJECT

public:
    explicit PseudoTranslator(const TranslationFile &sources, QObject *parent = nullptr);
    Q_DISABLE_COPY(PseudoTranslator)

    static QString pseudo(const QString &text);
    // Whether a text shows a mark of the pseudo-translation.
    static bool isPseudo(const QString &text);

    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *sourceText, const char *disambiguation = nullptr,
                      int n = -1) const override;

private:
    QHash<QString, QString> m_texts;  // context, source and comment: pseudo text
};
