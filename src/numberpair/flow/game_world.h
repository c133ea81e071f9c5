#pragma once

#include "engine/scene/component.h"

namespace render {
class SpriteRenderer;
class Tintable;
}  // namespace render
class RectEx;
class ZqGameBoardUI;

/// The paper and the board of a game page, in world space. It fits the board to the area that the HUD marks out,
/// and saves the game when the player turns to something else.
class GameWorld : public engine::Component {
public:
    struct Refs {
        engine::Ref<render::Tintable> background;
        engine::Ref<ZqGameBoardUI> boardUI;
        engine::Ref<render::SpriteRenderer> board;
        engine::Ref<engine::Node> viewMask, shadowTop, shadowBot;
        /// From the height of the board area to that of the card, and to the mask's scale.
        float boardOffset = 1, maskOffset = 1;
    };

    explicit GameWorld(Refs refs) : _refs(std::move(refs)) {}

    /// The board is a little larger on a screen of exactly 9:16.
    static float ScaleOnScreen();

    engine::Ref<ZqGameBoardUI> BoardUI() const { return _refs.boardUI; }
    /// The part of the board that can be seen and touched.
    engine::Ref<RectEx> GetRectEx();

    void FitToBoardArea();
    void SetupFadePosition();
    void DoFadeBGScreen();
    void Release();

    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void OnApplicationFocus(bool focused) override;

private:
    Refs _refs;
    engine::Ref<RectEx> _rectWorld;
};
