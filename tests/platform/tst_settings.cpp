#include "platform/DebugLog.h"
#include "platform/Settings.h"
#include "tests/fakes/PipeWatchdog.h"
#include "tests/fakes/TestFiles.h"
#include "tests/fakes/Watchdog.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

// Every test reads a settings file of its own and starts with the
// environment variables unset, so no test sees the user's configuration.
class SettingsTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void nothingConfigured_givesDefaultsAndNoKeys();
    void file_isReadWhenTheEnvironmentIsSilent();
    void environment_winsOverTheFile();
    void baseUrl_data();
    void baseUrl();
    void refusedAddress_logsWithoutSecrets();
    void defaultFile_isThePerUserIniFile();
    void notARegularFile_countsAsNoFileWithOneLogLine_data();
    void notARegularFile_countsAsNoFileWithOneLogLine();
    void file_readsAsQSettingsReadsIt_data();
    void file_readsAsQSettingsReadsIt();
    void file_rewritten_isReadAnewEachTime();
    void fileSize_readUpToTheLimit_largerCountsAsNoFile_data();
    void fileSize_readUpToTheLimit_largerCountsAsNoFile();

private:
    void writeBytes(const QByteArray &bytes);
    void writeFile(const QList<QPair<QString, QString>> &values);

    std::unique_ptr<QTemporaryDir> m_dir;
};

namespace {
const char *const Variables[] = {
    "GROQ_API_KEY", "GROQ_BASE_URL", "GEMINI_API_KEY", "GEMINI_BASE_URL"};
}

void SettingsTest::init()
{
    for (const char *name : Variables)
        qunsetenv(name);
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    Settings::setFilePathForTesting(m_dir->filePath(QStringLiteral("settings.ini")));
}

void SettingsTest::cleanup()
{
    for (const char *name : Variables)
        qunsetenv(name);
    Settings::setFilePathForTesting(QString());
    m_dir.reset();
}

void SettingsTest::writeFile(const QList<QPair<QString, QString>> &values)
{
    QSettings file(Settings::filePath(), QSettings::IniFormat);
    for (const auto &value : values)
        file.setValue(value.first, value.second);
    file.sync();
    QCOMPARE(file.status(), QSettings::NoError);
}

void SettingsTest::nothingConfigured_givesDefaultsAndNoKeys()
{
    QCOMPARE(Settings::groqApiKey(), QString());
    QCOMPARE(Settings::geminiApiKey(), QString());
    QCOMPARE(Settings::groqBaseUrl(), QStringLiteral("https://api.groq.com"));
    QCOMPARE(Settings::geminiBaseUrl(),
        QStringLiteral("https://generativelanguage.googleapis.com/v1beta"));
    QVERIFY(!QFile::exists(Settings::filePath())); // reading never creates the file
}

void SettingsTest::file_isReadWhenTheEnvironmentIsSilent()
{
    writeFile({{QStringLiteral("groq/api_key"), QStringLiteral(" gsk_fromfile \n")},
        {QStringLiteral("groq/base_url"), QStringLiteral("https://groq.example.test/")},
        {QStringLiteral("gemini/api_key"), QStringLiteral("gem-file")},
        {QStringLiteral("gemini/base_url"), QStringLiteral("http://localhost:8080/v1beta")}});
    qputenv("GROQ_API_KEY", ""); // set but empty counts as not set
    QCOMPARE(Settings::groqApiKey(), QStringLiteral("gsk_fromfile"));
    QCOMPARE(Settings::groqBaseUrl(), QStringLiteral("https://groq.example.test"));
    QCOMPARE(Settings::geminiApiKey(), QStringLiteral("gem-file"));
    QCOMPARE(Settings::geminiBaseUrl(), QStringLiteral("http://localhost:8080/v1beta"));
}

void SettingsTest::environment_winsOverTheFile()
{
    writeFile({{QStringLiteral("groq/api_key"), QStringLiteral("gsk_fromfile")},
        {QStringLiteral("groq/base_url"), QStringLiteral("https://file.example.test")},
        {QStringLiteral("gemini/api_key"), QStringLiteral("gem-file")}});
    qputenv("GROQ_API_KEY", "gsk_fromenv");
    qputenv("GROQ_BASE_URL", "http://127.0.0.1:9999");
    qputenv("GEMINI_API_KEY", "gem-env");
    QCOMPARE(Settings::groqApiKey(), QStringLiteral("gsk_fromenv"));
    QCOMPARE(Settings::groqBaseUrl(), QStringLiteral("http://127.0.0.1:9999"));
    QCOMPARE(Settings::geminiApiKey(), QStringLiteral("gem-env"));
}

void SettingsTest::baseUrl_data()
{
    QTest::addColumn<QString>("configured");
    QTest::addColumn<QString>("expected");
    const QString refused = QStringLiteral("https://api.groq.com");
    QTest::newRow("https") << "https://proxy.example.test/groq"
                           << "https://proxy.example.test/groq";
    QTest::newRow("https with port") << "https://h.example.test:8443"
                                     << "https://h.example.test:8443";
    QTest::newRow("http on 127.0.0.1") << "http://127.0.0.1:1234"
                                       << "http://127.0.0.1:1234";
    QTest::newRow("http on 127.x") << "http://127.8.9.10:1234"
                                   << "http://127.8.9.10:1234";
    QTest::newRow("http on ::1") << "http://[::1]:1234"
                                 << "http://[::1]:1234";
    QTest::newRow("http on localhost") << "http://LocalHost:1234/"
                                       << "http://LocalHost:1234";
    QTest::newRow("http elsewhere") << "http://api.groq.com" << refused;
    QTest::newRow("http on a private address") << "http://192.168.1.10" << refused;
    QTest::newRow("loopback look-alike") << "http://127.0.0.1.example.test" << refused;
    QTest::newRow("other scheme") << "ftp://api.groq.com" << refused;
    QTest::newRow("file") << "file:///tmp/x" << refused;
    QTest::newRow("no scheme") << "api.groq.com" << refused;
    QTest::newRow("query") << "https://proxy.example.test?x=1" << refused;
    QTest::newRow("fragment") << "https://proxy.example.test#x" << refused;
    QTest::newRow("not an address") << "https://exa mple.com" << refused;
}

void SettingsTest::baseUrl()
{
    QFETCH(QString, configured);
    QFETCH(QString, expected);
    DebugLogCapture log;
    qputenv("GROQ_BASE_URL", configured.toUtf8());
    QCOMPARE(Settings::groqBaseUrl(), expected);
    // A refused address says so once in the debug log; an accepted one is silent.
    const bool refused = expected == Settings::defaultGroqBaseUrl();
    QCOMPARE(log.lines().size(), refused ? 1 : 0);
}

void SettingsTest::refusedAddress_logsWithoutSecrets()
{
    DebugLogCapture log;
    qputenv("GROQ_API_KEY", "gsk_secret_value");
    qputenv("GEMINI_BASE_URL", "http://user:hunter2@remote.example.test/v1beta");
    QCOMPARE(Settings::groqApiKey(), QStringLiteral("gsk_secret_value"));
    QCOMPARE(Settings::geminiBaseUrl(), Settings::defaultGeminiBaseUrl());
    QCOMPARE(log.lines().size(), 1);
    const QString line = log.lines().at(0);
    QVERIFY2(line.contains(QLatin1String("remote.example.test")), qPrintable(line));
    QVERIFY2(line.contains(QLatin1String("GEMINI_BASE_URL")), qPrintable(line));
    QVERIFY(!line.contains(QLatin1String("hunter2")));
    QVERIFY(!line.contains(QLatin1String("gsk_secret_value")));
}

void SettingsTest::writeBytes(const QByteArray &bytes)
{
    QFile file(Settings::filePath());
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

// The very file QSettings would read for the program's organisation and
// name, in a configuration folder of the test's own.
void SettingsTest::defaultFile_isThePerUserIniFile()
{
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_dir->path()));
    Settings::setFilePathForTesting(QString());
    const QString path = Settings::filePath();
    const QString qtChoice = QSettings(QSettings::IniFormat, QSettings::UserScope,
        QStringLiteral("Brisko Software"), QStringLiteral("Brisko Dodizo"))
                                 .fileName();
    qunsetenv("XDG_CONFIG_HOME");
    QCOMPARE(path, qtChoice);
    QCOMPARE(path, m_dir->filePath(QStringLiteral("Brisko Software/Brisko Dodizo.ini")));
}

void SettingsTest::notARegularFile_countsAsNoFileWithOneLogLine_data()
{
    QTest::addColumn<bool>("pipe");
    QTest::newRow("pipe") << true;
    QTest::newRow("folder") << false;
}

// A pipe would hold the program at start-up until something wrote to it;
// the watchdog sets a blocked read free so that the test fails instead.
void SettingsTest::notARegularFile_countsAsNoFileWithOneLogLine()
{
    QFETCH(bool, pipe);
    const QString path = Settings::filePath();
    QVERIFY(pipe ? PipeWatchdog::makePipe(path) : QDir().mkdir(path));
    DebugLogCapture log;
    PipeWatchdog watchdog(path);

    QCOMPARE(Settings::groqApiKey(), QString());
    QCOMPARE(Settings::groqBaseUrl(), Settings::defaultGroqBaseUrl());
    QCOMPARE(Settings::geminiApiKey(), QString());
    QCOMPARE(Settings::geminiBaseUrl(), Settings::defaultGeminiBaseUrl());

    QVERIFY(!watchdog.stopAndReport());
    QCOMPARE(log.lines().size(), 1);
    QVERIFY2(log.lines().at(0).contains(path), qPrintable(log.lines().at(0)));
    QVERIFY2(log.lines().at(0).contains(QLatin1String("not a regular file")),
        qPrintable(log.lines().at(0)));
}

void SettingsTest::file_readsAsQSettingsReadsIt_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("sections") << QByteArray("[groq]\napi_key=gsk_a\n[gemini]\napi_key=gem_b\n");
    QTest::newRow("blanks, quotes and comments")
        << QByteArray("; my keys\n[groq]\n  api_key =  \"gsk a;b,c\"  ; old one: x\n"
                      "base_url = https://proxy.example.test/groq/ \n");
    QTest::newRow("escapes") << QByteArray("[groq]\napi_key=gsk\\\\x\\\"y\\tz\n");
    QTest::newRow("CR LF, byte-order mark and non-ASCII")
        << QByteArray("\xEF\xBB\xBF[groq]\r\napi_key=gsk_\xC3\xA9t\xC3\xA9\r\n");
    QTest::newRow("invalid UTF-8") << QByteArray("[groq]\napi_key=gsk_\xFF\xFE_x\n");
    QTest::newRow("key at the top") << QByteArray("groq\\api_key=gsk_top\n");
    QTest::newRow("line continued") << QByteArray("[groq]\napi_key=gsk_\\\nrest\n");
    QTest::newRow("list") << QByteArray("[groq]\napi_key=gsk_a, gsk_b\n");
    QTest::newRow("typed string") << QByteArray("[groq]\napi_key=@String(gsk_typed)\n");
    QTest::newRow("repeated key") << QByteArray("[groq]\napi_key=first\n[groq]\napi_key=last\n");
    QTest::newRow("General section") << QByteArray("[General]\ngroq%2Fapi_key=gsk_general\n");
    QTest::newRow("unclosed quote") << QByteArray("[groq]\napi_key=\"gsk_open\n");
}

void SettingsTest::file_readsAsQSettingsReadsIt()
{
    QFETCH(QByteArray, bytes);
    writeBytes(bytes);
    const QSettings file(Settings::filePath(), QSettings::IniFormat);

    QCOMPARE(
        Settings::groqApiKey(), file.value(QStringLiteral("groq/api_key")).toString().trimmed());
    QCOMPARE(Settings::geminiApiKey(),
        file.value(QStringLiteral("gemini/api_key")).toString().trimmed());
    QString baseUrl = file.value(QStringLiteral("groq/base_url")).toString().trimmed();
    while (baseUrl.endsWith(u'/'))
        baseUrl.chop(1);
    QCOMPARE(Settings::groqBaseUrl(), baseUrl.isEmpty() ? Settings::defaultGroqBaseUrl() : baseUrl);
}

// Rewritten between two reads to another key of the same length: the
// second read must not be taken for the first.
void SettingsTest::file_rewritten_isReadAnewEachTime()
{
    for (int round = 0; round < 20; ++round) {
        const QByteArray key = round % 2 ? "gsk_one" : "gsk_two";
        writeBytes("[groq]\napi_key=" + key + "\n");
        QCOMPARE(Settings::groqApiKey(), QString::fromLatin1(key));
    }
}

void SettingsTest::fileSize_readUpToTheLimit_largerCountsAsNoFile_data()
{
    QTest::addColumn<qint64>("size");
    QTest::addColumn<bool>("read");
    QTest::newRow("at the limit") << qint64(1024 * 1024) << true;
    QTest::newRow("one byte over") << qint64(1024 * 1024 + 1) << false;
    QTest::newRow("1 GiB of zero bytes") << (qint64(1) << 30) << false;
}

// Each value reads the file anew: a huge one read whole would hold start-up
// for minutes; the guard fails the test instead.
void SettingsTest::fileSize_readUpToTheLimit_largerCountsAsNoFile()
{
    QFETCH(qint64, size);
    QFETCH(bool, read);
    const QString path = Settings::filePath();
    QVERIFY(TestFiles::writeSettingsOfSize(path, size));
    QCOMPARE(QFileInfo(path).size(), size);
    qputenv("GEMINI_API_KEY", "gem-env");
    DebugLogCapture log;
    const TimeGuard guard("reading a settings file of the size under test");

    QCOMPARE(Settings::groqApiKey(), read ? QStringLiteral("gsk_sized") : QString());
    QCOMPARE(Settings::groqBaseUrl(), Settings::defaultGroqBaseUrl());
    QCOMPARE(Settings::geminiApiKey(), QStringLiteral("gem-env"));
    QCOMPARE(Settings::geminiBaseUrl(), Settings::defaultGeminiBaseUrl());

    QCOMPARE(log.lines().size(), read ? 0 : 1);
    if (!read) {
        const QString line = log.lines().at(0);
        QVERIFY2(line.startsWith(QLatin1String("Settings:")), qPrintable(line));
        QVERIFY2(line.contains(path), qPrintable(line));
        QVERIFY2(line.contains(QLatin1String("larger than 1048576 bytes")), qPrintable(line));
    }
}

QTEST_GUILESS_MAIN(SettingsTest)
#include "tst_settings.moc"
