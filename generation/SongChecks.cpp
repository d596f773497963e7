#include "generation/SongChecks.h"

#include "generation/SongLayout.h"
#include "generation/SongResponse.h"
#include "platform/Text.h"

#include <QHash>

#include <algorithm>
#include <utility>

namespace SongText {

namespace {

bool isBlank(const QString &text)
{
    return Text::trim(text).isEmpty();
}

bool isUnclosed(const QString &value)
{
    return Text::equalsCI(value, UnclosedMarker);
}

QString missingRequiredTag(const QString &text, GenerationMode mode)
{
    const QString tags[] = {
        QStringLiteral("[Title:"),
        mode == GenerationMode::MiniMax ? QStringLiteral("[Name:") : QStringLiteral("[Author:"),
        QStringLiteral("[Genre:"),
        QStringLiteral("[Atmosphere:"),
        QStringLiteral("[Mood:"),
        QStringLiteral("[Tempo:"),
        QStringLiteral("[Time Signature:"),
        QStringLiteral("[Key:"),
        QStringLiteral("[Style:"),
        QStringLiteral("[Vocals:"),
        QStringLiteral("[Vocal Textures:"),
        QStringLiteral("[Verses:"),
        QStringLiteral("[Min Lines Per Verse:"),
        QStringLiteral("[Track Description:"),
        QStringLiteral("[Album Art Prompt:"),
        QStringLiteral("[Hook:"),
    };
    for (const QString &tag : tags) {
        if (!Text::containsCI(text, tag))
            return tag;
    }
    return QString();
}

struct MarkCounts {
    qint64 openingBrackets = 0;
    qint64 closingBrackets = 0;
    qint64 doubleAsterisks = 0;
};

MarkCounts countMarks(QStringView text)
{
    MarkCounts counts;
    // Branch-free, so the compiler can vectorise the one pass over a long
    // reply.
    const char16_t *data = text.utf16();
    const qint64 size = text.size();
    for (qint64 i = 0; i < size; ++i) {
        counts.openingBrackets += data[i] == u'[';
        counts.closingBrackets += data[i] == u']';
    }
    // Asterisks are rare: jump from one to the next. A pair is one marker
    // and is stepped over whole, so three asterisks in a row count once.
    for (qint64 at = text.indexOf(u'*'); at >= 0 && at + 1 < text.size();) {
        if (text.at(at + 1) == u'*') {
            ++counts.doubleAsterisks;
            at = text.indexOf(u'*', at + 2);
        } else {
            at = text.indexOf(u'*', at + 1);
        }
    }
    return counts;
}

// Whether text begins with tag once its dashes are mapped, ignoring
// letter case.
bool startsWithMappedTag(QStringView text, QStringView tag)
{
    if (text.size() < tag.size())
        return false;
    const auto asciiLower = [](char16_t c) -> char16_t {
        return c >= u'A' && c <= u'Z' ? char16_t(c + (u'a' - u'A')) : c;
    };
    for (qsizetype i = 0; i < tag.size(); ++i) {
        const char16_t c = Layout::mapSectionDash(text.at(i)).unicode();
        const char16_t t = tag.at(i).unicode();
        if (c == t)
            continue;
        // Most characters are ASCII; only the rest need full case folding.
        if (c < 0x80 && t < 0x80) {
            if (asciiLower(c) != asciiLower(t))
                return false;
        } else if (QChar(c).toCaseFolded() != QChar(t).toCaseFolded()) {
            return false;
        }
    }
    return true;
}

// How often each tag occurs in the dash-mapped section, each counted from
// the left without overlap. Section tags all begin with "[", so one walk
// over the brackets of the section finds every occurrence of every tag,
// mapping dashes on the way instead of copying the section.
QList<qint64> countTags(QStringView section, const QStringList &tags)
{
    QList<qint64> counts(tags.size(), 0);
    const bool allBracketed = std::all_of(
        tags.cbegin(), tags.cend(), [](const QString &tag) { return tag.startsWith(u'['); });
    if (!allBracketed) {
        const QString mapped = NormalizeSectionTagText(section.toString());
        for (qsizetype i = 0; i < tags.size(); ++i)
            counts[i] = Layout::countOccurrences(mapped, tags.at(i));
        return counts;
    }
    // A tag may match again only after the end of its previous match.
    QList<qint64> nextFree(tags.size(), 0);
    for (qint64 at = section.indexOf(u'['); at >= 0; at = section.indexOf(u'[', at + 1)) {
        const QStringView rest = section.mid(at);
        for (qsizetype i = 0; i < tags.size(); ++i) {
            if (at >= nextFree.at(i) && startsWithMappedTag(rest, tags.at(i))) {
                ++counts[i];
                nextFree[i] = at + tags.at(i).size();
            }
        }
    }
    return counts;
}

// Whether a tag line, its dashes mapped and in small letters, is one of the
// thirteen MiniMax section tags.
bool isMiniMaxSectionTag(QStringView line)
{
    static const QLatin1String allowed[] = {
        QLatin1String("[verse]"),
        QLatin1String("[pre-chorus]"),
        QLatin1String("[chorus]"),
        QLatin1String("[hook]"),
        QLatin1String("[drop]"),
        QLatin1String("[bridge]"),
        QLatin1String("[solo]"),
        QLatin1String("[build-up]"),
        QLatin1String("[instrumental]"),
        QLatin1String("[breakdown]"),
        QLatin1String("[break]"),
        QLatin1String("[interlude]"),
        QLatin1String("[outro]"),
    };
    for (const QLatin1String &tag : allowed) {
        if (tag.size() != line.size())
            continue;
        bool same = true;
        for (qsizetype i = 0; same && i < line.size(); ++i)
            same = Layout::mapSectionDash(line.at(i)).toLower() == tag.at(i);
        if (same)
            return true;
    }
    return false;
}

} // namespace

QString DetectIncompleteResponse(
    const QString &text, GenerationMode mode, const QStringList &structureSequence)
{
    const QString trimmed = Text::trim(text);
    if (trimmed.isEmpty())
        return QStringLiteral("Response is empty.");

    const QString missingTag = missingRequiredTag(trimmed, mode);
    if (!missingTag.isEmpty())
        return QStringLiteral("Missing required tag: ") + missingTag;

    if (!Text::containsCI(trimmed, QStringLiteral("Dodizo"))
        || !Text::containsCI(trimmed, QStringLiteral("======")))
        return QStringLiteral("Missing Dodizo heading or divider.");

    const QString metadataProblem = ValidateMetadataBlock(trimmed, mode);
    if (!metadataProblem.isEmpty())
        return metadataProblem;

    const QString tagProblem = ValidateDodizoSectionTags(trimmed, mode);
    if (!tagProblem.isEmpty())
        return tagProblem;

    const QStringList missing = DetermineMissingSections(trimmed, structureSequence);
    if (!missing.isEmpty())
        return QStringLiteral("Missing sections: ") + missing.join(QStringLiteral(", "));

    const MarkCounts marks = countMarks(trimmed);
    if (marks.openingBrackets != marks.closingBrackets)
        return QStringLiteral("Unbalanced square brackets detected.");
    if (marks.doubleAsterisks % 2 != 0)
        return QStringLiteral("Unbalanced double-asterisk sound effect markers detected.");

    return QString();
}

QStringList DetermineMissingSections(const QString &text, const QStringList &structureSequence)
{
    if (structureSequence.isEmpty())
        return {};
    const QStringView section = Layout::dodizoSection(text);
    if (section.isEmpty())
        return structureSequence;
    // Distinct tags in order of first appearance, so the message that names
    // them is stable from one check to the next.
    QStringList distinct;
    QHash<QString, qint64> required;
    for (const QString &tag : structureSequence) {
        auto it = required.find(tag);
        if (it == required.end()) {
            distinct << tag;
            required.insert(tag, 1);
        } else {
            ++it.value();
        }
    }

    const QList<qint64> delivered = countTags(section, distinct);
    QStringList missing;
    for (qsizetype i = 0; i < distinct.size(); ++i) {
        const QString &tag = distinct.at(i);
        for (qint64 owed = required.value(tag) - delivered.at(i); owed > 0; --owed)
            missing << tag;
    }
    return missing;
}

QString NormalizeSectionTagText(const QString &text)
{
    QString result = text;
    for (QChar &c : result)
        c = Layout::mapSectionDash(c);
    return result;
}

QString ValidateMetadataBlock(const QString &text, GenerationMode mode)
{
    const qint64 heading = DodizoDividerIndex(text);
    if (heading < 0)
        return QStringLiteral("Missing Dodizo heading or divider.");
    const QStringView block = QStringView(text).left(heading).trimmed();
    if (block.isEmpty())
        return QStringLiteral("Metadata block is empty.");

    enum Label { TimeSignature, Key, VocalTextures, Name, MinLines, AlbumArt, Hook };
    const QStringList values = Layout::metadataValues(block,
        {QStringLiteral("Time Signature"), QStringLiteral("Key"), QStringLiteral("Vocal Textures"),
            QStringLiteral("Name"), QStringLiteral("Min Lines Per Verse"),
            QStringLiteral("Album Art Prompt"), QStringLiteral("Hook")});
    const auto value = [&values](Label label) {
        return values.at(label);
    };

    if (isUnclosed(value(TimeSignature)))
        return QStringLiteral("Time Signature bracket is not closed on the same line.");
    if (isUnclosed(value(Key)))
        return QStringLiteral("Key bracket is not closed on the same line.");
    if (isUnclosed(value(VocalTextures)))
        return QStringLiteral("Vocal Textures bracket is not closed on the same line.");
    if (mode == GenerationMode::MiniMax && isUnclosed(value(Name)))
        return QStringLiteral("Name bracket is not closed on the same line.");

    const QString minLines = value(MinLines);
    if (isUnclosed(minLines))
        return QStringLiteral("Min Lines Per Verse bracket is not closed on the same line.");
    if (isBlank(minLines))
        return QStringLiteral("Min Lines Per Verse is empty.");

    const QString albumArt = value(AlbumArt);
    if (isUnclosed(albumArt))
        return QStringLiteral("Album Art Prompt bracket is not closed on the same line.");
    if (isBlank(albumArt))
        return QStringLiteral("Album Art Prompt is empty.");
    if (Text::containsCI(albumArt, QStringLiteral("provided:"))
        || Text::containsCI(albumArt, QStringLiteral("blank line")))
        return QStringLiteral("Album Art Prompt contains copied prompt text.");
    if (albumArt.contains(u'`'))
        return QStringLiteral("Album Art Prompt contains markdown backticks.");
    if (Text::containsCI(albumArt, QStringLiteral("[Title:"))
        || Text::containsCI(albumArt, QStringLiteral("[Author:"))
        || Text::containsCI(albumArt, QStringLiteral("[Genre:")))
        return QStringLiteral("Album Art Prompt contains copied metadata.");

    if (Layout::countOccurrences(block, u"[Hook:") > 1)
        return QStringLiteral("Duplicate Hook metadata detected.");
    const QString hook = value(Hook);
    if (isUnclosed(hook))
        return QStringLiteral("Hook bracket is not closed on the same line.");
    if (isBlank(hook))
        return QStringLiteral("Hook is empty.");
    return QString();
}

QString ValidateDodizoSectionTags(const QString &text, GenerationMode mode)
{
    if (mode != GenerationMode::MiniMax)
        return QString();

    // Dashes are mapped line by line, on the tag lines only: mapping never
    // changes the brackets, a colon or white space, so it cannot change
    // which lines are tag lines.
    QString problem;
    Text::forEachLine(Layout::dodizoSection(text), [&problem](QStringView rawLine) {
        const QStringView line = rawLine.trimmed();
        if (line.isEmpty() || !line.startsWith(u'[') || !line.endsWith(u']'))
            return true;
        if (line.contains(u':')) {
            problem = QStringLiteral("MiniMax dodizo contain metadata or unsupported bracket "
                                     "content inside the Dodizo section.");
            return false;
        }
        if (!isMiniMaxSectionTag(line)) {
            problem = QStringLiteral("MiniMax dodizo contain an unsupported section tag: ")
                + NormalizeSectionTagText(line.toString());
            return false;
        }
        return true;
    });
    return problem;
}

} // namespace SongText
