// Benchmark of "Import Library…" on the real window: a file of 1 MiB of
// #RRGGBB codes, one a line (131,072 colours, all different), imported into
// an empty library. Each round starts from the empty library file again, so
// every round reads the file, fills the twenty slots and saves them: what the
// user-interface thread does between the file dialog and the message.
//
// Run as a Qt Test benchmark (wall time, or -callgrind for instructions):
//   bench_import [Qt Test options]
// The platform is the one QT_QPA_PLATFORM names (offscreen when unset).

#include "frmmain.h"

#include <QAction>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

class bench_Import : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void importOneMebibyteOfCodes();

private:
    QTemporaryDir m_dir;
    QString m_library;
    QString m_palette;
    QByteArray m_empty;
    std::unique_ptr<frmMain> m_window;
    QStringList m_messages;
};

void bench_Import::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_library = m_dir.filePath(QStringLiteral("color.lib"));
    QFile empty(QStringLiteral(TINTBOX_EMPTY_LIBRARY));
    QVERIFY(empty.open(QIODevice::ReadOnly));
    m_empty = empty.readAll();

    // 131,072 different colours: "#00xxyy\n", eight bytes each.
    QByteArray codes;
    codes.reserve(1024 * 1024);
    for (int i = 0; i < 131072; ++i)
        codes += QByteArray::number(0x1000000 | i, 16).toUpper().replace(0, 1, "#") + '\n';
    QCOMPARE(codes.size(), 1024 * 1024);
    m_palette = m_dir.filePath(QStringLiteral("codes.txt"));
    QFile palette(m_palette);
    QVERIFY(palette.open(QIODevice::WriteOnly) && palette.write(codes) == codes.size());
    palette.close();

    QFile library(m_library);
    QVERIFY(library.open(QIODevice::WriteOnly) && library.write(m_empty) == m_empty.size());
    library.close();
    m_window = std::make_unique<frmMain>(m_library);
    m_window->setMessageHandler(
        [this](frmMain::MessageKind, const QString &text) { m_messages << text; });
    m_window->setEndHandler([](int) {});
    m_window->setFileChooser([this](bool, const QString &, const QString &, const QString &,
                                    QString *) { return m_palette; });
    QVERIFY(m_window->StartUp());
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

void bench_Import::importOneMebibyteOfCodes()
{
    auto *import = m_window->findChild<QAction *>(QStringLiteral("MenuImportLibrary"));
    QVERIFY(import);
    QBENCHMARK {
        QFile library(m_library);
        QVERIFY(library.open(QIODevice::WriteOnly) && library.write(m_empty) == m_empty.size());
        library.close();
        m_messages.clear();
        import->trigger();
    }
    // Twenty colours went in; the rest did not fit.
    QCOMPARE(m_window->LibraryCount(), 20);
    QCOMPARE(m_messages.size(), 1);
    QVERIFY2(m_messages[0].startsWith(QStringLiteral("20 colours were added to the library")),
             qPrintable(m_messages[0]));
    QVERIFY2(m_messages[0].contains(QStringLiteral("131052 did not fit")), qPrintable(m_messages[0]));
}

QTEST_MAIN(bench_Import)
#include "bench_import.moc"
