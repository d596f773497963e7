/*
 * Builds the licence text as a list of lines and joins them with CR LF. The title passed in fills
 * the third line, and the last two lines append the maker's host and support address to a symbol.
 */
#include "ui/about/LicenseAgreement.h"

#include "ui/about/MakerAddresses.h"

#include <QStringList>

// The symbols are written as escapes: an editor that normalises text would
// drop the variation selectors (U+FE0F) that some of them carry and others
// must not.
QString LicenseAgreementText(const QString &softwareTitle)
{
    // Empty QString entries become the blank lines between sections once joined, and each section
    // heading starts with a symbol written as an escape.
    const QStringList lines = {
        QStringLiteral(u"\U0001F4C4 Donationware License Agreement"),
        QString(),
        QStringLiteral("Software Title: ") + softwareTitle,
        QStringLiteral("Licensor: Brisko Software"),
        QString(),
        QStringLiteral("This software is donationware. You may use it free of charge, for as "
                       "long as you like; paying for it is never required."),
        QString(),
        QStringLiteral(u"\U0001F4A1 If the software is useful to you, a donation of any amount is "
                       u"welcome and helps its further development."),
        QString(),
        QStringLiteral(u"\u2696\uFE0F Terms of Use"),
        QStringLiteral(" - You may install and use the software on any number of computers, "
                       "for personal or commercial work."),
        QStringLiteral(" - You may give unmodified copies to others, together with this "
                       "agreement."),
        QStringLiteral(" - You may not sell the software or present it as your own work."),
        QStringLiteral(" - A donation is voluntary and does not change these terms."),
        QString(),
        QStringLiteral(u"\u26A0\uFE0F Disclaimer"),
        QStringLiteral("The software is provided \"as-is\", without warranty of any kind; the "
                       "licensor is not liable for any loss or damage arising from its use."),
        QString(),
        QStringLiteral(u"\U0001F4AC Contact"),
        QStringLiteral("For donations, commercial licensing, or inquiries, please visit:"),
        QStringLiteral(u"\U0001F310 ") + MakerAddresses::Host(),
        QStringLiteral(u"\u2709\uFE0F ") + MakerAddresses::SupportEmail(),
    };
    // join puts the separator only between items, so these 22 lines yield 21 CR LF pairs and the
    // text ends without one.
    return lines.join(QStringLiteral("\r\n"));
}
