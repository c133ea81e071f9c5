/*
 * Moves small decorations: a falling ribbon, recoloured particles and a mask that follows a
 * sibling.
 */
#include "shell/widgets/decorations.h"

#include "engine/render/screen.h"

void RibbonAnimation::Setup() {
    const auto& [first, second, label] = _items;
    for (const auto& half : {first, second}) half->SetAnchoredY(half->AnchoredPosition().y + screen::Height());
    label->SetScale({1, 0});
}

tween::Sequence RibbonAnimation::FallDown() {
    const auto& [first, second, label] = _items;
    const auto fall = [this](const engine::Ref<ui::Rect>& half, float seconds) {
        // The target is worked out when FallDown is called, so Setup must have run first: a half
        // at 100 on a screen 2000 high is lifted to 2100 and falls back to 100.
        return tween::AnchorY(half, half->AnchoredPosition().y - screen::Height(), seconds).Ease(_easeCurve);
    };
    return tween::Sequence(this)
        .Append(fall(first, 0.75f))
        .Join(fall(second, 1))
        .Append(tween::ScaleY(label, 1, 0.4f).Ease(Ease::OutBack));
}

void ParticleController::SetColor(Color color) {
    for (const auto& particles : _childParticles) particles->recipe.colors = {color};
}

void MovingMask::Update() {
    // Capped at the content's width: with the mask 300 to the right of content 200 wide, the shift
    // is 200.
    const float shift =
        std::min(_maskTransform->LocalPosition().x - _contentToMask->LocalPosition().x, _contentToMask->Size().x);
    _rectMask2D->padding = {.left = std::trunc(shift), .right = -shift};
}
