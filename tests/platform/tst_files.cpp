/*
 * Tests FolderItem's path handling and the text streams against a real file system. Each test
 * function and each data row works in a fresh temporary folder that init makes. The output tests
 * set the saving rules: Create, Write and Close either replace the target file whole, or raise an
 * IOException whose message names the file while leaving the old content and no stray entry in the
 * folder. Dropping a stream without Close keeps the old file. FileSizeLimit, held for a scope,
 * makes writes past a byte count fail. The POSIX calls mkfifo and geteuid tie these tests to
 * Unix-like systems.
 */
#include "platform/Exceptions.h"
#include "platform/FolderItem.h"
#include "platform/TextInputStream.h"
#include "platform/TextOutputStream.h"
#include "tests/fakes/FileSizeLimit.h"
#include "tests/fakes/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

using TestFiles::fileBytes;

namespace {

// Writes through QFile directly, so files are set up without going through the streams under test.
void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

} // namespace

class FilesTest : public QObject {
    Q_OBJECT

private slots:
    void init();

    void child_namesPathAndUrlOfTheItem_data();
    void child_namesPathAndUrlOfTheItem();
    void child_notASingleName_raises_data();
    void child_notASingleName_raises();
    void child_symbolicLink_isResolved();
    void parent_ofRoot_isNone();
    void existsAndIsFolder_followTheFileSystem();
    void executableFile_isThisProgram();

    void roundTrip_writesExactBytesAndReadsThemBack_data();
    void roundTrip_writesExactBytesAndReadsThemBack();
    void read_skipsByteOrderMark();
    void read_missingFileOrFolder_raises();
    void open_notARegularFile_raisesAtOnce_data();
    void open_notARegularFile_raisesAtOnce();
    void readAll_bounded_raisesPastTheBound_data();
    void readAll_bounded_raisesPastTheBound();
    void write_replacesWholeOldContent();
    void create_unwritableFolder_raisesWithPath_data();
    void create_unwritableFolder_raisesWithPath();
    void write_failingHalfWay_keepsOldFileAndLeavesNoLeftover();
    void write_failingAtAnySize_keepsOldFileAndNamesTheReason_data();
    void write_failingAtAnySize_keepsOldFileAndNamesTheReason();
    void close_renameRefused_raisesAndKeepsWhatWasThere_data();
    void close_renameRefused_raisesAndKeepsWhatWasThere();
    void stream_droppedWithoutClose_keepsOldFile();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    // Joins a name, or a relative path such as songs/song.txt, under the current temporary folder.
    QString path(const QString &name) const { return m_dir->filePath(name); }
    QStringList entries() const
    {
        // Hidden entries are listed too, so a leftover temporary file whose name starts with a dot
        // would still be seen.
        return QDir(m_dir->path())
            .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    }
};

void FilesTest::init()
{
    // Replacing the pointer destroys the previous QTemporaryDir, which removes its folder, so no
    // case sees another case's files.
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void FilesTest::child_namesPathAndUrlOfTheItem_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("plain") << "Song - Preset.preset";
    QTest::newRow("non-ASCII") << "Ballade für Zoë – 夜.txt";
    // The characters %, # and ? must be percent-encoded in the URL; otherwise the strict parse
    // fails, or toLocalFile cuts the name at # or ?.
    QTest::newRow("URL-special characters") << "50% #1 ?a=b.txt";
    // Blanks at both ends must survive in the name and in the path.
    QTest::newRow("leading and trailing blanks") << "  padded  ";
}

void FilesTest::child_namesPathAndUrlOfTheItem()
{
    QFETCH(QString, name);
    const FolderItem folder(m_dir->path());
    const FolderItem child = folder.Child(name);

    QCOMPARE(child.Name(), name);
    QCOMPARE(child.DisplayName(), name);
    QCOMPARE(child.NativePath(), QDir::toNativeSeparators(path(name)));
    QVERIFY(child.Parent().has_value());
    QCOMPARE(*child.Parent(), folder);
    QVERIFY(!child.Exists());

    // StrictMode makes QUrl reject characters that should have been encoded instead of correcting
    // them.
    const QUrl url(child.URLPath(), QUrl::StrictMode);
    QVERIFY2(url.isValid(), qPrintable(child.URLPath()));
    QCOMPARE(url.scheme(), QStringLiteral("file"));
    QCOMPARE(url.toLocalFile(), path(name));
}

void FilesTest::child_notASingleName_raises_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("empty") << "";
    QTest::newRow("dot") << ".";
    QTest::newRow("dot dot") << "..";
    // Any name that is not exactly one path component is refused, including one that would climb
    // out of the folder.
    QTest::newRow("path") << "../escape.json";
    QTest::newRow("absolute") << "/etc/passwd";
}

void FilesTest::child_notASingleName_raises()
{
    QFETCH(QString, name);
    QVERIFY_THROWS_EXCEPTION(IOException, FolderItem(m_dir->path()).Child(name));
}

void FilesTest::child_symbolicLink_isResolved()
{
    writeBytes(path("target.txt"), "x");
    QVERIFY(QFile::link(path("target.txt"), path("alias.txt")));
    // Child follows the link, so the item is named after the file the link points to.
    QCOMPARE(FolderItem(m_dir->path()).Child("alias.txt").Name(), QStringLiteral("target.txt"));
}

void FilesTest::parent_ofRoot_isNone()
{
    // The root has no parent, yet it still has a non-empty display name. /a, which need not exist,
    // has the root as its parent.
    QVERIFY(!FolderItem(QDir::rootPath()).Parent().has_value());
    QVERIFY(!FolderItem(QDir::rootPath()).DisplayName().isEmpty());
    QCOMPARE(*FolderItem(QStringLiteral("/a")).Parent(), FolderItem(QDir::rootPath()));
}

void FilesTest::existsAndIsFolder_followTheFileSystem()
{
    const FolderItem folder(m_dir->path());
    QVERIFY(folder.Exists());
    QVERIFY(folder.IsFolder());
    writeBytes(path("a.txt"), "");
    QVERIFY(folder.Child("a.txt").Exists());
    QVERIFY(!folder.Child("a.txt").IsFolder());
    // Equality holds across the x/.. step even though there is no folder x.
    QCOMPARE(FolderItem(m_dir->path() + "/x/../a.txt"), folder.Child("a.txt"));
}

void FilesTest::executableFile_isThisProgram()
{
    const FolderItem executable = FolderItem::ExecutableFile();
    QVERIFY(executable.Exists());
    QCOMPARE(executable.Name(), QFileInfo(QCoreApplication::applicationFilePath()).fileName());
    QCOMPARE(*executable.Parent(), FolderItem::ExecutableFolder());
    // The documents folder must not be the root.
    QVERIFY(FolderItem::DocumentsFolder().Parent().has_value());
}

void FilesTest::roundTrip_writesExactBytesAndReadsThemBack_data()
{
    QTest::addColumn<QString>("text");
    // An empty QString must give an empty file, not no file.
    QTest::newRow("empty") << QString();
    QTest::newRow("mixed line ends kept") << QStringLiteral("[Verse 1]\r\nLine\nLine\rEnd\r\n");
    QTest::newRow("non-ASCII and beyond the BMP")
        << QStringLiteral("Zoë sings “Ça va” – 夜の歌 🎸\r\n");
    QTest::newRow("quotes and backslashes") << QStringLiteral("\"quoted\" \\ back\\slash");
    // 3 × 1024 × 1024 characters of é, two bytes each in UTF-8, make a 6 MiB file.
    QTest::newRow("several megabytes") << QString(3 * 1024 * 1024, u'é');
}

void FilesTest::roundTrip_writesExactBytesAndReadsThemBack()
{
    QFETCH(QString, text);
    const FolderItem file = FolderItem(m_dir->path()).Child("song.txt");

    TextOutputStream output = TextOutputStream::Create(file);
    output.Write(text);
    output.Close();

    // The bytes must be exactly the UTF-8 of the text: no byte order mark is added and no line
    // ends are converted.
    QCOMPARE(fileBytes(path("song.txt")), text.toUtf8());
    TextInputStream input = TextInputStream::Open(file);
    QCOMPARE(input.ReadAll(), text);
    input.Close();
    // Only the target remains after Close, so no temporary file is left.
    QCOMPARE(entries(), QStringList {"song.txt"});
}

void FilesTest::read_skipsByteOrderMark()
{
    // EF BB BF is the UTF-8 byte order mark; it must not appear as a character in the text that is
    // read.
    writeBytes(path("bom.preset"), QByteArray("\xEF\xBB\xBF{\"a\":\"\xC3\xA9\"}"));
    TextInputStream input = TextInputStream::Open(FolderItem(path("bom.preset")));
    QCOMPARE(input.ReadAll(), QStringLiteral("{\"a\":\"é\"}"));
}

void FilesTest::read_missingFileOrFolder_raises()
{
    QVERIFY_THROWS_EXCEPTION(IOException, TextInputStream::Open(FolderItem(path("missing"))));
    // Opening a folder as a file raises too.
    QVERIFY_THROWS_EXCEPTION(IOException, TextInputStream::Open(FolderItem(m_dir->path())));
}

void FilesTest::open_notARegularFile_raisesAtOnce_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("pipe without a writer") << "pipe";
    QTest::newRow("link to a pipe") << "link";
    QTest::newRow("endless device") << "/dev/zero";
    QTest::newRow("empty device") << "/dev/null";
}

void FilesTest::open_notARegularFile_raisesAtOnce()
{
    QFETCH(QString, name);
    // mkfifo makes a named pipe. Every row makes it, and the link to it, because init gives each
    // row an empty folder.
    QCOMPARE(mkfifo(QFile::encodeName(path("pipe")).constData(), 0600), 0);
    QVERIFY(QFile::link(path("pipe"), path("link")));
    const FolderItem file(name.startsWith(u'/') ? name : path(name));
    // A plain blocking open of a pipe with no writer waits for one, so this row would hang instead
    // of failing unless Open refuses first.
    try {
        TextInputStream input = TextInputStream::Open(file);
        input.ReadAll(16);
        QFAIL("no exception");
    } catch (const IOException &error) {
        // The message must name the file by its native path.
        QVERIFY2(error.Message().contains(file.NativePath()), qPrintable(error.Message()));
    }
}

void FilesTest::readAll_bounded_raisesPastTheBound_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("bound");
    QTest::addColumn<bool>("raises");
    QTest::newRow("empty") << 0 << 0 << false;
    QTest::newRow("at the bound") << 1000 << 1000 << false;
    // 1001 bytes against a bound of 1000: one byte past raises.
    QTest::newRow("one byte past") << 1001 << 1000 << true;
    QTest::newRow("at a bound of several pieces") << 300000 << 300000 << false;
    QTest::newRow("far past a bound of several pieces") << 1000000 << 300000 << true;
}

void FilesTest::readAll_bounded_raisesPastTheBound()
{
    QFETCH(int, size);
    QFETCH(int, bound);
    QFETCH(bool, raises);
    // The bytes are all 'x', so the Latin-1 expectation equals the UTF-8 that the stream reads.
    const QByteArray bytes(size, 'x');
    writeBytes(path("file.txt"), bytes);
    TextInputStream input = TextInputStream::Open(FolderItem(path("file.txt")));
    if (raises) {
        QVERIFY_THROWS_EXCEPTION(IOException, input.ReadAll(bound));
        // Refused from its size: not a byte of it was read.
        QCOMPARE(input.ReadAll(), QString::fromLatin1(bytes));
    } else {
        QCOMPARE(input.ReadAll(bound), QString::fromLatin1(bytes));
    }
}

void FilesTest::write_replacesWholeOldContent()
{
    writeBytes(path("old.txt"), QByteArray(10000, 'x'));
    TextOutputStream output = TextOutputStream::Create(FolderItem(path("old.txt")));
    output.Write(QStringLiteral("new"));
    output.Write(QStringLiteral(" text"));
    output.Close();
    // 8 bytes where 10000 were: nothing of the old content follows, and the two writes join in
    // order.
    QCOMPARE(fileBytes(path("old.txt")), QByteArray("new text"));
}

void FilesTest::create_unwritableFolder_raisesWithPath_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<bool>("needsPermissions");
    QTest::newRow("missing folder") << "missing/song.txt" << false;
    QTest::newRow("folder is a file") << "file.txt/song.txt" << false;
    QTest::newRow("target is a folder") << "folder" << false;
    QTest::newRow("read-only folder") << "readonly/song.txt" << true;
    // needsPermissions is false here, so this row also runs as root.
    QTest::newRow("system folder") << "/proc/song.txt" << false;
}

void FilesTest::create_unwritableFolder_raisesWithPath()
{
    QFETCH(QString, target);
    QFETCH(bool, needsPermissions);
    // Root is not held back by permission bits, so the read-only row cannot fail for it.
    if (needsPermissions && geteuid() == 0)
        QSKIP("file permissions do not bind root");
    writeBytes(path("file.txt"), "keep");
    QVERIFY(QDir(m_dir->path()).mkdir("folder"));
    QVERIFY(QDir(m_dir->path()).mkdir("readonly"));
    // Read and search only, so nothing can be created inside.
    QVERIFY(QFile::setPermissions(path("readonly"), QFile::ReadOwner | QFile::ExeOwner));

    const FolderItem file(target.startsWith(u'/') ? target : path(target));
    try {
        TextOutputStream output = TextOutputStream::Create(file);
        output.Write(QStringLiteral("text"));
        output.Close();
        QFAIL("no exception");
    } catch (const IOException &error) {
        QVERIFY2(error.Message().contains(file.NativePath()), qPrintable(error.Message()));
    }
    QFile::setPermissions(path("readonly"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // No row, not even the one that treats file.txt as a folder, may change its content.
    QCOMPARE(fileBytes(path("file.txt")), QByteArray("keep"));
    // The refused save left nothing behind in the read-only folder.
    QVERIFY(QDir(path("readonly")).isEmpty());
}

void FilesTest::write_failingHalfWay_keepsOldFileAndLeavesNoLeftover()
{
    const QByteArray old = "{\"author\":\"old\"}";
    writeBytes(path("preset.json"), old);
    {
        // 4096 bytes against a 64 KiB write: the failure may come at Write or at Close, so both
        // sit in the one checked block. The limit ends with this inner block, before the checks
        // run.
        const FileSizeLimit limit(4096);
        TextOutputStream output = TextOutputStream::Create(FolderItem(path("preset.json")));
        QVERIFY_THROWS_EXCEPTION(IOException, {
            output.Write(QString(64 * 1024, u'a'));
            output.Close();
        });
    }
    QCOMPARE(fileBytes(path("preset.json")), old);
    QCOMPARE(entries(), QStringList {"preset.json"});
}

void FilesTest::write_failingAtAnySize_keepsOldFileAndNamesTheReason_data()
{
    QTest::addColumn<int>("limit");
    QTest::addColumn<QStringList>("writes");
    // Writes small enough to wait in a write buffer fail only when it is
    // flushed, as late as Close.
    QTest::newRow("one small write past the limit") << 4096 << QStringList {QString(5000, u'a')};
    // 4097 bytes, one past the 4096 limit.
    QTest::newRow("one byte past the limit") << 4096 << QStringList {QString(4097, u'b')};
    // 60 writes of 100 bytes make 6000 bytes in all, each write small.
    QTest::newRow("many tiny writes") << 4096 << QStringList(60, QString(100, u'c'));
    // A limit of 1 byte against a 2-byte write.
    QTest::newRow("tiny write, no room at all") << 1 << QStringList {QStringLiteral("ab")};
    // 3000 characters are 6000 bytes in UTF-8, so the limit must be counted in bytes, not
    // characters.
    QTest::newRow("non-ASCII across the limit") << 4096 << QStringList {QString(3000, u'é')};
    QTest::newRow("one large write") << 4096 << QStringList {QString(64 * 1024, u'd')};
}

void FilesTest::write_failingAtAnySize_keepsOldFileAndNamesTheReason()
{
    QFETCH(int, limit);
    QFETCH(QStringList, writes);
    const QByteArray old = "{\"author\":\"old\"}";
    writeBytes(path("preset.json"), old);
    const FolderItem file(path("preset.json"));

    QString message;
    {
        const FileSizeLimit sizeLimit(static_cast<rlim_t>(limit));
        try {
            TextOutputStream output = TextOutputStream::Create(file);
            for (const QString &text : writes)
                output.Write(text);
            output.Close();
        } catch (const IOException &error) {
            message = error.Message();
        }
    }
    QVERIFY2(!message.isEmpty(), "the failed save raised nothing");
    QVERIFY2(message.contains(file.NativePath()), qPrintable(message));
    // The reason follows the path after a colon and ends with a full stop; a write past the size
    // limit reports File too large.
    QVERIFY2(message.endsWith(QStringLiteral(": File too large.")), qPrintable(message));
    QCOMPARE(fileBytes(path("preset.json")), old);
    // Old content intact and no temporary file left, whatever the size at which the write failed.
    QCOMPARE(entries(), QStringList {"preset.json"});
}

void FilesTest::close_renameRefused_raisesAndKeepsWhatWasThere_data()
{
    QTest::addColumn<QString>("change");
    // Each happens after the temporary file is written, so only the rename
    // that puts it in place of the file can fail; none is stopped by file
    // permissions, so each also binds a process that runs as root.
    QTest::newRow("folder renamed") << "rename";
    QTest::newRow("folder removed") << "remove";
    QTest::newRow("non-empty folder in the file's place") << "folder";
}

void FilesTest::close_renameRefused_raisesAndKeepsWhatWasThere()
{
    QFETCH(QString, change);
    QVERIFY(QDir(m_dir->path()).mkdir("songs"));
    writeBytes(path("songs/song.txt"), "old");
    const FolderItem file(path("songs/song.txt"));

    QString message;
    try {
        TextOutputStream output = TextOutputStream::Create(file);
        output.Write(QStringLiteral("new"));
        if (change == u"rename") {
            // After this the file's folder is no longer at its path, so the last step of Close
            // cannot put the file there.
            QVERIFY(QDir(m_dir->path()).rename("songs", "moved"));
        } else if (change == u"remove") {
            QVERIFY(QDir(path("songs")).removeRecursively());
        } else {
            QVERIFY(QFile::remove(path("songs/song.txt")));
            // A non-empty folder takes the file's name, and a file cannot be renamed over a
            // non-empty folder.
            QVERIFY(QDir(m_dir->path()).mkpath("songs/song.txt/verse"));
        }
        output.Close();
    } catch (const IOException &error) {
        message = error.Message();
    }
    QVERIFY2(!message.isEmpty(), "the failed save raised nothing");
    // The message has the form: Could not write, the quoted native path, a colon, then the reason.
    QVERIFY2(message.startsWith(QStringLiteral("Could not write \"") + file.NativePath() + "\": "),
        qPrintable(message));

    if (change == u"rename") {
        // The moved folder still holds the old content, and Close did not make a new songs folder.
        QCOMPARE(fileBytes(path("moved/song.txt")), QByteArray("old"));
        QVERIFY(!QFileInfo::exists(path("songs")));
    } else if (change == u"remove") {
        QVERIFY(!QFileInfo::exists(path("songs")));
    } else {
        // songs holds only the folder standing in the file's place, so no temporary file is left
        // beside it.
        QCOMPARE(
            QDir(path("songs")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
            QStringList {"song.txt"});
        // The folder in the file's place, and its child, are untouched.
        QCOMPARE(QDir(path("songs/song.txt")).entryList(QDir::Dirs | QDir::NoDotAndDotDot),
            QStringList {"verse"});
    }
}

void FilesTest::stream_droppedWithoutClose_keepsOldFile()
{
    writeBytes(path("song.txt"), "old");
    {
        TextOutputStream output = TextOutputStream::Create(FolderItem(path("song.txt")));
        // Dropped at the end of this block without Close, so the old content must stay.
        output.Write(QStringLiteral("new"));
    }
    {
        TextOutputStream output = TextOutputStream::Create(FolderItem(path("fresh.txt")));
        // A stream to a new name, dropped without Close, must create no file.
        output.Write(QStringLiteral("new"));
    }
    QCOMPARE(fileBytes(path("song.txt")), QByteArray("old"));
    // Neither fresh.txt nor any temporary file remains.
    QCOMPARE(entries(), QStringList {"song.txt"});
}

QTEST_GUILESS_MAIN(FilesTest)
#include "tst_files.moc"
