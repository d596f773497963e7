#include "platform/Settings.h"

#include "platform/DebugLog.h"
#include "platform/Exceptions.h"
#include "platform/FolderItem.h"
#include "platform/TextInputStream.h"

#include <QFileInfo>
#include <QHostAddress>
#include <QSettings>
#include <QStandardPaths>
#include <QUrl>

#ifdef Q_OS_LINUX
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

QString &overridePath()
{
    static QString path;
    return path;
}

// One line for each thing that keeps the file from being read, however
// often the values are asked for.
void reportOnce(const QString &line)
{
    static QString reported;
    if (line == reported)
        return;
    reported = line;
    DebugLog(line);
}

#ifdef Q_OS_LINUX
// An anonymous memory file holding the bytes, or -1.
int memoryFileOf(const QByteArray &bytes)
{
    const int memory = ::memfd_create("settings", MFD_CLOEXEC);
    qsizetype written = 0;
    while (memory >= 0 && written < bytes.size()) {
        const ssize_t count =
            ::write(memory, bytes.constData() + written, std::size_t(bytes.size() - written));
        if (count <= 0) {
            ::close(memory);
            return -1;
        }
        written += count;
    }
    return memory;
}

// QSettings reads a file only by its name, and the name may lead elsewhere
// by now; the bytes that were checked go to it in an anonymous memory file
// instead, read through the descriptor's name.
QString iniValue(const QString &path, const QByteArray &bytes, const QString &key)
{
    const int memory = memoryFileOf(bytes);
    const QString copy = QStringLiteral("/proc/self/fd/%1").arg(memory);
    if (memory < 0 || !QFileInfo::exists(copy)) {
        reportOnce(QStringLiteral("Settings: could not read \"%1\" through a copy in memory; "
                                  "no settings are read from it.")
                       .arg(path));
        if (memory >= 0)
            ::close(memory);
        return {};
    }
    // QSettings takes what it once read under a name for as long as the
    // file there keeps its size and time. Descriptor numbers come round
    // again, so each copy gets a time that no earlier one had.
    static qint64 copies = 0;
    const timespec times[2] = {{0, UTIME_OMIT}, {++copies, 0}};
    ::futimens(memory, times);
    QString value;
    {
        const QSettings settings(copy, QSettings::IniFormat);
        value = settings.value(key).toString();
    }
    ::close(memory);
    return value;
}
#else
QString iniValue(const QString &path, const QByteArray &, const QString &key)
{
    return QSettings(path, QSettings::IniFormat).value(key).toString();
}
#endif

// The file's value of the key. Only a regular file of at most
// MaximumFileBytes is read, checked on what was opened: a pipe in its place
// would hold the program until something wrote to it, and a huge file (a
// crashed copy, a disk fault) would be read whole for every value at
// start-up. Anything else counts as no settings file.
QString fileValue(const QString &key)
{
    const QString path = Settings::filePath();
    if (!QFileInfo::exists(path))
        return {};
    QByteArray bytes;
    try {
        TextInputStream input = TextInputStream::Open(FolderItem(path));
        bytes = input.ReadAll(Settings::MaximumFileBytes).toUtf8();
    } catch (const IOException &error) {
        reportOnce(
            QStringLiteral("Settings: %1 No settings are read from it.").arg(error.Message()));
        return {};
    }
    return iniValue(path, bytes, key);
}

struct Source {
    QString value;
    QString origin;
};

Source read(const char *environmentName, const QString &key)
{
    const QString fromEnvironment = qEnvironmentVariable(environmentName).trimmed();
    if (!fromEnvironment.isEmpty())
        return {fromEnvironment, QString::fromLatin1(environmentName)};
    return {fileValue(key).trimmed(), key + QStringLiteral(" in ") + Settings::filePath()};
}

bool isLoopbackHost(const QString &host)
{
    if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0)
        return true;
    const QHostAddress address(host);
    return !address.isNull() && address.isLoopback();
}

QString baseUrl(const char *environmentName, const QString &key, const QString &defaultValue)
{
    const Source source = read(environmentName, key);
    if (source.value.isEmpty())
        return defaultValue;
    if (!Settings::isAcceptableBaseUrl(source.value)) {
        const QUrl url(source.value);
        // The address may carry a user name and password: never log them.
        const QString shown = url.isValid() ? url.toDisplayString(QUrl::RemoveUserInfo)
                                            : QStringLiteral("(not a valid address)");
        DebugLog(QStringLiteral("Settings: refused base URL %1 from %2; using %3")
                     .arg(shown, source.origin, defaultValue));
        return defaultValue;
    }
    QString value = source.value;
    while (value.endsWith(u'/'))
        value.chop(1);
    return value;
}

} // namespace

namespace Settings {

QString defaultGroqBaseUrl()
{
    return QStringLiteral("https://api.groq.com");
}

QString defaultGeminiBaseUrl()
{
    return QStringLiteral("https://generativelanguage.googleapis.com/v1beta");
}

QString groqApiKey()
{
    return read("GROQ_API_KEY", QStringLiteral("groq/api_key")).value;
}

QString groqBaseUrl()
{
    return baseUrl("GROQ_BASE_URL", QStringLiteral("groq/base_url"), defaultGroqBaseUrl());
}

QString geminiApiKey()
{
    return read("GEMINI_API_KEY", QStringLiteral("gemini/api_key")).value;
}

QString geminiBaseUrl()
{
    return baseUrl("GEMINI_BASE_URL", QStringLiteral("gemini/base_url"), defaultGeminiBaseUrl());
}

// Where QSettings keeps a user's INI file for the organisation and the
// program.
QString filePath()
{
    if (!overridePath().isEmpty())
        return overridePath();
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
        + QStringLiteral("/Brisko Software/Brisko Dodizo.ini");
}

void setFilePathForTesting(const QString &path)
{
    overridePath() = path;
}

bool isAcceptableBaseUrl(const QString &text)
{
    const QUrl url(text, QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty() || url.hasQuery() || url.hasFragment())
        return false;
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("https"))
        return true;
    return scheme == QLatin1String("http") && isLoopbackHost(url.host());
}

} // namespace Settings
