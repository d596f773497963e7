#include <qpa/qplatformtheme.h>
#include <qpa/qplatformthemeplugin.h>

#include <QString>
#include <QStringList>
#include <QVariant>

// The platform theme of a desktop set to a dark scheme, as Qt loads one at
// start-up: it asks for the dark appearance and Qt's standard style, from
// which Qt derives a dark palette for the application.
class DarkDesktopTheme final : public QPlatformTheme {
public:
    Appearance appearance() const override { return Appearance::Dark; }

    QVariant themeHint(ThemeHint hint) const override
    {
        if (hint == StyleNames)
            return QStringList {QStringLiteral("Fusion")};
        return QPlatformTheme::themeHint(hint);
    }
};

class DarkDesktopThemePlugin final : public QPlatformThemePlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QPlatformThemeFactoryInterface_iid FILE "dark_desktop_theme.json")

public:
    QPlatformTheme *create(const QString &key, const QStringList &) override
    {
        if (key.compare(QLatin1String("brisko-dark-desktop"), Qt::CaseInsensitive) != 0)
            return nullptr;
        return new DarkDesktopTheme;
    }
};

#include "DarkDesktopTheme.moc"
