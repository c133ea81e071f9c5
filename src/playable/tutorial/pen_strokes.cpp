/*
 * Animates two pen marks by rewriting a polyline's point list from frame to frame. The ring is
 * rebuilt from its start angle on each frame, and starting or clearing one first stops the routine
 * of the last. The scribble works in two calls: StartDraw plans ten corner points, and DrawLine
 * then traces them, so the plan must come first.
 */
#include "playable/tutorial/pen_strokes.h"

#include "engine/base/clock.h"
#include "engine/base/random.h"

void DrawCircle::Start() {
    constexpr float THINNEST = 0.1f, THICKEST = 0.17f;

    _lineRenderer->inWorldSpace = false;
    _lineRenderer->startWidth = engine::EffectRandom().Range(THINNEST, THICKEST);
    _lineRenderer->endWidth = engine::EffectRandom().Range(THINNEST, THICKEST);
}

void DrawCircle::StartDraw(float speed) {
    timeToDraw = speed;
    if (speed == 0) return DrawCircleQuick();
    BeginRing();
    _drawing = StartRoutine(DrawCircleRoutine());
}

void DrawCircle::DrawCircleQuick() {
    BeginRing();
    // One point short of a full turn, which keeps the ring open: 39 points of 40 span 38 steps of
    // 9 degrees, or 342.
    ShowPoints(vertexCount - 1);
}

void DrawCircle::ClearDraw() {
    // A routine left running would put its points back on the next frame.
    _drawing.Stop();
    _lineRenderer->points.clear();
}

engine::Routine DrawCircle::DrawCircleRoutine() {
    for (float elapsed = 0; elapsed < timeToDraw; elapsed += engine::time::Delta()) {
        // The fraction stays below 1: halfway through, 0.5 * 40 + 1 shows 21 points.
        ShowPoints(static_cast<int>(elapsed / timeToDraw * vertexCount) + 1);
        co_await engine::NextFrame();
    }
    ShowPoints(vertexCount - 1);
}

void DrawCircle::BeginRing() {
    ClearDraw();
    _startAngle = engine::PI / 2 - engine::EffectRandom().Range(0, 2);  // at the top, or a radian to its right
}

void DrawCircle::ShowPoints(int count) {
    _lineRenderer->points.clear();
    for (int index = 0; index < count; ++index) {
        const float angle = _startAngle + index * 2 * engine::PI / vertexCount;
        _lineRenderer->points.push_back(radius * Vec2(std::cos(angle), std::sin(angle)));
    }
}

void DrawLineComponent::Start() {
    constexpr float WIDTH = 0.15f;

    _lineRenderer->startWidth = _lineRenderer->endWidth = WIDTH;
}

void DrawLineComponent::StartDraw(Vec2 first, Vec2 second) {
    constexpr float MARGIN = 0.8f, PITCH = 0.4f, WOBBLE = 0.1f;

    const Vec2 low = glm::min(first, second) - MARGIN, high = glm::max(first, second) + MARGIN;
    const float upperX = first.y > second.y ? first.x : second.x;
    for (size_t index = 0; index < _points.size(); ++index) {
        // Each stroke runs along the pair, and the next lies a little further across it.
        const bool startsStroke = index % 2 == 0;
        // Five strokes at 0, 0.4, 0.8, 1.2 and 1.6 span exactly twice MARGIN, so, wobble aside,
        // they cover the box from edge to edge.
        const float across = (index / 2) * PITCH + engine::EffectRandom().Range(-WOBBLE, WOBBLE);
        _points[index] = first.y == second.y ? Vec2(startsStroke ? low.x : high.x, high.y - across)
                                             : Vec2(upperX - MARGIN + across, startsStroke ? high.y : low.y);
    }
    _lineRenderer->points.clear();
}

void DrawLineComponent::DrawLine() {
    _lineRenderer->points = {_points.front()};
    if (IsActiveInHierarchy()) StartRoutine(DrawLineGraduallyRoutine());
}

engine::Routine DrawLineComponent::DrawLineGraduallyRoutine() {
    for (; _countDraw + 1 < _points.size(); ++_countDraw) {
        const Vec2 from = _points[_countDraw], to = _points[_countDraw + 1];
        const size_t drawnBefore = _lineRenderer->points.size();
        for (float elapsed = 0; elapsed < timeToDraw; elapsed += engine::time::Delta()) {
            const int reached = static_cast<int>(elapsed / timeToDraw * numberOfPoints);
            // Drops this segment's points of the last frame and lays them afresh as far as
            // `reached`, at most 39 of 40; the corner at `to` is added by a following segment as
            // its index 0.
            _lineRenderer->points.resize(drawnBefore);
            for (int index = 0; index <= reached; ++index) {
                _lineRenderer->points.push_back(engine::Lerp(from, to, static_cast<float>(index) / numberOfPoints));
            }
            co_await engine::NextFrame();
        }
    }
}
