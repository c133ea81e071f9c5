#pragma once

#include <any>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/sprite.h"
#include "toolkit/resources/resolution_resolver.h"
#include "toolkit/singleton/component_singleton.h"

enum class ResourceType { ASSET = 0, TEMPLATE = 1 };

/// Assets by bare name, for the manager's bundle mode. A sprite set is a `std::vector<render::Sprite>`.
using ResourceBundle = std::map<std::string, std::any, std::less<>>;

/// What one path gave: an `engine::Template`, a `render::Sprite`, a data asset's `std::shared_ptr`, or nothing.
struct ResourceUnit {
    std::string mPath;
    std::any mAsset;
    ResourceType mResourceType = ResourceType::ASSET;

    /// The empty value when nothing was found. Throws `engine::Error` for an asset of another kind.
    template <class T>
    T As() const {
        if (const T* asset = std::any_cast<T>(&mAsset)) return *asset;
        if (mAsset.has_value()) throw engine::Error(mPath + " is no " + toolkit::FullTypeName(typeid(T)));
        return {};
    }

    void Dispose() { mAsset.reset(); }
};

/// Turns a resource path into its asset, and remembers the answer for the run. A miss is silent, and remembered too.
class ResourceManager : public EngineSingleton<ResourceManager> {
public:
    // These take the full path.

    const ResourceUnit& LoadResourceUnit(std::string_view path, ResourceType kind);
    /// Empty when there is none.
    engine::Template LoadResourceObject(std::string_view path);

    // These put the resolution prefix in front.

    /// A new copy, which keeps its local placement under the parent. Throws when there is no such template.
    engine::Ref<engine::Object> LoadTemplate(std::string_view path, const engine::Ref<engine::Node>& parent = {});
    /// The same; a copy always carries its template's name.
    engine::Ref<engine::Object> LoadTemplateWithSameName(std::string_view path,
                                                         const engine::Ref<engine::Node>& parent);

    template <class T>
    T LoadResourceAsType(std::string_view path) {
        return Cached(path, ResolutionResolver::GetResourceFullPath(path), ResourceType::ASSET).As<T>();
    }
    render::Sprite LoadServerSprite(std::string_view name);
    const std::vector<render::Sprite>& LoadMultiSpriteResource(std::string_view path);

    /// A new copy of "server/" + `name`. Under a parent it is also centred, unscaled and activated.
    engine::Ref<engine::Object> LoadServerTemplate(std::string_view name, const engine::Ref<engine::Node>& parent = {});

    /// The path's last segment.
    static std::string getAssetName(std::string_view path);

    /// In bundle mode, whatever is not yet remembered comes from this bundle, by the last segment of its path.
    std::shared_ptr<const ResourceBundle> Bundle;
    bool IsUseAssetBundle = false;

private:
    const ResourceUnit& Cached(std::string_view key, std::string_view path, ResourceType kind);
    std::any FromBundle(std::string_view path) const;
    engine::Ref<engine::Object> Instantiate(const std::string& path, const engine::Ref<engine::Node>& parent);

    std::map<std::string, ResourceUnit, std::less<>> _loadedResourceUnit;
    std::map<std::string, std::vector<render::Sprite>, std::less<>> _loadedSpriteList;
};
