#pragma once

#include "frmmain.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>
#include <memory>
#include <utility>

// A main window on a library file of its own in a fresh folder. Its message
// boxes and its end are recorded instead of shown, so a test can drive it with
// real mouse and key events and look at everything it said.
class QLineEdit;

class WindowUnderTest
{
public:
    struct Message
    {
        frmMain::MessageKind kind;
        QString text;
    };

    // The library file starts with the given bytes; by default the empty library
    // that the package installs.
    explicit WindowUnderTest(const QByteArray &libraryBytes = emptyLibrary());
    // A second window on the library file of another, as when the program is
    // started twice in one folder.
    struct SameFileAs
    {
        const WindowUnderTest &first;
    };
    explicit WindowUnderTest(SameFileAs sameFile);
    ~WindowUnderTest();
    Q_DISABLE_COPY(WindowUnderTest)

    // Runs the load handling, shows the window and waits until it is exposed and
    // active, so that shortcuts reach it. False if any of that failed.
    [[nodiscard]] bool start();
    // Makes the window the active one, so that its shortcuts work. False if it
    // did not become active.
    [[nodiscard]] bool activate();

    frmMain &window() const { return *m_window; }
    template<typename T>
    T *child(const QString &objectName) const
    {
        return m_window->findChild<T *>(objectName);
    }

    QString libraryPath() const { return m_path; }
    QByteArray libraryBytes() const;
    [[nodiscard]] bool writeLibrary(const QByteArray &bytes) const;

    const QList<Message> &messages() const { return m_messages; }
    const QList<int> &ends() const { return m_ends; }
    // Runs inside the message box, before the window goes on.
    void onMessage(std::function<void(const Message &)> hook) { m_hook = std::move(hook); }
    // The yes-or-no questions the window asked, answered with `answer` (No
    // unless set).
    const QStringList &questions() const { return m_questions; }
    void answerQuestions(bool yes) { m_answer = yes; }

    // A Ctrl shortcut typed where the keyboard focus is, as a user would.
    void ctrlKey(Qt::Key key) const;
    // Chooses an item of the open pop-up menu with the mouse. False when no
    // pop-up is open, the item is not in it, or the pop-up stayed open.
    [[nodiscard]] bool chooseFromPopup(const char *actionName) const;

    // Types over the whole text of a field as a user does: Home, Shift+End,
    // then the keys (Backspace when there are none).
    static void typeOver(QLineEdit *field, const QString &keys);

    // The packaged empty library: 20 end-marker lines, 580 bytes.
    static QByteArray emptyLibrary();
    static QByteArray emptyLine();
    static QByteArray line(const QByteArray &hex, const QByteArray &decimal);
    // The given lines followed by empty lines up to 20.
    static QByteArray library(const QList<QByteArray> &lines);
    // A slot's hexadecimal code and decimal code as the file holds them.
    using Codes = std::pair<QByteArray, QByteArray>;
    // The slots' lines followed by empty lines up to 20.
    static QByteArray library(const QList<Codes> &entries);

private:
    void createWindow();

    QTemporaryDir m_dir;
    QString m_path;
    std::unique_ptr<frmMain> m_window;
    QList<Message> m_messages;
    QList<int> m_ends;
    std::function<void(const Message &)> m_hook;
    QStringList m_questions;
    bool m_answer = false;
};
