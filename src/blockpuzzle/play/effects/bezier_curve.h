#pragma once

#include "engine/scene/component.h"
#include "engine/tween/ease.h"

/// Flies its object to a point along a random curve that first dips, and hurries once it climbs above its start.
class BezierCurve : public engine::Component {
public:
    struct Settings {
        /// From progress in time to progress along the curve. Empty: an even pace.
        tween::Curve speedCurve;
        float duration = 1;
        /// The spread of the control points, in world units.
        float minYDistance = 1, maxXOffset = 2;
    };

    BezierCurve() = default;
    explicit BezierCurve(Settings settings) : _settings(std::move(settings)) {}

    static Vec2 CalculateBezierPoint(float t, Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3);

    // In the world.
    void SetPointStart(Vec2 start) { _pointStart = start; }
    void SetPointEnd(Vec2 end) { _pointEnd = end; }

    /// Starts from where the object is now. `moveDone` is called once, on arrival.
    void StartMoving(engine::Action moveDone);
    void StopMoving() { _isMoving = false; }
    void RandomizeControlPoints();

    void Update() override;

private:
    Settings _settings;
    Vec2 _pointStart{0}, _point1{0}, _point2{0}, _pointEnd{0};
    float _t = 0;
    bool _isMoving = false;
    engine::Action _moveDone;
};
