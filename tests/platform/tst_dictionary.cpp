/*
 * Checks Dictionary as a tag counter: four section tags, one of them repeated, are counted through
 * Lookup with a default and SetValue. The counts are then read back by key, by iteration and after
 * a removal.
 */
#include "platform/Dictionary.h"

#include <QtTest>

class DictionaryTest : public QObject {
    Q_OBJECT

private slots:
    void dictionary_keepsInsertionOrderAndExactKeys();
};

void DictionaryTest::dictionary_keepsInsertionOrderAndExactKeys()
{
    Dictionary<int> counts;
    for (const char *tag : {"[Verse 1]", "[Chorus]", "[Verse 2]", "[Chorus]"}) {
        const QString key = QString::fromUtf8(tag);
        // Lookup gives 0 for an unseen tag, so the second "[Chorus]" raises that count from 1 to 2
        // without adding a key.
        counts.SetValue(key, counts.Lookup(key, 0) + 1);
    }
    QCOMPARE(counts.KeyCount(), 3);
    QCOMPARE(counts.Value(QStringLiteral("[Chorus]")), 2);
    QVERIFY(counts.HasKey(QStringLiteral("[Verse 1]")));
    // Keys are case-sensitive: "[chorus]" is not "[Chorus]".
    QVERIFY(!counts.HasKey(QStringLiteral("[chorus]")));
    // Value, unlike Lookup, raises for a missing key.
    QVERIFY_THROWS_EXCEPTION(KeyNotFoundException, counts.Value(QStringLiteral("[Bridge]")));

    QStringList seen;
    // Iteration yields key–value pairs in first-insertion order; updating "[Chorus]" does not move
    // it.
    for (const auto &entry : counts)
        seen << entry.first + QLatin1Char('=') + QString::number(entry.second);
    QCOMPARE(seen,
        (QStringList {QStringLiteral("[Verse 1]=1"), QStringLiteral("[Chorus]=2"),
            QStringLiteral("[Verse 2]=1")}));

    counts.Remove(QStringLiteral("[Verse 1]"));
    QCOMPARE(
        counts.Keys(), (QStringList {QStringLiteral("[Chorus]"), QStringLiteral("[Verse 2]")}));
    QCOMPARE(counts.Value(QStringLiteral("[Verse 2]")), 1);
}

QTEST_GUILESS_MAIN(DictionaryTest)
#include "tst_dictionary.moc"
