/*
 * Sets up a pool of template copies once, on waking or on first use, and gives each component its
 * own pool id, so that their release functions stay apart.
 */
#include "toolkit/pool/engine_object_pooling.h"

void EngineObjectPooling::Init() {
    static int nextPoolId = 0;

    if (IsInited()) return;
    _poolId = nextPoolId++;
    _pool = Pooling<Wrapper>::GetPooling(
        [this] { return Wrapper::Make(_poolId, engine::Instantiate(_template, _container)); });
    // Captures the container rather than this, because the function stays registered under the
    // pool id even after the component is gone.
    Wrapper::SetReleaseFunc(_poolId, [container = _container](engine::Ref<engine::Object> object) {
        object->SetParent(container);
        object->SetActive(false);
    });
}

engine::Ref<Pooling<EngineObjectPooling::Wrapper>> EngineObjectPooling::Pool() {
    Init();
    return _pool.get();
}
