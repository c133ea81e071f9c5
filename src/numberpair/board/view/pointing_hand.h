#pragma once

#include "engine/render/renderer.h"
#include "engine/tween/tween.h"

namespace numberpair {

/// The hand that shows where to tap, over and over until it is hidden. Points are in the world.
class PointingHand : public engine::Component {
public:
    explicit PointingHand(engine::Ref<render::SpriteRenderer> picture) : _picture(std::move(picture)) {}

    void PlayTutorialOneHand(Vec2 point);
    /// Taps the two points in turn.
    void PlayTutorialHand(Vec2 first, Vec2 second);
    void HideTutorialHand();

private:
    /// Ends the running loop, and gives the empty timeline of the next.
    tween::Sequence Appear(Vec2 point);
    void AppendTap(const tween::Sequence& pass);
    void Repeat(const tween::Sequence& pass);

    engine::Ref<render::SpriteRenderer> _picture;
    tween::Handle _handTween;
};

}  // namespace numberpair
