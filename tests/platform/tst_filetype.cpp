#include "platform/FileType.h"

#include <QtTest>

class FileTypeTest : public QObject {
    Q_OBJECT

private slots:
    void matches_ignoresCaseAndNeedsTheWholeExtension_data();
    void matches_ignoresCaseAndNeedsTheWholeExtension();
    void nameFilters_resolveRegisteredNamesAndKeepOthers();
    void register_replacesTheTypeOfTheSameName();
};

void FileTypeTest::matches_ignoresCaseAndNeedsTheWholeExtension_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<bool>("expected");

    QTest::newRow("first extension") << "song.txt" << true;
    QTest::newRow("last extension") << "song.text" << true;
    QTest::newRow("upper case") << "SONG.TXT" << true;
    QTest::newRow("other extension") << "song.json" << false;
    QTest::newRow("extension inside the name") << "song.txt.bak" << false;
    QTest::newRow("no dot") << "songtxt" << false;
}

void FileTypeTest::matches_ignoresCaseAndNeedsTheWholeExtension()
{
    QFETCH(QString, fileName);
    QFETCH(bool, expected);

    FileType type;
    type.SetExtensions(".txt; .text;");
    QCOMPARE(type.ExtensionList(), (QStringList {".txt", ".text"}));
    QCOMPARE(type.Matches(fileName), expected);
}

void FileTypeTest::nameFilters_resolveRegisteredNamesAndKeepOthers()
{
    FileType songs;
    songs.SetName("text/x-filetype-songs");
    songs.SetExtensions(".song;.lyrics");
    FileType presets;
    presets.SetName("application/x-filetype-presets");
    presets.SetExtensions(".preset");

    QCOMPARE(FileType::Registered(songs.Name()), std::nullopt);
    QCOMPARE(songs.FilterText(), songs.Name());
    presets.Register();

    QCOMPARE(FileType::NameFilters("text/x-filetype-songs;application/x-filetype-presets;*.any"),
        (QStringList {"text/x-filetype-songs (*.song *.lyrics)",
            "application/x-filetype-presets (*.preset)", "*.any"}));
    QVERIFY(FileType::NameFilters(QString()).isEmpty());
}

void FileTypeTest::register_replacesTheTypeOfTheSameName()
{
    FileType first;
    first.SetName("text/x-filetype-twice");
    first.SetExtensions(".one");
    first.Register();
    FileType second = first;
    second.SetExtensions(".two");
    second.SetUTI("public.text");
    second.Register();

    const std::optional<FileType> registered = FileType::Registered("text/x-filetype-twice");
    QVERIFY(registered);
    QCOMPARE(registered->Extensions(), QString(".two"));
    QCOMPARE(registered->UTI(), QString("public.text"));
}

QTEST_GUILESS_MAIN(FileTypeTest)
#include "tst_filetype.moc"
