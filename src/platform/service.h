#pragma once

#include <functional>
#include <memory>

#include "engine/base/signal.h"

namespace platform {

namespace detail {
[[noreturn]] void ThrowNoSession();
void RemoveWithSession(void (*remove)());
}  // namespace detail

/// The base of each outside service. The session installs the desktop implementations; another back end or a test
/// double takes the place of one with `Install`. A request names its owner, and the answer arrives on the main thread
/// in a later frame, unless the owner has died.
template <class T>
class Service {
public:
    virtual ~Service() = default;

    static T& Get() {
        if (!_installed) detail::ThrowNoSession();
        return *_installed;
    }

    template <class Implementation, class... Args>
    static Implementation& Install(Args&&... args) {
        auto service = std::make_unique<Implementation>(std::forward<Args>(args)...);
        Implementation& installed = *service;
        _installed = std::move(service);
        detail::RemoveWithSession([] { _installed.reset(); });
        return installed;
    }

private:
    static inline std::unique_ptr<T> _installed;
};

/// For implementations: runs an answer in a later frame, and no sooner than after this many seconds.
void Later(engine::Owner owner, engine::Action answer, double seconds = 0);

/// For implementations: calls a callback, which may be empty, with these values in the next frame.
template <class... Params, class... Args>
void Answer(engine::Owner owner, std::function<void(Params...)> callback, Args... args) {
    Later(std::move(owner), [callback = std::move(callback), args...] { engine::Invoke(callback, args...); });
}

}  // namespace platform
