/*
 * Holds the two file types in file-local optionals that stay empty until _Initialize builds,
 * registers and stores both in one pass. Each accessor runs it when its own optional is still
 * empty, so the first caller, start-up or otherwise, triggers the registration.
 */
#include "storage/FileTypeGroup1.h"

#include <optional>

namespace {

std::optional<FileType> pText;
std::optional<FileType> pPreset;

} // namespace

const FileType &FileTypeGroup1::Text()
{
    // Because _Initialize sets both optionals, a later call to either accessor finds its value and
    // registers nothing.
    if (!pText)
        _Initialize();
    return *pText;
}

const FileType &FileTypeGroup1::Preset()
{
    if (!pPreset)
        _Initialize();
    return *pPreset;
}

void FileTypeGroup1::_Initialize()
{
    FileType text;
    text.SetName(QStringLiteral("text/plain"));
    text.SetExtensions(QStringLiteral(
        ".txt;.asc;.ascii;.bas;.c;.class;.cp;.cpp;.h;.hp;.hpp;.i3;.java;.m2;.m3;.mak;.text"));
    text.SetMacType(QStringLiteral("TEXT"));
    text.SetMacCreator(QString());
    text.SetMIMEType(QString());
    text.SetImported(true);
    text.SetConformsTo(QStringLiteral("public.data, public.content"));
    text.SetUTI(QStringLiteral("public.text"));
    text.Register();
    pText = text;

    FileType preset;
    preset.SetName(QStringLiteral("application/preset"));
    preset.SetExtensions(QStringLiteral(".preset"));
    preset.SetMacType(QString());
    preset.SetMacCreator(QString());
    preset.SetMIMEType(QString());
    preset.SetImported(true);
    preset.SetConformsTo(QStringLiteral("public.text, public.data"));
    preset.SetUTI(QStringLiteral("public.json"));
    preset.Register();
    pPreset = preset;
}
