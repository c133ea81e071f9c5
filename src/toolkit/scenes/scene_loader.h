#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/scene/scenes.h"
#include "toolkit/singleton/component_singleton.h"

enum class AppScene { Splash = 0, Main = 1 };

/// A load that is held back until its caller lets the scene in.
class SceneLoadOperation {
public:
    /// As far as a load gets before its activation.
    static constexpr float READY = 0.9f;

    SceneLoadOperation(std::string scene, scenes::Mode mode) : _scene(std::move(scene)), _mode(mode) {}

    /// A scene is built at its activation and has nothing to read before, so a held load is ready from the start.
    float Progress() const { return _activated && scenes::IsLoaded(_scene) ? 1 : READY; }
    void Activate();

private:
    std::string _scene;
    scenes::Mode _mode;
    bool _activated = false;
};

/// Loads the two fixed scenes by id. A callback fires once, at the next load or unload of any scene; a newer request
/// replaces one that has not fired yet.
class SceneLoader : public EngineActiveSingleton<SceneLoader> {
public:
    using LoadCallback = std::function<void(const std::string& scene, scenes::Mode)>;
    using UnloadCallback = std::function<void(const std::string& scene)>;

    /// Empty for an unknown id.
    static std::string GetSceneName(AppScene sceneId);
    /// Whether the loader came to life in the splash scene.
    bool IsSplashActive() const { return _isSplashActive; }

    void Load(AppScene sceneId, LoadCallback onSceneLoaded = {}, scenes::Mode mode = scenes::Mode::Single);
    /// Calls back as soon as the scene is ready to be activated.
    std::shared_ptr<SceneLoadOperation> LoadAsync(AppScene sceneId, LoadCallback onSceneLoaded = {},
                                                  scenes::Mode mode = scenes::Mode::Additive);
    void Unload(AppScene sceneId, UnloadCallback onSceneUnloaded = {});

private:
    void SetUp() override;
    void OnSceneLoaded(const std::string& scene, scenes::Mode mode);
    void OnSceneUnloaded(const std::string& scene);

    LoadCallback _onSceneLoaded;
    UnloadCallback _onSceneUnloaded;
    bool _isSplashActive = false;
};
