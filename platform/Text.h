#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

// Text rules shared by every layer: the system's line end, case-insensitive
// search on the original string, and locale-independent number conversion.
namespace Text {

// Lines the program writes or joins end in CR LF, whatever the host system.
inline const QString EndOfLine = QStringLiteral("\r\n");

// The characters a text conversion takes for a line break.
enum class LineBreaks {
    // CR LF, a lone CR and a lone LF.
    CrLf,
    // Those, and the characters Qt's text document also turns into a break:
    // the line and paragraph separators and the two frame marks.
    CrLfAndSeparators,
};

// Converts every line break to CR LF. A text whose breaks are all CR LF
// already comes back shared, without a copy; the characters before from are
// known to need no change.
QString normalizeLineEnds(
    const QString &text, LineBreaks breaks = LineBreaks::CrLf, qsizetype from = 0);

// Splits a text into lines after normalising its line ends. An empty text
// gives one empty line, as splitting on a separator does.
QStringList splitLines(const QString &text);

// Calls visit(line) for each line of text, exactly the lines splitLines
// gives, but as views into text and without copying it: CR LF, a lone CR
// and a lone LF each end a line. Stops early when visit returns false.
// Scanning a large text line by line this way costs no allocation.
template<typename Visit>
void forEachLine(QStringView text, Visit visit)
{
    const qsizetype size = text.size();
    qsizetype start = 0;
    for (qsizetype i = 0; i < size; ++i) {
        const QChar c = text.at(i);
        if (c != u'\r' && c != u'\n')
            continue;
        if (!visit(text.mid(start, i - start)))
            return;
        if (c == u'\r' && i + 1 < size && text.at(i + 1) == u'\n')
            ++i;
        start = i + 1;
    }
    visit(text.mid(start));
}

// Joins lines with CR LF, with no line end after the last one.
QString joinLines(const QStringList &lines);

// Position of needle in haystack ignoring letter case, or -1. Searches the
// original text: lower-casing first can change lengths (e.g. "ẞ").
qsizetype indexOfCI(const QString &haystack, const QString &needle, qsizetype from = 0);
bool containsCI(const QString &haystack, const QString &needle);
bool startsWithCI(const QString &text, const QString &prefix);
bool endsWithCI(const QString &text, const QString &suffix);
bool equalsCI(const QString &a, const QString &b);

// Replaces every occurrence of needle, ignoring letter case.
QString replaceAllCI(const QString &text, const QString &needle, const QString &replacement);

// Counts non-overlapping occurrences of needle, ignoring letter case; 0 for
// an empty needle.
qsizetype countOccurrencesCI(const QString &haystack, const QString &needle);

// Removes white space at both ends.
QString trim(const QString &text);

// Reads the leading decimal number of a text and ignores the rest:
// "7.66s" gives 7.66, "3 verses" gives 3, "abc" gives 0. Leading white
// space and a sign are allowed; the decimal point is always ".", whatever
// the locale.
double leadingNumber(const QString &text);

// The leading number cut to a whole number towards zero ("2.9" gives 2),
// saturating at the limits of a 64-bit integer instead of overflowing.
qint64 leadingInteger(const QString &text);

// A number in its shortest exact form: 15 gives "15", 7.66 gives "7.66".
QString numberText(double value);
QString numberText(qint64 value);

// The text itself when it holds at most maximum characters; otherwise its
// first maximum characters followed by "…". A character outside the Basic
// Multilingual Plane is never cut in half.
QString excerpt(const QString &text, qsizetype maximum);

} // namespace Text
