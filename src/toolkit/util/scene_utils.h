#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/object.h"

namespace render {
class SpriteRenderer;
}
namespace ui {
class Canvas;
}

// Helpers over objects, rectangles and sprites in a scene.

/// Each takes an object, or a component that speaks for its object. Destroying takes effect at the end of the frame.
namespace SceneObjectExt {

using NodeRef = engine::Ref<engine::Node>;

void SetVisible(const NodeRef& node, bool visible);
/// The object's own switch, whatever its parents'.
bool IsVisible(const NodeRef& node);
Vec2 GetPosition(const NodeRef& node);
void SetPosY(const NodeRef& node, float posY);

std::vector<engine::Ref<engine::Object>> FindAllChildren(const NodeRef& node);
engine::Ref<engine::Object> Find(const NodeRef& node, std::string_view path);

void Destroy(const NodeRef& node);
void RemoveAllChildren(const NodeRef& node);

template <class T>
void RemoveComponent(const NodeRef& node) {
    if (const engine::Ref<T> component = node->GetComponent<T>()) component->DestroyComponent();
}

template <class T>
void RemoveComponents(const NodeRef& node) {
    for (const engine::Ref<T>& component : node->GetComponents<T>()) component->DestroyComponent();
}

void RemoveAllComponents(const NodeRef& node);

}  // namespace SceneObjectExt

namespace RectTranformExtension {

/// Whether the pointer lies on the rectangle.
bool IsHitTest(const engine::Ref<ui::Rect>& rect);

}  // namespace RectTranformExtension

namespace Utils {

/// The part of `parent` that the child's anchors span, centred on the origin. A parent of no size gives way to its own.
engine::Box GetRect(const engine::Ref<ui::Rect>& child, const engine::Ref<ui::Rect>& parent);

/// Scales the sprite to the main camera's width, and further the wider the screen is than the design.
void FitBackgroundToCamera(const engine::Ref<render::SpriteRenderer>& background, float offsetY = 0);
void FitSpriteToRect(const engine::Ref<render::SpriteRenderer>& sprite, const engine::Box& rectangle);

}  // namespace Utils

namespace RenkUtils {

/// Lays out the object's whole interface now, so that its position can be read in this frame.
void UpdateCanvas(const engine::Ref<engine::Node>& node);

bool IsPointerOverUI();

}  // namespace RenkUtils

namespace Mirel::Utils {

using ::RenkUtils::UpdateCanvas;
using ::Utils::GetRect;

/// `UpdateCanvas` at the end of the frame.
engine::Routine IEUpdateCanvas(engine::Ref<engine::Node> node);

/// The outermost active canvas on or above the object, or none.
engine::Ref<ui::Canvas> GetTopMostCanvas(const engine::Ref<engine::Node>& node);

}  // namespace Mirel::Utils
