/*
 * Wraps engine calls for scene objects and adds the arithmetic for rectangles, sprite scales and
 * canvas layout. The SceneObjectExt functions pass straight through to the node they are given,
 * which must not be null. GetRect climbs towards a parent that has a size, while GetTopMostCanvas
 * climbs to the root of the hierarchy. IEUpdateCanvas waits for the end of the frame and then
 * hands over to UpdateCanvas.
 */
#include "toolkit/util/scene_utils.h"

#include "engine/engine.h"
#include "toolkit/util/screen_utils.h"
#include "toolkit/util/value_utils.h"

namespace SceneObjectExt {

void SetVisible(const NodeRef& node, bool visible) {
    node->SetActive(visible);
}

bool IsVisible(const NodeRef& node) {
    return node->IsActive();
}

Vec2 GetPosition(const NodeRef& node) {
    return node->Position();
}

void SetPosY(const NodeRef& node, float posY) {
    // The current x is read and written back, so that y alone changes.
    node->SetPosition({node->Position().x, posY});
}

std::vector<engine::Ref<engine::Object>> FindAllChildren(const NodeRef& node) {
    return node->Children();
}

engine::Ref<engine::Object> Find(const NodeRef& node, std::string_view path) {
    return node->FindChild(path);
}

void Destroy(const NodeRef& node) {
    node->DestroyObject();
}

void RemoveAllChildren(const NodeRef& node) {
    node->DestroyChildren();
}

void RemoveAllComponents(const NodeRef& node) {
    RemoveComponents<engine::Component>(node);
}

}  // namespace SceneObjectExt

bool RectTranformExtension::IsHitTest(const engine::Ref<ui::Rect>& rect) {
    return rect->ContainsScreenPoint(input::PointerPosition());
}

engine::Box Utils::GetRect(const engine::Ref<ui::Rect>& child, const engine::Ref<ui::Rect>& parent) {
    if (!child || !parent) return {};
    // A parent of no size would give an empty result whatever the anchors, so the search moves up
    // one level at a time. It ends with an empty box once there is no object above, or the one
    // above has no rectangle.
    if (IsZero(parent->LocalBounds())) {
        const engine::Ref<engine::Object> above = parent->Parent();
        return GetRect(child, above ? above->GetComponent<ui::Rect>() : nullptr);
    }
    // Anchors from 0.25 to 0.75 in a parent 400 wide give a width of 200.
    return engine::Box::Around({0, 0}, (child->AnchorMax() - child->AnchorMin()) * parent->Size());
}

void Utils::FitBackgroundToCamera(const engine::Ref<render::SpriteRenderer>& background, float /*offsetY*/) {
    if (!background) return;
    const float viewWidth = 2 * render::Camera::Main()->Size() * screen::Aspect();
    // ScaleRatio falls as the safe area grows wider, so dividing by it enlarges the sprite: at
    // twice the design's ratio it is 0.5, and the scale doubles.
    background->SetScale(viewWidth / background->GetSprite().WorldSize().x / ScreenUtils::ScaleRatio());
}

void Utils::FitSpriteToRect(const engine::Ref<render::SpriteRenderer>& sprite, const engine::Box& rectangle) {
    // Width and height are divided separately, so the sprite fills the rectangle even if its
    // proportions change.
    sprite->SetScale(rectangle.Size() / sprite->GetSprite().WorldSize());
}

void RenkUtils::UpdateCanvas(const engine::Ref<engine::Node>& node) {
    for (const engine::Ref<ui::Canvas>& canvas : engine::FindComponents<ui::Canvas>()) ui::RebuildLayout(canvas);
    // An object at the root has no parent to lay out, and the canvases alone are rebuilt.
    if (node->Parent()) ui::RebuildLayout(node->Parent());
}

bool RenkUtils::IsPointerOverUI() {
    return ui::TargetAt(input::PointerPosition()) != nullptr;
}

// The node is taken by value because the routine resumes after its caller has gone on; a reference
// could dangle by then.
engine::Routine Mirel::Utils::IEUpdateCanvas(engine::Ref<engine::Node> node) {
    co_await engine::EndOfFrame();
    UpdateCanvas(node);
}

engine::Ref<ui::Canvas> Mirel::Utils::GetTopMostCanvas(const engine::Ref<engine::Node>& node) {
    engine::Ref<ui::Canvas> outermost;
    // The walk does not stop at the first hit: a canvas higher up replaces the one found before,
    // and an inactive one is passed over.
    for (engine::Ref<engine::Object> object = node->GetObject(); object; object = object->Parent()) {
        const engine::Ref<ui::Canvas> canvas = object->GetComponent<ui::Canvas>();
        if (canvas && object->IsActiveInHierarchy()) outermost = canvas;
    }
    return outermost;
}
