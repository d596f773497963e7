#pragma once

#include "platform/Exceptions.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

// A map with text keys. Keys are compared exactly (letter case counts).
// Entries are iterated in the order their keys were first added: nothing
// may rely on an order, but a stable one keeps lists built from a
// dictionary (such as the missing sections of a song) predictable.
template<typename V>
class Dictionary final {
public:
    using Entry = std::pair<QString, V>;
    using const_iterator = typename std::vector<Entry>::const_iterator;

    bool HasKey(const QString &key) const { return m_index.contains(key); }

    // Raises KeyNotFoundException for a key that is not there.
    const V &Value(const QString &key) const
    {
        const auto found = m_index.constFind(key);
        if (found == m_index.constEnd())
            throw KeyNotFoundException(QStringLiteral("Key not found: %1").arg(key));
        return m_entries[size_t(*found)].second;
    }

    V Lookup(const QString &key, const V &defaultValue) const
    {
        const auto found = m_index.constFind(key);
        return found == m_index.constEnd() ? defaultValue : m_entries[size_t(*found)].second;
    }

    void SetValue(const QString &key, const V &value)
    {
        const auto found = m_index.constFind(key);
        if (found != m_index.constEnd()) {
            m_entries[size_t(*found)].second = value;
            return;
        }
        m_index.insert(key, qsizetype(m_entries.size()));
        m_entries.emplace_back(key, value);
    }

    void Remove(const QString &key)
    {
        const auto found = m_index.constFind(key);
        if (found == m_index.constEnd())
            return;
        m_entries.erase(m_entries.begin() + *found);
        m_index.clear();
        for (qsizetype i = 0; i < qsizetype(m_entries.size()); ++i)
            m_index.insert(m_entries[size_t(i)].first, i);
    }

    void RemoveAll()
    {
        m_entries.clear();
        m_index.clear();
    }

    qsizetype KeyCount() const { return qsizetype(m_entries.size()); }

    QStringList Keys() const
    {
        QStringList keys;
        keys.reserve(KeyCount());
        for (const Entry &entry : m_entries)
            keys.append(entry.first);
        return keys;
    }

    // Entries as (key, value) pairs, for range-for.
    const_iterator begin() const { return m_entries.begin(); }
    const_iterator end() const { return m_entries.end(); }

private:
    std::vector<Entry> m_entries;
    QHash<QString, qsizetype> m_index;
};
