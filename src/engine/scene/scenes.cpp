/*
 * Keeps the builders of scenes by short name, and a queue of requests to load or unload them.
 * `Load` and `Unload` only add to the queue; `ChangeScenes` works it off in order, destroying and
 * building trees through the World and then raising the signals.
 */
#include "engine/scene/scenes.h"

#include <fmt/format.h>

#include <map>

#include "engine/scene/world.h"

namespace scenes {
namespace {

struct Request {
    std::string name;
    std::optional<Mode> mode;  // none to unload
};

std::map<std::string, engine::Template::Build> builders;
std::vector<Request> requests;

std::string ShortName(std::string_view name) {
    // "Levels/Intro" becomes "Intro". Without a slash, `rfind` gives `npos`, which wraps to 0 when
    // 1 is added, so the whole name stays.
    return std::string(name.substr(name.rfind('/') + 1));
}

std::vector<engine::Ref<engine::Object>> LoadedRoots() {
    auto roots = engine::SceneRoots();
    roots.pop_back();  // the objects kept across scenes
    return roots;
}

void UnloadNow(const engine::Ref<engine::Object>& root) {
    // Copied because the signal needs the name after the root is gone.
    const std::string name = root->Name();
    root->DestroyObjectNow();
    engine::World::Get().DestroyDoomed();
    if (!name.empty()) engine::Guard("A scene's unloading", [&] { Unloaded()(name); });
}

void LoadNow(const std::string& name, Mode mode) {
    engine::World& world = engine::World::Get();
    // Taken before the new root is added, so that a single load does not unload the scene it is
    // creating.
    const auto previous = LoadedRoots();
    // The new root comes first, so that what a destroy hook creates has a scene to stand in.
    const auto root = world.AddScene(name, mode == Mode::Single);
    if (mode == Mode::Single) {
        for (const auto& old : previous) UnloadNow(old);
    }
    world.Build(*root, [&](engine::Ref<engine::Object> scene) {
        engine::Guard("Building " + name, [&] { builders.at(name)(scene); });
    });
    engine::Guard("A scene's loading", [&] { Loaded()(name, mode); });
}

}  // namespace

void Register(std::string name, engine::Template::Build build) {
    builders[ShortName(name)] = std::move(build);
}

bool Exists(std::string_view name) {
    return builders.contains(ShortName(name));
}

void Load(std::string_view name, Mode mode) {
    if (!Exists(name)) throw engine::Error(fmt::format("there is no scene \"{}\"", name));
    if (mode == Mode::Single) requests.clear();  // it would replace them before they showed a frame
    requests.push_back({ShortName(name), mode});
}

void Unload(std::string_view name) {
    // The name is not checked: if no loaded scene has it when the request is handled, nothing
    // happens.
    requests.push_back({ShortName(name), std::nullopt});
}

bool IsLoaded(std::string_view name) {
    return std::ranges::any_of(LoadedRoots(), [&](const auto& root) { return root->Name() == ShortName(name); });
}

std::string ActiveName() {
    return engine::World::Get().ActiveRoot().Name();
}

engine::Signal<const std::string&, Mode>& Loaded() {
    static engine::Signal<const std::string&, Mode> loaded;
    return loaded;
}

engine::Signal<const std::string&>& Unloaded() {
    static engine::Signal<const std::string&> unloaded;
    return unloaded;
}

}  // namespace scenes

void engine::ChangeScenes() {
    // The queue is emptied before the loop, so requests made by hooks or signal handlers wait for
    // the next call and cannot disturb the iteration.
    for (const scenes::Request& request : std::exchange(scenes::requests, {})) {
        if (request.mode) {
            scenes::LoadNow(request.name, *request.mode);
            continue;
        }
        // Every loaded scene of this name goes, including duplicates from repeated loads.
        for (const auto& root : scenes::LoadedRoots()) {
            if (root->Name() == request.name) scenes::UnloadNow(root);
        }
    }
}
