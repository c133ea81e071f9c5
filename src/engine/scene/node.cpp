/*
 * Carries out the operations that objects and components share, by first resolving either to its
 * object through `Self`. Queries read the tree directly, while changes of activity, parent or
 * lifetime are passed to the World. World placement is not stored in the object: it is worked out
 * along the parent chain at each call, so the setters of world values convert to local ones first.
 * The component lookups of the header all run through `VisitComponents`.
 */
#include "engine/scene/node.h"

#include <cxxabi.h>
#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>

#include "engine/scene/world.h"
#include "engine/ui/canvas.h"

namespace engine {
namespace {

// A pinned object takes its placement from the canvas, so its own position, rotation and scale
// have no effect on where it is drawn.
bool IsPinned(const Object& object) {
    return object.AnchorRect() && object.AnchorRect()->PinningCanvas();
}

// A parent scaled to zero gives 0 here instead of an infinity or NaN that would spread to the
// descendants.
float Ratio(float whole, float part) {
    return part == 0 ? 0 : whole / part;
}

}  // namespace

Object& Node::Self() const {
    // `_object` is null until `Attach` sets it, so a component's constructor cannot use any
    // operation that comes through here.
    if (!_object) throw Error("a component was used before it was added to an object");
    return *_object;
}

Ref<Object> Node::GetObject() const {
    return &Self();
}

const std::string& Node::Name() const {
    return Self()._name;
}

void Node::SetName(std::string name) {
    Self()._name = std::move(name);
}

std::string Node::Path() const {
    // `Parent` hides the scene's root, so the path begins below it and does not contain the
    // scene's name.
    const Ref<Object> parent = Parent();
    return parent ? parent->Path() + "/" + Name() : Name();
}

bool Node::IsActive() const {
    return Self()._active;
}

bool Node::IsActiveInHierarchy() const {
    return Self()._activeInHierarchy;
}

void Node::SetActive(bool active) {
    if (std::exchange(Self()._active, active) != active) World::Get().Refresh(Self());
}

void Node::DestroyObject() {
    World::Get().DestroyLater(Self());
}

void Node::DestroyObjectNow() {
    World::Get().DestroyNow(Self());
}

void Node::DestroyChildren() {
    // Walking the live list works because `DestroyObject` waits for the end of the frame; removing
    // children at once would break the iteration.
    for (const auto& child : Self()._children) child->DestroyObject();
}

void Node::KeepAcrossScenes() {
    SetParent(&World::Get().PersistentRoot());
}

Ref<Object> Node::Parent() const {
    Object* parent = Self()._parent;
    return parent && !parent->_isSceneRoot ? parent : nullptr;
}

void Node::SetParent(const Ref<Node>& parent, Keep keep) {
    Object& self = Self();
    // Without a parent, the climb starts at the object itself and ends at the root of its scene.
    Object* target = parent ? &parent->Self() : &self;
    while (!parent && target->_parent) target = target->_parent;
    if (self._dying || target == self._parent) return;
    if (target->IsWithin(self)) throw Error(fmt::format("\"{}\" cannot go below itself", Path()));
    // Joining a parent that is about to go means sharing its fate, so the object is destroyed too
    // instead of being moved.
    if (target->_dying) return DestroyObject();

    // These must be read before the move, since they depend on the old chain of parents.
    const Vec2 position = Position(), scale = WorldScale();
    const float rotation = Rotation();
    World::Get().Move(self, *target);
    if (keep == Keep::World && !IsPinned(self)) {
        // Divides the new parent's scale out: a world scale of 2 under a parent of world scale 4
        // becomes a local scale of 0.5.
        const Vec2 parentScale = target->WorldScale();
        SetPosition(position);
        SetRotation(rotation);
        SetScale({Ratio(scale.x, parentScale.x), Ratio(scale.y, parentScale.y)});
    }
    World::Get().Refresh(self);
}

Ref<Object> Node::AddChild(std::string name) {
    return Object::Create(std::move(name), this);
}

std::vector<Ref<Object>> Node::Children() const {
    std::vector<Ref<Object>> children;
    children.reserve(Self()._children.size());
    for (const auto& child : Self()._children) children.emplace_back(child.get());
    return children;
}

int Node::ChildCount() const {
    return static_cast<int>(Self()._children.size());
}

Ref<Object> Node::Child(int index) const {
    if (index < 0 || index >= ChildCount()) throw Error(fmt::format("\"{}\" has no child {}", Path(), index));
    return Self()._children[index].get();
}

Ref<Object> Node::FindChild(std::string_view path) const {
    // Matches the part before the first slash here and leaves the rest to the child: "Top/Score"
    // looks for "Top", then for "Score" below it. The first child of a matching name decides, even
    // if a later sibling of the same name has the rest of the path. Inactive children count as
    // well.
    const size_t slash = path.find('/');
    for (const auto& child : Self()._children) {
        if (child->_name != path.substr(0, slash)) continue;
        return slash == std::string_view::npos ? child.get() : child->FindChild(path.substr(slash + 1));
    }
    return {};
}

// An object lies within itself, which is how `SetParent` also refuses to make an object its own
// parent.
bool Node::IsWithin(const Node& ancestor) const {
    for (const Object* object = &Self(); object; object = object->_parent) {
        if (object == &ancestor.Self()) return true;
    }
    return false;
}

int Node::SiblingIndex() const {
    if (!Self()._parent) return 0;
    const auto& siblings = Self()._parent->_children;
    return static_cast<int>(std::ranges::find(siblings, _object, &std::unique_ptr<Object>::get) - siblings.begin());
}

void Node::SetSiblingIndex(int index) {
    if (!Self()._parent) return;
    auto& siblings = Self()._parent->_children;
    const auto from = siblings.begin() + SiblingIndex();
    // The list holds at least this object, so the upper bound is never negative.
    // `SetAsLastSibling` relies on the clamp.
    const auto to = siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    // Rotating moves one entry and keeps the others in order. In A B C D, moving B to index 3
    // gives A C D B, and moving D to index 0 gives D A B C.
    if (from < to) {
        std::rotate(from, from + 1, to + 1);
    } else {
        std::rotate(to, from, from + 1);
    }
}

void Node::SetAsLastSibling() {
    SetSiblingIndex(std::numeric_limits<int>::max());
}

Affine Node::WorldPlacement() const {
    const Object* parent = Self()._parent;
    return Self().PlacementUnder(parent ? parent->WorldPlacement() : Affine());
}

Vec2 Node::Position() const {
    return WorldPlacement().origin;
}

void Node::SetPosition(Vec2 position) {
    const Object* parent = Self()._parent;
    SetLocalPosition(parent ? parent->ToLocal(position) : position);
}

Vec2 Node::LocalPosition() const {
    const Object& self = Self();
    // With a rectangle, the stored position is an offset from the anchors: an anchor point at 100
    // and an offset of 20 read as 120, and setting 150 stores 50.
    return self._rect ? self._position + self._rect->AnchorPoint() : self._position;
}

void Node::SetLocalPosition(Vec2 position) {
    Object& self = Self();
    self._position = self._rect ? position - self._rect->AnchorPoint() : position;
}

float Node::Rotation() const {
    const Object& self = Self();
    // The sum stops here, so descendants of a pinned object count their rotation from zero and
    // ignore what lies above it.
    if (IsPinned(self)) return 0;
    return self._rotation + (self._parent ? self._parent->Rotation() : 0);
}

void Node::SetRotation(float degrees) {
    const Object* parent = Self()._parent;
    // Rotations add up along the chain: 90 degrees in the world under a parent at 30 is stored as
    // 60.
    SetLocalRotation(degrees - (parent ? parent->Rotation() : 0));
}

float Node::LocalRotation() const {
    return Self()._rotation;
}

void Node::SetLocalRotation(float degrees) {
    Self()._rotation = degrees;
}

Vec2 Node::Scale() const {
    return Self()._scale;
}

void Node::SetScale(Vec2 scale) {
    Self()._scale = scale;
}

Vec2 Node::WorldScale() const {
    const Object& self = Self();
    // The length of the placement's x axis serves as the scale in both directions.
    if (IsPinned(self)) return Vec2(glm::length(WorldPlacement().x));
    return self._parent ? self._scale * self._parent->WorldScale() : self._scale;
}

void Node::Attach(std::unique_ptr<Component> component, uint8_t phases) {
    // The reference is to the component, not to its slot, so it survives if `OnAttach` adds more
    // components and the list grows.
    Component& added = *Self()._components.emplace_back(std::move(component));
    added._object = _object;
    added._phases = phases;
    // The object must be set before this hook, which may use it, and the refresh that can wake the
    // component comes last.
    added.OnAttach();
    World::Get().Refresh(added);
}

// The starting object is visited even when it is inactive; `search` only filters children, by
// their own switch. The walk runs over the live lists, so `visit` must not add or remove
// components or objects.
bool Node::VisitComponents(Reach reach, Search search, const std::function<bool(Component*)>& visit) const {
    const Object& self = Self();
    for (const auto& component : self._components) {
        if (visit(component.get())) return true;
    }
    if (reach == Reach::Above) return self._parent && self._parent->VisitComponents(reach, search, visit);
    return reach == Reach::Below && std::ranges::any_of(self._children, [&](const auto& child) {
               return (child->_active || search == Search::IncludeInactive) &&
                      child->VisitComponents(reach, search, visit);
           });
}

bool Node::SendMessage(std::string_view name, const std::any& argument) {
    bool handled = false;
    // The handles are collected first because a handler may add or destroy components; those that
    // died meanwhile are skipped as empty.
    for (const Ref<Component>& component : GetComponents<Component>()) {
        if (!component) continue;
        const auto entry = std::ranges::find(component->_handlers, name,
                                             [](const auto& pair) { return std::string_view(pair.first); });
        if (entry == component->_handlers.end()) continue;

        const auto handler = entry->second;  // it may add to the table
        handler(argument);
        handled = true;
    }
    return handled;
}

void Node::ThrowMissing(const std::type_info& type) const {
    // The demangled name is allocated with malloc, hence `free` as the deleter. If demangling
    // fails it is null, and the raw type name is used.
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           &std::free);
    throw Error(fmt::format("\"{}\" has no {}", Path(), name ? name.get() : type.name()));
}

}  // namespace engine
