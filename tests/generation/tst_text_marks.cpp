/*
 * Checks the SongText::Layout mark scanners against a plain scan that reads one character at a
 * time. Seeded random texts over marks and look-alikes, plus rows with marks placed at group
 * seams, feed findMarks. findMarks fills one MarkGroup of opening-bracket, closing-bracket and
 * asterisk bit masks per MarkGroupSize characters and adds to a MarkTotals. findOpeningBrackets
 * and forEachOpeningBracket, which find opening brackets alone, get the same texts. The totals are
 * also checked when a text is fed in pieces, and the visitor is checked to stop when its callback
 * returns false.
 */
#include "generation/TextMarks.h"

#include <QtTest>

#include <vector>

using SongText::Layout::MarkGroup;
using SongText::Layout::MarkGroupSize;
using SongText::Layout::MarkTotals;

namespace {

// The marks and a crowd of look-alikes: characters whose low byte is a
// mark, whose high byte is one, the full-width brackets, both halves of a
// surrogate pair, and line ends.
const char16_t Alphabet[] = {
    u'[',
    u']',
    u'*',
    u'a',
    u'\r',
    u'\n',
    0x015B,
    0x015D,
    0x012A,
    0x5B00,
    0x5D5D,
    0x2A2A,
    0xFF3B,
    0xFF3D,
    0xD83D,
    0xDE2A,
    0x005A,
    0x007B,
};

// A text of size characters drawn from the alphabet; runs of asterisks
// appear where runs is set.
QString textOf(qsizetype size, quint32 seed, bool runs)
{
    QString text;
    text.reserve(size);
    // A linear congruential step per character makes each seed give the same text on every run;
    // pick takes the high 16 bits of the state.
    quint32 state = seed;
    while (text.size() < size) {
        state = state * 1664525u + 1013904223u;
        const quint32 pick = state >> 16;
        // About one pick in seven inserts a run of 1 to 4 asterisks, from 1 + pick / 7 % 4; a run
        // may overshoot size, hence the truncate.
        if (runs && pick % 7 == 0) {
            text += QString(qsizetype(1 + pick / 7 % 4), u'*');
            continue;
        }
        text += QChar(Alphabet[pick % std::size(Alphabet)]);
    }
    text.truncate(size);
    return text;
}

// The marks found one character at a time.
struct Expected {
    std::vector<qint64> opening;
    std::vector<qint64> closing;
    std::vector<qint64> asterisks;
    MarkTotals totals;
};

// Builds the reference marks by plain scan: each '*' at i followed by another counts as a pair, so
// "***" gives two pairs and sets the triple flag.
Expected expectedOf(const QString &text)
{
    Expected expected;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text.at(i).unicode();
        if (c == u'[')
            expected.opening.push_back(i);
        if (c == u']')
            expected.closing.push_back(i);
        if (c != u'*')
            continue;
        expected.asterisks.push_back(i);
        const bool pair = i + 1 < text.size() && text.at(i + 1) == u'*';
        expected.totals.asteriskPairs += pair;
        if (pair && i + 2 < text.size() && text.at(i + 2) == u'*')
            expected.totals.asteriskTriple = true;
    }
    expected.totals.opening = qint64(expected.opening.size());
    expected.totals.closing = qint64(expected.closing.size());
    return expected;
}

const char16_t *chars(const QString &text)
{
    // QStringView exposes the UTF-16 data that the scanners read.
    return QStringView(text).utf16();
}

// Turns per-group bit masks back into character positions: bit b of mask g is position g *
// MarkGroupSize + b.
std::vector<qint64> positionsOf(const std::vector<quint64> &masks)
{
    std::vector<qint64> positions;
    for (std::size_t g = 0; g < masks.size(); ++g) {
        for (qint64 bit = 0; bit < MarkGroupSize; ++bit) {
            if (masks[g] >> bit & 1)
                positions.push_back(qint64(g) * MarkGroupSize + bit);
        }
    }
    return positions;
}

// One row table shared by all three data slots.
void addRows()
{
    QTest::addColumn<QString>("text");
    // Lengths around the vector widths and the group size, with and
    // without runs of asterisks across them.
    const qsizetype sizes[] = {0, 1, 2, 3, 15, 16, 17, 31, 32, 33, 63, 64, 65, 66, 127, 128, 129,
        191, 640, 1001, 4 * 64 * 64 + 7};
    // seed increases per row, so no two rows share a text.
    quint32 seed = 1;
    for (const qsizetype size : sizes) {
        for (const bool runs : {false, true}) {
            const QByteArray name =
                QByteArray::number(size) + (runs ? " characters, runs" : " characters");
            QTest::newRow(name.constData()) << textOf(size, seed++, runs);
        }
    }
    // Marks right at the seams between groups and between 32 characters.
    QString seams(3 * MarkGroupSize, u'x');
    // Marks at group ends and halfway points in 192 filler characters; u"[]*"[at % 3] picks the
    // mark, so 31 gives ']' and 63 gives '['.
    for (const qsizetype at : {0, 31, 32, 62, 63, 64, 95, 96, 127, 128, 190, 191})
        seams[at] = u"[]*"[at % 3];
    QTest::newRow("marks on the seams") << seams;
    QString pairs(2 * MarkGroupSize, u'x');
    // The row names treat positions 63 and 64 as lying in different groups; the next two rows grow
    // the pair into a triple from either side.
    pairs[63] = pairs[64] = u'*';
    QTest::newRow("pair across groups") << pairs;
    pairs[62] = u'*';
    QTest::newRow("triple across groups, two before") << pairs;
    pairs[62] = u'x';
    pairs[65] = u'*';
    QTest::newRow("triple across groups, two after") << pairs;
    // A pair on the last two characters, with nothing after the second.
    QString last(MarkGroupSize + 2, u'x');
    last[MarkGroupSize] = last[MarkGroupSize + 1] = u'*';
    QTest::newRow("pair at the end") << last;
}

} // namespace

class TextMarksTest : public QObject {
    Q_OBJECT

private slots:
    // Every data slot calls addRows, so each check runs on the same texts.
    void findMarks_data() { addRows(); }
    void findMarks();
    void findMarks_inPieces_data() { addRows(); }
    void findMarks_inPieces();
    void findOpeningBrackets_data() { addRows(); }
    void findOpeningBrackets();
    void forEachOpeningBracket_stopsWhenAsked();
};

// Compares each group's masks with the reference positions; a bit set past the end of the text
// would show up as an extra position.
void TextMarksTest::findMarks()
{
    QFETCH(QString, text);
    const Expected expected = expectedOf(text);
    const qsizetype count = (text.size() + MarkGroupSize - 1) / MarkGroupSize;
    // One group more than needed, to show that nothing is written past them.
    std::vector<MarkGroup> groups(std::size_t(count) + 1, MarkGroup {~0ull, ~0ull, ~0ull});
    MarkTotals totals;
    SongText::Layout::findMarks(chars(text), text.size(), groups.data(), totals);

    std::vector<quint64> opening, closing, asterisks;
    for (qsizetype g = 0; g < count; ++g) {
        opening.push_back(groups[g].opening);
        closing.push_back(groups[g].closing);
        asterisks.push_back(groups[g].asterisks);
    }
    QCOMPARE(positionsOf(opening), expected.opening);
    QCOMPARE(positionsOf(closing), expected.closing);
    QCOMPARE(positionsOf(asterisks), expected.asterisks);
    // The spare group keeps its all-ones fill, so findMarks wrote no more than count groups.
    QCOMPARE(groups[count].opening, ~0ull);
    QCOMPARE(totals.opening, expected.totals.opening);
    QCOMPARE(totals.closing, expected.totals.closing);
    QCOMPARE(totals.asteriskPairs, expected.totals.asteriskPairs);
    QCOMPARE(totals.asteriskTriple, expected.totals.asteriskTriple);
}

void TextMarksTest::findMarks_inPieces()
{
    // The check reads a text block by block: the totals carry over.
    QFETCH(QString, text);
    const Expected expected = expectedOf(text);
    MarkTotals totals;
    // Four groups give room for one three-group piece; the masks are reused and not checked, only
    // the totals.
    std::vector<MarkGroup> groups(4);
    // Pieces of 3 * MarkGroupSize characters, the last one shorter; a pair or triple across two
    // pieces must still be counted, because the reference sees the whole text.
    for (qsizetype at = 0; at < text.size(); at += 3 * MarkGroupSize) {
        const qsizetype size = qMin(text.size() - at, 3 * MarkGroupSize);
        SongText::Layout::findMarks(chars(text) + at, size, groups.data(), totals);
    }
    QCOMPARE(totals.opening, expected.totals.opening);
    QCOMPARE(totals.closing, expected.totals.closing);
    QCOMPARE(totals.asteriskPairs, expected.totals.asteriskPairs);
    QCOMPARE(totals.asteriskTriple, expected.totals.asteriskTriple);
}

// Fills one opening-bracket mask per group and compares it with the reference; the visitor is then
// run from an offset.
void TextMarksTest::findOpeningBrackets()
{
    QFETCH(QString, text);
    const qsizetype count = (text.size() + MarkGroupSize - 1) / MarkGroupSize;
    std::vector<quint64> masks(static_cast<std::size_t>(count));
    SongText::Layout::findOpeningBrackets(chars(text), text.size(), masks.data());
    QCOMPARE(positionsOf(masks), expectedOf(text).opening);

    // From an offset that is no multiple of anything, over many groups.
    const qint64 from = qMin<qint64>(text.size(), 5);
    std::vector<qint64> visited;
    // The callback returns true to go on; it must be called for every bracket from from onward, in
    // order.
    SongText::Layout::forEachOpeningBracket(chars(text), from, text.size(), [&](qint64 at) {
        visited.push_back(at);
        return true;
    });
    std::vector<qint64> expected;
    for (const qint64 at : expectedOf(text).opening) {
        if (at >= from)
            expected.push_back(at);
    }
    QCOMPARE(visited, expected);
}

// Brackets at 3, 100, 20000 and 39999 in a 40000-character text. The callback answers false at
// 20000, so that bracket is still recorded, the one at 39999 never is, and the call returns false.
void TextMarksTest::forEachOpeningBracket_stopsWhenAsked()
{
    QString text(40000, u'x');
    for (const qsizetype at : {3, 100, 20000, 39999})
        text[at] = u'[';
    std::vector<qint64> visited;
    const bool finished =
        SongText::Layout::forEachOpeningBracket(chars(text), 0, text.size(), [&](qint64 at) {
            visited.push_back(at);
            return at < 20000;
        });
    QVERIFY(!finished);
    QCOMPARE(visited, (std::vector<qint64> {3, 100, 20000}));
}

// Runs the slots without a GUI application; the moc include supplies the meta-object code for the
// Q_OBJECT class in this file.
QTEST_GUILESS_MAIN(TextMarksTest)
#include "tst_text_marks.moc"
