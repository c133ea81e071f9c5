#pragma once

#include <memory>

#include "engine/scene/object.h"
#include "toolkit/pool/pooling.h"

/// A pool of copies of one template. A new copy comes out as the template made it; one that was handed back went
/// under the container again, and comes out inactive.
class EngineObjectPooling : public engine::Component {
public:
    using Wrapper = ItemWrapper<engine::Object>;

    EngineObjectPooling(engine::Template source, engine::Ref<engine::Node> container)
        : _container(std::move(container)), _template(std::move(source)) {}

    /// Runs by itself when the component wakes or the pool is first asked for. A second run changes nothing.
    virtual void Init();
    bool IsInited() const { return _pool != nullptr; }
    int PoolId() const { return _poolId; }
    engine::Ref<Pooling<Wrapper>> Pool();

    void Awake() override { Init(); }

private:
    engine::Ref<engine::Node> _container;
    engine::Template _template;
    int _poolId = 0;
    std::unique_ptr<Pooling<Wrapper>> _pool;
};
