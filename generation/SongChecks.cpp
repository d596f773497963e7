#include "generation/SongChecks.h"

#include "generation/SongResponse.h"
#include "platform/Text.h"

#include <QHash>
#include <QSet>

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

bool bracketsBalance(const QString &text)
{
    qint64 opening = 0;
    qint64 closing = 0;
    for (const QChar c : text) {
        if (c == u'[')
            ++opening;
        else if (c == u']')
            ++closing;
    }
    return opening == closing;
}

qint64 countDoubleAsterisks(const QString &text)
{
    qint64 markers = 0;
    const qint64 size = text.size();
    qint64 i = 0;
    while (i + 1 < size) {
        if (text.at(i) == u'*' && text.at(i + 1) == u'*') {
            ++markers;
            i += 2;
        } else {
            ++i;
        }
    }
    return markers;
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

    if (!bracketsBalance(trimmed))
        return QStringLiteral("Unbalanced square brackets detected.");

    if (countDoubleAsterisks(trimmed) % 2 != 0)
        return QStringLiteral("Unbalanced double-asterisk sound effect markers detected.");

    return QString();
}

QStringList DetermineMissingSections(const QString &text, const QStringList &structureSequence)
{
    if (structureSequence.isEmpty())
        return {};
    const QString section = ExtractDodizoSection(text);
    if (isBlank(section))
        return structureSequence;
    const QString mapped = NormalizeSectionTagText(section);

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

    QStringList missing;
    for (const QString &tag : std::as_const(distinct)) {
        const qint64 owed = required.value(tag) - CountOccurrences(mapped, tag);
        for (qint64 i = 0; i < owed; ++i)
            missing << tag;
    }
    return missing;
}

QString NormalizeSectionTagText(const QString &text)
{
    QString result = text;
    for (QChar &c : result) {
        switch (c.unicode()) {
        case 0x2010: // hyphen
        case 0x2011: // non-breaking hyphen
        case 0x2012: // figure dash
        case 0x2013: // en dash
        case 0x2014: // em dash
        case 0x2212: // minus sign
            c = u'-';
            break;
        default:
            break;
        }
    }
    return result;
}

QString ValidateMetadataBlock(const QString &text, GenerationMode mode)
{
    const qint64 heading = DodizoDividerIndex(text);
    if (heading < 0)
        return QStringLiteral("Missing Dodizo heading or divider.");
    const QString block = Text::trim(text.left(heading));
    if (block.isEmpty())
        return QStringLiteral("Metadata block is empty.");

    const auto value = [&block](const QString &label) {
        return MetadataLineValue(block, label);
    };

    if (isUnclosed(value(QStringLiteral("Time Signature"))))
        return QStringLiteral("Time Signature bracket is not closed on the same line.");
    if (isUnclosed(value(QStringLiteral("Key"))))
        return QStringLiteral("Key bracket is not closed on the same line.");
    if (isUnclosed(value(QStringLiteral("Vocal Textures"))))
        return QStringLiteral("Vocal Textures bracket is not closed on the same line.");
    if (mode == GenerationMode::MiniMax && isUnclosed(value(QStringLiteral("Name"))))
        return QStringLiteral("Name bracket is not closed on the same line.");

    const QString minLines = value(QStringLiteral("Min Lines Per Verse"));
    if (isUnclosed(minLines))
        return QStringLiteral("Min Lines Per Verse bracket is not closed on the same line.");
    if (isBlank(minLines))
        return QStringLiteral("Min Lines Per Verse is empty.");

    const QString albumArt = value(QStringLiteral("Album Art Prompt"));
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

    if (CountOccurrences(block, QStringLiteral("[Hook:")) > 1)
        return QStringLiteral("Duplicate Hook metadata detected.");
    const QString hook = value(QStringLiteral("Hook"));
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
    const QString section = NormalizeSectionTagText(ExtractDodizoSection(text));
    if (isBlank(section))
        return QString();

    static const QSet<QString> allowed = {
        QStringLiteral("[verse]"),
        QStringLiteral("[pre-chorus]"),
        QStringLiteral("[chorus]"),
        QStringLiteral("[hook]"),
        QStringLiteral("[drop]"),
        QStringLiteral("[bridge]"),
        QStringLiteral("[solo]"),
        QStringLiteral("[build-up]"),
        QStringLiteral("[instrumental]"),
        QStringLiteral("[breakdown]"),
        QStringLiteral("[break]"),
        QStringLiteral("[interlude]"),
        QStringLiteral("[outro]"),
    };
    const QStringList lines = Text::splitLines(section);
    for (const QString &rawLine : lines) {
        const QString line = Text::trim(rawLine);
        if (line.isEmpty() || !line.startsWith(u'[') || !line.endsWith(u']'))
            continue;
        if (line.contains(u':'))
            return QStringLiteral("MiniMax dodizo contain metadata or unsupported bracket "
                                  "content inside the Dodizo section.");
        if (!allowed.contains(line.toLower()))
            return QStringLiteral("MiniMax dodizo contain an unsupported section tag: ") + line;
    }
    return QString();
}

} // namespace SongText
