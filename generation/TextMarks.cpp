#include "generation/TextMarks.h"

#if defined(__GNUC__) && defined(__x86_64__)
#include <immintrin.h>
#define BRISKO_MARKS_AVX2 1
#endif

namespace SongText::Layout {

namespace {

void findMarksPlain(const char16_t *data, qint64 size, MarkGroup &group)
{
    for (qint64 j = 0; j < size; ++j) {
        const char16_t c = data[j];
        group.opening |= quint64(c == u'[') << j;
        group.closing |= quint64(c == u']') << j;
        group.asterisks |= quint64(c == u'*') << j;
    }
}

quint64 findOpeningPlain(const char16_t *data, qint64 size)
{
    quint64 mask = 0;
    for (qint64 j = 0; j < size; ++j)
        mask |= quint64(data[j] == u'[') << j;
    return mask;
}

#if defined(__GNUC__)
#define BRISKO_ALWAYS_INLINE __attribute__((always_inline)) inline
#else
#define BRISKO_ALWAYS_INLINE inline
#endif

// Counts the marks of a group that follows the groups counted before.
// Asterisk pairs and triples are counted at their last asterisk, so that
// the group before is all they need. Inlined into each caller, so that a
// caller built for a processor with a population count instruction uses it.
BRISKO_ALWAYS_INLINE void addMarks(const MarkGroup &group, MarkTotals &totals)
{
    const quint64 stars = group.asterisks;
    const quint64 before = totals.lastAsterisks;
    const quint64 pairs = stars & (stars << 1 | before >> 63);
    const quint64 triples = pairs & (stars << 2 | before >> 62);
    totals.opening += qPopulationCount(group.opening);
    totals.closing += qPopulationCount(group.closing);
    totals.asteriskPairs += qPopulationCount(pairs);
    totals.asteriskTriple = totals.asteriskTriple || triples != 0;
    totals.lastAsterisks = stars;
}

void findMarksWhole(const char16_t *data, qint64 groups, MarkGroup *out, MarkTotals &totalsOut)
{
    MarkTotals totals = totalsOut;
    for (qint64 g = 0; g < groups; ++g) {
        out[g] = MarkGroup();
        findMarksPlain(data + g * MarkGroupSize, MarkGroupSize, out[g]);
        addMarks(out[g], totals);
    }
    totalsOut = totals;
}

void findOpeningWhole(const char16_t *data, qint64 groups, quint64 *out)
{
    for (qint64 g = 0; g < groups; ++g)
        out[g] = findOpeningPlain(data + g * MarkGroupSize, MarkGroupSize);
}

#if defined(BRISKO_MARKS_AVX2)
// The same with 32 characters at a time, where the processor can.
// Characters become bytes by packing with unsigned saturation, which turns
// every character above U+00FF into 0x00 or 0xFF: no other character can
// pass for one of the marks, which are all ASCII.
__attribute__((target("avx2"))) __m256i packedWide(const char16_t *data)
{
    // Packing works within each half of the register: the permutation puts
    // the 32 bytes back in text order.
    return _mm256_permute4x64_epi64(
        _mm256_packus_epi16(_mm256_loadu_si256(reinterpret_cast<const __m256i *>(data)),
            _mm256_loadu_si256(reinterpret_cast<const __m256i *>(data + 16))),
        0xD8);
}

__attribute__((target("avx2"))) quint64 maskOfWide(__m256i bytes, char mark)
{
    return quint64(quint32(_mm256_movemask_epi8(_mm256_cmpeq_epi8(bytes, _mm256_set1_epi8(mark)))));
}

__attribute__((target("avx2,popcnt"))) void findMarksWide(
    const char16_t *data, qint64 groups, MarkGroup *out, MarkTotals &totalsOut)
{
    // Counted in a copy: the compiler need not assume that storing a group
    // changes the totals.
    MarkTotals totals = totalsOut;
    for (qint64 g = 0; g < groups; ++g, data += MarkGroupSize) {
        const __m256i low = packedWide(data);
        const __m256i high = packedWide(data + 32);
        MarkGroup &group = out[g];
        group.opening = maskOfWide(low, '[') | maskOfWide(high, '[') << 32;
        group.closing = maskOfWide(low, ']') | maskOfWide(high, ']') << 32;
        group.asterisks = maskOfWide(low, '*') | maskOfWide(high, '*') << 32;
        addMarks(group, totals);
    }
    totalsOut = totals;
}

__attribute__((target("avx2"))) void findOpeningWide(
    const char16_t *data, qint64 groups, quint64 *out)
{
    for (qint64 g = 0; g < groups; ++g, data += MarkGroupSize)
        out[g] = maskOfWide(packedWide(data), '[') | maskOfWide(packedWide(data + 32), '[') << 32;
}

bool hasWideVectors()
{
    static const bool has = __builtin_cpu_supports("avx2") && __builtin_cpu_supports("popcnt");
    return has;
}

#endif

} // namespace

void findMarks(const char16_t *data, qint64 size, MarkGroup *groups, MarkTotals &totals)
{
    const qint64 whole = size / MarkGroupSize;
#if defined(BRISKO_MARKS_AVX2)
    if (hasWideVectors())
        findMarksWide(data, whole, groups, totals);
    else
        findMarksWhole(data, whole, groups, totals);
#else
    findMarksWhole(data, whole, groups, totals);
#endif
    const qint64 done = whole * MarkGroupSize;
    if (done < size) {
        groups[whole] = MarkGroup();
        findMarksPlain(data + done, size - done, groups[whole]);
        addMarks(groups[whole], totals);
    }
}

void findOpeningBrackets(const char16_t *data, qint64 size, quint64 *masks)
{
    const qint64 whole = size / MarkGroupSize;
#if defined(BRISKO_MARKS_AVX2)
    if (hasWideVectors())
        findOpeningWide(data, whole, masks);
    else
        findOpeningWhole(data, whole, masks);
#else
    findOpeningWhole(data, whole, masks);
#endif
    const qint64 done = whole * MarkGroupSize;
    if (done < size)
        masks[whole] = findOpeningPlain(data + done, size - done);
}

} // namespace SongText::Layout
