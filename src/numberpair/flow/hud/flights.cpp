/*
 * Animates gems in two ways: one steps a gem towards its waypoints frame by frame, the other
 * spreads three gems from the centre with tweens. Setup has to come before ShowFlyingGems, which
 * starts from the scale, angle and position it finds. Setup also leaves the group at alpha 0, and
 * the fan does not change that, so FadeFlyingGems has to bring the gems into sight.
 */
#include "numberpair/flow/hud/flights.h"

#include "engine/engine.h"
#include "events/journey/play/gem_ui.h"

namespace {

struct FanPlace {
    Vec2 position;
    float startAngle;
};

constexpr std::array<FanPlace, 3> FAN{{{{-251, 157}, 20}, {{0, 300}, 0}, {{251, 157}, -20}}};

}  // namespace

void MoveGemStart::OnEnable() {
    // Only the progress and the speed start over; the gem keeps the place and scale it has.
    _currentWaypoint = 0;
    _currentSpeed = _speed;
}

void MoveGemStart::MoveBadgeWithWaypoint() {
    constexpr float SPEED_GAIN = 300, SHRINK_PER_SECOND = 0.9f;

    if (_currentWaypoint >= _waypointGameOjects.size()) return;
    const float delta = engine::time::Delta();
    const Vec2 waypoint = _waypointGameOjects[_currentWaypoint]->LocalPosition();
    const Vec2 position = engine::MoveTowards(_gem->LocalPosition(), waypoint, _currentSpeed * delta);
    _gem->SetLocalPosition(position);
    _gem->SetScale(_gem->Scale().x - SHRINK_PER_SECOND * delta);
    // Each arrival adds to the speed: a start at 500 gives 800 on the second leg and 1100 on the
    // third.
    if (position == waypoint) {
        ++_currentWaypoint;
        _currentSpeed += SPEED_GAIN;
    }
}

void FlyingGems::Setup() {
    _canvasGroup->SetAlpha(0);
    for (size_t i = 0; i < FAN.size(); ++i) {
        _gemList[i]->SetScale(0);
        _gemList[i]->SetLocalRotation(FAN[i].startAngle);
        ui::RectOf(_gemList[i])->SetAnchoredPosition({0, 0});
    }
}

tween::Handle FlyingGems::ShowFlyingGems() {
    constexpr float FAN_SECONDS = 0.5f, PULSE_SECONDS = 0.3f;

    const tween::Sequence fan(this);
    for (size_t i = 0; i < FAN.size(); ++i) {
        const engine::Ref<GemUI> gem = _gemList[i];
        fan.Insert(0, tween::Scale(gem, 1, FAN_SECONDS).Ease(Ease::OutBack))
            .Insert(0, tween::LocalRotate(gem, 0, FAN_SECONDS))
            .Insert(0, tween::Anchor(ui::RectOf(gem), FAN[i].position, FAN_SECONDS))
            .InsertCallback(FAN_SECONDS, [gem] {
                // A tween of its own, outside the returned sequence: up to 1.2 and back to 1 takes
                // 0.6 seconds more.
                tween::Scale(gem, 1.2f, PULSE_SECONDS).Loops(2, tween::Loop::Yoyo);
                gem->PlayParticle();
            });
    }
    return fan;
}

tween::Handle FlyingGems::FadeFlyingGems(float alpha, float duration) {
    return tween::Fade(_canvasGroup, alpha, duration);
}
