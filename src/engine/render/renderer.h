#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace render {

class Painter;

/// Names the sorting layers from back to front. "Default" and "UI" must be among them.
void SetSortingLayers(std::vector<std::string> names);

/// A place in the order of drawing: by layer, then by order, then as the hierarchy lists them.
class Sorting {
public:
    /// Throws for an unknown layer.
    Sorting(std::string_view layer = "Default", int order = 0);

    const std::string& LayerName() const;
    int Order() const { return _order; }
    auto operator<=>(const Sorting&) const = default;

private:
    int _layer, _order;
};

/// What has a place of its own in the order of drawing.
class Sortable {
public:
    explicit Sortable(Sorting sorting = {}) : _sorting(sorting) {}

    Sorting GetSorting() const { return _sorting; }
    void SetSorting(std::string_view layer, int order) { _sorting = {layer, order}; }
    const std::string& SortingLayer() const { return _sorting.LayerName(); }
    void SetSortingLayer(std::string_view layer) { SetSorting(layer, SortingOrder()); }
    int SortingOrder() const { return _sorting.Order(); }
    void SetSortingOrder(int order) { SetSorting(SortingLayer(), order); }

private:
    Sorting _sorting;
};

/// What has a colour that `tween::Fade` and `tween::Tint` can change.
class Tintable : public engine::Component {
public:
    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    float Alpha() const { return _color.a; }
    void SetAlpha(float alpha) { _color.a = alpha; }

private:
    Color _color;
};

enum class Blend { Normal, Additive };

/// The base of everything that is drawn. In the world it sorts by its own layer and order; on a canvas it is drawn
/// in hierarchy order, and those are ignored.
class Renderer : public Tintable, public Sortable {
public:
    void SetBlend(Blend blend) { _blend = blend; }
    Blend GetBlend() const { return _blend; }
    /// Shown only inside the `SpriteMask` nearest in the hierarchy.
    void SetMasked(bool masked) { _masked = masked; }
    bool IsMasked() const { return _masked; }

    /// Draws in the object's own space.
    virtual void Paint(Painter& painter) = 0;

    void Present(Lineup& lineup, const Scope& scope) override;

private:
    Blend _blend = Blend::Normal;
    bool _masked = false;
};

/// Ways to draw a sprite other than plainly.
struct SpriteEffects {
    bool greyscale = false;
    /// From whole at 0 to burnt away at 1, with this colour along the edge.
    float dissolve = 0;
    Color burnColor = Color::Hex(0xffc651);
    /// Where a slanted band of light stands: out of sight at 0 and at 1.
    float shine = 0;
    /// The band's width, as a share of the sprite.
    float shineWidth = 0.28f;
};

/// What shows one sprite: the base of `SpriteRenderer` and `ui::Image`.
class SpriteView : public Renderer {
public:
    const Sprite& GetSprite() const { return _sprite; }
    /// The empty sprite draws nothing.
    void SetSprite(Sprite sprite) { _sprite = std::move(sprite); }

    SpriteEffects effects;

private:
    Sprite _sprite;
};

/// A sprite in the world, around its pivot.
class SpriteRenderer : public SpriteView {
public:
    explicit SpriteRenderer(Sprite sprite = {}, Sorting sorting = {});

    /// Draws every sprite at this size in place of its own; a sliced one keeps its corners.
    void SetSize(Vec2 size) { _size = size; }
    /// In the object's own units.
    Vec2 Size() const;
    engine::Box WorldBounds() const { return WorldPlacement() * LocalBounds(); }

    void Paint(Painter& painter) override;

private:
    engine::Box LocalBounds() const;

    std::optional<Vec2> _size;
};

/// Sorts everything below it among itself, and draws it all at one place in the order.
class SortingGroup : public engine::Component, public Sortable {
public:
    explicit SortingGroup(Sorting sorting = {}) : Sortable(sorting) {}

    void Enclose(Scope& scope) const override;
};

/// The window, centred on its object, through which masked renderers are seen. They need not be its descendants.
class SpriteMask : public engine::Component {
public:
    explicit SpriteMask(Vec2 size = {1, 1}) : _size(size) {}

    Vec2 Size() const { return _size; }
    void SetSize(Vec2 size) { _size = size; }

    void Present(Lineup& lineup, const Scope& scope) override;

private:
    Vec2 _size;
};

/// A line through points, in the object's own space unless told otherwise.
class Polyline : public Renderer {
public:
    std::vector<Vec2> points;
    float startWidth = 0.1f, endWidth = 0.1f;
    /// The points and widths are in world units.
    bool inWorldSpace = false;
    bool closed = false;
    bool roundCaps = true;

    void Paint(Painter& painter) override;
};

/// A child object that shows a sprite in the world.
engine::Ref<SpriteRenderer> AddSprite(const engine::Ref<engine::Node>& parent, std::string name, Sprite sprite,
                                      Sorting sorting = {}, Vec2 position = {0, 0});

}  // namespace render
