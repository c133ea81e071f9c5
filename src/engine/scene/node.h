#pragma once

#include <any>
#include <concepts>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/base/math.h"
#include "engine/base/ref.h"
#include "engine/base/signal.h"

namespace engine {

class Component;
class Object;

/// Which placement survives a change of parent.
enum class Keep { World, Local };

/// Whether a search looks at objects that are switched off.
enum class Search { ActiveOnly, IncludeInactive };

/// The per-frame hooks, as bits of a set.
enum Phase : uint8_t { FIXED_UPDATE = 1, UPDATE = 2, LATE_UPDATE = 4, LAYOUT = 8 };

/// An object of the scene, or a component speaking for its object. Everything here acts on the object, so
/// `label->SetScale(0)` and `label->SetActive(false)` need no detour, and `Ref<Node>` takes either.
class Node : public Tracked {
public:
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    Ref<Object> GetObject() const;
    const std::string& Name() const;
    void SetName(std::string name);
    /// "Canvas/Top/Score", for messages.
    std::string Path() const;

    /// The object's own switch.
    bool IsActive() const;
    bool IsActiveInHierarchy() const;
    void SetActive(bool active);

    /// Takes effect at the end of the frame.
    void DestroyObject();
    /// Runs the hooks and kills the handles now. The memory lasts to the end of the frame, so `this` stays usable.
    void DestroyObjectNow();
    void DestroyChildren();
    /// Takes the object to the top of the hierarchy, out of its scene, for the rest of the run.
    void KeepAcrossScenes();

    // The tree.

    /// None for an object at the top of its scene.
    Ref<Object> Parent() const;
    /// With no parent, the object goes to the top of its scene.
    void SetParent(const Ref<Node>& parent, Keep keep = Keep::World);
    Ref<Object> AddChild(std::string name);
    std::vector<Ref<Object>> Children() const;
    int ChildCount() const;
    /// Throws for a bad index.
    Ref<Object> Child(int index) const;
    /// A child by name, or a descendant by a path with slashes. None when there is none.
    Ref<Object> FindChild(std::string_view path) const;
    /// Whether this is `ancestor`'s object or lies below it.
    bool IsWithin(const Node& ancestor) const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    // Placement: `Position` and `Rotation` are in the world, the rest relative to the parent.

    Vec2 Position() const;
    void SetPosition(Vec2 position);
    Vec2 LocalPosition() const;
    void SetLocalPosition(Vec2 position);
    float Rotation() const;
    void SetRotation(float degrees);
    float LocalRotation() const;
    void SetLocalRotation(float degrees);
    Vec2 Scale() const;
    void SetScale(Vec2 scale);
    void SetScale(float scale) { SetScale(Vec2(scale)); }
    /// The product of all scales up to the top.
    Vec2 WorldScale() const;
    Affine WorldPlacement() const;
    Vec2 ToWorld(Vec2 local) const { return WorldPlacement() * local; }
    Vec2 ToLocal(Vec2 world) const { return WorldPlacement().Inverse() * world; }

    // Components. `T` may be any base or interface that derives from `Component`.

    /// Adds a component, which wakes inside this call unless the object is inactive or still being built.
    template <std::derived_from<Component> T, class... Args>
    Ref<T> AddComponent(Args&&... args);

    template <class T>
    Ref<T> GetComponent() const {
        return First<T>(Reach::Self, Search::IncludeInactive);
    }
    /// Throws when the object has none.
    template <class T>
    Ref<T> RequireComponent() const {
        Ref<T> component = GetComponent<T>();
        if (!component) ThrowMissing(typeid(T));
        return component;
    }
    template <class T>
    Ref<T> GetOrAddComponent() {
        Ref<T> component = GetComponent<T>();
        return component ? component : AddComponent<T>();
    }
    template <class T>
    std::vector<Ref<T>> GetComponents() const {
        return All<T>(Reach::Self, Search::IncludeInactive);
    }
    /// The object itself first, then depth-first in sibling order.
    template <class T>
    Ref<T> GetComponentInChildren(Search search = Search::ActiveOnly) const {
        return First<T>(Reach::Below, search);
    }
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(Search search = Search::ActiveOnly) const {
        return All<T>(Reach::Below, search);
    }
    /// The object itself first, then upwards.
    template <class T>
    Ref<T> GetComponentInParent() const {
        return First<T>(Reach::Above, Search::IncludeInactive);
    }

    /// Calls the handler of this name on each of the object's components that has one (`Component::HandleMessage`).
    /// Tells whether any had.
    bool SendMessage(std::string_view name, const std::any& argument = {});

protected:
    explicit Node(Object* object) : _object(object) {}

private:
    friend class Component;
    friend class Object;
    friend class World;

    enum class Reach { Self, Below, Above };

    /// Stops as soon as `visit` answers true.
    bool VisitComponents(Reach reach, Search search, const std::function<bool(Component*)>& visit) const;
    void Attach(std::unique_ptr<Component> component, uint8_t phases);
    [[noreturn]] void ThrowMissing(const std::type_info& type) const;
    Object& Self() const;

    template <class T>
    Ref<T> First(Reach reach, Search search) const {
        T* found = nullptr;
        VisitComponents(reach, search, [&](Component* component) { return (found = dynamic_cast<T*>(component)); });
        return found;
    }

    template <class T>
    std::vector<Ref<T>> All(Reach reach, Search search) const {
        std::vector<Ref<T>> found;
        VisitComponents(reach, search, [&](Component* component) {
            if (T* match = dynamic_cast<T*>(component)) found.emplace_back(match);
            return false;
        });
        return found;
    }

    Object* _object;
};

}  // namespace engine
