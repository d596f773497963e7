/*
 * Checks the Text helpers through Qt Test data-driven slots: each *_data slot builds a table of
 * rows, and the matching slot fetches one row at a time and compares the helper's result. The
 * number rows fix how leading numbers are read and written. The line-end rows tie
 * normalizeLineEnds, splitLines, joinLines and forEachLine to the same breaks. The remaining slots
 * cover case-insensitive search and counting, debug log capture and cutting excerpts.
 */
#include "platform/DebugLog.h"
#include "platform/Text.h"

#include <QtTest>

#include <limits>

class TextTest : public QObject {
    Q_OBJECT

private slots:
    void leadingNumber_data();
    void leadingNumber();
    void leadingInteger_data();
    void leadingInteger();
    void numberText_data();
    void numberText();
    void normalizeLineEnds_data();
    void normalizeLineEnds();
    void forEachLine_stopsWhenAsked();
    void search_ignoresCaseOnOriginalPositions();
    void countOccurrences_countsWithoutOverlap();
    void debugLogCapture_collectsAndRestores();
    void excerpt_cutsLongTextAfterMaximumCharacters_data();
    void excerpt_cutsLongTextAfterMaximumCharacters();
};

// Reading stops at the first character that cannot extend the number, and text with no number
// gives 0. For example, "1,5" stops at the comma and yields 1, and "2e" ignores an exponent marker
// with no digits after it.
void TextTest::leadingNumber_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("expected");
    QTest::newRow("seconds suffix") << "7.66s" << 7.66;
    QTest::newRow("words after") << "3 verses" << 3.0;
    QTest::newRow("letters only") << "abc" << 0.0;
    QTest::newRow("empty") << "" << 0.0;
    QTest::newRow("leading space and sign") << "  -12.5x" << -12.5;
    QTest::newRow("comma is not a decimal point") << "1,5" << 1.0;
    QTest::newRow("exponent") << "2e3 apples" << 2000.0;
    QTest::newRow("dangling exponent") << "2e" << 2.0;
    QTest::newRow("lone point") << "." << 0.0;
    QTest::newRow("fraction only") << ".5" << 0.5;
}

void TextTest::leadingNumber()
{
    QFETCH(QString, text);
    QFETCH(double, expected);
    QCOMPARE(Text::leadingNumber(text), expected);
}

// Conversion truncates towards zero and saturates at the qint64 limits instead of wrapping; the
// 400-digit row is beyond the largest double as well and still gives the maximum.
void TextTest::leadingInteger_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<qint64>("expected");
    QTest::newRow("truncates") << "2.9" << qint64(2);
    QTest::newRow("negative truncates towards zero") << "-2.9" << qint64(-2);
    QTest::newRow("beyond 64 bits saturates")
        << "99999999999999999999999" << std::numeric_limits<qint64>::max();
    QTest::newRow("beyond a double saturates")
        << QString(400, u'9') << std::numeric_limits<qint64>::max();
    QTest::newRow("negative beyond 64 bits")
        << "-99999999999999999999999" << std::numeric_limits<qint64>::min();
}

void TextTest::leadingInteger()
{
    QFETCH(QString, text);
    QFETCH(qint64, expected);
    QCOMPARE(Text::leadingInteger(text), expected);
}

// Whole values are written without a decimal point, and the third row expects all 17 significant
// digits, so the text is not rounded to a short fixed precision.
void TextTest::numberText_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("expected");
    QTest::newRow("whole") << 15.0 << "15";
    QTest::newRow("fraction") << 7.66 << "7.66";
    QTest::newRow("half") << 50.0 << "50";
    QTest::newRow("third") << 100.0 / 3.0 << "33.333333333333336";
}

void TextTest::numberText()
{
    QFETCH(double, value);
    QFETCH(QString, expected);
    QCOMPARE(Text::numberText(value), expected);
}

// Every LF, CR and CRLF becomes CRLF. Only CR followed by LF is one break; LF followed by CR
// counts as two, so "a\n\rb" gets an empty line between a and b.
void TextTest::normalizeLineEnds_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("lf") << "a\nb"
                        << "a\r\nb";
    QTest::newRow("cr") << "a\rb"
                        << "a\r\nb";
    QTest::newRow("crlf kept") << "a\r\nb"
                               << "a\r\nb";
    QTest::newRow("mixed") << "a\n\r\nb\r"
                           << "a\r\n\r\nb\r\n";
    QTest::newRow("lf cr is two breaks") << "a\n\rb"
                                         << "a\r\n\r\nb";
    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("ends with a line end") << "a\n"
                                          << "a\r\n";
    QTest::newRow("starts with line ends") << "\n\ra"
                                           << "\r\n\r\na";
    QTest::newRow("other control characters kept") << "a\tb\vc\fd\n\r\n"
                                                   << "a\tb\vc\fd\r\n\r\n";
}

void TextTest::normalizeLineEnds()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(Text::normalizeLineEnds(text), expected);
    // Splitting and joining again must give the same text, so splitLines keeps an empty last line
    // after a final line end, which joinLines turns back into "\r\n".
    QCOMPARE(Text::joinLines(Text::splitLines(text)), expected);

    // The view-based walk gives exactly the lines of splitLines.
    QStringList walked;
    Text::forEachLine(text, [&walked](QStringView line) {
        walked << line.toString();
        return true;
    });
    QCOMPARE(walked, Text::splitLines(text));
}

void TextTest::forEachLine_stopsWhenAsked()
{
    QStringList walked;
    // CR alone separates a from b, and returning false for b ends the walk before c is reached.
    Text::forEachLine(u"a\rb\nc", [&walked](QStringView line) {
        walked << line.toString();
        return line != u"b";
    });
    QCOMPARE(walked, QStringList({QStringLiteral("a"), QStringLiteral("b")}));
}

// Positions refer to the original text. ß is one character, so "[verse]" is found at 7, and the
// search from 9 skips the bracketed match at 8 to find the lower-case word at 15. Because ß does
// not match SS, the prefix test fails.
void TextTest::search_ignoresCaseOnOriginalPositions()
{
    const QString text = QStringLiteral("Straße [VERSE] verse");
    QCOMPARE(Text::indexOfCI(text, QStringLiteral("[verse]")), 7);
    QCOMPARE(Text::indexOfCI(text, QStringLiteral("verse"), 9), 15);
    QVERIFY(Text::startsWithCI(text, QStringLiteral("STRASSE")) == false);
    QCOMPARE(Text::replaceAllCI(QStringLiteral("a-A-a"), QStringLiteral("a"), QStringLiteral("bb")),
        QStringLiteral("bb-bb-bb"));
}

void TextTest::countOccurrences_countsWithoutOverlap()
{
    // After a match, counting resumes past it, so "aaaa" holds two "aa" and not three; an empty
    // needle counts as none.
    QCOMPARE(Text::countOccurrencesCI(QStringLiteral("aaaa"), QStringLiteral("aa")), 2);
    QCOMPARE(
        Text::countOccurrencesCI(QStringLiteral("[Hook: x] [hook: y]"), QStringLiteral("[HOOK:")),
        2);
    QCOMPARE(Text::countOccurrencesCI(QStringLiteral("abc"), QString()), 0);
}

// setDebugLogSink returns the sink it replaced, and that sink is put back at the end so later
// tests log as before. While capture is alive its lines do not reach outer; once it is destroyed,
// logging goes to outer again.
void TextTest::debugLogCapture_collectsAndRestores()
{
    QStringList outer;
    const DebugLogSink previous = setDebugLogSink([&outer](const QString &line) { outer << line; });
    {
        DebugLogCapture capture;
        DebugLog(QStringLiteral("inside"));
        QCOMPARE(capture.lines(), QStringList {QStringLiteral("inside")});
    }
    DebugLog(QStringLiteral("after"));
    QCOMPARE(outer, QStringList {QStringLiteral("after")});
    setDebugLogSink(previous);
}

// The maximum is 5 UTF-16 units, not visible characters, and line ends count and are kept like any
// other character. A surrogate pair that the cut would split is dropped whole, while a pair ending
// exactly at the maximum stays before the ellipsis.
void TextTest::excerpt_cutsLongTextAfterMaximumCharacters_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    const QString guitar = QStringLiteral("🎸");
    QTest::newRow("empty") << QString() << QString();
    QTest::newRow("shorter") << QStringLiteral("abc") << QStringLiteral("abc");
    QTest::newRow("exactly the maximum") << QStringLiteral("abcde") << QStringLiteral("abcde");
    QTest::newRow("one over") << QStringLiteral("abcdef") << QStringLiteral("abcde…");
    QTest::newRow("line ends kept") << QStringLiteral("a\r\nb\r\nc") << QStringLiteral("a\r\nb\r…");
    QTest::newRow("pair across the cut")
        << QStringLiteral("abcd") + guitar + QStringLiteral("x") << QStringLiteral("abcd…");
    QTest::newRow("pair before the cut") << QStringLiteral("abc") + guitar + QStringLiteral("xy")
                                         << QStringLiteral("abc") + guitar + QStringLiteral("…");
}

void TextTest::excerpt_cutsLongTextAfterMaximumCharacters()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(Text::excerpt(text, 5), expected);
}

QTEST_GUILESS_MAIN(TextTest)
#include "tst_text.moc"
