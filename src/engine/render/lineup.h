#pragma once

#include <optional>
#include <vector>

#include "engine/render/renderer.h"

namespace render {

/// What an object inherits from those above it.
struct Scope {
    static constexpr float FAR = 1e9f;

    engine::Affine world;
    /// In the world.
    engine::Box clip{Vec2(-FAR), Vec2(FAR)};
    float alpha = 1;
    bool blocksTouches = true;
    /// That of the canvas above, if there is one.
    std::optional<Sorting> canvas;
    /// Set for the one object that is a sorting group.
    std::optional<Sorting> group;
};

/// The running components of all scenes that have a part in one purpose, from back to front.
class Lineup {
public:
    enum class Purpose { Drawing, Touching, Colliding };

    struct Entry {
        Sorting sorting;
        engine::Component* component;
        engine::Affine world;
        engine::Box clip;
        float alpha;
        bool masked;
    };

    explicit Lineup(Purpose purpose) : purpose(purpose) {}

    /// Walks the scenes. The entries are good until game code runs again.
    const std::vector<Entry>& Gather();

    // For `Component::Present`.
    void Add(engine::Component& component, const Scope& scope, Sorting sorting, bool masked = false);
    void AddMask(engine::Component& mask, engine::Box worldBounds) { _masks.push_back({&mask, worldBounds}); }

    const Purpose purpose;

private:
    struct Mask {
        engine::Component* component;
        engine::Box bounds;
    };

    void Walk(const engine::Object& object, Scope scope);
    void SortFrom(size_t first);
    engine::Box MaskFor(const engine::Component& component) const;

    std::vector<Entry> _entries;
    std::vector<Mask> _masks;
};

}  // namespace render
