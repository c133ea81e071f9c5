/*
 * Fits canvases to the screen and hands settings down to what they enclose: each Enclose adds its
 * part to a Scope, where the sorting is replaced while alpha, touches and clipping combine with
 * what came before.
 */
#include "engine/ui/canvas.h"

#include "engine/render/camera.h"
#include "engine/render/lineup.h"
#include "engine/render/screen.h"

namespace ui {

void Canvas::OnAttach() {
    auto rect = GetComponent<Rect>();
    if (!rect) rect = AddComponent<Rect>(Stretch());
    rect->_canvas = this;
}

float Canvas::ScaleFactor() const {
    // A match of 0 follows the width, 1 the height; at 0.5 a screen twice as wide as the reference
    // and equally high scales by about 1.41.
    if (!_match) return 1;
    return std::pow(screen::Width() / screen::REFERENCE_WIDTH, 1 - *_match) *
           std::pow(screen::Height() / screen::REFERENCE_HEIGHT, *_match);
}

engine::Affine Canvas::PinnedPlacement() const {
    const Vec2 pivot = GetObject()->AnchorRect()->Pivot();
    return render::Camera::MainView() * engine::Affine::Of(screen::Size() * pivot, 0, Vec2(ScaleFactor()));
}

void Canvas::Enclose(render::Scope& scope) const {
    scope.canvas = GetSorting();
}

void CanvasGroup::Enclose(render::Scope& scope) const {
    scope.alpha *= Alpha();
    // Once false it stays false for the groups within, whatever they ask.
    scope.blocksTouches &= _blocksTouches;
}

void RectMask::Enclose(render::Scope& scope) const {
    if (const Rect* rect = GetObject()->AnchorRect()) {
        const engine::Box bounds = rect->LocalBounds();
        const engine::Box window{bounds.min + Vec2(padding.left, padding.bottom),
                                 bounds.max - Vec2(padding.right, padding.top)};
        scope.clip = scope.clip.Intersection(scope.world * window);
    }
}

void SafeArea::Layout() {
    const engine::Box safe = screen::SafeArea();
    // Anchors are fractions of the screen: safe from 50 to 950 on a width of 1000 gives 0.05 and
    // 0.95.
    RectOf(this)->SetAnchors(safe.min / screen::Size(), safe.max / screen::Size());
}

engine::Ref<Canvas> AddCanvas(const engine::Ref<engine::Node>& parent, std::string name, render::Sorting sorting) {
    return engine::Object::Create(std::move(name), parent)->AddComponent<Canvas>(sorting);
}

}  // namespace ui
