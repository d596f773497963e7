#include "platform/Settings.h"

#include "platform/DebugLog.h"

#include <QHostAddress>
#include <QSettings>
#include <QUrl>

#include <memory>

namespace {

QString &overridePath()
{
    static QString path;
    return path;
}

std::unique_ptr<QSettings> openSettings()
{
    if (!overridePath().isEmpty())
        return std::make_unique<QSettings>(overridePath(), QSettings::IniFormat);
    return std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope,
        QStringLiteral("Brisko Software"), QStringLiteral("Brisko Dodizo"));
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
    const auto settings = openSettings();
    return {settings->value(key).toString().trimmed(),
        key + QStringLiteral(" in ") + settings->fileName()};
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

QString filePath()
{
    return openSettings()->fileName();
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
