#pragma once

#include <QString>

// The donationware licence agreement the licence window shows: 22 lines
// joined by CR LF, none after the last. Only the third line is computed: it
// names the software.
QString LicenseAgreementText(const QString &softwareTitle);
