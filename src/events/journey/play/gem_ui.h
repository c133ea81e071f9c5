#pragma once

#include "blockpuzzle/rules/tile_type.h"
#include "engine/render/particles.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "events/journey/journey_asset.h"

namespace journey {
struct Goal;
}

/// One target's counter: its picture, how many remain, and a tick when none does.
class GemUI : public engine::Component {
public:
    struct Refs {
        engine::Ref<ui::Label> gemAmount;
        engine::Ref<ui::Image> gemImage;
        /// Tells that the treasure is to be found in a rock.
        engine::Ref<ui::Image> rockMark;
        engine::Ref<render::Particles> blinkPar, starWinPar;
        engine::Ref<engine::Node> tickDone;
        engine::Ref<ui::Image> imgLightBlue, imgLightWhite, imgTickHL, imgCircle;
        engine::Ref<ui::CanvasGroup> canvasGroup;
    };

    /// For `ReceivedGem`: the count stays as it is.
    static constexpr int STORED_AMOUNT = -1;

    explicit GemUI(Refs refs) : _refs(std::move(refs)) {}

    engine::Ref<ui::Label> gemAmount() const { return _refs.gemAmount; }
    engine::Ref<ui::Image> gemImage() const { return _refs.gemImage; }
    engine::Ref<engine::Node> tickDone() const { return _refs.tickDone; }

    int Amount() const { return _gemAmount; }
    void SetGemAmount(int amount);
    /// Stores the count without showing it.
    void SetValueGemAmount(int amount) { _gemAmount = amount; }

    /// Takes the kind and the picture of a block-board target, and stores what remains of it.
    void SetGoal(const journey::Goal& goal);
    /// Shows the counter with this gem; an index past the set wraps.
    void SetGemSprite(int spriteIndex, bool withParticle);
    void SetTopBarGem(int spriteIndex);
    void SetTopbarRock(int spriteIndex);
    void SetVaseSprite();

    int GetGemType() const { return _typeSuffix; }
    TileType TargetType() const { return _targetType; }
    void SetGemType(int type, TileType tileType);
    void SetTargetType(TileType type) { _targetType = type; }

    void SetTickDone(bool isDone);
    void FadeOut() { _refs.canvasGroup->SetAlpha(0); }
    void FadeIn() { _refs.canvasGroup->SetAlpha(1); }
    void FadeOutTextAmount();
    void FadeInTextAmount();
    void PlayParticle();
    void PlayParticle2();

    /// An item has arrived, the `index`-th of its clear, and `gemRemain` are still wanted.
    void ReceivedGem(int gemRemain, int index);
    void ShowGemWin();

    static Color GetAvgColor(const render::Sprite& sprite);

    void Awake() override;

private:
    void ShowPicture(const std::string& sprite);
    void PulseRing();
    void FlashLights();
    void StampTick();

    Refs _refs;
    int _typeSuffix = -1;
    TileType _targetType = TileType::Empty;
    int _gemAmount = 0;
    tween::Sequence _pulse, _flash;
};
