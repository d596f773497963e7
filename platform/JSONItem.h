#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstddef>
#include <memory>

// A JSON value with reference semantics: copying a JSONItem copies the
// handle, not the value. A child read from an object or an array is the
// very value stored there, so changing it changes its parent, and storing
// an item in another stores that item, not a copy. This is what lets a
// client hand its conversation history to its owner "itself".
//
// Objects keep their members in insertion order. ToString() writes compact
// JSON: a double with one to fifteen digits after the point (1.0 for one),
// an integer without a fraction, null for a value that was never set.
//
// Every failure to read or shape a value raises JSONException: text that is
// not JSON, a member read on an array or a scalar, an element read on an
// object, a missing member, an index out of range, a scalar read as the
// wrong kind.
class JSONItem final {
public:
    enum class Type { Null, Boolean, Integer, Number, String, Object, Array };

    // A new, empty object.
    JSONItem();
    // A new, empty array.
    static JSONItem NewArray();
    // A new null value.
    static JSONItem Null();
    // A new scalar value.
    static JSONItem Scalar(const QString &value);
    static JSONItem Scalar(const char *utf8);
    static JSONItem Scalar(bool value);
    static JSONItem Scalar(int value);
    static JSONItem Scalar(qint64 value);
    static JSONItem Scalar(double value);

    // Parses JSON text. Raises JSONException for anything that is not one
    // complete JSON value, or that nests deeper than the reader allows.
    static JSONItem Parse(const QString &text);

    Type Kind() const;
    bool IsNull() const { return Kind() == Type::Null; }
    bool IsBoolean() const { return Kind() == Type::Boolean; }
    bool IsInteger() const { return Kind() == Type::Integer; }
    // An integer or a double.
    bool IsNumber() const { return Kind() == Type::Integer || Kind() == Type::Number; }
    bool IsString() const { return Kind() == Type::String; }
    bool IsObject() const { return Kind() == Type::Object; }
    bool IsArray() const { return Kind() == Type::Array; }

    // True when both handles refer to the same value.
    bool IsSameItem(const JSONItem &other) const { return m_node == other.m_node; }
    // A deep copy that shares nothing with this item.
    JSONItem Clone() const;

    // Objects.
    bool HasKey(const QString &name) const;
    JSONItem Value(const QString &name) const;
    // The member read as text, or defaultValue when there is no such member.
    QString Lookup(const QString &name, const QString &defaultValue) const;
    void SetValue(const QString &name, const JSONItem &value);
    void SetValue(const QString &name, const QString &value);
    void SetValue(const QString &name, const char *utf8);
    void SetValue(const QString &name, bool value);
    void SetValue(const QString &name, int value);
    void SetValue(const QString &name, qint64 value);
    void SetValue(const QString &name, double value);
    void SetValue(const QString &name, std::nullptr_t);
    void Remove(const QString &name);
    QStringList Names() const;

    // Arrays (Count and RemoveAll also serve objects).
    qsizetype Count() const;
    JSONItem ValueAt(qsizetype index) const;
    void Add(const JSONItem &value);
    void Add(const QString &value);
    void Add(const char *utf8);
    void Add(bool value);
    void Add(int value);
    void Add(qint64 value);
    void Add(double value);
    // Inserts before index; Count() appends.
    void AddAt(qsizetype index, const JSONItem &value);
    void RemoveAt(qsizetype index);
    void RemoveAll();

    // Scalars. StringValue reads a string as is, a number in its shortest
    // exact form, a Boolean as "true" or "false" and null as the empty text.
    QString StringValue() const;
    // Numbers only; a double is cut towards zero and saturates at the
    // limits of a 64-bit integer.
    qint64 IntegerValue() const;
    double DoubleValue() const;
    bool BooleanValue() const;

    // Compact JSON text.
    QString ToString() const;
    // The same text in UTF-8, written straight to bytes: a request body of
    // megabytes need not pass through UTF-16 first.
    QByteArray ToUtf8() const;

    struct Node;

private:
    explicit JSONItem(std::shared_ptr<Node> node);
    void insert(qsizetype index, const JSONItem &value, const char *operation);

    std::shared_ptr<Node> m_node;
};
