#pragma once

#include <mutex>

#include "engine/scene/object.h"
#include "toolkit/log/engine_log.h"
#include "toolkit/util/type_name.h"

// The bases of components that have one instance. They differ in how the first use finds or makes it, in whether it
// outlives its scene, and in what becomes of a second copy. A lookup throws `engine::Error` when it has to make a
// component that cannot be made without arguments.

namespace toolkit {

template <class T>
engine::Ref<T> CreateSingleton(std::string objectName) {
    if constexpr (std::is_default_constructible_v<T>) {
        return engine::Object::Create(std::move(objectName))->AddComponent<T>();
    } else {
        throw engine::Error("no scene holds a " + FullTypeName(typeid(T)));
    }
}

/// The lookup of the auto-creating bases, which says on the console what it finds amiss.
template <class T>
engine::Ref<T> FindOrCreateSingleton() {
    const std::string name = ShortTypeName(typeid(T));
    EngineLog::LogI("Don't have {} on Scene", name);

    const std::vector<engine::Ref<T>> copies = engine::FindComponents<T>();
    if (copies.size() > 1) EngineLog::LogE("There is more than one {} in the scene.", name);
    return copies.empty() ? CreateSingleton<T>(name) : copies.front();
}

/// A singleton whose later copies destroy their objects as they wake. Override `SetUp` in place of `Awake`.
template <class T>
class ExclusiveSingleton : public engine::Component {
public:
    void Awake() final {
        if (Claim()) return SetUp();
        SetEnabled(false);  // or it would start before the end of the frame takes it
        DestroyObject();
    }

protected:
    /// Runs as the component wakes, unless it is a copy too many.
    virtual void SetUp() {}

    /// Makes this the instance for the rest of the run, unless another is.
    virtual bool Claim() {
        if (HasRival()) return false;
        _instance = static_cast<T*>(this);
        KeepAcrossScenes();
        return true;
    }

    /// A lookup may have registered this very copy before it woke.
    bool HasRival() const { return _instance && _instance.Id() != InstanceId(); }

    static inline engine::Ref<T> _instance;
};

/// Found in the scenes or else made, with no word on the console, and kept for the run.
template <class T, bool NAMED_AFTER_TYPE>
class QuietSingleton : public ExclusiveSingleton<T> {
public:
    static engine::Ref<T> Instance() {
        if (!_instance) _instance = engine::FindComponent<T>();
        if (!_instance) _instance = CreateSingleton<T>(NAMED_AFTER_TYPE ? FullTypeName(typeid(T)) : "Object");
        return _instance;
    }

    static void ResetSingleton() {
        if (!_instance) return;
        engine::log::Info("cal reset singleton");
        // Switched off, it is out of sight of a lookup in the rest of this frame.
        _instance->SetActive(false);
        std::exchange(_instance, {})->DestroyObject();
    }

protected:
    using ExclusiveSingleton<T>::_instance;
};

}  // namespace toolkit

template <class T>
using EngineSingleton = toolkit::QuietSingleton<T, false>;

template <class T>
using EngineActiveSingleton = toolkit::QuietSingleton<T, true>;

/// The first copy to wake is the instance for the run. `Instance` neither searches nor makes one.
template <class T>
class SingletonMonoPersistent : public toolkit::ExclusiveSingleton<T> {
public:
    static engine::Ref<T> Instance() { return _instance; }
    static void SetInstance(engine::Ref<T> instance) { _instance = std::move(instance); }

private:
    using toolkit::ExclusiveSingleton<T>::_instance;
};

/// Found or made by the first lookup, and kept from then on. A copy that nobody looked up dies with its scene.
template <class T>
class SingletonPersistentAutoCreate : public toolkit::ExclusiveSingleton<T> {
public:
    static engine::Ref<T> Instance() {
        if (!_instance) {
            _instance = toolkit::FindOrCreateSingleton<T>();
            _instance->KeepAcrossScenes();
        }
        return _instance;
    }

protected:
    using toolkit::ExclusiveSingleton<T>::_instance;

    bool Claim() override { return !this->HasRival(); }
};

/// Found or made by a lookup, and gone with its scene.
template <class T>
class SingletonMonoAutoCreate : public engine::Component {
public:
    static engine::Ref<T> Instance() {
        if (!_instance) _instance = toolkit::FindOrCreateSingleton<T>();
        return _instance;
    }

    void OnApplicationQuit() override { _instance = {}; }

private:
    static inline engine::Ref<T> _instance;
};

/// Found or made by a lookup, with no word on the console, and gone with its scene.
template <class T>
class MonoSingleton : public engine::Component {
public:
    static engine::Ref<T> instance() {
        if (!_instance) _instance = engine::FindComponent<T>();
        if (!_instance) _instance = toolkit::CreateSingleton<T>(toolkit::ShortTypeName(typeid(T)));
        return _instance;
    }
    static engine::Ref<T> I() { return instance(); }
    static void SetInstance(engine::Ref<T> replacement) { _instance = std::move(replacement); }

private:
    static inline engine::Ref<T> _instance;
};

/// Found or made by the first lookup, and kept for the run. Once any copy has been destroyed `Ins` gives none for
/// good, so that nothing comes back to life during the quit: never put one in a scene that is unloaded.
template <class T>
class SingletonMono : public engine::Component {
public:
    static engine::Ref<T> Ins() {
        if (_applicationIsQuitting) {
            engine::log::Warning(
                "[Singleton] Instance '{}' already destroyed on application quit. Won't create again - returning null.",
                toolkit::FullTypeName(typeid(T)));
            return {};
        }
        const std::scoped_lock lock(_lock);
        if (!_instance) FindOrCreate();
        return _instance;
    }

    /// Runs once, in the lookup that makes this the instance.
    virtual void Init() {}

    void DestroyInstance() {
        _applicationIsQuitting = true;
        if (_instance) std::exchange(_instance, {})->DestroyComponent();
    }

    void OnDestroy() final { _applicationIsQuitting = true; }

private:
    static void FindOrCreate() {
        const std::vector<engine::Ref<T>> copies = engine::FindComponents<T>();
        const std::string name = "(singleton) " + toolkit::FullTypeName(typeid(T));
        const engine::Ref<T> chosen = copies.empty() ? toolkit::CreateSingleton<T>(name) : copies.front();
        if (_instance) return;  // it looked itself up while it woke

        _instance = chosen;
        if (copies.size() > 1) {
            return engine::log::Error(
                "[Singleton] Something went really wrong  - there should never be more than 1 singleton! Reopening "
                "the scene might fix it.");
        }
        static_cast<SingletonMono&>(*chosen).Init();
        chosen->KeepAcrossScenes();
    }

    static inline engine::Ref<T> _instance;
    static inline std::recursive_mutex _lock;
    static inline bool _applicationIsQuitting = false;
};
