/*
 * Exercises LyricFile, which turns a title and a mode into a suggested file name and writes lyric
 * text to a FolderItem. Results come back as a FileResult whose succeeded flag and status message
 * the tests read. Each test runs in a fresh temporary folder made by init. The save tests show
 * that the text is written as its UTF-8 bytes unchanged and that an existing file is replaced
 * whole. They also show that a failed write, including one stopped while a FileSizeLimit is held,
 * leaves the old file and no other file behind.
 */
#include "platform/FolderItem.h"
#include "storage/LyricFile.h"
#include "tests/fakes/FileSizeLimit.h"
#include "tests/fakes/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using TestFiles::fileBytes;

class LyricFileTest : public QObject {
    Q_OBJECT

private slots:
    void init();

    void suggestedFileName_data();
    void suggestedFileName();

    void save_writesExactlyTheTextAndReportsThePath_data();
    void save_writesExactlyTheTextAndReportsThePath();
    void save_overExistingFile_replacesAllOfIt();
    void save_unwritableFolder_reportsReason();
    void save_failingHalfWay_keepsOldFile();
    void save_shortSongOnFullDisk_reportsReasonAndKeepsOldFile();

private:
    // Replaced in init before every test, so each test starts in an empty folder and files from
    // one test never reach the next.
    std::unique_ptr<QTemporaryDir> m_dir;
    QString path(const QString &name) const { return m_dir->filePath(name); }
};

void LyricFileTest::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void LyricFileTest::suggestedFileName_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("suggested");
    QTest::newRow("title and mode") << "Rain"
                                    << "Suno"
                                    << "Rain - Suno - Dodizo.txt";
    // The name is built as "title - mode - Dodizo.txt" with no trimming, so an empty title leaves
    // a name that starts with " - ".
    QTest::newRow("empty title") << ""
                                 << "Suno"
                                 << " - Suno - Dodizo.txt";
    QTest::newRow("blanks kept") << "  Rain "
                                 << "MiniMax"
                                 << "  Rain  - MiniMax - Dodizo.txt";
    QTest::newRow("dots kept") << "Song v1.2"
                               << "Suno"
                               << "Song v1.2 - Suno - Dodizo.txt";
    QTest::newRow("only the slash of all punctuation is replaced")
        << "What? Now: \"yes\" / <no> | *\\"
        << "Suno"
        << "What? Now: \"yes\" _ <no> | *\\ - Suno - Dodizo.txt";
    // Tab, CR and LF each become one underscore: "Rain\tSong\r\nTwo" gives "Rain_Song__Two", with
    // two underscores for the CR LF pair.
    QTest::newRow("control characters from a reply")
        << QStringLiteral("Rain\tSong\r\nTwo") << "MiniMax"
        << "Rain_Song__Two - MiniMax - Dodizo.txt";
}

void LyricFileTest::suggestedFileName()
{
    QFETCH(QString, title);
    QFETCH(QString, mode);
    QFETCH(QString, suggested);
    QCOMPARE(LyricFile::suggestedFileName(title, mode), suggested);
}

void LyricFileTest::save_writesExactlyTheTextAndReportsThePath_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::newRow("song with CR LF and no final line end")
        << "Rain - Suno - Dodizo.txt"
        << QStringLiteral("[Title: Rain]\r\n\r\nDodizo\r\n======\r\n[Verse 1]\r\nDrops (softly)");
    // Bytes are compared, so any conversion of "\n", "\r" or "\r\n" would fail this row.
    QTest::newRow("line ends kept as they are") << "mixed.txt" << QStringLiteral("a\nb\rc\r\n");
    QTest::newRow("non-ASCII") << "夜.txt" << QStringLiteral("Zoë — “夜の歌” 🎸");
    // An empty text must still succeed and leave a zero-byte file.
    QTest::newRow("empty results") << "empty.txt" << QString();
    QTest::newRow("name without extension kept") << "no extension" << QStringLiteral("x");
}

void LyricFileTest::save_writesExactlyTheTextAndReportsThePath()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    const FolderItem file(path(name));

    const FileResult result = LyricFile::save(file, text);

    QVERIFY(result.succeeded);
    QCOMPARE(
        result.status, QStringLiteral("Dodizo saved to: ") + QDir::toNativeSeparators(path(name)));
    QCOMPARE(fileBytes(path(name)), text.toUtf8());
}

void LyricFileTest::save_overExistingFile_replacesAllOfIt()
{
    const FolderItem file(path("song.txt"));
    // 5000 bytes are written, then 5. If the second save did not truncate, the file would hold
    // "short" followed by the leftover o's.
    QVERIFY(LyricFile::save(file, QString(5000, u'o')).succeeded);
    QVERIFY(LyricFile::save(file, QStringLiteral("short")).succeeded);
    QCOMPARE(fileBytes(path("song.txt")), QByteArray("short"));
}

void LyricFileTest::save_unwritableFolder_reportsReason()
{
    // No file can be created under /proc, so save must fail at the create step and name the path
    // in native form.
    const FolderItem file(QStringLiteral("/proc/Rain - Suno - Dodizo.txt"));
    const FileResult result = LyricFile::save(file, QStringLiteral("text"));

    QVERIFY(!result.succeeded);
    QVERIFY2(result.status.startsWith(QStringLiteral("Failed to save dodizo: Could not create")),
        qPrintable(result.status));
    QVERIFY(result.status.contains(file.NativePath()));
}

void LyricFileTest::save_failingHalfWay_keepsOldFile()
{
    const FolderItem file(path("song.txt"));
    QVERIFY(LyricFile::save(file, QStringLiteral("the old song")).succeeded);

    FileResult result;
    {
        // The limit lives only for this block, so the file is read back below without it. With
        // 4096 bytes allowed, the 100000-byte text cannot be written in full.
        const FileSizeLimit limit(4096);
        result = LyricFile::save(file, QString(100000, u'n'));
    }

    QVERIFY(!result.succeeded);
    QVERIFY2(result.status.startsWith(QStringLiteral("Failed to save dodizo: ")),
        qPrintable(result.status));
    QCOMPARE(fileBytes(path("song.txt")), QByteArray("the old song"));
    // Hidden files are listed too, so a temporary file left beside song.txt after the failed write
    // would show up here.
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden), QStringList {"song.txt"});
}

void LyricFileTest::save_shortSongOnFullDisk_reportsReasonAndKeepsOldFile()
{
    const FolderItem file(path("song.txt"));
    QVERIFY(LyricFile::save(file, QStringLiteral("the old song")).succeeded);

    FileResult result;
    {
        const FileSizeLimit limit(4096);
        // 5000 bytes is just over the 4096 limit. The exact status pins down the "Could not write"
        // wording, the native path and the reason text.
        result = LyricFile::save(file, QString(5000, u'n'));
    }

    QVERIFY(!result.succeeded);
    QCOMPARE(result.status,
        QStringLiteral("Failed to save dodizo: Could not write \"%1\": File too large.")
            .arg(file.NativePath()));
    QCOMPARE(fileBytes(path("song.txt")), QByteArray("the old song"));
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden), QStringList {"song.txt"});
}

QTEST_GUILESS_MAIN(LyricFileTest)
#include "tst_lyricfile.moc"
