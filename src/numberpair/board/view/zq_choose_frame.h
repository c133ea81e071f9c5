/*
 * Holds a reusable frame that marks one tile at a time. It remembers the kind and the tile it was
 * last set on, and the pool it goes back to. SetPooling must come before GetBackPool, which calls
 * through the stored pool.
 */
#pragma once

#include "engine/render/renderer.h"
#include "engine/tween/ease.h"
#include "numberpair/board/view/sprite_ref.h"
#include "toolkit/pool/pooling.h"

class ZqBoardItemObject;

// The values index `Refs::frames`, so the sprites must stand in this order.
enum class ChooseFrame { Swap = 0, Hint = 1, Normal = 2, HintTutorial = 3, GemHint = 4 };

/// A pooled frame that pulses around one tile.
class ZqChooseFrame : public engine::Component, public IPoolable {
public:
    struct Refs {
        engine::Ref<render::SpriteRenderer> renderer;
        /// By `ChooseFrame`.
        SpriteRef frames;
        tween::Curve easeCurve = {{0, 0}, {1, 1}};
    };

    explicit ZqChooseFrame(Refs refs) : _refs(std::move(refs)) {}

    /// Moves onto the tile and begins to pulse.
    void SetFrame(ChooseFrame frameType, engine::Ref<ZqBoardItemObject> item);
    // Gives Swap until the first SetFrame, and the last kind set even after Release.
    ChooseFrame Kind() const { return _kind; }
    engine::Ref<ZqBoardItemObject> zqBoardItemObject() const { return _tile; }

    int GetId() const override { return _id; }
    void SetId(int id) override { _id = id; }
    void Release() override;
    void SetPooling(engine::Ref<engine::Tracked> pool) override { _pool = pool.As<Pooling<ZqChooseFrame>>(); }
    void GetBackPool() { _pool->GetBack(this); }

private:
    void StopTweens();

    Refs _refs;
    ChooseFrame _kind = ChooseFrame::Swap;
    engine::Ref<ZqBoardItemObject> _tile;
    int _id = 0;
    engine::Ref<Pooling<ZqChooseFrame>> _pool;
};
