#pragma once

#include <vector>

#include "blockpuzzle/rules/block_records.h"
#include "engine/render/sprite.h"
#include "engine/scene/object.h"
#include "engine/tween/tween.h"

namespace render {
class Particles;
class SpriteRenderer;
}  // namespace render

/// The view of one cell: a place of the board's background, an occupied cell, or a cell of a piece, which lives on in
/// the board when the piece is dropped. It holds no rules.
class Tile : public engine::Component {
public:
    using Renderer = engine::Ref<render::SpriteRenderer>;

    struct Refs {
        /// Holds everything that is lit from above, and so must stay upright when the piece turns.
        engine::Ref<engine::Node> body;
        Renderer _gObjectShadow;
        /// Sets a held cell off from the cells of the board that it passes over.
        Renderer contour;
        Renderer _spriteHighLight;
        Renderer _spriteTile;      ///< the face
        Renderer _spriteItem;      ///< a gem, vase or rock
        Renderer _spriteItemBlur;  ///< the gem inside a rock, or a flying gem's glow
        Renderer _spBorder;
        /// Lends some light to a face that is only hinted at, which the dark board would swallow.
        Renderer ghostLight;
        /// Made when first needed: few cells are vases or rocks.
        engine::Template _vasePar, _rockParticle;
        std::vector<render::Sprite> _arrBorder;  ///< by colour index
    };

    explicit Tile(Refs refs) : _refs(std::move(refs)) {}

    TileType tileType = TileType::Normal;
    /// A gem's or rock's index in the journey's set, which finds its slot in the target bar.
    int typeSuffix = -1;
    /// The colour index, or the kind of a gem or rock.
    int shapeIndex = 0;
    int BreakStatus = blockpuzzle::INTACT;

    Renderer GetSpriteTile() const { return _refs._spriteTile; }
    Renderer GetSpriteItem() const { return _refs._spriteItem; }
    Renderer GetSpriteItemBlur() const { return _refs._spriteItemBlur; }
    void SetGemType(int type) { typeSuffix = type; }

    /// Takes the record's kind, colour and break state, and the look that the theme gives them.
    void Become(const TileData& data);
    /// A background cell shows no face.
    void SetTileBg(bool flag);
    /// Shows where a dragged cell with this face would land.
    void SetTileHint(const Renderer& source);
    /// Makes the face a faint ghost of itself.
    void Ghost();
    void UpdateSpBlock(const render::Sprite& sprite);
    void setShadow(bool isShow);
    void SetHeld(bool isHeld);

    void UpdateSortingOrder(int order);
    void UpdateSortingLayerName(std::string_view layer);
    void SetSortingOrderHL(int order);

    /// Covers the face with another; a colour other than -1 adds its border. Journey items are left as they are.
    void ShowHighLight(const render::Sprite& sprite, int colorIndex);
    void HideHighLight();
    /// The two halves of the intro: the highlight stands at once, and later pops away.
    void FadeInTileHL(const render::Sprite& sprite);
    void FadeOutTileHL(float delay, engine::Action callback = {});
    void FadeOut(float delay, engine::Action callback = {});

    /// These turn against the piece, so that the cell looks upright.
    void TurnBody(float rotateDegree, float seconds);
    void SetItemRotate(float rotateDegree);
    void ResetItemRotate();
    /// Moves the point that the item turns about, in fractions of its size. The picture stays where it is.
    void UpdatePivotItem(Vec2 newPivot);

    /// Shakes and cracks a vase or rock that was hit but stays.
    void ShowExplosionVase();
    void PlayExplosionVase();
    void PlayCrackVase();
    void PlayCrackRock(int numShade);

    /// Collects a journey item and then removes the cell. For a gem or rock it locks the top bar's buttons, which the
    /// caller unlocks. Any other cell does nothing and never calls back.
    void SetEffectWinJourney(engine::Action effectDone = {});
    /// Calls back when the gem reaches the target bar.
    void EffectWinGem(engine::Action effectDone);
    /// These two call back at once.
    void EffectWinVase(engine::Action effectDone);
    void EffectWinRock(engine::Action effectDone);

    void DestroyTile();

    void OnDestroy() override;

private:
    void Burst(engine::Ref<render::Particles>& particles, const engine::Template& source, int count);
    void PrepareGemFlight();
    Vec2 TargetSlotPosition() const;

    Refs _refs;
    engine::Ref<render::Particles> _vaseShards, _rockShards;
    tween::Handle _pop, _turn, _shake;
};
