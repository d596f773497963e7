#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

// Internal to the song text functions: the reading rules of SongResponse.h
// on views into the text. The rebuild and the checks run after every chunk
// on replies of megabytes; working on views keeps them to a few passes over
// the text, without copying it.
namespace SongText::Layout {

// The dodizo section as a view into text, trimmed; empty when the text has
// no divider or nothing follows it.
QStringView dodizoSection(QStringView text);

// The metadata block as a view into text, trimmed; empty when the text has
// no divider.
QStringView metadataBlock(QStringView text);

// MetadataLineValue for each of labels, read in one walk over the lines of
// text; the values come in the order of the labels.
QStringList metadataValues(QStringView text, const QStringList &labels);

// CountOccurrences on views.
qint64 countOccurrences(QStringView text, QStringView fragment);

// Finds a repeated start of the dodizo (FindSecondDodizoStart) piece by
// piece, so that the rebuild can look for it while it copies the section.
class RepeatedStartFinder {
public:
    explicit RepeatedStartFinder(QStringView section)
        : m_section(section)
    {
    }

    // Looks at the brackets at the positions from up to (not including) to
    // of the section, which must follow the pieces looked at before. Gives
    // the cut position, or -1 while no marker has repeated.
    qint64 find(qint64 from, qint64 to);

private:
    QStringView m_section;
    int m_seen[3] = {};
};

// The character as section tags are read: the typographic dashes U+2010,
// U+2011, U+2012, U+2013, U+2014 and U+2212 become "-".
inline QChar mapSectionDash(QChar c)
{
    switch (c.unicode()) {
    case 0x2010: // hyphen
    case 0x2011: // non-breaking hyphen
    case 0x2012: // figure dash
    case 0x2013: // en dash
    case 0x2014: // em dash
    case 0x2212: // minus sign
        return u'-';
    default:
        return c;
    }
}

} // namespace SongText::Layout
