#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/scene/object.h"

// The start-up framework's named pools, and the root of its save system.
namespace Quorv {

/// How an object is handed out.
struct PooledObjectSettings {
    bool activate = true;
    /// An object under an inactive parent counts as free.
    bool useActiveOnHierarchy = false;
    engine::Ref<engine::Node> parent;
    std::optional<Vec2> position, localPosition, scale;
    std::optional<float> rotation;
};

/// Objects made up front, each free while it is inactive.
class Pool : public engine::Tracked {
public:
    struct Weighted {
        engine::Template source;
        /// In percent.
        int weight = 100;
    };
    struct Settings {
        std::string name;
        /// With several, each request draws one by its weight.
        std::vector<Weighted> templates;
        int size = 0;
        bool autoSizeIncrement = true;
        engine::Ref<engine::Node> container;
    };

    explicit Pool(Settings settings);

    const std::string& Name() const { return _settings.name; }
    /// None when all are in use and the pool may not grow.
    engine::Ref<engine::Object> GetPooledObject(const PooledObjectSettings& how = {});
    /// Destroys the objects.
    void Clear();

    bool IsAllTemplatesAssigned() const;
    /// Makes the weights add up to 100.
    void RecalculateWeights();

private:
    size_t DrawTemplate() const;
    engine::Ref<engine::Object> Grow(size_t templateIndex);

    Settings _settings;
    std::vector<std::vector<engine::Ref<engine::Object>>> _objects;
};

/// A pool that hands out one component of each object.
template <class T>
class PoolGeneric : public Pool {
public:
    using Pool::Pool;

    engine::Ref<T> GetPooledComponent(const PooledObjectSettings& how = {}) {
        const auto object = GetPooledObject(how);
        const auto component = object ? object->template GetComponent<T>() : nullptr;
        if (object && !component)
            engine::log::Error("[PoolManager] A template of \"{}\" lacks the pool's component", Name());
        return component;
    }
};

/// Keeps the pools by name.
class PoolManager : public engine::Component {
public:
    static inline engine::Ref<PoolManager> instance;

    explicit PoolManager(std::vector<Pool::Settings> initialPools = {}) : _initialPools(std::move(initialPools)) {}

    /// A name that is taken is an error, and gives the pool that has it.
    engine::Ref<Pool> AddPool(Pool::Settings settings);
    engine::Ref<Pool> GetPoolByName(std::string_view name) const;
    bool PoolExists(std::string_view name) const { return static_cast<bool>(GetPoolByName(name)); }
    void DestroyPool(engine::Ref<Pool> pool);
    bool IsAllTemplatesAssignedAtPool(int index) const { return _pools.at(index)->IsAllTemplatesAssigned(); }
    void RecalculateWeightsAtPool(int index) { _pools.at(index)->RecalculateWeights(); }

    static engine::Ref<engine::Object> SpawnObject(const engine::Template& source,
                                                   const engine::Ref<engine::Node>& parent);
    static int SpawnedObjectsAmount();

    void Awake() override;

private:
    std::vector<Pool::Settings> _initialPools;
    std::vector<std::unique_ptr<Pool>> _pools;
};

struct SavableObject {
    virtual ~SavableObject() = default;
};

struct SavedDataContainer {
    std::string containerUniqueName;
    std::shared_ptr<SavableObject> saveObject;
};

struct GlobalSave {
    std::vector<SavedDataContainer> saveObjects;
};

}  // namespace Quorv
