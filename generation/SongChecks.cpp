#include "generation/SongChecks.h"

#include "generation/SongLayout.h"
#include "generation/SongResponse.h"
#include "generation/TextMarks.h"
#include "platform/Text.h"

#include <QHash>

#include <algorithm>
#include <cstring>
#include <vector>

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

char16_t asciiLower(char16_t c)
{
    return c >= u'A' && c <= u'Z' ? char16_t(c + (u'a' - u'A')) : c;
}

// Whether text begins with tag once its dashes are mapped, ignoring
// letter case.
bool startsWithMappedTag(QStringView text, QStringView tag)
{
    if (text.size() < tag.size())
        return false;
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

// A section tag prepared for the walk over the brackets: where the tag and
// the text are both ASCII, as they nearly always are, four characters are
// compared at once; any other text goes through startsWithMappedTag.
class SectionTag {
public:
    explicit SectionTag(const QString &tag)
        : m_tag(tag)
    {
        m_ascii = std::all_of(tag.cbegin(), tag.cend(), [](QChar c) { return c.unicode() < 0x80; });
        if (!m_ascii)
            return;
        const qsizetype words = (tag.size() + 3) / 4;
        std::vector<char16_t> lower(words * 4, 0);
        std::vector<char16_t> letters(words * 4, 0);
        std::vector<char16_t> care(words * 4, 0);
        for (qsizetype i = 0; i < tag.size(); ++i) {
            lower[i] = asciiLower(tag.at(i).unicode());
            letters[i] = lower[i] >= u'a' && lower[i] <= u'z' ? 0x20 : 0;
            care[i] = 0xFFFF;
        }
        m_lower.resize(words);
        m_letters.resize(words);
        m_care.resize(words);
        std::memcpy(m_lower.data(), lower.data(), words * sizeof(quint64));
        std::memcpy(m_letters.data(), letters.data(), words * sizeof(quint64));
        std::memcpy(m_care.data(), care.data(), words * sizeof(quint64));
    }

    qsizetype size() const { return m_tag.size(); }

    // startsWithMappedTag on the size characters from data.
    bool startsIn(const char16_t *data, qsizetype size) const
    {
        const qsizetype words = qsizetype(m_lower.size());
        if (!m_ascii || size < words * 4)
            return startsWithMappedTag(QStringView(data, size), m_tag);
        for (qsizetype w = 0; w < words; ++w) {
            quint64 chars;
            std::memcpy(&chars, data + 4 * w, sizeof(chars));
            chars &= m_care[w];
            // A letter of the tag takes either case: setting the small
            // letter bit of an ASCII character lowers only A to Z onto a
            // to z, and leaves any character outside ASCII outside it.
            if ((chars | m_letters[w]) == m_lower[w])
                continue;
            // A character outside ASCII may still map or fold to the tag's.
            if ((chars & NotAscii) != 0)
                return startsWithMappedTag(QStringView(data, size), m_tag);
            return false;
        }
        return true;
    }

private:
    static constexpr quint64 NotAscii = 0xFF80FF80FF80FF80;
    QString m_tag;
    bool m_ascii = false;
    // Four characters a word, in text order; past the tag, care is 0.
    std::vector<quint64> m_lower;
    std::vector<quint64> m_letters;
    std::vector<quint64> m_care;
};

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
        for (qsizetype i = 0; same && i < line.size(); ++i) {
            const QChar c = Layout::mapSectionDash(line.at(i));
            const char16_t lower = c.unicode() < 0x80
                ? char16_t(
                    c.unicode() >= u'A' && c.unicode() <= u'Z' ? c.unicode() + 32 : c.unicode())
                : c.toLower().unicode();
            same = lower == tag.at(i).unicode();
        }
        if (same)
            return true;
    }
    return false;
}

bool isLineEnd(QChar c)
{
    return c == u'\r' || c == u'\n';
}

// What the last checks of a song response ask of its text.
struct ScanRequest {
    // The MiniMax tag check: find the first tag line of the section that
    // fails.
    bool checkMiniMaxTags = false;
    // Distinct section tags to count in the dash-mapped section.
    QStringList tags;
    // The balance marks of the whole text.
    bool countMarks = false;
};

struct ScanResult {
    QString tagProblem;
    QList<qint64> tagCounts;
    MarkCounts marks;
};

// One walk over a song response, block by block, gathering what a request
// asks for. Each block is read from memory once and every scan of it finds
// it in the cache, so a reply of megabytes costs a single pass. section is
// the dodizo section, a view into text (or empty).
ScanResult scanResponse(QStringView text, QStringView section, const ScanRequest &request)
{
    constexpr qint64 Block = 0x8000;
    const QStringList &tags = request.tags;
    ScanResult result;
    result.tagCounts = QList<qint64>(tags.size(), 0);

    // Section tags all begin with "[", so the walk over the brackets of the
    // section finds every occurrence of every tag, mapping dashes on the
    // way instead of copying the section. Any other tag is counted apart.
    const bool tagsOnBrackets = !tags.isEmpty()
        && std::all_of(
            tags.cbegin(), tags.cend(), [](const QString &tag) { return tag.startsWith(u'['); });
    bool checkingLines = request.checkMiniMaxTags;
    // The tags that may match at a bracket, by the character after it in
    // small letters: a tag whose own is ASCII is tried only where that
    // character stands; any other is tried at every bracket.
    std::vector<SectionTag> sectionTags;
    std::vector<qsizetype> allTags;
    std::vector<std::vector<qsizetype>> tagsByAfter(0x80);
    for (qsizetype i = 0; i < tags.size(); ++i) {
        sectionTags.emplace_back(tags.at(i));
        allTags.push_back(i);
        const char16_t c = tags.at(i).size() > 1 ? tags.at(i).at(1).unicode() : 0;
        if (c > 0 && c < 0x80) {
            tagsByAfter[asciiLower(c)].push_back(i);
        } else {
            for (std::vector<qsizetype> &tried : tagsByAfter)
                tried.push_back(i);
        }
    }
    // A tag may match again only after the end of its previous match.
    std::vector<qint64> nextFree(tags.size(), 0);
    std::vector<qint64> tagCounts(tags.size(), 0);
    // Brackets before this position lie on a line already looked at.
    qint64 nextLine = 0;

    const char16_t *data = text.utf16();
    const qint64 size = text.size();
    const qint64 sectionStart = section.isEmpty() ? size : section.utf16() - data;
    const qint64 sectionEnd = sectionStart + section.size();
    const char16_t *sectionData = section.utf16();
    const qint64 sectionSize = section.size();
    Layout::MarkTotals totals;

    // The marks of a block, found for many characters at once; its "["
    // positions serve the walk over the section as well.
    constexpr qint64 Groups = Block / Layout::MarkGroupSize;
    std::vector<Layout::MarkGroup> groups(Groups);
    for (qint64 block = 0; block < size; block += Block) {
        const qint64 end = qMin(size, block + Block);
        Layout::findMarks(data + block, end - block, groups.data(), totals);

        const qint64 from = qMax(block, sectionStart);
        const qint64 to = qMin(end, sectionEnd);
        if (from >= to || (!tagsOnBrackets && !checkingLines))
            continue;
        const qint64 firstGroup = (from - block) / Layout::MarkGroupSize;
        const qint64 endGroup = (to - block + Layout::MarkGroupSize - 1) / Layout::MarkGroupSize;
        for (qint64 g = firstGroup; g < endGroup; ++g) {
            quint64 bits = groups[g].opening;
            if (bits == 0)
                continue;
            const qint64 groupStart = block + g * Layout::MarkGroupSize;
            // Only the brackets of the section count.
            if (groupStart < from)
                bits &= ~quint64(0) << (from - groupStart);
            if (to - groupStart < Layout::MarkGroupSize)
                bits &= ~(~quint64(0) << (to - groupStart));
            for (; bits != 0; bits &= bits - 1) {
                const qint64 at = groupStart + qCountTrailingZeroBits(bits) - sectionStart;
                if (tagsOnBrackets) {
                    // Most brackets open another tag: one ASCII character
                    // tells which tags may match. Any other may still map or
                    // fold to a tag's.
                    const char16_t after =
                        at + 1 < sectionSize ? asciiLower(sectionData[at + 1]) : 0;
                    const std::vector<qsizetype> &tried =
                        after < 0x80 ? tagsByAfter[after] : allTags;
                    for (const qsizetype i : tried) {
                        if (at >= nextFree[i]
                            && sectionTags[i].startsIn(sectionData + at, sectionSize - at)) {
                            ++tagCounts[i];
                            nextFree[i] = at + sectionTags[i].size();
                        }
                    }
                }
                if (!checkingLines || at < nextLine)
                    continue;
                // A tag line is a line that, trimmed, begins with "[" and ends
                // with "]". Dashes are mapped on the tag lines only: mapping
                // never changes the brackets, a colon or white space, so it
                // cannot change which lines are tag lines.
                qint64 lineStart = at;
                while (lineStart > 0 && !isLineEnd(section.at(lineStart - 1))
                    && section.at(lineStart - 1).isSpace())
                    --lineStart;
                qint64 lineEnd = at + 1;
                while (lineEnd < section.size() && !isLineEnd(section.at(lineEnd)))
                    ++lineEnd;
                nextLine = lineEnd;
                if (lineStart > 0 && !isLineEnd(section.at(lineStart - 1)))
                    continue;
                const QStringView line = section.mid(at, lineEnd - at).trimmed();
                if (!line.endsWith(u']'))
                    continue;
                if (line.contains(u':')) {
                    result.tagProblem =
                        QStringLiteral("MiniMax dodizo contain metadata or unsupported "
                                       "bracket content inside the Dodizo section.");
                    checkingLines = false;
                } else if (!isMiniMaxSectionTag(line)) {
                    result.tagProblem =
                        QStringLiteral("MiniMax dodizo contain an unsupported section tag: ")
                        + NormalizeSectionTagText(line.toString());
                    checkingLines = false;
                }
            }
        }
    }

    if (request.countMarks) {
        // A pair of asterisks is one marker, stepped over whole: while no
        // three stand in a row, the markers are the places where an
        // asterisk follows another.
        result.marks.openingBrackets = totals.opening;
        result.marks.closingBrackets = totals.closing;
        result.marks.doubleAsterisks = totals.asteriskPairs;
    }
    if (request.countMarks && totals.asteriskTriple) {
        // Three or more asterisks in a row: walk from one to the next,
        // stepping over each pair whole, so that three count once.
        result.marks.doubleAsterisks = 0;
        for (qint64 at = text.indexOf(u'*'); at >= 0;) {
            if (at + 1 < size && data[at + 1] == u'*') {
                ++result.marks.doubleAsterisks;
                at = text.indexOf(u'*', at + 2);
            } else {
                at = text.indexOf(u'*', at + 1);
            }
        }
    }

    if (tagsOnBrackets)
        result.tagCounts = QList<qint64>(tagCounts.cbegin(), tagCounts.cend());
    if (!tags.isEmpty() && !tagsOnBrackets) {
        const QString mapped = NormalizeSectionTagText(section.toString());
        for (qsizetype i = 0; i < tags.size(); ++i)
            result.tagCounts[i] = Layout::countOccurrences(mapped, tags.at(i));
    }
    return result;
}

// The distinct tags of a structure sequence in order of first appearance,
// so the message that names them is stable from one check to the next,
// with how often the sequence requires each.
struct RequiredSections {
    QStringList tags;
    QList<qint64> counts;
};

RequiredSections requiredSections(const QStringList &structureSequence)
{
    RequiredSections required;
    QHash<QString, qsizetype> index;
    for (const QString &tag : structureSequence) {
        const auto it = index.constFind(tag);
        if (it == index.constEnd()) {
            index.insert(tag, required.tags.size());
            required.tags << tag;
            required.counts << 1;
        } else {
            ++required.counts[it.value()];
        }
    }
    return required;
}

QStringList owedSections(const RequiredSections &required, const QList<qint64> &delivered)
{
    QStringList missing;
    for (qsizetype i = 0; i < required.tags.size(); ++i) {
        for (qint64 owed = required.counts.at(i) - delivered.at(i); owed > 0; --owed)
            missing << required.tags.at(i);
    }
    return missing;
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

    // The section tag check, the missing sections and the balance of the
    // marks come from one walk over the text; their messages keep their
    // order.
    const QStringView section = Layout::dodizoSection(trimmed);
    ScanRequest request;
    request.checkMiniMaxTags = mode == GenerationMode::MiniMax;
    request.countMarks = true;
    const RequiredSections required = requiredSections(structureSequence);
    if (!section.isEmpty())
        request.tags = required.tags;
    const ScanResult scan = scanResponse(trimmed, section, request);

    if (!scan.tagProblem.isEmpty())
        return scan.tagProblem;

    const QStringList missing =
        section.isEmpty() ? structureSequence : owedSections(required, scan.tagCounts);
    if (!missing.isEmpty())
        return QStringLiteral("Missing sections: ") + missing.join(QStringLiteral(", "));

    if (scan.marks.openingBrackets != scan.marks.closingBrackets)
        return QStringLiteral("Unbalanced square brackets detected.");
    if (scan.marks.doubleAsterisks % 2 != 0)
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
    const RequiredSections required = requiredSections(structureSequence);
    ScanRequest request;
    request.tags = required.tags;
    return owedSections(required, scanResponse(section, section, request).tagCounts);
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
    const QStringView section = Layout::dodizoSection(text);
    ScanRequest request;
    request.checkMiniMaxTags = true;
    return scanResponse(section, section, request).tagProblem;
}

} // namespace SongText
