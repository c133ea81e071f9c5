#pragma once

#include "engine/ui/rect.h"

namespace ui {

enum class Axis { Horizontal, Vertical };

/// The base of what places its active children, every frame and on `RebuildLayout`. It sets their anchors and
/// positions; a child's scale takes no room.
class LayoutGroup : public engine::Component {
public:
    /// What the children need, with the padding.
    virtual Vec2 PreferredSize() const = 0;

protected:
    std::vector<Rect*> Members() const;
    /// Puts a child's top left corner this far right of and below the group's own.
    static void Put(Rect& member, Vec2 corner);
};

/// A row from left to right, or a column from top to bottom.
class Stack : public LayoutGroup {
public:
    struct Options {
        Axis axis = Axis::Horizontal;
        float spacing = 0;
        engine::Insets padding;
        /// The point of the rectangle that the children keep to.
        Vec2 align = CENTER;
    };

    explicit Stack(Options options) : options(options) {}

    Options options;

    Vec2 PreferredSize() const override;
    void Layout() override;
};

/// Equal cells, row by row. The children take the cell's size.
class Grid : public LayoutGroup {
public:
    struct Options {
        int columns = 1;
        Vec2 cell{100}, spacing{0};
        engine::Insets padding;
        Vec2 align = TOP;
    };

    explicit Grid(Options options) : options(options) {}

    Options options;

    Vec2 PreferredSize() const override;
    void Layout() override;
};

/// Gives its rectangle the preferred size of the label or layout group on the same object.
class ContentFitter : public engine::Component {
public:
    struct Options {
        bool width = false, height = false;
    };

    explicit ContentFitter(Options options) : _options(options) {}

    void Layout() override;

private:
    Options _options;
};

/// Keeps its object out of the parent's layout group.
class IgnoreLayout : public engine::Component {};

/// Lays out everything from here down now, so that positions can be read in this frame.
void RebuildLayout(const engine::Ref<engine::Node>& root);

}  // namespace ui
