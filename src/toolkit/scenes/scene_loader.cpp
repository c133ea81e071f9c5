/*
 * Turns scene ids into scene paths, starts loads and unloads, and hands each outcome to a stored
 * callback. A plain load or an unload reports through the engine's signals, connected in SetUp.
 * LoadAsync polls its operation and reports by itself, before the caller has activated the scene.
 * Both ways of loading end in OnSceneLoaded, which empties the one slot they share.
 */
#include "toolkit/scenes/scene_loader.h"

#include "toolkit/tweening/tween_utils.h"
#include "toolkit/util/text.h"

namespace {

std::string NameOf(AppScene sceneId) {
    switch (sceneId) {
        case AppScene::Splash: return "Splash";
        case AppScene::Main: return "Main";
    }
    return std::to_string(static_cast<int>(sceneId));
}

}  // namespace

void SceneLoadOperation::Activate() {
    // The flag is set before the load starts, so a second call does not load the scene again.
    if (!std::exchange(_activated, true)) scenes::Load(_scene, _mode);
}

std::string SceneLoader::GetSceneName(AppScene sceneId) {
    switch (sceneId) {
        case AppScene::Splash: return "_Scenes/1.Splash";
        case AppScene::Main: return "_Scenes/2.Main";
    }
    return {};
}

void SceneLoader::SetUp() {
    const std::string active = scenes::ActiveName();
    // Compares endings, so a bare "1.Splash" matches "_Scenes/1.Splash". Every string ends with
    // the empty one, so without the first test an unnamed scene would pass for the splash.
    _isSplashActive = !active.empty() && GetSceneName(AppScene::Splash).ends_with(active);
    EngineLog::LogI("[SceneLoader] current active scene {}", active);
    EngineLog::LogI("[SceneLoader] is splash active {}", toolkit::BoolText(_isSplashActive));

    scenes::Loaded().Connect(this, &SceneLoader::OnSceneLoaded);
    scenes::Unloaded().Connect(this, &SceneLoader::OnSceneUnloaded);
}

void SceneLoader::Load(AppScene sceneId, LoadCallback onSceneLoaded, scenes::Mode mode) {
    EngineLog::LogI("[SceneLoader] Load Sync {}", NameOf(sceneId));
    scenes::Load(GetSceneName(sceneId), mode);
    _onSceneLoaded = std::move(onSceneLoaded);
}

std::shared_ptr<SceneLoadOperation> SceneLoader::LoadAsync(AppScene sceneId, LoadCallback onSceneLoaded,
                                                           scenes::Mode mode) {
    constexpr float POLL_SECONDS = 0.05f;

    EngineLog::LogI("[SceneLoader] Load Async {}", NameOf(sceneId));
    const std::string scene = GetSceneName(sceneId);
    // Checked before the callback is stored, so a throw leaves an earlier pending callback in
    // place.
    if (!scenes::Exists(scene)) throw engine::Error("no scene has the id " + NameOf(sceneId));

    const auto operation = std::make_shared<SceneLoadOperation>(scene, mode);
    _onSceneLoaded = std::move(onSceneLoaded);
    // The captured copies keep the operation and the scene name alive after this method has
    // returned.
    Utils::IntervalUpdate(this, POLL_SECONDS, [=, this] {
        EngineLog::LogI("[SceneLoader] Load {} Process {}", NameOf(sceneId), operation->Progress());
        const bool isReady = operation->Progress() >= SceneLoadOperation::READY;
        // A held load already stands at 0.9, which meets READY, so the first poll reports it. The
        // Loaded signal that follows the activation then finds the slot empty, unless a newer
        // callback was stored.
        if (isReady) OnSceneLoaded(scene, mode);
        return isReady;
    });
    return operation;
}

void SceneLoader::Unload(AppScene sceneId, UnloadCallback onSceneUnloaded) {
    EngineLog::LogI("[SceneLoader] Unload {}", NameOf(sceneId));
    scenes::Unload(GetSceneName(sceneId));
    _onSceneUnloaded = std::move(onSceneUnloaded);
}

// A callback is taken out before it runs, so that one which it stores in turn is kept.

void SceneLoader::OnSceneLoaded(const std::string& scene, scenes::Mode mode) {
    EngineLog::LogI("[SceneLoader] On Scene Loaded {}", scene);
    engine::Invoke(std::exchange(_onSceneLoaded, nullptr), scene, mode);
}

void SceneLoader::OnSceneUnloaded(const std::string& scene) {
    EngineLog::LogI("[SceneLoader] On Scene Unloaded {}", scene);
    engine::Invoke(std::exchange(_onSceneUnloaded, nullptr), scene);
}
