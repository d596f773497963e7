#pragma once

#include <QString>

// Where the about box and the licence send the user. This project owns no
// domain, so the maker's host, its support address and the donation
// button's identifier are reserved example names; a maker who ships the
// program puts its own here, and nowhere else.
namespace MakerAddresses {

// A host name alone: the about box's link shows it and the licence lists it.
inline QString Host()
{
    return QStringLiteral("brisko-software.example");
}

inline QString SupportEmail()
{
    return QStringLiteral("support@") + Host();
}

// The page the about box's link opens: the host with its scheme, nothing
// after it.
inline QString WebAddress()
{
    return QStringLiteral("http://") + Host();
}

// The payment service's donation page for one button, named by an
// identifier of 13 upper-case letters and digits.
inline QString DonationHost()
{
    return QStringLiteral("www.paypal.com");
}

inline QString DonationButtonId()
{
    return QStringLiteral("BRISKOEXAMPLE");
}

inline QString DonationAddress()
{
    return QStringLiteral("https://") + DonationHost()
        + QStringLiteral("/donate/?hosted_button_id=") + DonationButtonId();
}

} // namespace MakerAddresses
