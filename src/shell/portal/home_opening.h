#pragma once

#include <vector>

#include "engine/ui/image.h"

class MoveWithButton;

namespace shell {

/// Pops a title's letters: the first at once, and the others in a quick run half a second later.
void PopLetters(const std::vector<engine::Ref<engine::Node>>& letters);

/// The home page's entrance, once in a run: the title pops in over a star burst, then the buttons arrive.
class HomeOpening : public engine::Component {
public:
    struct Refs {
        std::vector<engine::Ref<engine::Node>> gameTitleAlphabet;
        engine::Ref<MoveWithButton> btnPlayObject, journeyBanner;
        engine::Ref<engine::Node> btnContinue;
        engine::Ref<ui::Image> objectStar, objectCircle;
        engine::Ref<engine::Node> particleCombo;
    };

    /// The scales at which the two rest, with or without an entrance.
    static constexpr float PLAY_SCALE = 1.12f, BANNER_SCALE = 1.07f;

    explicit HomeOpening(Refs refs) : _refs(std::move(refs)) {}

    /// Hides all that `Play` brings in.
    void Prepare();
    /// Calls back when the page has settled.
    void Play(engine::Action settled);

private:
    void ShowTitle();
    void ShowEffectStar();
    void ShowButtons();

    Refs _refs;
};

}  // namespace shell
