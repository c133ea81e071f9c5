#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/base/ref.h"

namespace engine {

using Action = std::function<void()>;

/// Calls a callback that may be empty.
template <class... Params, class... Args>
void Invoke(const std::function<void(Params...)>& callback, Args&&... args) {
    if (callback) callback(std::forward<Args>(args)...);
}

/// An ordered list of callbacks, each dropped when its owner dies. Raising it calls those that were connected when
/// the raise began, so a callback may connect, disconnect or destroy anything. A failure is not caught here.
template <class... Args>
class Signal {
public:
    using Callback = std::function<void(Args...)>;

    void Connect(Owner owner, Callback callback) {
        std::erase_if(_slots, [](const auto& slot) { return !slot->owner.IsAlive(); });
        if (callback) _slots.push_back(std::make_shared<Slot>(Slot{std::move(owner), std::move(callback)}));
    }

    /// Connects a method of its owner: `clicked.Connect(this, &Menu::OnPlay)`.
    template <class T, class Base>
    void Connect(T* owner, void (Base::*method)(Args...)) {
        Connect(Owner(owner), [owner, method](Args... args) { (owner->*method)(args...); });
    }

    template <class T, class Base>
    void Connect(const Ref<T>& owner, void (Base::*method)(Args...)) {
        Connect(&*owner, method);
    }

    void Disconnect(const Owner& owner) {
        std::erase_if(_slots, [&](const auto& slot) { return slot->owner == owner; });
    }

    void Clear() { _slots.clear(); }
    bool IsEmpty() const { return _slots.empty(); }

    void operator()(Args... args) const {
        for (const auto& slot : std::vector(_slots)) {
            if (slot->owner.IsAlive()) slot->callback(args...);
        }
    }

private:
    struct Slot {
        Owner owner;
        Callback callback;
    };

    std::vector<std::shared_ptr<Slot>> _slots;
};

}  // namespace engine
