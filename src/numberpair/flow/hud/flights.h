// Gems on their way somewhere.
#pragma once

#include <array>
#include <vector>

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace ui {
class CanvasGroup;
}
class GemUI;

/// While enabled, walks a gem along its waypoints, faster after each, and shrinks it as it goes.
class MoveGemStart : public engine::Component {
public:
    /// The gem and the waypoints share a parent. `speed` is in its units a second.
    MoveGemStart(engine::Ref<engine::Node> gem, std::vector<engine::Ref<engine::Node>> waypoints, float speed)
        : _gem(std::move(gem)), _waypointGameOjects(std::move(waypoints)), _speed(speed) {}

    void MoveBadgeWithWaypoint();

    void OnEnable() override;
    void Update() override { MoveBadgeWithWaypoint(); }

private:
    engine::Ref<engine::Node> _gem;
    std::vector<engine::Ref<engine::Node>> _waypointGameOjects;
    float _speed;
    size_t _currentWaypoint = 0;
    float _currentSpeed = 0;
};

/// The three gems that fan out over a won Gem game.
class FlyingGems : public engine::Component {
public:
    using Gems = std::array<engine::Ref<GemUI>, 3>;

    FlyingGems(Gems gemList, engine::Ref<ui::CanvasGroup> canvasGroup)
        : _gemList(std::move(gemList)), _canvasGroup(std::move(canvasGroup)) {}

    const Gems& GemList() const { return _gemList; }

    /// Gathers them, unseen, in the middle.
    void Setup();
    tween::Handle ShowFlyingGems();
    tween::Handle FadeFlyingGems(float alpha, float duration);

private:
    Gems _gemList;
    engine::Ref<ui::CanvasGroup> _canvasGroup;
};
