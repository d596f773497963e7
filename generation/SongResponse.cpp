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

QString MetadataLineValue(const QString &text, const QString &label)
{
    const QString prefix = QStringLiteral("[") + label + QStringLiteral(":");
    QString value;
    Text::forEachLine(text, [&](QStringView rawLine) {
        const QStringView line = rawLine.trimmed();
        if (!line.startsWith(prefix, Qt::CaseInsensitive))
            return true;
        if (line.endsWith(u']'))
            value = line.mid(prefix.size(), line.size() - prefix.size() - 1).trimmed().toString();
        else
            value = UnclosedMarker;
        return false;
    });
    return value;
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
    const QString metadata = Layout::metadataBlock(trimmed).toString();
    QStringView dodizo = Layout::dodizoSection(trimmed);
    if (metadata.isEmpty() || dodizo.isEmpty())
        return trimmed;

    const qint64 cut = Layout::findSecondDodizoStart(dodizo);
    if (cut != -1)
        dodizo = dodizo.left(cut).trimmed();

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
    lines << QString() << Heading << Divider << QString();

    // The body is most of the text: append it once instead of joining a
    // copy of it.
    QString result = Text::joinLines(lines);
    result.reserve(result.size() + Text::EndOfLine.size() + dodizo.size());
    result += Text::EndOfLine;
    result += dodizo;
    return result;
}

} // namespace SongText
