/*
 * Checks the files placed beside the test program: each listed help document must equal, byte for
 * byte, its copy in the source tree's resources folder, and the shipped user documentation and the
 * README must both name the settings file's path. initTestCase first points HOME at a temporary
 * folder and unsets XDG_CONFIG_HOME, so that Settings::filePath() gives the path an ordinary user
 * would get. The path test then writes that path with "~/" in place of the home folder and looks
 * for it in each document's text.
 */
#include "platform/Settings.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// What ships beside the program: the help documents the Help menu opens by
// path, and what they tell the user.

namespace {

// A missing or unreadable file gives an empty array, so the callers' emptiness checks catch a
// missing file and an empty one alike.
QByteArray contentsOf(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

const QString ProgramDir = QStringLiteral(BRISKO_PROGRAM_DIR);
const QString SourceDir = QStringLiteral(BRISKO_SOURCE_DIR);

} // namespace

class TestShippedFiles : public QObject {
    Q_OBJECT

    QTemporaryDir home;

private slots:
    void initTestCase()
    {
        // The per-user settings file as it is found for a user whose home
        // is known, without a configuration folder of its own.
        QVERIFY(home.isValid());
        qputenv("HOME", QFile::encodeName(home.path()));
        qunsetenv("XDG_CONFIG_HOME");
        Settings::setFilePathForTesting(QString());
    }

    void helpDocuments_areCopiedBesideTheProgram_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("user documentation") << "User_Documentation.html";
        QTest::newRow("metatag guide") << "How_to_Use_AI_Lyric_Metatags.html";
        QTest::newRow("Suno guide") << "How_to_Use_Suno.html";
    }

    void helpDocuments_areCopiedBesideTheProgram()
    {
        QFETCH(QString, name);
        const QByteArray source = contentsOf(SourceDir + QStringLiteral("/resources/") + name);
        // Without this check, a document missing from both places would pass, because two empty
        // arrays compare equal.
        QVERIFY2(!source.isEmpty(), qPrintable(name));
        QCOMPARE(contentsOf(ProgramDir + u'/' + name), source);
    }

    void documents_nameTheSettingsFileTheProgramReads_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("shipped user documentation")
            << ProgramDir + QStringLiteral("/User_Documentation.html");
        QTest::newRow("README") << SourceDir + QStringLiteral("/README.md");
    }

    void documents_nameTheSettingsFileTheProgramReads()
    {
        QFETCH(QString, path);
        const QString file = QDir::cleanPath(Settings::filePath());
        // The trailing slash keeps a sibling folder such as "/tmp/h2" from counting as inside
        // "/tmp/h", and makes mid() start just after it: a home of "/tmp/h" and a file of
        // "/tmp/h/a/b.ini" give "~/a/b.ini".
        const QString homePath = QDir::cleanPath(home.path()) + u'/';
        QVERIFY2(file.startsWith(homePath), qPrintable(file));
        const QString shown = QStringLiteral("~/") + file.mid(homePath.size());

        const QString text = QString::fromUtf8(contentsOf(path));
        QVERIFY2(!text.isEmpty(), qPrintable(path));
        // Only the "~/" form is searched for, so a document that gives the full expanded path
        // fails.
        QVERIFY2(text.contains(shown), qPrintable(shown + QStringLiteral(" is not named")));
    }
};

QTEST_GUILESS_MAIN(TestShippedFiles)
#include "tst_shippedfiles.moc"
