/*
 * Plays a collected badge's hop and swell as one tween sequence, then moves it frame by frame
 * along its waypoints. The two halves meet in _isWalking, set either by Update when it sees the
 * badge large enough or by the end of the sequence.
 */
#include "events/journey/map/bezier_waypoint_controller.h"

#include "engine/base/clock.h"
#include "engine/tween/tween.h"
#include "toolkit/events/event_dispatch.h"

namespace {

constexpr float SWOLLEN_SCALE = 1.55f, WALKING_SCALE = 1.5f;

/// A flat picture that tilts away from the viewer only looks less tall.
float HeightAtTilt(float degrees) {
    // The cosine gives the share of the height still seen: about 0.64 at -50 degrees and nearly 1
    // at 5.
    return std::cos(engine::Radians(degrees));
}

}  // namespace

void BezierWaypointController::JumpBadge() {
    constexpr float TILT_SECONDS = 0.2f, HOP_SECONDS = 0.15f, SWELL_SECONDS = 0.7f, SHRINK_SECONDS = 1;

    tween::Sequence(this)
        .Append(tween::ScaleY(this, HeightAtTilt(-50), TILT_SECONDS))
        .Join(tween::LocalMoveY(this, -62, HOP_SECONDS))
        .Append(tween::ScaleY(this, HeightAtTilt(5), TILT_SECONDS))
        .Join(tween::LocalMoveY(this, 1, HOP_SECONDS))
        .Append(tween::Scale(this, SWOLLEN_SCALE, SWELL_SECONDS))
        .OnComplete([this] {
            _isWalking = true;  // even if no frame caught the badge at its largest
            tween::Scale(this, LANDED_SCALE, SHRINK_SECONDS);
        });
}

void BezierWaypointController::MoveBadgeWithWaypoint() {
    if (Scale().x >= WALKING_SCALE) _isWalking = true;

    if (_isWalking && _currentWaypoint < _waypointGameOjects.size()) {
        const Vec2 waypoint = _waypointGameOjects[_currentWaypoint]->LocalPosition();
        const float step = _speed * engine::time::Delta();
        // Tested before the move, which then ends exactly on the waypoint, so the next frame heads
        // for the following one.
        if (glm::distance(LocalPosition(), waypoint) <= step) ++_currentWaypoint;
        SetLocalPosition(engine::MoveTowards(LocalPosition(), waypoint, step));
    }
    // Disabling the component stops further updates, so the event is raised once.
    if (_currentWaypoint == _waypointGameOjects.size()) {
        SetEnabled(false);
        EventDispatch::Dispatch(bus::MoveBadge);
    }
}

std::vector<Vec2> BezierWaypointController::GetPath() const {
    std::vector<Vec2> path;
    for (const auto& waypoint : _waypointGameOjects) path.push_back(waypoint->Position());
    return path;
}
