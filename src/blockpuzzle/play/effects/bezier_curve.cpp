/*
 * Moves an object frame by frame along a cubic curve whose two inner points are drawn anew at each
 * start. Set the end point before StartMoving, since the second inner point is placed from it.
 */
#include "blockpuzzle/play/effects/bezier_curve.h"

#include "engine/base/clock.h"
#include "engine/base/random.h"

Vec2 BezierCurve::CalculateBezierPoint(float t, Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3) {
    const float rest = 1 - t;
    return rest * rest * rest * p0 + 3 * rest * rest * t * p1 + 3 * rest * t * t * p2 + t * t * t * p3;
}

void BezierCurve::StartMoving(engine::Action moveDone) {
    _moveDone = std::move(moveDone);
    _pointStart = Position();
    RandomizeControlPoints();
    _isMoving = true;
    _t = 0;
}

// With the default settings the first point lies 1 to 2 below the start and the second 0.5 to 1
// above the first, so neither rises above the start.
void BezierCurve::RandomizeControlPoints() {
    engine::Random& random = engine::EffectRandom();
    const float across = _settings.maxXOffset, dip = _settings.minYDistance;

    _point1.x = _pointStart.x + random.Range(-across, across);
    _point1.y = _pointStart.y - random.Range(dip, 2 * dip);
    _point2.x = _pointEnd.x + random.Range(-across, across);
    _point2.y = _point1.y + random.Range(0.5f * dip, dip);
}

void BezierCurve::Update() {
    constexpr float HURRIED_DURATION = 0.4f;

    if (!_isMoving || _t >= 1) return;

    // A duration of zero arrives in the first frame instead of dividing by zero.
    _t = _settings.duration > 0 ? engine::Clamp01(_t + engine::time::Delta() / _settings.duration) : 1;
    const float progress = _settings.speedCurve.IsEmpty() ? _t : _settings.speedCurve.Evaluate(_t);
    const Vec2 position = CalculateBezierPoint(progress, _pointStart, _point1, _point2, _pointEnd);
    SetPosition(position);

    // `_t` is kept, so only the rest is hurried: from 0.5 on, it takes 0.2 seconds.
    if (position.y > _pointStart.y) _settings.duration = HURRIED_DURATION;
    // The callback is taken out before it runs, so it can itself call StartMoving with a new one.
    if (position == _pointEnd || _t >= 1) engine::Invoke(std::exchange(_moveDone, {}));
}
