#pragma once

#include <vector>

#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"

/// A title whose letters are separate pictures or labels, so that they can arrive one by one. Its object has a
/// canvas group.
class MultiImageTitle : public engine::Component {
public:
    explicit MultiImageTitle(std::vector<engine::Ref<render::Renderer>> letters) : _loseTitle(std::move(letters)) {}

    /// Readies the title for `ScaleContinuouslyTitle`.
    void SetupTitle();
    tween::Sequence ScaleContinuouslyTitle();
    /// Fade every letter in, or out. What they give completes at once, ahead of the letters.
    tween::Handle ShowTitle() { return FadeLetters(1); }
    tween::Handle FadeOneTitle() { return FadeLetters(0); }
    /// Fades the title out as a whole.
    tween::Handle FadeTitle();

    engine::Ref<ui::CanvasGroup> Group() const { return RequireComponent<ui::CanvasGroup>(); }

private:
    tween::Handle FadeLetters(float alpha);

    std::vector<engine::Ref<render::Renderer>> _loseTitle;
};
