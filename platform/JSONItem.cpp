/*
 * Keeps JSON values as a tree of shared Node objects, with JSONItem as a handle onto one node.
 * Parse feeds nlohmann's SAX events into TreeBuilder, which builds nodes directly. ToUtf8 walks
 * the tree with its own number and string writers and caches each string's escaped text. Mutators
 * first check the node's kind, then make sure the stored value cannot reach its new container. For
 * objects, a member vector and a name-to-position hash must agree after every change.
 */
#include "platform/JSONItem.h"

#include "platform/Exceptions.h"
#include "platform/Text.h"

#include <QHash>

#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <utility>
#include <vector>

using Json = nlohmann::ordered_json;
using NodePtr = std::shared_ptr<JSONItem::Node>;

// The shared body behind every JSONItem handle; several handles and several parents may point to
// one Node.
struct JSONItem::Node {
    Type type = Type::Object;
    // The value of a scalar; unused for objects and arrays.
    Json scalar;
    // Object members in insertion order, with an index by name so that a
    // large object does not make every lookup (and parsing) quadratic.
    std::vector<std::pair<QString, NodePtr>> members;
    // Maps a member name to its position in members. setMember appends in step, and Remove
    // rebuilds it because erasing shifts positions.
    QHash<QString, qsizetype> memberIndex;
    std::vector<NodePtr> elements;
    // A string's JSON form, made the first time it is written. A scalar
    // never changes, and a conversation is sent again with every request:
    // its long messages are escaped once, not once per request.
    // Empty until then: a written string holds at least its quotes.
    mutable std::string written;
};

namespace {

// Deep enough for any reply or preset; shallow enough that the recursive
// writer, copier and destructor never exhaust the stack on hostile input.
constexpr int MaximumDepth = 512;

// A parse error quotes the token it stopped at, and an unterminated string
// makes that token the rest of the text: a whole reply, megabytes long.
constexpr qsizetype MaximumErrorMessage = 1000;

NodePtr newNode(JSONItem::Type type)
{
    auto node = std::make_shared<JSONItem::Node>();
    node->type = type;
    return node;
}

NodePtr newScalar(JSONItem::Type type, Json value)
{
    auto node = newNode(type);
    node->scalar = std::move(value);
    return node;
}

// Integer and Number share one wording, since the distinction means nothing to a reader of the
// error message.
QString kindName(JSONItem::Type type)
{
    switch (type) {
    case JSONItem::Type::Null:
        return QStringLiteral("null");
    case JSONItem::Type::Boolean:
        return QStringLiteral("a Boolean");
    case JSONItem::Type::Integer:
    case JSONItem::Type::Number:
        return QStringLiteral("a number");
    case JSONItem::Type::String:
        return QStringLiteral("a string");
    case JSONItem::Type::Object:
        return QStringLiteral("an object");
    case JSONItem::Type::Array:
        return QStringLiteral("an array");
    }
    // Reached only if type holds a value outside the enum; it keeps compilers from warning about a
    // missing return.
    return QString();
}

[[noreturn]] void raiseWrongKind(const char *operation, JSONItem::Type actual)
{
    throw JSONException(
        QStringLiteral("%1 is not possible on %2").arg(QLatin1String(operation), kindName(actual)));
}

void requireKind(const JSONItem::Node &node, JSONItem::Type wanted, const char *operation)
{
    if (node.type != wanted)
        raiseWrongKind(operation, node.type);
}

// Renumbers from scratch: after removing "a" from members a, b, c, b must map to 0 and c to 1.
void rebuildIndex(JSONItem::Node &node)
{
    node.memberIndex.clear();
    for (qsizetype i = 0; i < qsizetype(node.members.size()); ++i)
        node.memberIndex.insert(node.members[size_t(i)].first, i);
}

// Duplicate names in parsed text land here too, so {"a":1,"b":2,"a":3} reads as a:3, b:2, with the
// later value and the first place.
void setMember(JSONItem::Node &object, const QString &name, NodePtr value)
{
    const auto found = object.memberIndex.constFind(name);
    if (found != object.memberIndex.constEnd()) {
        // A member set again keeps its place, as in the original order.
        object.members[size_t(*found)].second = std::move(value);
        return;
    }
    object.memberIndex.insert(name, qsizetype(object.members.size()));
    object.members.emplace_back(name, std::move(value));
}

// Storing a container inside itself would make a value that can never be
// written and never be freed.
bool contains(const NodePtr &root, const JSONItem::Node *target)
{
    // Searches depth first with an explicit stack rather than recursion, so a deep tree cannot
    // exhaust the call stack. A node shared by several parents may be visited more than once.
    std::vector<const JSONItem::Node *> pending {root.get()};
    while (!pending.empty()) {
        const JSONItem::Node *node = pending.back();
        pending.pop_back();
        if (node == target)
            return true;
        for (const auto &member : node->members)
            pending.push_back(member.second.get());
        for (const auto &element : node->elements)
            pending.push_back(element.get());
    }
    return false;
}

void requireNoCycle(const JSONItem::Node &container, const NodePtr &value)
{
    // Asks whether the container is reachable from the value; storing an item directly in itself
    // is caught too, because the search starts at the value itself.
    if (contains(value, &container))
        throw JSONException(QStringLiteral("A JSON value cannot contain itself"));
}

// Recursive deep copy. The position index is copied as is because the members keep their order.
// The written cache is not copied, so the clone escapes its strings again on first write.
NodePtr cloneNode(const NodePtr &node)
{
    auto copy = newNode(node->type);
    copy->scalar = node->scalar;
    copy->members.reserve(node->members.size());
    for (const auto &member : node->members)
        copy->members.emplace_back(member.first, cloneNode(member.second));
    copy->memberIndex = node->memberIndex;
    copy->elements.reserve(node->elements.size());
    for (const auto &element : node->elements)
        copy->elements.push_back(cloneNode(element));
    return copy;
}

// Builds the node tree straight from the parser's events, so a large reply
// is read once and never held twice.
class TreeBuilder final {
public:
    using number_integer_t = Json::number_integer_t;
    using number_unsigned_t = Json::number_unsigned_t;
    using number_float_t = Json::number_float_t;
    using string_t = Json::string_t;
    using binary_t = Json::binary_t;

    bool null() { return place(newScalar(JSONItem::Type::Null, Json())); }
    bool boolean(bool value) { return place(newScalar(JSONItem::Type::Boolean, Json(value))); }
    // Signed and unsigned integers both become Integer; an unsigned value stays unsigned in the
    // scalar, and IntegerValue saturates it.
    bool number_integer(number_integer_t value)
    {
        return place(newScalar(JSONItem::Type::Integer, Json(value)));
    }
    bool number_unsigned(number_unsigned_t value)
    {
        return place(newScalar(JSONItem::Type::Integer, Json(value)));
    }
    // The library's original text of the number is ignored; only the double is kept.
    bool number_float(number_float_t value, const string_t &)
    {
        return place(newScalar(JSONItem::Type::Number, Json(value)));
    }
    bool string(string_t &value)
    {
        return place(newScalar(JSONItem::Type::String, Json(std::move(value))));
    }
    bool binary(binary_t &) { return fail(QStringLiteral("Binary values are not JSON")); }
    bool start_object(std::size_t) { return open(newNode(JSONItem::Type::Object)); }
    // The key is held until the next value or container is placed under it.
    bool key(string_t &name)
    {
        m_key = QString::fromStdString(name);
        return true;
    }
    bool end_object() { return close(); }
    bool start_array(std::size_t) { return open(newNode(JSONItem::Type::Array)); }
    bool end_array() { return close(); }
    // Returning false from fail stops the parse, and the shortened message becomes the exception
    // text.
    bool parse_error(std::size_t, const std::string &, const nlohmann::detail::exception &error)
    {
        QString message = QString::fromUtf8(error.what());
        // Drop the library's "[json.exception.parse_error.101] " tag.
        if (message.startsWith(u'[')) {
            const qsizetype end = message.indexOf(QLatin1String("] "));
            if (end > 0)
                message = message.mid(end + 2);
        }
        return fail(Text::excerpt(message, MaximumErrorMessage));
    }

    NodePtr result() const { return m_root; }
    const QString &error() const { return m_error; }

private:
    // The first value placed becomes the root. After that, every value goes into the innermost
    // open container, under the pending key if that container is an object.
    bool place(NodePtr node)
    {
        if (m_stack.empty()) {
            m_root = std::move(node);
            return true;
        }
        JSONItem::Node &parent = *m_stack.back();
        if (parent.type == JSONItem::Type::Object)
            setMember(parent, m_key, std::move(node));
        else
            parent.elements.push_back(std::move(node));
        return true;
    }
    bool open(NodePtr node)
    {
        // The stack holds one entry per open container, so 512 nested containers are accepted and
        // opening a 513th fails.
        if (int(m_stack.size()) >= MaximumDepth)
            return fail(QStringLiteral("JSON nesting deeper than %1 levels").arg(MaximumDepth));
        NodePtr container = node;
        // The container is first attached to its parent, then pushed, so values that follow land
        // inside it.
        place(std::move(node));
        m_stack.push_back(std::move(container));
        return true;
    }
    bool close()
    {
        // Relies on each end event following a matching start, so the stack is never empty here.
        m_stack.pop_back();
        return true;
    }
    bool fail(const QString &message)
    {
        // Only the first failure is kept, since later events may report follow-on errors.
        if (m_error.isEmpty())
            m_error = message;
        return false;
    }

    // Stays null if nothing was placed; Parse treats that as invalid text.
    NodePtr m_root;
    std::vector<NodePtr> m_stack;
    QString m_key;
    QString m_error;
};

void writeDouble(std::string &out, double value)
{
    if (!std::isfinite(value)) {
        // JSON has no spelling for these.
        out += "null";
        return;
    }
    // The largest finite double has 309 integer digits; with the point and 15 decimals that fits
    // in 400 bytes.
    char buffer[400];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 15);
    std::string text(buffer, result.ptr);
    // Keep at least one digit after the point: 1 is written 1.0.
    const size_t point = text.find('.');
    size_t end = text.size();
    // Trims trailing zeros but stops one digit after the point: 2.5 is first "2.500000000000000"
    // and ends as "2.5", and 1 ends as "1.0".
    while (end > point + 2 && text[end - 1] == '0')
        --end;
    text.resize(end);
    out += text;
}

// Writes a string as the JSON library does (UTF-8 kept, control characters
// escaped), but copies the runs between escapes whole: the library's own
// writer goes byte by byte, which made a request carrying a song of
// megabytes cost the UI thread tens of milliseconds. Every stored string
// is well-formed UTF-8: it comes from a QString or from the parser, which
// both guarantee it.
// Whether any of the eight bytes at data is a control character, a quote
// or a backslash. Each test is exact for the eight bytes as a whole: a
// byte below n, or a zero byte after an exclusive or, sets the top bit of
// some byte of the result, and no other byte does.
bool needsEscape(const char *data)
{
    constexpr quint64 Ones = 0x0101010101010101;
    constexpr quint64 Highs = 0x8080808080808080;
    quint64 bytes;
    std::memcpy(&bytes, data, sizeof(bytes));
    const auto anyBelow = [](quint64 v, quint64 n) {
        // Subtracting n from every byte borrows into the top bit only for bytes below n. Masking
        // with ~v drops bytes that already had their top bit set, which covers the UTF-8
        // continuation and lead bytes.
        return (v - Ones * n) & ~v & Highs;
    };
    // XOR with a repeated quote or backslash turns a matching byte into zero, and zero is the only
    // byte below 1.
    return (anyBelow(bytes, 0x20) | anyBelow(bytes ^ (Ones * '"'), 1)
               | anyBelow(bytes ^ (Ones * '\\'), 1))
        != 0;
}

void writeString(std::string &out, const std::string &utf8)
{
    // Reserves at least the unescaped size plus two quotes; each escape adds more as needed.
    out.reserve(out.size() + utf8.size() + 2);
    out += '"';
    size_t start = 0;
    const size_t size = utf8.size();
    for (size_t i = 0; i < size; ++i) {
        // Eight bytes at a time while none of them needs an escape.
        while (i + 8 <= size && !needsEscape(utf8.data() + i))
            i += 8;
        if (i >= size)
            break;
        const auto c = static_cast<unsigned char>(utf8[i]);
        // A plain byte stays in the pending run that starts at start; nothing is copied yet.
        if (c >= 0x20 && c != '"' && c != '\\')
            continue;
        // Copies the clean run before the escaped byte in one append, then restarts the run just
        // after it.
        out.append(utf8, start, i - start);
        start = i + 1;
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\b':
            out += "\\b";
            break;
        case '\f':
            out += "\\f";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default: {
            static const char digits[] = "0123456789abcdef";
            out += "\\u00";
            out += digits[c >> 4];
            out += digits[c & 0x0F];
            break;
        }
        }
    }
    // Copies the final clean run, which is the whole string when nothing needed escaping.
    out.append(utf8, start, std::string::npos);
    out += '"';
}

void writeNode(QByteArray &out, const JSONItem::Node &node)
{
    switch (node.type) {
    case JSONItem::Type::Object: {
        out += '{';
        bool first = true;
        for (const auto &member : node.members) {
            if (!first)
                out += ',';
            first = false;
            std::string name;
            // Member names are escaped again on each write; only string values keep a cache.
            writeString(name, member.first.toStdString());
            out.append(name.data(), qsizetype(name.size()));
            out += ':';
            writeNode(out, *member.second);
        }
        out += '}';
        return;
    }
    case JSONItem::Type::Array: {
        out += '[';
        bool first = true;
        for (const auto &element : node.elements) {
            if (!first)
                out += ',';
            first = false;
            writeNode(out, *element);
        }
        out += ']';
        return;
    }
    case JSONItem::Type::Number: {
        std::string number;
        writeDouble(number, node.scalar.get<double>());
        out.append(number.data(), qsizetype(number.size()));
        return;
    }
    case JSONItem::Type::String:
        // An empty cache means the string has not been written yet, since written text always
        // holds at least its two quotes.
        if (node.written.empty())
            writeString(node.written, node.scalar.get_ref<const std::string &>());
        out.append(node.written.data(), qsizetype(node.written.size()));
        return;
    case JSONItem::Type::Null:
    case JSONItem::Type::Boolean:
    case JSONItem::Type::Integer: {
        // The library writes these kinds compactly: null, true or false, and an integer's plain
        // digits.
        const std::string text = node.scalar.dump();
        out.append(text.data(), qsizetype(text.size()));
        return;
    }
    }
}

// Room for the written text, so that a conversation of megabytes is not
// moved again and again while it is written: strings at their unescaped
// size, everything else at a guess.
size_t writtenSizeEstimate(const JSONItem::Node &node)
{
    // Sixteen bytes per node is a rough allowance for punctuation and short scalars. Strings add
    // their cached escaped length when there is one, else their raw length.
    size_t size = 16;
    for (const auto &member : node.members)
        size += size_t(member.first.size()) + writtenSizeEstimate(*member.second);
    for (const auto &element : node.elements)
        size += writtenSizeEstimate(*element);
    if (node.type == JSONItem::Type::String)
        size += node.written.empty() ? node.scalar.get_ref<const std::string &>().size()
                                     : node.written.size();
    return size;
}

} // namespace

// A default-constructed item is an empty object, not null.
JSONItem::JSONItem()
    : m_node(newNode(Type::Object))
{
}

JSONItem::JSONItem(std::shared_ptr<Node> node)
    : m_node(std::move(node))
{
}

JSONItem JSONItem::NewArray()
{
    return JSONItem(newNode(Type::Array));
}

JSONItem JSONItem::Null()
{
    return JSONItem(newScalar(Type::Null, Json()));
}

JSONItem JSONItem::Scalar(const QString &value)
{
    return JSONItem(newScalar(Type::String, Json(value.toStdString())));
}

JSONItem JSONItem::Scalar(const char *utf8)
{
    return Scalar(QString::fromUtf8(utf8));
}

JSONItem JSONItem::Scalar(bool value)
{
    return JSONItem(newScalar(Type::Boolean, Json(value)));
}

JSONItem JSONItem::Scalar(int value)
{
    return Scalar(qint64(value));
}

JSONItem JSONItem::Scalar(qint64 value)
{
    return JSONItem(newScalar(Type::Integer, Json(Json::number_integer_t(value))));
}

JSONItem JSONItem::Scalar(double value)
{
    return JSONItem(newScalar(Type::Number, Json(value)));
}

JSONItem JSONItem::Parse(const QString &text)
{
    const QByteArray utf8 = text.toUtf8();
    TreeBuilder builder;
    const bool ok = Json::sax_parse(utf8.constBegin(), utf8.constEnd(), &builder);
    // A successful parse that placed nothing also fails, so the result is never a null handle.
    if (!ok || !builder.result()) {
        throw JSONException(
            builder.error().isEmpty() ? QStringLiteral("Invalid JSON text") : builder.error());
    }
    return JSONItem(builder.result());
}

JSONItem::Type JSONItem::Kind() const
{
    return m_node->type;
}

JSONItem JSONItem::Clone() const
{
    return JSONItem(cloneNode(m_node));
}

bool JSONItem::HasKey(const QString &name) const
{
    requireKind(*m_node, Type::Object, "A member lookup");
    return m_node->memberIndex.contains(name);
}

// Returns a handle on the stored node itself, so changes made through it show in this object.
JSONItem JSONItem::Value(const QString &name) const
{
    requireKind(*m_node, Type::Object, "A member read");
    const auto found = m_node->memberIndex.constFind(name);
    if (found == m_node->memberIndex.constEnd())
        throw JSONException(QStringLiteral("No member named \"%1\"").arg(name));
    return JSONItem(m_node->members[size_t(*found)].second);
}

QString JSONItem::Lookup(const QString &name, const QString &defaultValue) const
{
    // A member holding an object or array still raises from StringValue; only a missing member
    // gives the default.
    return HasKey(name) ? Value(name).StringValue() : defaultValue;
}

void JSONItem::SetValue(const QString &name, const JSONItem &value)
{
    requireKind(*m_node, Type::Object, "Setting a member");
    // The check runs before anything is stored, so a rejected value leaves the object unchanged.
    // The value's handle is stored, not a copy, so one value may sit in several places.
    requireNoCycle(*m_node, value.m_node);
    setMember(*m_node, name, value.m_node);
}

void JSONItem::SetValue(const QString &name, const QString &value)
{
    SetValue(name, Scalar(value));
}

void JSONItem::SetValue(const QString &name, const char *utf8)
{
    SetValue(name, Scalar(utf8));
}

void JSONItem::SetValue(const QString &name, bool value)
{
    SetValue(name, Scalar(value));
}

void JSONItem::SetValue(const QString &name, int value)
{
    SetValue(name, Scalar(value));
}

void JSONItem::SetValue(const QString &name, qint64 value)
{
    SetValue(name, Scalar(value));
}

void JSONItem::SetValue(const QString &name, double value)
{
    SetValue(name, Scalar(value));
}

void JSONItem::SetValue(const QString &name, std::nullptr_t)
{
    SetValue(name, Null());
}

void JSONItem::Remove(const QString &name)
{
    requireKind(*m_node, Type::Object, "Removing a member");
    const auto found = m_node->memberIndex.constFind(name);
    // Removing a missing name does nothing.
    if (found == m_node->memberIndex.constEnd())
        return;
    m_node->members.erase(m_node->members.begin() + *found);
    // Erasing shifts every later member down one place, so the whole index is rebuilt; each
    // removal costs time in proportion to the member count.
    rebuildIndex(*m_node);
}

QStringList JSONItem::Names() const
{
    requireKind(*m_node, Type::Object, "Listing members");
    QStringList names;
    names.reserve(qsizetype(m_node->members.size()));
    for (const auto &member : m_node->members)
        names.append(member.first);
    return names;
}

qsizetype JSONItem::Count() const
{
    if (m_node->type == Type::Object)
        return qsizetype(m_node->members.size());
    // For a scalar this raises with the operation named "Counting".
    requireKind(*m_node, Type::Array, "Counting");
    return qsizetype(m_node->elements.size());
}

JSONItem JSONItem::ValueAt(qsizetype index) const
{
    requireKind(*m_node, Type::Array, "An element read");
    if (index < 0 || index >= qsizetype(m_node->elements.size())) {
        throw JSONException(QStringLiteral("Index %1 is out of range for %2 elements")
                                .arg(index)
                                .arg(m_node->elements.size()));
    }
    return JSONItem(m_node->elements[size_t(index)]);
}

void JSONItem::insert(qsizetype index, const JSONItem &value, const char *operation)
{
    requireKind(*m_node, Type::Array, operation);
    // Unlike reads, an index equal to the element count is allowed and appends.
    if (index < 0 || index > qsizetype(m_node->elements.size())) {
        throw JSONException(QStringLiteral("Index %1 is out of range for %2 elements")
                                .arg(index)
                                .arg(m_node->elements.size()));
    }
    requireNoCycle(*m_node, value.m_node);
    m_node->elements.insert(m_node->elements.begin() + index, value.m_node);
}

void JSONItem::Add(const JSONItem &value)
{
    // A non-array gets index 0 so that insert raises its kind error under the "Adding an element"
    // name, rather than Count raising under "Counting".
    insert(Kind() == Type::Array ? Count() : 0, value, "Adding an element");
}

void JSONItem::Add(const QString &value)
{
    Add(Scalar(value));
}

void JSONItem::Add(const char *utf8)
{
    Add(Scalar(utf8));
}

void JSONItem::Add(bool value)
{
    Add(Scalar(value));
}

void JSONItem::Add(int value)
{
    Add(Scalar(value));
}

void JSONItem::Add(qint64 value)
{
    Add(Scalar(value));
}

void JSONItem::Add(double value)
{
    Add(Scalar(value));
}

void JSONItem::AddAt(qsizetype index, const JSONItem &value)
{
    insert(index, value, "Inserting an element");
}

void JSONItem::RemoveAt(qsizetype index)
{
    requireKind(*m_node, Type::Array, "Removing an element");
    if (index < 0 || index >= qsizetype(m_node->elements.size())) {
        throw JSONException(QStringLiteral("Index %1 is out of range for %2 elements")
                                .arg(index)
                                .arg(m_node->elements.size()));
    }
    m_node->elements.erase(m_node->elements.begin() + index);
}

void JSONItem::RemoveAll()
{
    // Objects must clear the index as well, or it would map names to positions that no longer
    // exist.
    if (m_node->type == Type::Object) {
        m_node->members.clear();
        m_node->memberIndex.clear();
        return;
    }
    requireKind(*m_node, Type::Array, "Removing all elements");
    m_node->elements.clear();
}

QString JSONItem::StringValue() const
{
    const Json &scalar = m_node->scalar;
    switch (m_node->type) {
    case Type::String:
        return QString::fromStdString(scalar.get_ref<const std::string &>());
    case Type::Integer:
        return QString::fromStdString(scalar.dump());
    case Type::Number:
        return Text::numberText(scalar.get<double>());
    case Type::Boolean:
        return scalar.get<bool>() ? QStringLiteral("true") : QStringLiteral("false");
    case Type::Null:
        return QString();
    case Type::Object:
    case Type::Array:
        break;
    }
    // raiseWrongKind never returns, so no value is needed after the switch.
    raiseWrongKind("Reading as text", m_node->type);
}

qint64 JSONItem::IntegerValue() const
{
    const Json &scalar = m_node->scalar;
    if (m_node->type == Type::Integer) {
        if (scalar.is_number_unsigned()) {
            const auto value = scalar.get<Json::number_unsigned_t>();
            constexpr auto Max = std::numeric_limits<qint64>::max();
            // Unsigned values above the qint64 maximum saturate: 18446744073709551615 reads as
            // 9223372036854775807.
            return value > Json::number_unsigned_t(Max) ? Max : qint64(value);
        }
        return scalar.get<qint64>();
    }
    if (m_node->type == Type::Number) {
        const double value = scalar.get<double>();
        if (std::isnan(value))
            return 0;
        // 2^63 is exact as a double. Anything at or above it is too large, while -2^63 is itself
        // the qint64 minimum, so saturating there gives the exact value.
        constexpr double Limit = 9223372036854775808.0; // 2^63
        if (value >= Limit)
            return std::numeric_limits<qint64>::max();
        if (value <= -Limit)
            return std::numeric_limits<qint64>::min();
        // Cuts towards zero: -2.7 gives -2 and 2.7 gives 2.
        return qint64(std::trunc(value));
    }
    raiseWrongKind("Reading as an integer", m_node->type);
}

double JSONItem::DoubleValue() const
{
    if (m_node->type == Type::Integer || m_node->type == Type::Number)
        return m_node->scalar.get<double>();
    raiseWrongKind("Reading as a number", m_node->type);
}

bool JSONItem::BooleanValue() const
{
    requireKind(*m_node, Type::Boolean, "Reading as a Boolean");
    return m_node->scalar.get<bool>();
}

QString JSONItem::ToString() const
{
    return QString::fromUtf8(ToUtf8());
}

QByteArray JSONItem::ToUtf8() const
{
    QByteArray out;
    // Reserving the estimate first keeps a large body from being reallocated again and again as it
    // grows.
    out.reserve(qsizetype(writtenSizeEstimate(*m_node)));
    writeNode(out, *m_node);
    return out;
}
