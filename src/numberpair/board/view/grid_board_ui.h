#pragma once

#include "engine/scene/object.h"
#include "numberpair/board/model/dynamic_array_2d.h"

/// Where the cells of a board stand.
struct GridLayout {
    int BOARD_WIDTH = 5;
    int BOARD_HEIGHT = 5;
    /// The place of the first cell.
    Vec2 BOARD_ITEM_OFFSET_POSITION{-2.715f, 2.715f};
    /// The step to the right, and downward.
    Vec2 BOARD_ITEM_DELTA_POSITION{1.35f, 1.35f};
};

/// A board of items `T`, each shown by a component `U`.
template <class T, class U>
class GridBoardUI : public engine::Component {
public:
    using Items = DynamicArray2D<engine::Ref<T>>;

    explicit GridBoardUI(GridLayout layout) : _layout(layout) {}

    /// The items of a board that never changes its size.
    virtual const Items& Board() const = 0;

    Vec2 GetItemObjectPosition(int x, int y) const {
        return _layout.BOARD_ITEM_OFFSET_POSITION + _layout.BOARD_ITEM_DELTA_POSITION * Vec2(x, -y);
    }

protected:
    virtual engine::Ref<U> CreateBoardItemObject() = 0;

private:
    GridLayout _layout;
};
