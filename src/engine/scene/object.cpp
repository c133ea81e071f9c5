/*
 * Creates objects, alone or from a template, finds them by name across the scene roots, and
 * computes an object's placement from that of its parent. Creation and building are left to the
 * World.
 */
#include "engine/scene/object.h"

#include "engine/scene/world.h"
#include "engine/ui/canvas.h"

namespace engine {
namespace {

Object& ParentOrScene(const Ref<Node>& parent) {
    // A handle that was never set means the scene; one whose object has died is a mistake, and throws.
    return parent.Id() != 0 ? *parent->GetObject() : World::Get().ActiveRoot();
}

// Depth-first: a child is compared before its descendants, and an inactive child hides its whole
// subtree. `parent` itself is not compared, so scene roots are not found.
Object* FindBelow(const Object& parent, std::string_view name) {
    for (const auto& child : parent.OwnedChildren()) {
        if (!child->IsActive()) continue;
        if (child->Name() == name) return child.get();
        if (Object* found = FindBelow(*child, name)) return found;
    }
    return nullptr;
}

}  // namespace

Ref<Object> Object::Create(std::string name, const Ref<Node>& parent) {
    return World::Get().Create(std::move(name), ParentOrScene(parent));
}

Object::~Object() = default;

Affine Object::PlacementUnder(const Affine& parentWorld) const {
    if (!_rect) return parentWorld * Affine::Of(_position, _rotation, _scale);
    // Pinning replaces the whole placement, so the parent's is ignored.
    if (const ui::Canvas* canvas = _rect->PinningCanvas()) return canvas->PinnedPlacement();
    return parentWorld * Affine::Of(_position + _rect->AnchorPoint(), _rotation, _scale);
}

Ref<Object> Instantiate(const Template& source, const Ref<Node>& parent) {
    if (!source) throw Error("the template \"" + source.name + "\" is empty");

    World& world = World::Get();
    const Ref<Object> root = world.Create(source.name, ParentOrScene(parent), true);
    try {
        world.Build(*root, source.build);
    } catch (...) {
        // A failed build takes the half-filled tree with it. The handle is empty if the build had
        // already destroyed the root.
        if (root) root->DestroyObjectNow();
        throw;
    }
    return root;
}

std::vector<Ref<Object>> SceneRoots() {
    return World::Get().Roots();
}

Ref<Object> FindObject(std::string_view name) {
    for (const Ref<Object>& root : SceneRoots()) {
        if (Object* found = FindBelow(*root, name)) return found;
    }
    return {};
}

}  // namespace engine
