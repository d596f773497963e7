#pragma once

#include "platform/Exceptions.h"

#include <QLatin1String>
#include <QString>

// A control the window needs is always there once the window is built; a
// missing one is a programming fault, reported as the platform reports a
// nil object rather than dereferenced.
template<typename Control>
Control *requiredControl(Control *control, const char *name)
{
    if (!control)
        throw NilObjectException(
            QStringLiteral("The window has no control %1.").arg(QLatin1String(name)));
    return control;
}

#define REQUIRED(window, name) requiredControl((window).name(), #name)
