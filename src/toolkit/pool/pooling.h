#pragma once

#include <algorithm>
#include <deque>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/base/signal.h"

/// What a pool needs of its objects.
class IPoolable {
public:
    virtual ~IPoolable() = default;

    virtual int GetId() const = 0;
    virtual void SetId(int id) = 0;
    /// Puts the object at rest when it goes back to its pool.
    virtual void Release() = 0;
    /// Names the pool that made the object; `pool.As<Pooling<T>>()` gives it its type back.
    virtual void SetPooling(engine::Ref<engine::Tracked> /*pool*/) {}
};

/// Hands objects out and takes them back, longest at rest first, and makes one only when none is free. It neither
/// activates nor resets what it hands out. `T` is tracked and implements `IPoolable`.
template <class T>
class Pooling : public engine::Tracked {
public:
    using Item = engine::Ref<T>;

    /// `create` returns a handle to a new component, which its scene owns, or a `std::unique_ptr`, which the pool
    /// keeps.
    template <std::invocable Create>
    explicit Pooling(Create create) : _createMethod([this, create]() mutable { return Keep(create()); }) {}
    Pooling(const Pooling&) = delete;
    Pooling& operator=(const Pooling&) = delete;

    template <std::invocable Create>
    static std::unique_ptr<Pooling> GetPooling(Create create) {
        return std::make_unique<Pooling>(std::move(create));
    }

    Item GetFreeObject() {
        Item item = TakeFree();
        if (!item) {
            item = _createMethod();
            item->SetId(_nextId++);
            item->SetPooling(this);
        }
        _busyObjects.insert_or_assign(item->GetId(), item);
        return item;
    }

    /// Handing back an object that is already at rest does nothing.
    void GetBack(Item item) {
        if (!_resting.insert(item).second) return;
        try {
            item->Release();
        } catch (...) {
            _resting.erase(item);
            throw;
        }
        _busyObjects.erase(item->GetId());
        _freeObjects.push_back(item);
    }

    void GetBackAll() {
        ForEachActiveItems([this](Item item) { GetBack(item); });
        std::erase_if(_busyObjects, [](const auto& entry) { return !entry.second; });
    }

    /// Oldest first. The handler may take objects and hand them back.
    void ForEachActiveItems(const std::function<void(Item)>& handler) {
        for (const auto& [id, item] : std::map(_busyObjects.begin(), _busyObjects.end())) {
            if (item && _busyObjects.contains(id)) engine::Invoke(handler, item);
        }
    }

private:
    Item Keep(Item item) { return item; }
    Item Keep(std::unique_ptr<T> item) {
        const Item handle = item.get();
        _kept.push_back(std::move(item));
        return handle;
    }

    /// Passes over objects that their scene destroyed while they were at rest.
    Item TakeFree() {
        Item item;
        while (!item && !_freeObjects.empty()) {
            item = _freeObjects.front();
            _freeObjects.pop_front();
            _resting.erase(item);
        }
        return item;
    }

    int _nextId = std::numeric_limits<int>::min();
    std::function<Item()> _createMethod;
    std::vector<std::unique_ptr<engine::Tracked>> _kept;
    std::deque<Item> _freeObjects;
    std::unordered_set<Item> _resting;
    std::unordered_map<int, Item> _busyObjects;
};

/// Makes any engine object poolable. Wrappers of one type with one pool id share a release function:
///
///     Pooling<ItemWrapper<ui::Label>> _labels{[this] { return ItemWrapper<ui::Label>::Make(POOL_ID, NewLabel()); }};
///     ItemWrapper<ui::Label>::SetReleaseFunc(POOL_ID, Hide);
template <class T>
class ItemWrapper : public engine::Tracked, public IPoolable {
public:
    using ReleaseFunc = std::function<void(engine::Ref<T>)>;

    ItemWrapper(int poolId, engine::Ref<T> obj) : Obj(std::move(obj)), PoolId(poolId) {}

    static std::unique_ptr<ItemWrapper> Make(int poolId, engine::Ref<T> obj) {
        return std::make_unique<ItemWrapper>(poolId, std::move(obj));
    }

    /// Holds for the run, or until the next call for this pool id.
    static void SetReleaseFunc(int poolId, ReleaseFunc release) { ReleaseFuncs()[poolId] = std::move(release); }

    int GetId() const override { return _id; }
    void SetId(int id) override { _id = id; }
    void Release() override {
        const auto found = ReleaseFuncs().find(PoolId);
        if (Obj && found != ReleaseFuncs().end()) engine::Invoke(ReleaseFunc(found->second), Obj);
    }
    void SetPooling(engine::Ref<engine::Tracked> pool) override { _pool = pool.As<Pooling<ItemWrapper>>(); }

    void GetBackPool() { _pool->GetBack(this); }

    const engine::Ref<T> Obj;
    const int PoolId;

private:
    static std::unordered_map<int, ReleaseFunc>& ReleaseFuncs() {
        static std::unordered_map<int, ReleaseFunc> funcs;
        return funcs;
    }

    int _id = 0;
    engine::Ref<Pooling<ItemWrapper>> _pool;
};
