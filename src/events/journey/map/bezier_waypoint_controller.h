#pragma once

#include <vector>

#include "engine/scene/component.h"

/// Makes a collected badge hop, swell, and walk along its waypoints. At the last it raises "MoveBadge" and is done.
class BezierWaypointController : public engine::Component {
public:
    /// The badge's scale at the end of its flight.
    static constexpr float LANDED_SCALE = 0.7f;

    /// The waypoints share the badge's parent. `speed` is in that parent's units a second.
    BezierWaypointController(std::vector<engine::Ref<engine::Node>> waypoints, float speed)
        : _waypointGameOjects(std::move(waypoints)), _speed(speed) {}

    void JumpBadge();
    void MoveBadgeWithWaypoint();
    /// The waypoints in the world.
    std::vector<Vec2> GetPath() const;

    void Start() override { JumpBadge(); }
    void Update() override { MoveBadgeWithWaypoint(); }

private:
    std::vector<engine::Ref<engine::Node>> _waypointGameOjects;
    float _speed;
    size_t _currentWaypoint = 0;
    bool _isWalking = false;
};
