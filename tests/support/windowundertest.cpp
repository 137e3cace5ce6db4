/*
 * Owns the frmMain under test and its library file, and records what the window would otherwise
 * show the user: messages, end requests and questions, each question answered with m_answer.
 * start() must run before any input is sent, because it shows the window and waits for it to be
 * exposed, to have a LibraryWatcher child and to be active. Static helpers build library bytes
 * line by line, padded with empty lines to 20 in all.
 */
#include "windowundertest.h"

#include "librarywatcher.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QWidget>

WindowUnderTest::WindowUnderTest(const QByteArray &libraryBytes)
    : m_path(m_dir.filePath(QStringLiteral("color.lib")))
{
    // Null bytes write nothing; non-null bytes, even an empty array, are written before the window
    // is given the path, and a failed write aborts the run.
    if (!libraryBytes.isNull() && !writeLibrary(libraryBytes))
        qFatal("cannot write %s", qPrintable(m_path));
    createWindow();
}

// Takes the library path of sameFile.first without writing to it.
WindowUnderTest::WindowUnderTest(SameFileAs sameFile)
    : m_path(sameFile.first.m_path)
{
    createWindow();
}

void WindowUnderTest::createWindow()
{
    m_window = std::make_unique<frmMain>(m_path);
    // The hook runs right after each message is recorded, so a test can react while the window is
    // still inside the call that raised it.
    m_window->setMessageHandler([this](frmMain::MessageKind kind, const QString &text) {
        m_messages.append({kind, text});
        if (m_hook)
            m_hook(m_messages.last());
    });
    m_window->setEndHandler([this](int exitCode) { m_ends.append(exitCode); });
    // Each question is recorded and answered with whatever m_answer holds at the moment it is
    // asked.
    m_window->setQuestionHandler([this](const QString &text) {
        m_questions.append(text);
        return m_answer;
    });
}

WindowUnderTest::~WindowUnderTest()
{
    // A pop-up left open would take the next test's mouse events.
    while (QWidget *popup = QApplication::activePopupWidget())
        popup->close();
    // The window is destroyed before the permissions are reset, so it is gone by the time the file
    // is made owner read-write.
    m_window.reset();
    // A write-protected library must not keep the folder from being removed.
    QFile::setPermissions(m_path, QFile::ReadOwner | QFile::WriteOwner);
}

bool WindowUnderTest::start()
{
    if (!m_window->StartUp())
        return false;
    m_window->show();
    if (!QTest::qWaitForWindowExposed(m_window.get()))
        return false;
    // Started as the user has it: following its file, from just after the
    // first paint.
    if (!QTest::qWaitFor([this] { return m_window->findChild<LibraryWatcher *>() != nullptr; }))
        return false;
    return activate();
}

bool WindowUnderTest::activate()
{
    m_window->activateWindow();
    return QTest::qWaitForWindowActive(m_window.get());
}

void WindowUnderTest::ctrlKey(Qt::Key key) const
{
    // Keys go to the focus widget as a real key press would, or to the window when nothing has
    // focus.
    QWidget *target = QApplication::focusWidget() ? QApplication::focusWidget() : m_window.get();
    QTest::keyClick(target, key, Qt::ControlModifier);
}

bool WindowUnderTest::chooseFromPopup(const char *actionName) const
{
    // Fails unless an action with that object name is in the open menu; after the click the menu
    // should close, and a popup that is still open counts as a failure.
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    auto *action = child<QAction>(QString::fromLatin1(actionName));
    if (!menu || !action || !menu->actions().contains(action))
        return false;
    const QPoint at = menu->actionGeometry(action).center();
    QTest::mouseMove(menu, at);
    QTest::mouseClick(menu, Qt::LeftButton, {}, at);
    return !QApplication::activePopupWidget();
}

void WindowUnderTest::typeOver(QLineEdit *field, const QString &keys)
{
    // Home then Shift+End selects the whole text so the keys replace it; empty keys erase the
    // selection with Backspace instead.
    field->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(field, Qt::Key_Home);
    QTest::keyClick(field, Qt::Key_End, Qt::ShiftModifier);
    if (keys.isEmpty())
        QTest::keyClick(field, Qt::Key_Backspace);
    else
        QTest::keyClicks(field, keys);
}

QByteArray WindowUnderTest::libraryBytes() const
{
    QFile file(m_path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

bool WindowUnderTest::writeLibrary(const QByteArray &bytes) const
{
    QFile file(m_path);
    // True only when the file opened, was truncated and received every byte.
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

QByteArray WindowUnderTest::emptyLibrary()
{
    QFile file(QStringLiteral(TINTBOX_EMPTY_LIBRARY));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", TINTBOX_EMPTY_LIBRARY);
    return file.readAll();
}

QByteArray WindowUnderTest::emptyLine()
{
    // The line of an empty slot, in the same form that line() produces.
    return QByteArrayLiteral("\"#000000\",     \"     0,0,0\"\r\n");
}

QByteArray WindowUnderTest::line(const QByteArray &hex, const QByteArray &decimal)
{
    // line("#FF0000", "255,0,0") gives "#FF0000", then five spaces, then "255,0,0", ended by CRLF;
    // hex must include its own '#'.
    return '"' + hex + "\",     \"" + decimal + "\"\r\n";
}

QByteArray WindowUnderTest::library(const QList<QByteArray> &lines)
{
    QByteArray bytes;
    for (const QByteArray &l : lines)
        bytes += l;
    // Pads to 20 lines, so 3 given lines get 17 empty ones; with more than 20 the count is
    // negative, repeated() returns an empty array and nothing is added.
    return bytes + emptyLine().repeated(20 - lines.size());
}

QByteArray WindowUnderTest::library(const QList<Codes> &entries)
{
    QList<QByteArray> lines;
    // Each Codes pair of hex and decimal text becomes one line, in the order given.
    for (const auto &[hex, decimal] : entries)
        lines << line(hex, decimal);
    return library(lines);
}
