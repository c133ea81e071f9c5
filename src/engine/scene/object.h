#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace ui {
class Rect;
}

namespace engine {

/// A named place in a scene that owns its components and its children. Its operations are those of `Node`.
class Object final : public Node {
public:
    /// A new, active object at the top of the active scene, or under `parent`.
    static Ref<Object> Create(std::string name, const Ref<Node>& parent = {});

    ~Object() override;

    // For the engine's own walks over the tree.

    const std::vector<std::unique_ptr<Object>>& OwnedChildren() const { return _children; }
    const std::vector<std::unique_ptr<Component>>& OwnedComponents() const { return _components; }
    /// The rectangle that anchors this object, if it has one.
    ui::Rect* AnchorRect() const { return _rect; }
    Affine PlacementUnder(const Affine& parentWorld) const;

private:
    friend class Node;
    friend class World;
    friend class ui::Rect;

    explicit Object(std::string name) : Node(this), _name(std::move(name)) {}

    std::string _name;
    Object* _parent = nullptr;
    ui::Rect* _rect = nullptr;
    std::vector<std::unique_ptr<Object>> _children;
    std::vector<std::unique_ptr<Component>> _components;
    Vec2 _position{0}, _scale{1};  // with a rectangle, the position counts from its anchors
    float _rotation = 0;
    bool _active = true, _activeInHierarchy = false, _building = false, _dying = false, _isSceneRoot = false;
};

/// A recipe for an object tree: the root's name, and a function that fills a bare root.
struct Template {
    using Build = std::function<void(Ref<Object> root)>;

    std::string name;
    Build build;

    explicit operator bool() const { return build != nullptr; }
};

/// Builds a copy under `parent` (or at the top of the scene), and only then wakes it. Throws for an empty template.
Ref<Object> Instantiate(const Template& source, const Ref<Node>& parent = {});

/// The same, giving the copy's `T`.
template <class T>
Ref<T> Instantiate(const Template& source, const Ref<Node>& parent = {}) {
    return Instantiate(source, parent)->RequireComponent<T>();
}

/// The roots of the loaded scenes, then that of the objects kept across scenes.
std::vector<Ref<Object>> SceneRoots();

/// The components of this type in all loaded scenes, awake or about to wake, depth-first.
template <class T>
std::vector<Ref<T>> FindComponents(Search search = Search::ActiveOnly) {
    std::vector<Ref<T>> found;
    for (const Ref<Object>& root : SceneRoots()) {
        for (Ref<T>& component : root->GetComponentsInChildren<T>(search)) found.push_back(std::move(component));
    }
    return found;
}

template <class T>
Ref<T> FindComponent(Search search = Search::ActiveOnly) {
    for (const Ref<Object>& root : SceneRoots()) {
        if (Ref<T> component = root->GetComponentInChildren<T>(search)) return component;
    }
    return {};
}

/// The first active object of this name, or none.
Ref<Object> FindObject(std::string_view name);

}  // namespace engine
