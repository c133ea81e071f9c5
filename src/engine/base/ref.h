#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <utility>

#include "engine/base/error.h"

namespace engine {

class Tracked;

/// Watches one `Tracked` object and outlives it. The untyped half of a `Ref`.
class Watch {
public:
    Watch() = default;
    explicit Watch(const Tracked* object);
    Watch(const Watch& other) : _record(other._record) { Hold(); }
    Watch(Watch&& other) noexcept : _record(std::exchange(other._record, nullptr)) {}
    Watch& operator=(Watch other) noexcept {
        std::swap(_record, other._record);
        return *this;
    }
    ~Watch() {
        if (_record) Release();
    }

    bool IsAlive() const { return _record && _record->alive; }
    /// Unique for the run, and kept after the object's death; 0 when nothing is watched.
    uint64_t Id() const { return _record ? _record->id : 0; }
    bool operator==(const Watch& other) const { return _record == other._record; }

    [[noreturn]] void ThrowDead() const;

private:
    friend class Tracked;

    struct Record {
        uint64_t id;
        uint32_t holders = 1;
        bool alive = true;
    };

    void Hold() {
        if (_record) ++_record->holders;
    }
    void Release();

    Record* _record = nullptr;
};

/// The base of everything that handles can point at and that can own tweens and callbacks. Objects and components
/// are tracked; so is any plain class that derives from this. A copy is a new identity.
class Tracked {
public:
    Tracked();
    Tracked(const Tracked&) : Tracked() {}
    Tracked& operator=(const Tracked&) { return *this; }
    virtual ~Tracked() { Expire(); }

    uint64_t InstanceId() const { return _self.Id(); }

protected:
    /// Kills every handle now, ahead of the destructor.
    void Expire() { _self._record->alive = false; }
    bool IsExpired() const { return !_self.IsAlive(); }

private:
    friend class Watch;

    Watch _self;
};

/// A checked weak handle. It tests false once its object is destroyed, and using it then throws `Error`.
/// `T` may be only declared where a handle is stored or copied.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : _object(object), _watch(object) {}
    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other)
        : _object(other.Get()), _watch(other.Watcher()) {}

    explicit operator bool() const { return _watch.IsAlive(); }
    T* operator->() const {
        if (!_watch.IsAlive()) _watch.ThrowDead();
        return _object;
    }
    T& operator*() const { return *operator->(); }
    /// The object, or null when there is none.
    T* Get() const { return _watch.IsAlive() ? _object : nullptr; }

    /// The same object as a derived type, or none.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(Get());
    }

    uint64_t Id() const { return _watch.Id(); }
    const Watch& Watcher() const { return _watch; }

    /// Identity, which a destroyed object keeps.
    template <class U>
    bool operator==(const Ref<U>& other) const {
        return _watch == other.Watcher();
    }
    bool operator==(const T* object) const { return Get() == object; }
    bool operator==(std::nullptr_t) const { return !_watch.IsAlive(); }

private:
    T* _object = nullptr;
    Watch _watch;
};

/// Whose death ends a tween, a delayed call or a subscription. Usually `this`.
class Owner {
public:
    Owner(const Tracked* object) : _watch(object) {}
    template <class T>
    Owner(const Ref<T>& ref) : _watch(ref.Watcher()) {}

    bool IsAlive() const { return _watch.IsAlive(); }
    uint64_t Id() const { return _watch.Id(); }
    bool operator==(const Owner&) const = default;

private:
    Watch _watch;
};

/// The owner of what must outlive its scene.
Owner TheRun();

}  // namespace engine

template <class T>
struct std::hash<engine::Ref<T>> {
    size_t operator()(const engine::Ref<T>& ref) const { return std::hash<uint64_t>()(ref.Id()); }
};
