#include "app/Startup.h"
#include "platform/DebugLog.h"

#include <QApplication>

#include <exception>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Brisko Software"));
    QCoreApplication::setApplicationName(QStringLiteral("Brisko Dodizo"));
    // Wayland desktops find the window's icon and launcher through the
    // desktop entry of this name.
    QGuiApplication::setDesktopFileName(QStringLiteral("brisko-dodizo"));

    std::unique_ptr<App> app;
    try {
        app = StartApplication();
    } catch (const std::exception &error) {
        DebugLog(QStringLiteral("Start-up failed: %1").arg(QString::fromUtf8(error.what())));
        return 1;
    }
    return QApplication::exec();
}
