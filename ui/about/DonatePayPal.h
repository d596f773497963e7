#pragma once

#include "platform/FolderItem.h"

#include <QImage>

#include <optional>

// The donation picture "DonatePayPal.png", which ships beside the
// executable. The first call that reads it keeps it for the rest of the
// process. While none could be read (the file is missing or is no picture)
// the result is a null image, and each call tries again.
QImage DonatePayPal();

// Test programs do not lie beside the program's picture: they point the
// loader at a folder of their own, or back at the executable's folder with
// std::nullopt. Either way the kept picture is forgotten.
void SetDonatePayPalFolderForTesting(const std::optional<FolderItem> &folder);
