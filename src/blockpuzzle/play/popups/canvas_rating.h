#pragma once

#include <vector>

#include "blockpuzzle/play/popups/canvas_game.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"

/// Asks for one to five stars, then hands over to the store's review. It opens in the block scene and at home.
class CanvasRating : public CanvasGame {
public:
    struct Star {
        engine::Ref<ui::Button> button;
        engine::Ref<ui::Image> image;
        /// How the face takes this rating.
        render::Sprite emoji;
    };

    struct Refs {
        engine::Ref<engine::Node> panelMain;
        std::vector<Star> stars;
        render::Sprite _starEmpty, _starFill;
        engine::Ref<ui::Image> _imgEmoji;
        engine::Ref<ui::Button> _btnSubmit, _btnLater;
        /// The parent of the sparkles.
        engine::Ref<engine::Node> _starEffect;
    };

    explicit CanvasRating(Refs refs) : CanvasGame(refs.panelMain), _refs(std::move(refs)) {}

    /// 0 is one star.
    void OnStarRating(int index);
    void OnPressSubmit();

    void Start() override;

private:
    static constexpr int NO_STAR_TAPPED = 5;

    void DidHidePanelMain() override;
    void OnShowStarEffect();
    engine::Routine OpenStorePopup();

    Refs _refs;
    /// The index of the last star tapped.
    int _starCount = NO_STAR_TAPPED;
    bool _isOpenUrl = false;
};
