#pragma once

#include <map>
#include <string>

#include "toolkit/singleton/component_singleton.h"

class IObjectFactory {
public:
    virtual ~IObjectFactory() = default;

    virtual engine::Ref<engine::Object> LoadAsset(int id) = 0;
};

/// Makes copies of templates by number. Unlike other singletons of its kind, it lives and dies with its scene.
class ObjectFactory : public EngineActiveSingleton<ObjectFactory> {
public:
    /// The path lacks the resolution prefix. Throws `engine::Error` when the id already stands for another path.
    void Register(int id, const std::string& assetPath);
    /// A new copy at the top of the scene. Throws `engine::Error` for an unknown id or a path with no template.
    engine::Ref<engine::Object> LoadAsset(int id);

private:
    bool Claim() override { return true; }

    std::map<int, std::string> _registedAssets;
    std::map<int, engine::Template> _loadedObjects;
};
