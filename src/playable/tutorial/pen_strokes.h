// The two marks of stage one's pen.
#pragma once

#include <array>

#include "engine/render/renderer.h"

/// The ring round a picked number. Like one drawn by hand, it starts at a slightly random place and stays open.
class DrawCircle : public engine::Component {
public:
    explicit DrawCircle(engine::Ref<render::Polyline> lineRenderer) : _lineRenderer(std::move(lineRenderer)) {}

    /// The points of a full turn.
    int vertexCount = 40;
    float radius = 0.6f;
    float timeToDraw = 0.5f;

    /// Over so many seconds; 0 draws it at once.
    void StartDraw(float speed);
    void DrawCircleQuick();
    void ClearDraw();

    void Start() override;

private:
    engine::Routine DrawCircleRoutine();
    void BeginRing();
    void ShowPoints(int count);

    engine::Ref<render::Polyline> _lineRenderer;
    engine::RoutineHandle _drawing;
    float _startAngle = 0;
};

/// The scribble that crosses out a pair. It is drawn once, and stays.
class DrawLineComponent : public engine::Component {
public:
    /// The line's points are in the world.
    explicit DrawLineComponent(engine::Ref<render::Polyline> lineRenderer) : _lineRenderer(std::move(lineRenderer)) {}

    /// The points of each of the nine segments, and the time that each takes.
    int numberOfPoints = 40;
    float timeToDraw = 0.1f;

    /// Plans the zig-zag over two cells, and shows none of it yet.
    void StartDraw(Vec2 first, Vec2 second);
    void DrawLine();

    void Start() override;

private:
    engine::Routine DrawLineGraduallyRoutine();

    engine::Ref<render::Polyline> _lineRenderer;
    std::array<Vec2, 10> _points{};
    size_t _countDraw = 0;
};
