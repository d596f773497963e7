#pragma once

#include <QString>

// The program's only configuration: the providers' keys and addresses.
// Each value comes from its environment variable when that is set and not
// empty, else from the per-user INI file (organisation "Brisko Software",
// application "Brisko Dodizo"), else from the default. The program reads
// the file and never writes it. Values are trimmed. Only a regular file
// (or a link to one) of at most MaximumFileBytes is read; anything else in
// its place, a pipe, a folder or a larger file, counts as no file, with one
// debug-log line.
//
// A base URL must be https, or http on a loopback host (127.0.0.0/8, ::1,
// localhost); it must have a host and no query or fragment. Any other
// address is refused with a debug-log line and the default is used. A
// trailing "/" is dropped so that paths can be appended. Keys are never
// logged.
namespace Settings {

// A settings file holds a few hundred bytes; the bound keeps start-up quick
// whatever has been left in its place.
inline constexpr qint64 MaximumFileBytes = 1024 * 1024;

// GROQ_API_KEY, groq/api_key; empty when none is configured.
QString groqApiKey();
// GROQ_BASE_URL, groq/base_url; default https://api.groq.com
QString groqBaseUrl();
// GEMINI_API_KEY, gemini/api_key; empty when none is configured.
QString geminiApiKey();
// GEMINI_BASE_URL, gemini/base_url; default
// https://generativelanguage.googleapis.com/v1beta
QString geminiBaseUrl();

QString defaultGroqBaseUrl();
QString defaultGeminiBaseUrl();

// The INI file that is read.
QString filePath();

// Tests point the settings at a file of their own so that they never read
// the real user's configuration. An empty path restores the per-user file.
void setFilePathForTesting(const QString &path);

// Whether text is an acceptable base URL under the rules above.
bool isAcceptableBaseUrl(const QString &text);

} // namespace Settings
