/*
 * Places children in rows, columns or grids and sizes rectangles to their content. Groups first
 * total what their members need, then share out the spare space by alignment and hand each corner
 * to `Put`. Corners are counted right and down from the group's top left, while anchored positions
 * count upwards, so `Put` does the flip. Sizes are read from the children, which is why a rebuild
 * goes from the bottom up.
 */
#include "engine/ui/layout.h"

#include "engine/ui/label.h"

namespace ui {
namespace {

Vec2 Total(const engine::Insets& padding) {
    return {padding.left + padding.right, padding.top + padding.bottom};
}

/// From a box's top left corner, rightwards and downwards, to that of something smaller aligned in it.
Vec2 AlignedCorner(Vec2 spare, Vec2 align) {
    // Alignment counts upwards but corners downwards: with 60 to spare, an `align.y` of 1 gives 0
    // and 0 gives 60.
    return spare * Vec2(align.x, 1 - align.y);
}

}  // namespace

// Keeps the children's order, which is the order of placement. The pointers do not own the
// rectangles.
std::vector<Rect*> LayoutGroup::Members() const {
    std::vector<Rect*> members;
    for (const auto& child : GetObject()->OwnedChildren()) {
        if (child->IsActive() && child->AnchorRect() && !child->GetComponent<IgnoreLayout>()) {
            members.push_back(child->AnchorRect());
        }
    }
    return members;
}

void LayoutGroup::Put(Rect& member, Vec2 corner) {
    // Read before the anchors move, since a stretched member's size depends on them.
    const Vec2 size = member.Size();
    member.SetAnchors(TOP_LEFT, TOP_LEFT);
    member.SetSizeDelta(size);
    // A 100x40 member with pivot (0.5, 0.5) put at (10, 20) lands at (10, -60) + (50, 20) = (60,
    // -40).
    member.SetAnchoredPosition(Vec2(corner.x, -corner.y - size.y) + size * member.Pivot());
}

Vec2 Stack::PreferredSize() const {
    const int along = options.axis == Axis::Horizontal ? 0 : 1, across = 1 - along;
    const std::vector<Rect*> members = Members();

    Vec2 size(0);
    for (const Rect* member : members) {
        // Spacing goes between members only: 50 and 30 with spacing 10 take 90. An empty stack
        // needs just its padding.
        size[along] += member->Size()[along] + (member == members.front() ? 0 : options.spacing);
        size[across] = std::max(size[across], member->Size()[across]);
    }
    return size + Total(options.padding);
}

void Stack::Layout() {
    const int along = options.axis == Axis::Horizontal ? 0 : 1;
    const Vec2 size = RectOf(this)->Size(), inset(options.padding.left, options.padding.top);

    // Along the axis the members move as one run: 90 in a width of 200, centred and without
    // padding, starts at 55. Across it, each is aligned on its own.
    float next = AlignedCorner(size - PreferredSize(), options.align)[along];
    for (Rect* member : Members()) {
        Vec2 corner = AlignedCorner(size - Total(options.padding) - member->Size(), options.align);
        corner[along] = next;
        Put(*member, inset + corner);
        next += member->Size()[along] + options.spacing;
    }
}

Vec2 Grid::PreferredSize() const {
    const int columns = std::max(options.columns, 1);
    // Rounds up: 7 members in 3 columns make 3 rows.
    const int rows = (static_cast<int>(Members().size()) + columns - 1) / columns;
    // One spacing too many is taken off again. With no rows that would go negative, hence the
    // clamp to 0.
    return glm::max(Vec2(columns, rows) * (options.cell + options.spacing) - options.spacing, 0.0f) +
           Total(options.padding);
}

void Grid::Layout() {
    const int columns = std::max(options.columns, 1);
    const Vec2 first = AlignedCorner(RectOf(this)->Size() - PreferredSize(), options.align) +
                       Vec2(options.padding.left, options.padding.top);
    int index = 0;
    for (Rect* member : Members()) {
        // Sized first, because `Put` keeps the size it finds.
        member->SetSize(options.cell);
        // In 3 columns, index 4 is column 1, row 1.
        Put(*member, first + Vec2(index % columns, index / columns) * (options.cell + options.spacing));
        ++index;
    }
}

void ContentFitter::Layout() {
    const auto rect = RectOf(this);
    const auto group = GetComponent<LayoutGroup>();
    // A group takes precedence; without one, a label is required.
    const Vec2 preferred = group ? group->PreferredSize() : RequireComponent<Label>()->PreferredSize();
    const Vec2 size = rect->Size();
    const Vec2 fitted(_options.width ? preferred.x : size.x, _options.height ? preferred.y : size.y);
    if (fitted == size) return;

    rect->SetSize(fitted);
    // The group may have placed its children for the old size already, so it goes again.
    if (group) group->Layout();
}

void RebuildLayout(const engine::Ref<engine::Node>& root) {
    // Children come first, so that a parent's group reads their final sizes.
    for (const auto& child : root->Children()) {
        if (child->IsActive()) RebuildLayout(child);
    }
    for (const auto& component : root->GetComponents<engine::Component>()) {
        if (component->IsEnabled()) component->Layout();
    }
}

}  // namespace ui
