/*
 * Maps numbers to asset paths and makes copies of the templates found there. An id must be
 * registered before LoadAsset, which loads its template on first use and keeps it for later
 * copies.
 */
#include "toolkit/pool/object_factory.h"

#include "toolkit/resources/resource_manager.h"

void ObjectFactory::Register(int id, const std::string& assetPath) {
    // try_emplace leaves an existing path alone and returns it, so repeating the same registration
    // is harmless and only a different path throws.
    if (_registedAssets.try_emplace(id, assetPath).first->second != assetPath) {
        throw engine::Error(fmt::format("Cannot register id {} for path {}", id, assetPath));
    }
}

engine::Ref<engine::Object> ObjectFactory::LoadAsset(int id) {
    if (!_registedAssets.contains(id)) throw engine::Error(fmt::format("Id {} hasn't register yet.", id));
    if (!_loadedObjects.contains(id)) {
        const std::string& path = _registedAssets.at(id);
        engine::Template source =
            ResourceManager::Instance()->LoadResourceObject(ResolutionResolver::GetResourceFullPath(path));
        // Checked before storing, so an empty template never enters the map.
        if (!source) throw engine::Error(fmt::format("Path {} is wrong.", path));
        _loadedObjects.emplace(id, std::move(source));
    }
    return engine::Instantiate(_loadedObjects.at(id));
}
