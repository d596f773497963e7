#pragma once

#include <QtAlgorithms>
#include <QtGlobal>

// Internal to the song text functions: where the marks that the rebuild and
// the checks look for stand in a text, found for many characters at once.
// A reply of megabytes holds a bracket every hundred characters or so;
// finding each with a search call of its own costs more than reading the
// text.
namespace SongText::Layout {

// The marks among 64 characters: bit j stands for the character j.
struct MarkGroup {
    quint64 opening = 0; // "["
    quint64 closing = 0; // "]"
    quint64 asterisks = 0; // "*"
};

// Characters per group.
constexpr qint64 MarkGroupSize = 64;

struct MarkTotals {
    qint64 opening = 0;
    qint64 closing = 0;
    // Places where an asterisk follows another.
    qint64 asteriskPairs = 0;
    // Whether three asterisks stand in a row anywhere.
    bool asteriskTriple = false;
    // The asterisks of the last group counted, for pairs across groups.
    quint64 lastAsterisks = 0;
};

// Fills one group for each 64 characters of data[0, size), the last one for
// the rest (its bits past size are 0), and adds their marks to totals.
// groups must hold (size + 63) / 64 entries. Successive calls over a text
// continue each other: only the last may end between two groups.
void findMarks(const char16_t *data, qint64 size, MarkGroup *groups, MarkTotals &totals);

// The same for "[" alone: one mask for each 64 characters.
void findOpeningBrackets(const char16_t *data, qint64 size, quint64 *masks);

// Calls visit(position) for each "[" in data[from, to), in order, while it
// returns true. Gives false when visit stopped the walk.
template<typename Visit>
bool forEachOpeningBracket(const char16_t *data, qint64 from, qint64 to, Visit visit)
{
    constexpr qint64 Groups = 256;
    quint64 masks[Groups];
    for (qint64 chunk = from; chunk < to; chunk += Groups * MarkGroupSize) {
        const qint64 size = qMin(to - chunk, Groups * MarkGroupSize);
        findOpeningBrackets(data + chunk, size, masks);
        const qint64 count = (size + MarkGroupSize - 1) / MarkGroupSize;
        for (qint64 g = 0; g < count; ++g) {
            for (quint64 bits = masks[g]; bits != 0; bits &= bits - 1) {
                if (!visit(chunk + g * MarkGroupSize + qCountTrailingZeroBits(bits)))
                    return false;
            }
        }
    }
    return true;
}

} // namespace SongText::Layout
