#include "platform/Exceptions.h"
#include "platform/JSONItem.h"

#include <QtTest>

#include <nlohmann/json.hpp>

#include <functional>
#include <limits>

using JsonAction = std::function<void()>;
Q_DECLARE_METATYPE(JsonAction)

class JSONItemTest : public QObject {
    Q_OBJECT

private slots:
    void toString_writesCompactOrderedText();
    void toString_numbers_data();
    void toString_numbers();
    void toString_stringsAsTheJsonLibraryWritesThem_data();
    void toString_stringsAsTheJsonLibraryWritesThem();
    void parse_roundTripsKeepingOrderAndText_data();
    void parse_roundTripsKeepingOrderAndText();
    void parse_invalidText_raisesJSONException_data();
    void parse_invalidText_raisesJSONException();
    void parse_deepNesting_isRefusedWithoutCrash();
    void parse_largeInput_isReadWhole();
    void misuse_raisesJSONException_data();
    void misuse_raisesJSONException();
    void children_areSharedWithTheirParent();
    void clone_sharesNothing();
    void storingAnItemInsideItself_isRefused();
    void arrays_addInsertRemove();
    void setValue_again_keepsPlaceAndReplacesValue();
    void scalars_readAsText_data();
    void scalars_readAsText();
    void integerValue_saturatesAndTruncates();
};

void JSONItemTest::toString_writesCompactOrderedText()
{
    JSONItem message;
    message.SetValue(QStringLiteral("role"), "user");
    message.SetValue(QStringLiteral("content"), QStringLiteral("Line 1\r\n\"quoted\" ä/ü"));
    JSONItem messages = JSONItem::NewArray();
    messages.Add(message);

    JSONItem root;
    root.SetValue(QStringLiteral("messages"), messages);
    root.SetValue(QStringLiteral("zeta"), 1.0);
    root.SetValue(QStringLiteral("alpha"), qint64(4096));
    root.SetValue(QStringLiteral("flag"), true);
    root.SetValue(QStringLiteral("stop"), nullptr);
    root.SetValue(QStringLiteral("empty"), JSONItem::NewArray());
    root.SetValue(QStringLiteral("nothing"), JSONItem());

    QCOMPARE(root.ToString(),
        QStringLiteral("{\"messages\":[{\"role\":\"user\",\"content\":\"Line 1\\r\\n\\\"quoted\\\" "
                       "ä/ü\"}],\"zeta\":1.0,\"alpha\":4096,\"flag\":true,\"stop\":null,"
                       "\"empty\":[],\"nothing\":{}}"));
}

void JSONItemTest::toString_numbers_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("expected");
    QTest::newRow("one") << 1.0 << "1.0";
    QTest::newRow("zero") << 0.0 << "0.0";
    QTest::newRow("fraction") << 0.7 << "0.7";
    QTest::newRow("negative") << -2.5 << "-2.5";
    QTest::newRow("fifteen digits at most") << 1.0 / 3.0 << "0.333333333333333";
    QTest::newRow("sum that is not exact") << 0.1 + 0.2 << "0.3";
    QTest::newRow("large whole number") << 1e20 << "100000000000000000000.0";
    QTest::newRow("too small for fifteen digits") << 1e-20 << "0.0";
    QTest::newRow("infinity has no JSON form") << std::numeric_limits<double>::infinity() << "null";
    QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << "null";
}

void JSONItemTest::toString_numbers()
{
    QFETCH(double, value);
    QFETCH(QString, expected);
    QCOMPARE(JSONItem::Scalar(value).ToString(), expected);
}

void JSONItemTest::toString_stringsAsTheJsonLibraryWritesThem_data()
{
    QTest::addColumn<QString>("text");
    QString controls;
    for (char16_t c = 0; c < 0x20; ++c)
        controls += QChar(c);
    QTest::newRow("plain") << QStringLiteral("Carry me home");
    QTest::newRow("every control character") << QStringLiteral("a") + controls + u'b';
    // Each character that needs an escape alone in long plain runs, at
    // every place within eight bytes.
    QString alone;
    const QString escaped = controls + QStringLiteral("\"\\");
    for (qsizetype i = 0; i < escaped.size(); ++i) {
        for (qsizetype place = 0; place < 8; ++place)
            alone += QString(8 + place, u'x') + escaped.at(i);
    }
    QTest::newRow("escaped characters alone in plain runs") << alone + QString(16, u'x');
    QTest::newRow("quotes, backslashes, slash, delete") << QStringLiteral("\"q\" \\ / \x7f");
    QTest::newRow("two, three and four bytes") << QStringLiteral("\u00e4 \u2014 \U0001F3B5");
    QTest::newRow("lone surrogate") << QString(QChar(0xD800)) + QStringLiteral("x");
    QTest::newRow("line ends of a song") << QStringLiteral("[Verse 1]\r\nLa\r\n\r\nLo");
    QTest::newRow("long") << QStringLiteral("The harbour sleeps\r\n\t\"").repeated(5000);
}

void JSONItemTest::toString_stringsAsTheJsonLibraryWritesThem()
{
    QFETCH(QString, text);
    const std::string expected =
        nlohmann::ordered_json(text.toStdString())
            .dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    JSONItem object;
    object.SetValue(QStringLiteral("s"), text);
    QCOMPARE(object.ToString(), QString::fromStdString("{\"s\":" + expected + "}"));
    // Written again, as a conversation is with each request.
    JSONItem list = JSONItem::NewArray();
    list.Add(object);
    list.Add(object.Value(QStringLiteral("s")));
    QCOMPARE(
        list.ToString(), QString::fromStdString("[{\"s\":" + expected + "}," + expected + "]"));
    // A request body goes out as these bytes, written without a detour.
    QCOMPARE(
        list.ToUtf8(), QByteArray::fromStdString("[{\"s\":" + expected + "}," + expected + "]"));
}

void JSONItemTest::parse_roundTripsKeepingOrderAndText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("order kept") << "{\"b\":1,\"a\":2,\"c\":{\"z\":[],\"y\":null}}"
                                << "{\"b\":1,\"a\":2,\"c\":{\"z\":[],\"y\":null}}";
    QTest::newRow("white space dropped") << " {\n \"a\" : [ 1 , 2 ] }\r\n"
                                         << "{\"a\":[1,2]}";
    QTest::newRow("doubles get a fraction") << "[1.0,2.50,1e2]"
                                            << "[1.0,2.5,100.0]";
    QTest::newRow("big integers stay whole") << "[18446744073709551615,-9223372036854775808]"
                                             << "[18446744073709551615,-9223372036854775808]";
    QTest::newRow("escapes decoded and written back") << "[\"\\u00e4\\n\\t\\\\\\/\\u0000\"]"
                                                      << "[\"ä\\n\\t\\\\/\\u0000\"]";
    QTest::newRow("surrogate pair") << "[\"\\ud83c\\udfb5\"]"
                                    << "[\"🎵\"]";
    QTest::newRow("scalar at the top") << "  \"text\" "
                                       << "\"text\"";
    QTest::newRow("duplicate member keeps first place, last value") << "{\"a\":1,\"b\":2,\"a\":3}"
                                                                    << "{\"a\":3,\"b\":2}";
}

void JSONItemTest::parse_roundTripsKeepingOrderAndText()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(JSONItem::Parse(text).ToString(), expected);
}

void JSONItemTest::parse_invalidText_raisesJSONException_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << "";
    QTest::newRow("blank") << "  \r\n";
    QTest::newRow("plain text") << "Internal error";
    QTest::newRow("html") << "<html><body>502</body></html>";
    QTest::newRow("cut off") << "{\"object\":\"chat.completion\",\"choices\":[{\"mess";
    QTest::newRow("trailing garbage") << "{} {}";
    QTest::newRow("single quotes") << "{'a':1}";
    QTest::newRow("lone surrogate escape") << "[\"\\ud800\"]";
    QTest::newRow("comment") << "{/* no */}";
    QTest::newRow("long unterminated string") << "\"" + QString(100000, u'a');
}

void JSONItemTest::parse_invalidText_raisesJSONException()
{
    QFETCH(QString, text);
    try {
        JSONItem::Parse(text);
        QFAIL("no exception");
    } catch (const JSONException &error) {
        QVERIFY(!error.Message().isEmpty());
        QVERIFY2(!error.Message().startsWith(u'['), qPrintable(error.Message()));
        // Short enough for a log line, however long the text.
        QVERIFY2(error.Message().size() <= 1001, qPrintable(error.Message().left(200)));
    }
}

void JSONItemTest::parse_deepNesting_isRefusedWithoutCrash()
{
    const int depth = 1000000;
    const QString text = QString(depth, u'[') + QString(depth, u']');
    QVERIFY_THROWS_EXCEPTION(JSONException, JSONItem::Parse(text));

    // Reasonable nesting still reads.
    const QString nested = QString(100, u'[') + QString(100, u']');
    QCOMPARE(JSONItem::Parse(nested).ToString(), nested);
}

void JSONItemTest::parse_largeInput_isReadWhole()
{
    // Many members: reading must not slow down with every member it adds.
    QString text = QStringLiteral("{");
    const int members = 200000;
    for (int i = 0; i < members; ++i)
        text += QStringLiteral("\"k%1\":%1,").arg(i);
    text += QStringLiteral("\"last\":\"%1\"}").arg(QString(10 * 1024 * 1024, u'x'));
    const JSONItem item = JSONItem::Parse(text);
    QCOMPARE(item.Count(), members + 1);
    QCOMPARE(item.Value(QStringLiteral("k123456")).IntegerValue(), 123456);
    QCOMPARE(item.Value(QStringLiteral("last")).StringValue().size(), 10 * 1024 * 1024);
}

void JSONItemTest::misuse_raisesJSONException_data()
{
    QTest::addColumn<JsonAction>("action");
    const JSONItem array = JSONItem::Parse(QStringLiteral("[1,{\"a\":1}]"));
    const JSONItem object = JSONItem::Parse(QStringLiteral("{\"a\":{\"b\":1},\"s\":\"x\"}"));
    const JSONItem scalar = JSONItem::Scalar(42);

    QTest::newRow("member test on an array")
        << JsonAction([=] { array.HasKey(QStringLiteral("a")); });
    QTest::newRow("member read on an array")
        << JsonAction([=] { array.Value(QStringLiteral("a")); });
    QTest::newRow("lookup on an array")
        << JsonAction([=] { array.Lookup(QStringLiteral("a"), QString()); });
    QTest::newRow("member read on a scalar")
        << JsonAction([=] { scalar.Value(QStringLiteral("a")); });
    QTest::newRow("missing member") << JsonAction([=] { object.Value(QStringLiteral("zz")); });
    QTest::newRow("element read on an object") << JsonAction([=] { object.ValueAt(0); });
    QTest::newRow("index past the end") << JsonAction([=] { array.ValueAt(2); });
    QTest::newRow("negative index") << JsonAction([=] { array.ValueAt(-1); });
    QTest::newRow("count of a scalar") << JsonAction([=] { scalar.Count(); });
    QTest::newRow("object read as text")
        << JsonAction([=] { object.Value(QStringLiteral("a")).StringValue(); });
    QTest::newRow("array read as text") << JsonAction([=] { array.StringValue(); });
    QTest::newRow("text read as integer")
        << JsonAction([=] { object.Value(QStringLiteral("s")).IntegerValue(); });
    QTest::newRow("text read as Boolean")
        << JsonAction([=] { object.Value(QStringLiteral("s")).BooleanValue(); });
    QTest::newRow("add to an object") << JsonAction([=] {
        JSONItem copy = object;
        copy.Add(1);
    });
    QTest::newRow("set a member of an array") << JsonAction([=] {
        JSONItem copy = array;
        copy.SetValue(QStringLiteral("a"), 1);
    });
    QTest::newRow("insert past the end") << JsonAction([=] {
        JSONItem copy = array;
        copy.AddAt(3, JSONItem());
    });
}

void JSONItemTest::misuse_raisesJSONException()
{
    QFETCH(JsonAction, action);
    QVERIFY_THROWS_EXCEPTION(JSONException, action());
}

void JSONItemTest::children_areSharedWithTheirParent()
{
    JSONItem reply = JSONItem::Parse(QStringLiteral(
        "{\"choices\":[{\"message\":{\"role\":\"assistant\",\"content\":\"hi\"}}]}"));
    JSONItem message =
        reply.Value(QStringLiteral("choices")).ValueAt(0).Value(QStringLiteral("message"));
    message.SetValue(QStringLiteral("content"), "changed");
    QCOMPARE(reply.ToString(),
        QStringLiteral(
            "{\"choices\":[{\"message\":{\"role\":\"assistant\",\"content\":\"changed\"}}]}"));

    // An item stored in another is that item: later changes show through.
    JSONItem history = JSONItem::NewArray();
    JSONItem body;
    body.SetValue(QStringLiteral("messages"), history);
    history.Add(message);
    QCOMPARE(body.ToString(),
        QStringLiteral("{\"messages\":[{\"role\":\"assistant\",\"content\":\"changed\"}]}"));
    QVERIFY(body.Value(QStringLiteral("messages")).IsSameItem(history));
    QVERIFY(history.ValueAt(0).IsSameItem(message));

    JSONItem copy = history;
    copy.RemoveAll();
    QCOMPARE(history.Count(), 0);
}

void JSONItemTest::clone_sharesNothing()
{
    JSONItem original = JSONItem::Parse(QStringLiteral("{\"a\":[{\"b\":1}],\"c\":\"x\"}"));
    JSONItem copy = original.Clone();
    copy.Value(QStringLiteral("a")).ValueAt(0).SetValue(QStringLiteral("b"), 2);
    copy.SetValue(QStringLiteral("c"), "y");
    QCOMPARE(original.ToString(), QStringLiteral("{\"a\":[{\"b\":1}],\"c\":\"x\"}"));
    QCOMPARE(copy.ToString(), QStringLiteral("{\"a\":[{\"b\":2}],\"c\":\"y\"}"));
    QCOMPARE(copy.Value(QStringLiteral("c")).StringValue(), QStringLiteral("y"));
}

void JSONItemTest::storingAnItemInsideItself_isRefused()
{
    JSONItem outer;
    JSONItem inner = JSONItem::NewArray();
    outer.SetValue(QStringLiteral("inner"), inner);
    QVERIFY_THROWS_EXCEPTION(JSONException, inner.Add(outer));
    QVERIFY_THROWS_EXCEPTION(JSONException, outer.SetValue(QStringLiteral("self"), outer));
    QVERIFY_THROWS_EXCEPTION(JSONException, inner.AddAt(0, inner));
    QCOMPARE(outer.ToString(), QStringLiteral("{\"inner\":[]}"));
}

void JSONItemTest::arrays_addInsertRemove()
{
    JSONItem list = JSONItem::NewArray();
    list.Add(QStringLiteral("b"));
    list.Add(2);
    list.AddAt(0, JSONItem::Scalar("a"));
    list.AddAt(3, JSONItem::Null());
    QCOMPARE(list.ToString(), QStringLiteral("[\"a\",\"b\",2,null]"));
    QCOMPARE(list.Count(), 4);
    list.RemoveAt(1);
    QCOMPARE(list.ToString(), QStringLiteral("[\"a\",2,null]"));
    list.RemoveAll();
    QCOMPARE(list.ToString(), QStringLiteral("[]"));
    QVERIFY(list.IsArray());
}

void JSONItemTest::setValue_again_keepsPlaceAndReplacesValue()
{
    JSONItem object;
    object.SetValue(QStringLiteral("a"), 1);
    object.SetValue(QStringLiteral("b"), 2);
    object.SetValue(QStringLiteral("a"), "one");
    QCOMPARE(object.ToString(), QStringLiteral("{\"a\":\"one\",\"b\":2}"));
    QCOMPARE(object.Names(), (QStringList {QStringLiteral("a"), QStringLiteral("b")}));
    object.Remove(QStringLiteral("a"));
    object.Remove(QStringLiteral("missing"));
    QCOMPARE(object.ToString(), QStringLiteral("{\"b\":2}"));
    QVERIFY(!object.HasKey(QStringLiteral("a")));
    QCOMPARE(object.Value(QStringLiteral("b")).IntegerValue(), 2);
    QCOMPARE(
        object.Lookup(QStringLiteral("a"), QStringLiteral("fallback")), QStringLiteral("fallback"));
    QCOMPARE(object.Lookup(QStringLiteral("b"), QStringLiteral("fallback")), QStringLiteral("2"));
}

void JSONItemTest::scalars_readAsText_data()
{
    QTest::addColumn<QString>("json");
    QTest::addColumn<QString>("text");
    QTest::newRow("string") << "\" spaced \""
                            << " spaced ";
    QTest::newRow("integer") << "4096"
                             << "4096";
    QTest::newRow("negative integer") << "-3"
                                      << "-3";
    QTest::newRow("double") << "7.66"
                            << "7.66";
    QTest::newRow("whole double") << "2.0"
                                  << "2";
    QTest::newRow("true") << "true"
                          << "true";
    QTest::newRow("null") << "null"
                          << "";
}

void JSONItemTest::scalars_readAsText()
{
    QFETCH(QString, json);
    QFETCH(QString, text);
    QCOMPARE(JSONItem::Parse(json).StringValue(), text);
}

void JSONItemTest::integerValue_saturatesAndTruncates()
{
    QCOMPARE(JSONItem::Parse(QStringLiteral("18446744073709551615")).IntegerValue(),
        std::numeric_limits<qint64>::max());
    QCOMPARE(JSONItem::Parse(QStringLiteral("2.9")).IntegerValue(), 2);
    QCOMPARE(JSONItem::Parse(QStringLiteral("-2.9")).IntegerValue(), -2);
    QCOMPARE(JSONItem::Parse(QStringLiteral("1e300")).IntegerValue(),
        std::numeric_limits<qint64>::max());
    QCOMPARE(JSONItem::Parse(QStringLiteral("3")).DoubleValue(), 3.0);
    QVERIFY(JSONItem::Parse(QStringLiteral("false")).BooleanValue() == false);
}

QTEST_GUILESS_MAIN(JSONItemTest)
#include "tst_jsonitem.moc"
