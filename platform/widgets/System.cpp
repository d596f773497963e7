/*
 * Accepts only an address that parses and has a scheme, and passes it to the current URLProvider;
 * any other address is logged and refused.
 */
#include "platform/widgets/System.h"

#include "platform/DebugLog.h"
#include "platform/widgets/URLProvider.h"

#include <QUrl>

bool System::GotoURL(const QString &url)
{
    const QUrl parsed(url);
    if (!parsed.isValid() || parsed.scheme().isEmpty()) {
        DebugLog(QStringLiteral("Cannot open the address: %1").arg(url));
        return false;
    }
    return URLProvider::current().openURL(parsed);
}
