/*
 * Implements the Text helpers: line ends rewritten to CR LF, case-insensitive search and replace
 * passed to QString with Qt::CaseInsensitive, and numbers read and written without the locale.
 * normalizeLineEnds picks one template instance per break set, and splitLines builds on it with
 * the default set, so its lines match those of forEachLine. leadingInteger reads through
 * leadingNumber and then saturates, and excerpt counts UTF-16 units but keeps surrogate pairs
 * whole.
 */
#include "platform/Text.h"

#include <QLocale>

#include <algorithm>
#include <cmath>
#include <limits>

namespace Text {

namespace {

// The line and paragraph separators and the two frame marks that CrLfAndSeparators names.
bool isSeparator(char16_t c)
{
    return c == 0x2028 || c == 0x2029 || c == 0xFDD0 || c == 0xFDD1;
}

// One loop for both break sets, so each set's test stays inline in it.
template<LineBreaks Breaks>
QString normalizeLineEndsWith(const QString &text, qsizetype from)
{
    // Everything from the first character after CR up to the line separator
    // is an ordinary character: most of any text.
    const auto mayBreak = [](char16_t c) {
        // A cheap first test: CR, LF and the other control characters are at or below '\r', and
        // every separator is at or above 0x2028. Anything that passes still has to pass isBreak.
        return c <= u'\r' || (Breaks == LineBreaks::CrLfAndSeparators && c >= 0x2028);
    };
    const auto isBreak = [](char16_t c) {
        return c == u'\r' || c == u'\n'
            || (Breaks == LineBreaks::CrLfAndSeparators && isSeparator(c));
    };

    // Lines are copied whole, and a text whose line ends are all CR LF
    // already comes back shared, without a copy.
    const char16_t *data = QStringView(text).utf16();
    const qsizetype size = text.size();
    qsizetype i = from;
    // Finds the first break that is not a CR LF pair. For "a\r\nb" the pair is stepped over, i
    // reaches size and the text comes back shared; for "a\nb" the loop stops at i = 1.
    for (; i < size; ++i) {
        const char16_t c = data[i];
        if (!mayBreak(c))
            continue;
        if (c == u'\r' && i + 1 < size && data[i + 1] == u'\n')
            ++i;
        else if (isBreak(c))
            break;
    }
    if (i >= size)
        return text;

    QString result;
    // Leaves spare room because each lone CR or LF grows by one character.
    result.reserve(size + size / 32);
    // Starting from 0 copies everything before i unchanged, including the part before from.
    qsizetype start = 0;
    for (; i < size; ++i) {
        const char16_t c = data[i];
        // Pairs met from here on are rewritten too. For "a\nb\r\nc" the loop appends "a", then "b"
        // with the pair skipped, then "c", giving "a\r\nb\r\nc".
        if (!mayBreak(c) || !isBreak(c))
            continue;
        result.append(QStringView(data + start, i - start));
        result.append(EndOfLine);
        // Skips the LF of a pair so that it does not count as a second break.
        if (c == u'\r' && i + 1 < size && data[i + 1] == u'\n')
            ++i;
        start = i + 1;
    }
    result.append(QStringView(data + start, size - start));
    return result;
}

} // namespace

QString normalizeLineEnds(const QString &text, LineBreaks breaks, qsizetype from)
{
    if (breaks == LineBreaks::CrLfAndSeparators)
        return normalizeLineEndsWith<LineBreaks::CrLfAndSeparators>(text, from);
    return normalizeLineEndsWith<LineBreaks::CrLf>(text, from);
}

QStringList splitLines(const QString &text)
{
    // An empty text gives [""], and "a\n" becomes "a\r\n", which gives ["a", ""].
    return normalizeLineEnds(text).split(EndOfLine);
}

QString joinLines(const QStringList &lines)
{
    return lines.join(EndOfLine);
}

qsizetype indexOfCI(const QString &haystack, const QString &needle, qsizetype from)
{
    return haystack.indexOf(needle, from, Qt::CaseInsensitive);
}

bool containsCI(const QString &haystack, const QString &needle)
{
    return haystack.contains(needle, Qt::CaseInsensitive);
}

bool startsWithCI(const QString &text, const QString &prefix)
{
    return text.startsWith(prefix, Qt::CaseInsensitive);
}

bool endsWithCI(const QString &text, const QString &suffix)
{
    return text.endsWith(suffix, Qt::CaseInsensitive);
}

bool equalsCI(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

QString replaceAllCI(const QString &text, const QString &needle, const QString &replacement)
{
    // An empty needle leaves the text unchanged.
    if (needle.isEmpty())
        return text;
    QString copy = text;
    return copy.replace(needle, replacement, Qt::CaseInsensitive);
}

qsizetype countOccurrencesCI(const QString &haystack, const QString &needle)
{
    if (needle.isEmpty())
        return 0;
    qsizetype count = 0;
    qsizetype at = haystack.indexOf(needle, 0, Qt::CaseInsensitive);
    while (at >= 0) {
        ++count;
        // The search resumes after the whole match, so "aaa" holds "aa" once.
        at = haystack.indexOf(needle, at + needle.size(), Qt::CaseInsensitive);
    }
    return count;
}

QString trim(const QString &text)
{
    return text.trimmed();
}

double leadingNumber(const QString &text)
{
    // Collect the longest prefix that reads as a decimal number, then hand
    // only that to the C-locale parser.
    const qsizetype size = text.size();
    // Example: " -7.5e3kg" skips the space and collects "-", "7", ".5" and "e3", so "-7.5e3" is
    // parsed, giving -7500.
    qsizetype i = 0;
    while (i < size && text.at(i).isSpace())
        ++i;
    QByteArray number;
    if (i < size && (text.at(i) == u'+' || text.at(i) == u'-'))
        number += char(text.at(i++).unicode());
    bool digits = false;
    while (i < size && text.at(i) >= u'0' && text.at(i) <= u'9') {
        number += char(text.at(i++).unicode());
        digits = true;
    }
    if (i < size && text.at(i) == u'.') {
        number += '.';
        ++i;
        while (i < size && text.at(i) >= u'0' && text.at(i) <= u'9') {
            number += char(text.at(i++).unicode());
            digits = true;
        }
    }
    // A lone sign or point, such as "-" or ".", has no digits and gives 0. ".5" counts because the
    // digits follow the point.
    if (!digits)
        return 0.0;
    if (i < size && (text.at(i) == u'e' || text.at(i) == u'E')) {
        qsizetype j = i + 1;
        QByteArray exponent = "e";
        if (j < size && (text.at(j) == u'+' || text.at(j) == u'-'))
            exponent += char(text.at(j++).unicode());
        bool exponentDigits = false;
        while (j < size && text.at(j) >= u'0' && text.at(j) <= u'9') {
            exponent += char(text.at(j++).unicode());
            exponentDigits = true;
        }
        // An "e" with no digits after it stays outside the number, so "1e" reads as 1.
        if (exponentDigits)
            number += exponent;
    }
    bool ok = false;
    // The C locale always takes "." as the decimal point. The collected bytes are only a sign,
    // digits, a point and an exponent.
    const double value = QLocale::c().toDouble(QString::fromLatin1(number), &ok);
    if (ok)
        return value;
    // Out of range for a double: keep the sign, as a saturated value.
    return number.startsWith('-') ? -std::numeric_limits<double>::infinity()
                                  : std::numeric_limits<double>::infinity();
}

qint64 leadingInteger(const QString &text)
{
    const double value = leadingNumber(text);
    if (std::isnan(value))
        return 0;
    // 2^63 is exactly representable; anything at or past it saturates.
    constexpr double Limit = 9223372036854775808.0;
    // "1e30" gives the maximum. -2^63 is itself the minimum, so <= maps it exactly, and "-2.9"
    // truncates to -2.
    if (value >= Limit)
        return std::numeric_limits<qint64>::max();
    if (value <= -Limit)
        return std::numeric_limits<qint64>::min();
    return static_cast<qint64>(std::trunc(value));
}

QString numberText(double value)
{
    // Gives the shortest digits that read back to the same double, so 0.1 gives "0.1".
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

QString numberText(qint64 value)
{
    return QString::number(value);
}

QString excerpt(const QString &text, qsizetype maximum)
{
    if (text.size() <= maximum)
        return text;
    // A negative maximum counts as 0 and gives "…" alone. Because maximum < size here,
    // text.at(end) is always in range.
    qsizetype end = std::max<qsizetype>(maximum, 0);
    // When the cut would split a surrogate pair, the whole pair is dropped. For maximum 1 and a
    // text that starts with an emoji, end becomes 0 and only "…" remains.
    if (end > 0 && text.at(end - 1).isHighSurrogate() && text.at(end).isLowSurrogate())
        --end;
    return text.left(end) + QChar(0x2026);
}

} // namespace Text
