#pragma once

#include "core/base/errors.h"

#include <QObject>

#include <functional>
#include <utility>

// Connects signal of sender to body, run inside guarded() in the thread and lifetime of context:
// an error raised by body is shown and ends it, and never reaches Qt's event loop. The signal's
// arguments are dropped; a handler that needs them connects a lambda of its own.
template <typename Sender, typename Signal>
QMetaObject::Connection connectGuarded(Sender *sender, Signal signal, const QObject *context,
                                       std::function<void()> body)
{
    return QObject::connect(sender, signal, context, [body = std::move(body)] { guarded(body); });
}
