/*
 * Checks the two file types that FileTypeGroup1 exposes. Text and Preset each report a name, an
 * extension list, suffix matching and a filter string. _Initialize must run before
 * FileType::Registered can find either type by name, along with its Mac, MIME, UTI and conformance
 * data.
 */
#include "storage/FileTypeGroup1.h"

#include <QtTest>

class FileTypeGroupTest : public QObject {
    Q_OBJECT

private slots:
    void text_offersTheSeventeenTextExtensions();
    void preset_offersPresetFilesOnly_data();
    void preset_offersPresetFilesOnly();
    void initialize_registersBothTypesWithTheirData();
};

void FileTypeGroupTest::text_offersTheSeventeenTextExtensions()
{
    const FileType &text = FileTypeGroup1::Text();
    QCOMPARE(text.Name(), QString("text/plain"));
    const QStringList expected {".txt", ".asc", ".ascii", ".bas", ".c", ".class", ".cp", ".cpp",
        ".h", ".hp", ".hpp", ".i3", ".java", ".m2", ".m3", ".mak", ".text"};
    // The extension list is compared in order, so a reordered list fails even when every extension
    // is still offered.
    QCOMPARE(text.ExtensionList(), expected);
    for (const QString &extension : expected)
        QVERIFY2(text.Matches("song" + extension), qPrintable(extension));
    // Matching goes by the name's ending, so a name ending in ".preset" is refused by the text
    // type.
    QVERIFY(!text.Matches("song.preset"));

    // The filter text is split back into name filters, and a single entry means all seventeen
    // patterns stay in one "name (patterns)" group.
    QCOMPARE(FileType::NameFilters(text.FilterText()),
        QStringList {"text/plain (*.txt *.asc *.ascii *.bas *.c *.class *.cp *.cpp *.h *.hp "
                     "*.hpp *.i3 *.java *.m2 *.m3 *.mak *.text)"});
}

void FileTypeGroupTest::preset_offersPresetFilesOnly_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<bool>("offered");

    QTest::newRow("preset") << "Dodizo - Preset.preset" << true;
    // A JSON file is refused here even though the registered preset type declares the UTI
    // "public.json".
    QTest::newRow("json is not offered") << "Dodizo - Preset.json" << false;
    QTest::newRow("text") << "song.txt" << false;
}

void FileTypeGroupTest::preset_offersPresetFilesOnly()
{
    QFETCH(QString, fileName);
    QFETCH(bool, offered);
    QCOMPARE(FileTypeGroup1::Preset().Matches(fileName), offered);
    QCOMPARE(FileType::NameFilters(FileTypeGroup1::Preset().FilterText()),
        QStringList {"application/preset (*.preset)"});
}

void FileTypeGroupTest::initialize_registersBothTypesWithTheirData()
{
    // Registration has to come before the lookups below, which the QVERIFY checks require to be
    // non-empty.
    FileTypeGroup1::_Initialize();

    const std::optional<FileType> text = FileType::Registered("text/plain");
    const std::optional<FileType> preset = FileType::Registered("application/preset");
    QVERIFY(text);
    QVERIFY(preset);
    QCOMPARE(text->MacType(), QString("TEXT"));
    QVERIFY(text->MIMEType().isEmpty());
    QVERIFY(text->Imported());
    QCOMPARE(text->ConformsTo(), QString("public.data, public.content"));
    QCOMPARE(text->UTI(), QString("public.text"));
    QVERIFY(preset->MacType().isEmpty());
    QVERIFY(preset->MacCreator().isEmpty());
    QVERIFY(preset->Imported());
    QCOMPARE(preset->ConformsTo(), QString("public.text, public.data"));
    QCOMPARE(preset->UTI(), QString("public.json"));
}

QTEST_GUILESS_MAIN(FileTypeGroupTest)
#include "tst_filetypegroup.moc"
