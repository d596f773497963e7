/*
 * Defines a runtime_error family whose subclasses add only a distinct type to catch. Each object
 * keeps its message as a QString for Message and, converted, as what(), so std::exception handlers
 * such as Event::guarded can log it.
 */
#pragma once

#include <QString>

#include <stdexcept>

// The failures the platform operations raise. Each carries a message meant
// for the debug log or the status line.
class RuntimeException : public std::runtime_error {
public:
    explicit RuntimeException(const QString &message, int errorNumber = 0)
        : std::runtime_error(message.toStdString())
        , m_message(message)
        , m_errorNumber(errorNumber)
    {
    }

    QString Message() const { return m_message; }
    // Is 0 unless the raiser passes a number.
    int ErrorNumber() const { return m_errorNumber; }

private:
    QString m_message;
    int m_errorNumber = 0;
};

// Catching RuntimeException also catches this and every other subclass below.
class IOException : public RuntimeException {
public:
    using RuntimeException::RuntimeException;
};

class JSONException : public RuntimeException {
public:
    using RuntimeException::RuntimeException;
};

class OutOfBoundsException : public RuntimeException {
public:
    using RuntimeException::RuntimeException;
};

class KeyNotFoundException : public RuntimeException {
public:
    using RuntimeException::RuntimeException;
};

class NilObjectException : public RuntimeException {
public:
    using RuntimeException::RuntimeException;
};
