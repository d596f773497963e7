/*
 * Each call asks ClipboardProvider for the provider in use at that moment.
 */
#include "platform/widgets/Clipboard.h"

#include "platform/widgets/ClipboardProvider.h"

QString Clipboard::Text() const
{
    return ClipboardProvider::current().text();
}

void Clipboard::SetText(const QString &text)
{
    ClipboardProvider::current().setText(text);
}
