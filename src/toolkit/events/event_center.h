#pragma once

#include <functional>
#include <memory>
#include <typeinfo>

#include "engine/base/ref.h"

enum class GameEvent { WatchVideoSuccess = 0, GameRestart = 1 };

class ListenerException : public engine::Error {
public:
    using Error::Error;
};

class BroadcastException : public engine::Error {
public:
    using Error::Error;
};

/// A listener of the event center. Its copies are the same listener, so keep one to remove it by.
template <class... Args>
class Callback {
public:
    using Function = std::function<void(Args...)>;

    template <std::invocable<Args...> Body>
    explicit Callback(Body body) : _function(std::make_shared<Function>(std::move(body))) {}

    const std::shared_ptr<Function>& Shared() const { return _function; }

private:
    std::shared_ptr<Function> _function;
};

/// A typed messenger: all listeners of an event take the same arguments, and a broadcast must give exactly those.
class EventCenter {
public:
    /// Throws `ListenerException` when the event's listeners take other arguments.
    template <class... Args>
    static void AddListener(GameEvent event, const Callback<Args...>& listener) {
        Add(event, typeid(listener), listener.Shared());
    }

    /// Removes the listener's last registration. Throws `ListenerException` when the event has no listeners, or ones
    /// that take other arguments.
    template <class... Args>
    static void RemoveListener(GameEvent event, const Callback<Args...>& listener) {
        Remove(event, typeid(listener), listener.Shared());
    }

    /// Throws `BroadcastException` when the event's listeners take other arguments.
    template <class... Args>
    static void Broadcast(GameEvent event, Args... args) {
        for (const Listener& listener : ListenersOf(event, typeid(Callback<Args...>))) {
            (*std::static_pointer_cast<typename Callback<Args...>::Function>(listener))(args...);
        }
    }

    static void MarkAsPermanent(GameEvent event);
    /// Drops the listeners of every event that is not permanent.
    static void Cleanup();
    /// Writes the table of events to the console.
    static void PrEGameEventEventTable();

private:
    using Listener = std::shared_ptr<void>;

    static void Add(GameEvent event, const std::type_info& type, Listener listener);
    static void Remove(GameEvent event, const std::type_info& type, const Listener& listener);
    static std::vector<Listener> ListenersOf(GameEvent event, const std::type_info& type);
};
