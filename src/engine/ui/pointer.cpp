/*
 * Finds which object a touch lands on, by gathering the handlers that take touches and testing
 * them from front to back. The point is brought into each handler's own space, so scaled or turned
 * objects are hit as drawn.
 */
#include "engine/ui/pointer.h"

#include <ranges>

#include "engine/render/camera.h"
#include "engine/render/lineup.h"
#include "engine/scene/world.h"

namespace ui {

engine::Box PointerHandler::TouchBounds() const {
    const Rect* rect = GetObject()->AnchorRect();
    const engine::Box bounds = rect ? rect->LocalBounds() : engine::Box();
    // The union only ever enlarges: 40x100 with a minimum of 80x80 becomes 80x100.
    return bounds.Union(engine::Box::Around(bounds.Center(), _minTouchSize));
}

void PointerHandler::Present(render::Lineup& lineup, const render::Scope& scope) {
    if (lineup.purpose == render::Lineup::Purpose::Touching && scope.blocksTouches) lineup.Add(*this, scope, {});
}

engine::Ref<engine::Object> TargetAt(Vec2 screenPoint, const engine::Ref<engine::Object>& held) {
    const Vec2 point = render::Camera::MainView() * screenPoint;
    render::Lineup lineup(render::Lineup::Purpose::Touching);
    for (const render::Lineup::Entry& entry : lineup.Gather() | std::views::reverse) {
        // The cast relies on a touching lineup holding nothing but pointer handlers.
        const auto& handler = static_cast<const PointerHandler&>(*entry.component);
        // Tested on the way, not up front, so that a hit further forward wins.
        if (held && handler.GetObject() == held) return held;
        // A flat transform is ruled out before its inverse is asked for.
        if (entry.clip.Contains(point) && !entry.world.IsFlat() &&
            handler.TouchBounds().Contains(entry.world.Inverse() * point) && engine::World::Get().TakesPart(handler)) {
            return handler.GetObject();
        }
    }
    return {};
}

}  // namespace ui
