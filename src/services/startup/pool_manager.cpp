/*
 * Hands out reusable objects from named pools, each with one list of objects per template. A
 * request draws a template by weight, looks for an inactive object in its list and, if allowed,
 * makes a new one. Nothing is given back explicitly: deactivating an object is what frees it.
 * PoolManager owns the pools and counts every object spawned through it.
 */
#include "services/startup/pool_manager.h"

#include "engine/base/random.h"

namespace Quorv {
namespace {

// Weights are percentages of this total, as DrawTemplate and RecalculateWeights both assume.
constexpr int WHOLE = 100;

// Shared by all pools and not lowered when objects are destroyed, so the numbers in object names
// do not repeat.
int spawnedObjectsAmount = 0;

// The order matters. The parent comes first, since the local values are relative to it;
// localPosition overrides position when both are given; and activation comes last, so the object
// wakes already in place.
void Apply(const PooledObjectSettings& how, engine::Object& object) {
    if (how.parent) object.SetParent(how.parent);
    if (how.position) object.SetPosition(*how.position);
    if (how.localPosition) object.SetLocalPosition(*how.localPosition);
    if (how.rotation) object.SetRotation(*how.rotation);
    if (how.scale) object.SetScale(*how.scale);
    object.SetActive(how.activate);
}

}  // namespace

// The lists are sized from _settings because the parameter has been moved from. A template without
// a source keeps an empty list, so list and template indexes still match.
Pool::Pool(Settings settings) : _settings(std::move(settings)), _objects(_settings.templates.size()) {
    for (size_t index = 0; index < _objects.size(); ++index) {
        for (int made = 0; made < _settings.size && _settings.templates[index].source; ++made) Grow(index);
    }
}

engine::Ref<engine::Object> Pool::GetPooledObject(const PooledObjectSettings& how) {
    if (_objects.empty()) return {};
    // Drawn before the search, so the weights hold even if it means growing: a free object of
    // another template is not taken instead.
    const size_t index = DrawTemplate();
    const auto free = std::ranges::find_if(_objects[index], [&](const auto& object) {
        // Empty references, left by objects destroyed elsewhere, are passed over. With
        // useActiveOnHierarchy, an object that is itself active under an inactive parent counts as
        // free.
        return object && !(how.useActiveOnHierarchy ? object->IsActiveInHierarchy() : object->IsActive());
    });
    if (free == _objects[index].end() && !_settings.autoSizeIncrement) return {};

    const auto object = free == _objects[index].end() ? Grow(index) : *free;
    Apply(how, *object);
    return object;
}

size_t Pool::DrawTemplate() const {
    if (_objects.size() == 1) return 0;
    int draw = engine::GameRandom().Range(1, WHOLE + 1);
    for (size_t index = 0; index < _objects.size(); ++index) {
        // Each weight takes its share off the draw. With weights 30 and 70, a draw of 30 drops to
        // 0 and picks the first; 31 leaves 1, then -69, and picks the second. A weight of 0 is not
        // picked.
        draw -= _settings.templates[index].weight;
        if (draw <= 0) return index;
    }
    engine::log::Error("[PoolManager] The weights of \"{}\" add up to less than {}", Name(), WHOLE);
    return 0;
}

engine::Ref<engine::Object> Pool::Grow(size_t templateIndex) {
    const engine::Template& source = _settings.templates[templateIndex].source;
    const auto object = PoolManager::SpawnObject(source, _settings.container);
    // The counter has already gone up in SpawnObject, so the first object of the run gets number
    // 1.
    object->SetName(fmt::format("{} {}", source.name, PoolManager::SpawnedObjectsAmount()));
    // Inactive means free, so objects made in advance can be found by GetPooledObject.
    object->SetActive(false);
    return _objects[templateIndex].emplace_back(object);
}

void Pool::Clear() {
    for (auto& objects : _objects) {
        // The list is emptied before its objects are destroyed, but the list itself stays, one per
        // template, so the pool can grow again.
        for (const auto& object : std::exchange(objects, {})) {
            if (object) object->DestroyObject();
        }
    }
}

bool Pool::IsAllTemplatesAssigned() const {
    return std::ranges::all_of(_settings.templates,
                               [](const Weighted& entry) { return static_cast<bool>(entry.source); });
}

void Pool::RecalculateWeights() {
    int total = 0, given = 0;
    for (const Weighted& entry : _settings.templates) total += entry.weight;
    // Also keeps an empty list away from the back() below and prevents a division by zero.
    if (total <= 0) return;

    for (Weighted& entry : _settings.templates) {
        entry.weight = entry.weight * WHOLE / total;
        given += entry.weight;
    }
    // Whole-number division rounds down, and the last template takes what is missing. Weights 1, 1
    // and 1 become 33 each, 99 in all, so the last ends up with 34.
    _settings.templates.back().weight += WHOLE - given;
}

void PoolManager::Awake() {
    instance = this;
    for (Pool::Settings& settings : std::exchange(_initialPools, {})) AddPool(std::move(settings));
}

engine::Ref<Pool> PoolManager::AddPool(Pool::Settings settings) {
    if (const auto existing = GetPoolByName(settings.name)) {
        engine::log::Error("[PoolManager] There is a pool called \"{}\" already", settings.name);
        // The new settings are dropped, and the caller gets the pool that already has the name.
        return existing;
    }
    // Held by pointer, so a pool keeps its address when the vector grows and references given out
    // earlier stay valid.
    return _pools.emplace_back(std::make_unique<Pool>(std::move(settings))).get();
}

engine::Ref<Pool> PoolManager::GetPoolByName(std::string_view name) const {
    const auto found = std::ranges::find_if(_pools, [&](const auto& pool) { return pool->Name() == name; });
    return found == _pools.end() ? nullptr : found->get();
}

void PoolManager::DestroyPool(engine::Ref<Pool> pool) {
    // Must come before the erase, which deletes the pool. The pool must not be null, and objects
    // still in use are destroyed with the rest.
    pool->Clear();
    std::erase_if(_pools, [&](const auto& owned) { return pool == owned.get(); });
}

engine::Ref<engine::Object> PoolManager::SpawnObject(const engine::Template& source,
                                                     const engine::Ref<engine::Node>& parent) {
    ++spawnedObjectsAmount;
    return engine::Instantiate(source, parent);
}

int PoolManager::SpawnedObjectsAmount() {
    return spawnedObjectsAmount;
}

}  // namespace Quorv
