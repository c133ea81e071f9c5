/*
 * Finds assets by path, either in the installed package or, when IsUseAssetBundle is set, in the
 * current bundle. Single assets go through Cached and sprite sets through a map of their own, and
 * both remember empty answers as well. Templates in bundle mode bypass the cache and are looked up
 * on every call. The functions that make copies end in Instantiate, which turns an empty answer
 * into an exception.
 */
#include "toolkit/resources/resource_manager.h"

#include "engine/assets/assets.h"
#include "toolkit/log/log.h"

namespace {

const std::string SERVER_FOLDER = "server/";

/// The atlases come in one resolution, so a sprite's name has no prefix.
std::string_view SpriteName(std::string_view path) {
    // For example, "hd/icons/star" becomes "icons/star", and a path without the prefix is returned
    // as it is.
    const std::string_view prefix = ResolutionResolver::resolutionPrefix;
    return path.starts_with(prefix) ? path.substr(prefix.size()) : path;
}

// The first kind that matches wins, in the order template, data asset, sprite. An empty value
// stands for a miss.
std::any FromPackage(std::string_view path) {
    if (engine::Template source = assets::FindTemplate(path)) return source;
    if (std::any asset = assets::LoadAny(path); asset.has_value()) return asset;
    if (render::Sprite sprite = render::Sprite::Find(SpriteName(path))) return sprite;
    return {};
}

}  // namespace

const ResourceUnit& ResourceManager::LoadResourceUnit(std::string_view path, ResourceType kind) {
    return Cached(path, path, kind);
}

engine::Template ResourceManager::LoadResourceObject(std::string_view path) {
    if (IsUseAssetBundle) return ResourceUnit{std::string(path), FromBundle(path)}.As<engine::Template>();
    return LoadResourceUnit(path, ResourceType::TEMPLATE).As<engine::Template>();
}

engine::Ref<engine::Object> ResourceManager::LoadTemplate(std::string_view path,
                                                          const engine::Ref<engine::Node>& parent) {
    return Instantiate(ResolutionResolver::GetResourceFullPath(path), parent);
}

engine::Ref<engine::Object> ResourceManager::LoadTemplateWithSameName(std::string_view path,
                                                                      const engine::Ref<engine::Node>& parent) {
    return LoadTemplate(path, parent);
}

// Looks up "hd/server/" plus the name in the package, where SpriteName takes the "hd/" off again
// for the sprite search.
render::Sprite ResourceManager::LoadServerSprite(std::string_view name) {
    return LoadResourceAsType<render::Sprite>(SERVER_FOLDER + std::string(name));
}

// The reference stays valid while later sets are loaded, because inserting into a std::map does
// not move its elements.
const std::vector<render::Sprite>& ResourceManager::LoadMultiSpriteResource(std::string_view path) {
    using Sprites = std::vector<render::Sprite>;

    if (const auto found = _loadedSpriteList.find(path); found != _loadedSpriteList.end()) return found->second;
    Sprites sprites = IsUseAssetBundle ? ResourceUnit{std::string(path), FromBundle(path)}.As<Sprites>()
                                       : render::Sprite::FindAll(path);
    return _loadedSpriteList.emplace(path, std::move(sprites)).first->second;
}

// The path goes to Instantiate without the resolution prefix, unlike in LoadTemplate.
engine::Ref<engine::Object> ResourceManager::LoadServerTemplate(std::string_view name,
                                                                const engine::Ref<engine::Node>& parent) {
    const engine::Ref<engine::Object> copy = Instantiate(SERVER_FOLDER + std::string(name), parent);
    if (parent) {
        copy->SetLocalPosition({0, 0});
        copy->SetScale(1);
        copy->SetActive(true);
    }
    return copy;
}

// "server/ui/star" gives "star". Without a slash, rfind returns npos, and adding 1 wraps it to 0,
// so the whole path is kept.
std::string ResourceManager::getAssetName(std::string_view path) {
    return std::string(path.substr(path.rfind('/') + 1));
}

// The key is the path as the caller gave it, and the path is where the package is searched;
// LoadResourceAsType passes an unprefixed key with a prefixed path. The first call for a key
// settles the asset and its kind, and a later call with another kind gets the same unit. Later
// insertions leave the returned reference valid.
const ResourceUnit& ResourceManager::Cached(std::string_view key, std::string_view path, ResourceType kind) {
    if (const auto found = _loadedResourceUnit.find(key); found != _loadedResourceUnit.end()) return found->second;
    ResourceUnit unit{std::string(path), IsUseAssetBundle ? FromBundle(key) : FromPackage(path), kind};
    return _loadedResourceUnit.emplace(key, std::move(unit)).first->second;
}

// A bundle that is not set and a name it lacks end alike, with an error entry in the in-game log
// and an empty value. Only the last segment counts, so "a/star" and "b/star" give the same asset.
std::any ResourceManager::FromBundle(std::string_view path) const {
    if (Bundle) {
        if (const auto found = Bundle->find(getAssetName(path)); found != Bundle->end()) return found->second;
    }
    Log::LogE(fmt::format("missing bundle :{}", path));
    return {};
}

engine::Ref<engine::Object> ResourceManager::Instantiate(const std::string& path,
                                                         const engine::Ref<engine::Node>& parent) {
    const engine::Template source = LoadResourceObject(path);
    if (!source) throw engine::Error("no template is registered as " + path);
    return engine::Instantiate(source, parent);
}
