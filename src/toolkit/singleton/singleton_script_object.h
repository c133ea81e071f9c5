#pragma once

#include <memory>
#include <string>

#include "engine/assets/assets.h"

/// The base of a data asset with one instance. `T` declares its `TYPE_NAME`, is registered with `assets::Register`
/// under `AssetPath()`, and may have a public `Init()`, which runs after each load.
template <class T>
class SingletonScriptObject {
public:
    static std::string AssetPath() { return "GameAssets/" + std::string(T::TYPE_NAME); }

    /// Null while the asset is missing; the next call tries again.
    static std::shared_ptr<T> Ins() {
        if (!_instance) Reload();
        return _instance;
    }

    static void Reload() {
        _instance = assets::Load<T>(AssetPath());
        CallInitMethod();
    }

    static void CallInitMethod() {
        if constexpr (requires { _instance->Init(); }) {
            if (_instance) _instance->Init();
        }
    }

private:
    static inline std::shared_ptr<T> _instance;
};
