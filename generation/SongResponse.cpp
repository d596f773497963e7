#include "generation/SongResponse.h"

#include "generation/SongPrompts.h"
#include "platform/Text.h"

#include <QStringList>
#include <QStringView>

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

QString ExtractMetadataBlock(const QString &text)
{
    const qint64 heading = DodizoDividerIndex(text);
    if (heading < 0)
        return QString();
    return Text::trim(text.left(heading));
}

QString ExtractDodizoSection(const QString &text)
{
    const qint64 heading = DodizoDividerIndex(text);
    if (heading < 0)
        return QString();
    const qint64 end = DodizoDividerEndIndex(text, heading);
    if (end >= text.size())
        return QString();
    return Text::trim(text.mid(end));
}

QString MetadataLineValue(const QString &text, const QString &label)
{
    const QString prefix = QStringLiteral("[") + label + QStringLiteral(":");
    const QStringList lines = Text::splitLines(text);
    for (const QString &rawLine : lines) {
        const QString line = Text::trim(rawLine);
        if (!Text::startsWithCI(line, prefix))
            continue;
        if (!line.endsWith(u']'))
            return UnclosedMarker;
        return Text::trim(line.mid(prefix.size(), line.size() - prefix.size() - 1));
    }
    return QString();
}

bool HasDodizoSectionStarted(const QString &text)
{
    return !isBlank(ExtractDodizoSection(text));
}

bool HasMeaningfulDodizoContent(const QString &text)
{
    const QString section = ExtractDodizoSection(text);
    if (section.isEmpty())
        return false;
    const QStringList lines = Text::splitLines(section);
    for (const QString &rawLine : lines) {
        const QString line = Text::trim(rawLine);
        if (line.isEmpty())
            continue;
        if (line.startsWith(u'[') && line.endsWith(u']'))
            continue;
        if (line.startsWith(u'(') && line.endsWith(u')'))
            continue;
        return true;
    }
    return false;
}

qint64 CountOccurrences(const QString &text, const QString &fragment)
{
    if (isBlank(fragment))
        return 0;
    return Text::countOccurrencesCI(text, fragment);
}

qint64 FindSecondDodizoStart(const QString &dodizoSection)
{
    const QString blankLine = Text::EndOfLine + Text::EndOfLine;
    const QString markers[] = {
        blankLine + QStringLiteral("[Natural Voices:True]"),
        blankLine + QStringLiteral("[Key:"),
        blankLine + QStringLiteral("[Intro]"),
    };
    qint64 result = -1;
    for (const QString &marker : markers) {
        const qint64 first = Text::indexOfCI(dodizoSection, marker);
        if (first < 0)
            continue;
        const qint64 second = Text::indexOfCI(dodizoSection, marker, first + marker.size());
        if (second < 0)
            continue;
        // Cut after the first CR LF: the kept text ends with the line before
        // the blank line, which the rebuild then trims away.
        const qint64 candidate = second + Text::EndOfLine.size();
        if (result == -1 || candidate < result)
            result = candidate;
    }
    return result;
}

QString NormalizeFormattedResponse(const QString &text, GenerationMode mode)
{
    const QString trimmed = Text::trim(text);
    if (trimmed.isEmpty())
        return QString();
    const QString metadata = ExtractMetadataBlock(trimmed);
    QString dodizo = ExtractDodizoSection(trimmed);
    if (isBlank(metadata) || isBlank(dodizo))
        return trimmed;

    const qint64 cut = FindSecondDodizoStart(dodizo);
    if (cut != -1)
        dodizo = Text::trim(dodizo.left(cut));

    QStringList lines;
    // Lines that the layout writes only when the reply gave them a value.
    const auto addWhenSet = [&](const QString &label) {
        const QString value = MetadataLineValue(metadata, label);
        if (!isBlank(value))
            lines << FormatBracketValue(label, value);
    };
    const auto addAlways = [&](const QString &label) {
        lines << FormatBracketValue(label, MetadataLineValue(metadata, label));
    };
    // Album Art Prompt and Hook never keep the marker: an unclosed line comes
    // back as an empty bracket, which the completeness check reports as
    // empty, so the continuation asks for the value again.
    const auto addEmptyWhenUnclosed = [&](const QString &label) {
        const QString value = MetadataLineValue(metadata, label);
        const bool unusable = isBlank(value) || Text::equalsCI(value, UnclosedMarker);
        lines << FormatBracketValue(label, unusable ? QString() : value);
    };

    addWhenSet(QStringLiteral("Title"));
    if (mode == GenerationMode::MiniMax)
        addAlways(QStringLiteral("Name"));
    else
        addWhenSet(QStringLiteral("Author"));
    addWhenSet(QStringLiteral("Genre"));
    addWhenSet(QStringLiteral("Atmosphere"));
    addWhenSet(QStringLiteral("Mood"));
    addWhenSet(QStringLiteral("Tempo"));
    addAlways(QStringLiteral("Time Signature"));
    addAlways(QStringLiteral("Key"));
    addWhenSet(QStringLiteral("Style"));
    addWhenSet(QStringLiteral("Vocals"));
    addAlways(QStringLiteral("Vocal Textures"));
    addWhenSet(QStringLiteral("Verses"));
    addWhenSet(QStringLiteral("Min Lines Per Verse"));
    lines << QString();
    addAlways(QStringLiteral("Track Description"));
    lines << QString();
    addEmptyWhenUnclosed(QStringLiteral("Album Art Prompt"));
    lines << QString();
    addEmptyWhenUnclosed(QStringLiteral("Hook"));
    lines << QString() << Heading << Divider << QString() << Text::trim(dodizo);
    return Text::joinLines(lines);
}

} // namespace SongText
