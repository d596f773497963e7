#include "generation/SongResponse.h"

#include "generation/SongLayout.h"
#include "generation/SongPrompts.h"
#include "generation/TextMarks.h"
#include "platform/Text.h"

#include <QStringList>

namespace SongText {

namespace {

const QString Heading = QStringLiteral("Dodizo");
const QString Divider = QStringLiteral("======");

qint64 skipWhiteSpace(QStringView text, qint64 from)
{
    const qint64 size = text.size();
    while (from < size && text.at(from).isSpace())
        ++from;
    return from;
}

qint64 dividerIndex(QStringView view)
{
    // Equals signs are rare in a song and found at memory speed, while a
    // search for the word ignoring case goes character by character: each
    // divider is found first and the heading looked for before it. The
    // first divider with its heading belongs to the first such heading.
    for (qint64 at = view.indexOf(u'='); at >= 0; at = view.indexOf(u'=', at + 1)) {
        if (!view.mid(at).startsWith(Divider))
            continue;
        qint64 before = at;
        while (before > 0 && view.at(before - 1).isSpace())
            --before;
        const qint64 heading = before - Heading.size();
        if (heading >= 0
            && view.mid(heading, Heading.size()).compare(Heading, Qt::CaseInsensitive) == 0)
            return heading;
    }
    return -1;
}

qint64 dividerEndIndex(QStringView text, qint64 headingIndex)
{
    return skipWhiteSpace(text, headingIndex + Heading.size()) + Divider.size();
}

bool isBlank(const QString &text)
{
    return Text::trim(text).isEmpty();
}

// Appends the dodizo section to result, cut before a repeated start and
// trimmed. The section is most of a long reply: it is looked at and copied
// block by block, so that each block is read from memory once.
void appendUntilRepeatedStart(QString &result, QStringView section)
{
    constexpr qint64 Block = 0x8000;
    const qint64 prefix = result.size();
    result.reserve(prefix + section.size());
    Layout::RepeatedStartFinder finder(section);
    for (qint64 block = 0; block < section.size(); block += Block) {
        const qint64 end = qMin(section.size(), block + Block);
        const qint64 cut = finder.find(block, end);
        if (cut < 0) {
            result += section.mid(block, end - block);
            continue;
        }
        // A cut before this block falls on the line end of the blank line,
        // which the trimming below removes with the rest of that line.
        if (cut > block)
            result += section.mid(block, cut - block);
        qint64 kept = result.size();
        while (kept > prefix && result.at(kept - 1).isSpace())
            --kept;
        result.truncate(kept);
        return;
    }
}

} // namespace

qint64 DodizoDividerIndex(const QString &text)
{
    return dividerIndex(text);
}

qint64 DodizoDividerEndIndex(const QString &text, qint64 headingIndex)
{
    return dividerEndIndex(text, headingIndex);
}

QStringView Layout::metadataBlock(QStringView text)
{
    const qint64 heading = dividerIndex(text);
    if (heading < 0)
        return QStringView();
    return text.left(heading).trimmed();
}

QStringView Layout::dodizoSection(QStringView text)
{
    const qint64 heading = dividerIndex(text);
    if (heading < 0)
        return QStringView();
    const qint64 end = dividerEndIndex(text, heading);
    if (end >= text.size())
        return QStringView();
    return text.mid(end).trimmed();
}

QString ExtractMetadataBlock(const QString &text)
{
    return Layout::metadataBlock(text).toString();
}

QString ExtractDodizoSection(const QString &text)
{
    return Layout::dodizoSection(text).toString();
}

QStringList Layout::metadataValues(QStringView text, const QStringList &labels)
{
    QStringList prefixes;
    for (const QString &label : labels)
        prefixes << QStringLiteral("[") + label + QStringLiteral(":");
    QStringList values(labels.size());
    QList<bool> decided(labels.size(), false);
    qsizetype open = labels.size();
    Text::forEachLine(text, [&](QStringView rawLine) {
        const QStringView line = rawLine.trimmed();
        if (!line.startsWith(u'['))
            return true;
        for (qsizetype i = 0; i < prefixes.size(); ++i) {
            const QString &prefix = prefixes.at(i);
            if (decided.at(i) || !line.startsWith(prefix, Qt::CaseInsensitive))
                continue;
            // Only the first line of a label counts.
            decided[i] = true;
            --open;
            if (line.endsWith(u']'))
                values[i] =
                    line.mid(prefix.size(), line.size() - prefix.size() - 1).trimmed().toString();
            else
                values[i] = UnclosedMarker;
        }
        return open > 0;
    });
    return values;
}

QString MetadataLineValue(const QString &text, const QString &label)
{
    return Layout::metadataValues(text, {label}).constFirst();
}

bool HasDodizoSectionStarted(const QString &text)
{
    return !Layout::dodizoSection(text).isEmpty();
}

bool HasMeaningfulDodizoContent(const QString &text)
{
    bool meaningful = false;
    Text::forEachLine(Layout::dodizoSection(text), [&meaningful](QStringView rawLine) {
        const QStringView line = rawLine.trimmed();
        const bool skipped = line.isEmpty() || (line.startsWith(u'[') && line.endsWith(u']'))
            || (line.startsWith(u'(') && line.endsWith(u')'));
        meaningful = !skipped;
        return skipped;
    });
    return meaningful;
}

qint64 Layout::countOccurrences(QStringView text, QStringView fragment)
{
    if (fragment.trimmed().isEmpty())
        return 0;
    qint64 count = 0;
    qint64 at = text.indexOf(fragment, 0, Qt::CaseInsensitive);
    while (at >= 0) {
        ++count;
        at = text.indexOf(fragment, at + fragment.size(), Qt::CaseInsensitive);
    }
    return count;
}

qint64 CountOccurrences(const QString &text, const QString &fragment)
{
    return Layout::countOccurrences(text, fragment);
}

qint64 Layout::RepeatedStartFinder::find(qint64 from, qint64 to)
{
    // Every marker is a blank line (CR LF CR LF) followed by its line. The
    // section is walked over its "[" characters; where a blank line stands
    // right before one, each of the three lines is tested there. No marker
    // holds a CR LF after its first four characters, so occurrences of a
    // marker never overlap and each place counts for each marker.
    static const QString lineStarts[] = {
        QStringLiteral("[Natural Voices:True]"),
        QStringLiteral("[Key:"),
        QStringLiteral("[Intro]"),
    };
    const char16_t *data = m_section.utf16();
    qint64 cut = -1;
    Layout::forEachOpeningBracket(data, from, to, [&](qint64 bracket) {
        const qint64 at = bracket - 4;
        if (at < 0 || data[at] != u'\r' || data[at + 1] != u'\n' || data[at + 2] != u'\r'
            || data[at + 3] != u'\n')
            return true;
        const QStringView line = m_section.mid(bracket);
        // Most blank lines open a section tag that is none of the three:
        // the letter after the bracket tells (a letter outside ASCII may
        // still fold to one of theirs).
        const char16_t after = line.size() > 1 ? line.at(1).unicode() : 0;
        const char16_t lower = after >= u'A' && after <= u'Z' ? char16_t(after + 32) : after;
        if (lower < 0x80 && lower != u'n' && lower != u'k' && lower != u'i')
            return true;
        for (int i = 0; i < 3; ++i) {
            if (!line.startsWith(lineStarts[i], Qt::CaseInsensitive) || ++m_seen[i] < 2)
                continue;
            // The first second occurrence is the earliest cut. Cut after the
            // first CR LF: the kept text ends with the line before the blank
            // line, which the rebuild then trims away.
            cut = at + Text::EndOfLine.size();
            return false;
        }
        return true;
    });
    return cut;
}

qint64 FindSecondDodizoStart(const QString &dodizoSection)
{
    return Layout::RepeatedStartFinder(dodizoSection).find(0, dodizoSection.size());
}

QString NormalizeFormattedResponse(const QString &text, GenerationMode mode)
{
    // Trimmed as a view: a reply that ends with a line break is copied once,
    // into the rebuild, rather than trimmed into a copy first.
    const QStringView trimmed = QStringView(text).trimmed();
    if (trimmed.isEmpty())
        return QString();
    const auto trimmedText = [&text, trimmed] {
        return trimmed.size() == text.size() ? text : trimmed.toString();
    };
    const QStringView metadata = Layout::metadataBlock(trimmed);
    const QStringView dodizo = Layout::dodizoSection(trimmed);
    if (metadata.isEmpty() || dodizo.isEmpty())
        return trimmedText();

    enum class Written {
        WhenSet, // only when the reply gave the label a value
        Always,
        // Album Art Prompt and Hook never keep the marker: an unclosed line
        // comes back as an empty bracket, which the completeness check
        // reports as empty, so the continuation asks for the value again.
        AlwaysWithoutMarker,
    };
    struct Line {
        QString label; // empty: a blank line
        Written written;
    };
    const Line layout[] = {
        {QStringLiteral("Title"), Written::WhenSet},
        mode == GenerationMode::MiniMax ? Line {QStringLiteral("Name"), Written::Always}
                                        : Line {QStringLiteral("Author"), Written::WhenSet},
        {QStringLiteral("Genre"), Written::WhenSet},
        {QStringLiteral("Atmosphere"), Written::WhenSet},
        {QStringLiteral("Mood"), Written::WhenSet},
        {QStringLiteral("Tempo"), Written::WhenSet},
        {QStringLiteral("Time Signature"), Written::Always},
        {QStringLiteral("Key"), Written::Always},
        {QStringLiteral("Style"), Written::WhenSet},
        {QStringLiteral("Vocals"), Written::WhenSet},
        {QStringLiteral("Vocal Textures"), Written::Always},
        {QStringLiteral("Verses"), Written::WhenSet},
        {QStringLiteral("Min Lines Per Verse"), Written::WhenSet},
        {QString(), Written::Always},
        {QStringLiteral("Track Description"), Written::Always},
        {QString(), Written::Always},
        {QStringLiteral("Album Art Prompt"), Written::AlwaysWithoutMarker},
        {QString(), Written::Always},
        {QStringLiteral("Hook"), Written::AlwaysWithoutMarker},
        {QString(), Written::Always},
    };

    QStringList labels;
    for (const Line &line : layout) {
        if (!line.label.isEmpty())
            labels << line.label;
    }
    const QStringList values = Layout::metadataValues(metadata, labels);

    QStringList lines;
    qsizetype next = 0;
    for (const Line &line : layout) {
        if (line.label.isEmpty()) {
            lines << QString();
            continue;
        }
        const QString &value = values.at(next++);
        switch (line.written) {
        case Written::WhenSet:
            if (!isBlank(value))
                lines << FormatBracketValue(line.label, value);
            break;
        case Written::Always:
            lines << FormatBracketValue(line.label, value);
            break;
        case Written::AlwaysWithoutMarker:
            lines << FormatBracketValue(
                line.label, Text::equalsCI(value, UnclosedMarker) ? QString() : value);
            break;
        }
    }
    lines << Heading << Divider << QString();

    QString result = Text::joinLines(lines) + Text::EndOfLine;
    // A text rebuilt before, with a chunk merged after its dodizo, is its
    // own rebuild unless the chunk repeats the start: it is given back as
    // it is, without a copy of megabytes.
    if (dodizo.utf16() == trimmed.utf16() + result.size() && trimmed.startsWith(result)
        && Layout::RepeatedStartFinder(dodizo).find(0, dodizo.size()) < 0)
        return trimmedText();
    appendUntilRepeatedStart(result, dodizo);
    return result;
}

} // namespace SongText
