/*
 * Two function-local statics hold the test folder and the kept picture; DonatePayPal reads the
 * file only while the kept image is null, and the setter clears it.
 */
#include "ui/about/DonatePayPal.h"

namespace {

std::optional<FolderItem> &folderForTesting()
{
    static std::optional<FolderItem> folder;
    return folder;
}

QImage &keptPicture()
{
    static QImage picture;
    return picture;
}

} // namespace

QImage DonatePayPal()
{
    QImage &kept = keptPicture();
    if (kept.isNull()) {
        // ExecutableFolder() is evaluated even when an override is set.
        const FolderItem folder = folderForTesting().value_or(FolderItem::ExecutableFolder());
        kept = QImage(folder.Child(QStringLiteral("DonatePayPal.png")).NativePath());
    }
    return kept;
}

void SetDonatePayPalFolderForTesting(const std::optional<FolderItem> &folder)
{
    folderForTesting() = folder;
    keptPicture() = QImage();
}
