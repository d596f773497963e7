#include "generation/SongResponse.h"

#include "generation/SongLayout.h"
#include "generation/SongPrompts.h"
#include "platform/Text.h"

#include <QStringList>

namespace SongText {

namespace {

const QString Heading = QStringLiteral("Dodizo");
const QString Divider = QStringLiteral("======");

qint64 skipWhiteSpace(const QString &text, qint64 from)
{
    const qint64 size = text.size();
    while (from < size && text.at(from).isSpace())
        ++from;
    return from;
}

bool isBlank(const QString &text)
{
    return Text::trim(text).isEmpty();
}

} // namespace

qint64 DodizoDividerIndex(const QString &text)
{
    qint64 from = 0;
    for (;;) {
        const qint64 heading = Text::indexOfCI(text, Heading, from);
        if (heading < 0)
            return -1;
        const qint64 afterSpace = skipWhiteSpace(text, heading + Heading.size());
        if (QStringView(text).mid(afterSpace).startsWith(Divider))
            return heading;
        from = heading + 1;
    }
}

qint64 DodizoDividerEndIndex(const QString &text, qint64 headingIndex)
{
    return skipWhiteSpace(text, headingIndex + Heading.size()) + Divider.size();
}

QStringView Layout::metadataBlock(const QString &text)
{
    const qint64 heading = DodizoDividerIndex(text);
    if (heading < 0)
        return QStringView();
    return QStringView(text).left(heading).trimmed();
}

QStringView Layout::dodizoSection(const QString &text)
{
    const qint64 heading = DodizoDividerIndex(text);
    if (heading < 0)
        return QStringView();
    const qint64 end = DodizoDividerEndIndex(text, heading);
    if (end >= text.size())
        return QStringView();
    return QStringView(text).mid(end).trimmed();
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

qint64 Layout::findSecondDodizoStart(QStringView section)
{
    // Every marker is a blank line (CR LF CR LF) followed by its line. The
    // section is walked once over its "[" characters; where a blank line
    // stands right before one, each of the three lines is tested there. No
    // marker holds a CR LF after its first four characters, so occurrences
    // of a marker never overlap and each place counts for each marker.
    const QString blankLine = Text::EndOfLine + Text::EndOfLine;
    const QString lineStarts[] = {
        QStringLiteral("[Natural Voices:True]"),
        QStringLiteral("[Key:"),
        QStringLiteral("[Intro]"),
    };
    constexpr int MarkerCount = 3;
    int seen[MarkerCount] = {};
    for (qint64 bracket = section.indexOf(u'['); bracket >= 0;
         bracket = section.indexOf(u'[', bracket + 1)) {
        const qint64 at = bracket - blankLine.size();
        if (at < 0 || section.mid(at, blankLine.size()) != blankLine)
            continue;
        const QStringView line = section.mid(bracket);
        for (int i = 0; i < MarkerCount; ++i) {
            if (!line.startsWith(lineStarts[i], Qt::CaseInsensitive) || ++seen[i] < 2)
                continue;
            // The first second occurrence is the earliest cut. Cut after the
            // first CR LF: the kept text ends with the line before the blank
            // line, which the rebuild then trims away.
            return at + Text::EndOfLine.size();
        }
    }
    return -1;
}

qint64 FindSecondDodizoStart(const QString &dodizoSection)
{
    return Layout::findSecondDodizoStart(dodizoSection);
}

QString NormalizeFormattedResponse(const QString &text, GenerationMode mode)
{
    const QString trimmed = Text::trim(text);
    if (trimmed.isEmpty())
        return QString();
    const QStringView metadata = Layout::metadataBlock(trimmed);
    QStringView dodizo = Layout::dodizoSection(trimmed);
    if (metadata.isEmpty() || dodizo.isEmpty())
        return trimmed;

    const qint64 cut = Layout::findSecondDodizoStart(dodizo);
    if (cut != -1)
        dodizo = dodizo.left(cut).trimmed();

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

    // The body is most of the text: append it once instead of joining a
    // copy of it.
    QString result = Text::joinLines(lines);
    result.reserve(result.size() + Text::EndOfLine.size() + dodizo.size());
    result += Text::EndOfLine;
    result += dodizo;
    return result;
}

} // namespace SongText
