// The files the user names: a save never puts a plain file in the place of a
// device, a named pipe or a file with other names, and follows symbolic
// links; a read takes regular files alone and never blocks on anything else.

#include "regularfile.h"
#include "savedfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace {

enum class Kind { Fifo, Folder, HardLink, LinkToFifo, LinkToDevNull, CharDevice };

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

mode_t typeOf(const QString &path)
{
    struct stat status {};
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_mode & S_IFMT : 0;
}

} // namespace

Q_DECLARE_METATYPE(Kind)

class tst_SavedFile : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void saveRefusesWhatIsNoRegularFile_data();
    void saveRefusesWhatIsNoRegularFile();
    void saveFollowsSymbolicLinks();
    void saveReplacesAPlainFileInOneStep();
    void readRefusesWhatIsNoRegularFile_data();
    void readRefusesWhatIsNoRegularFile();
    void readTakesAtMostTheBytesAsked();

private:
    // Makes `name` in the folder as `kind` says; false when it cannot be made
    // here (a device node needs root).
    bool make(Kind kind, const QString &name);

    std::unique_ptr<QTemporaryDir> m_dir;
};

void tst_SavedFile::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

bool tst_SavedFile::make(Kind kind, const QString &name)
{
    const QString path = m_dir->filePath(name);
    const QByteArray native = QFile::encodeName(path);
    switch (kind) {
    case Kind::Fifo:
        return ::mkfifo(native.constData(), 0644) == 0;
    case Kind::Folder:
        return QDir().mkdir(path);
    case Kind::HardLink:
        return writeFile(path, "kept\n")
               && ::link(native.constData(), QFile::encodeName(m_dir->filePath("other name")).constData()) == 0;
    case Kind::LinkToFifo:
        return make(Kind::Fifo, QStringLiteral("fifo")) && QFile::link(m_dir->filePath("fifo"), path);
    case Kind::LinkToDevNull:
        return QFile::link(QStringLiteral("/dev/null"), path);
    case Kind::CharDevice:
        // A node of its own, so that a faulty save replaces nothing of the system's.
        return ::mknod(native.constData(), S_IFCHR | 0666, makedev(1, 3)) == 0;
    }
    return false;
}

void tst_SavedFile::saveRefusesWhatIsNoRegularFile_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QString>("why");

    QTest::newRow("named pipe") << Kind::Fifo << "it is a named pipe (FIFO), not a regular file";
    QTest::newRow("folder") << Kind::Folder << "it is a folder, not a regular file";
    QTest::newRow("character device") << Kind::CharDevice << "it is a character device, not a regular file";
    QTest::newRow("symbolic link to a named pipe")
        << Kind::LinkToFifo << "it leads to \"%1/fifo\", a named pipe (FIFO), not a regular file";
    QTest::newRow("hard link") << Kind::HardLink << "it has 2 hard links, and a save would split them";
}

void tst_SavedFile::saveRefusesWhatIsNoRegularFile()
{
    QFETCH(Kind, kind);
    QFETCH(QString, why);

    // Given a name that is no regular file of one name
    const QString path = m_dir->filePath(QStringLiteral("target"));
    if (!make(kind, QStringLiteral("target")))
        QSKIP("cannot make it here (a device node needs root)");
    const mode_t before = typeOf(path);

    // When a palette is saved to it
    const auto refused = SavedFile::write(path, "GIMP Palette\n");

    // Then the save is refused, says why, and the name is what it was
    QCOMPARE(refused, std::optional(why.contains(u'%') ? why.arg(QDir(m_dir->path()).canonicalPath()) : why));
    QCOMPARE(typeOf(path), before);
    if (kind == Kind::HardLink) {
        QCOMPARE(readFile(path), QByteArray("kept\n"));
        QCOMPARE(QFileInfo(m_dir->filePath("other name")).size(), 5);
    }
    // and nothing half written is left beside it.
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot).size(),
             kind == Kind::Folder ? 0 : kind == Kind::HardLink || kind == Kind::LinkToFifo ? 2 : 1);
}

void tst_SavedFile::saveFollowsSymbolicLinks()
{
    // Given a symbolic link to a palette in another folder
    const QString target = m_dir->filePath(QStringLiteral("real.gpl"));
    QVERIFY(writeFile(target, "old\n"));
    const QString link = m_dir->filePath(QStringLiteral("link.gpl"));
    QVERIFY(QFile::link(target, link));

    // When the link is saved to
    QCOMPARE(SavedFile::write(link, "new\n"), std::nullopt);

    // Then the file it leads to holds the new content, and the link stays
    QCOMPARE(readFile(target), QByteArray("new\n"));
    QCOMPARE(QFileInfo(link).symLinkTarget(), target);
}

void tst_SavedFile::saveReplacesAPlainFileInOneStep()
{
    // Given a file of one name, and a name not yet taken
    const QString old = m_dir->filePath(QStringLiteral("old.css"));
    QVERIFY(writeFile(old, "old\n"));
    const QString fresh = m_dir->filePath(QStringLiteral("new.css"));

    // When both are saved to, then both hold the new content, the old file
    // replaced by a new one (another inode), as a save that may be killed
    // midway must do
    struct stat before {};
    QCOMPARE(::stat(QFile::encodeName(old).constData(), &before), 0);
    QCOMPARE(SavedFile::write(old, "new\n"), std::nullopt);
    QCOMPARE(SavedFile::write(fresh, "new\n"), std::nullopt);
    struct stat after {};
    QCOMPARE(::stat(QFile::encodeName(old).constData(), &after), 0);
    QVERIFY(after.st_ino != before.st_ino);
    QCOMPARE(readFile(old), QByteArray("new\n"));
    QCOMPARE(readFile(fresh), QByteArray("new\n"));
}

void tst_SavedFile::readRefusesWhatIsNoRegularFile_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QString>("why");

    // A named pipe no program writes to: an open that waited would wait for good.
    QTest::newRow("named pipe") << Kind::Fifo << "it is a named pipe (FIFO), not a regular file";
    QTest::newRow("symbolic link to /dev/null")
        << Kind::LinkToDevNull << "it leads to \"/dev/null\", a character device, not a regular file";
    QTest::newRow("folder") << Kind::Folder << "it is a folder, not a regular file";
}

void tst_SavedFile::readRefusesWhatIsNoRegularFile()
{
    QFETCH(Kind, kind);
    QFETCH(QString, why);
    const QString path = m_dir->filePath(QStringLiteral("chosen"));
    QVERIFY(make(kind, QStringLiteral("chosen")));

    QByteArray bytes("untouched");
    QCOMPARE(RegularFile::read(path, 100, bytes), std::optional(why));
    QCOMPARE(bytes, QByteArray("untouched"));
}

void tst_SavedFile::readTakesAtMostTheBytesAsked()
{
    const QString path = m_dir->filePath(QStringLiteral("codes.txt"));
    QVERIFY(writeFile(path, "#FF6347\n#010203\n"));
    QByteArray bytes;
    QCOMPARE(RegularFile::read(path, 8, bytes), std::nullopt);
    QCOMPARE(bytes, QByteArray("#FF6347\n"));
    QCOMPARE(RegularFile::read(path, 100, bytes), std::nullopt);
    QCOMPARE(bytes, QByteArray("#FF6347\n#010203\n"));
    QCOMPARE(RegularFile::read(m_dir->filePath(QStringLiteral("gone.txt")), 100, bytes),
             std::optional(QStringLiteral("No such file or directory")));
}

QTEST_APPLESS_MAIN(tst_SavedFile)
#include "tst_savedfile.moc"
