#pragma once

#include <QObject>
#include <QPointer>

#include <functional>
#include <utility>

namespace brix {

using Callback = std::function<void()>;

/// Runs a callback that may be empty.
inline void runIfSet(const Callback& callback)
{
    if (callback)
        callback();
}

/// Wraps `function` so that it does nothing once `context` is gone.
template <class Function>
auto whileAlive(const QObject* context, Function function)
{
    return [alive = QPointer<const QObject>(context), function = std::move(function)](auto&&... arguments) {
        if (alive)
            function(std::forward<decltype(arguments)>(arguments)...);
    };
}

} // namespace brix
