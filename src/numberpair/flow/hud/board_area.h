#pragma once

#include "engine/scene/component.h"

namespace numberpair {

/// Sizes its rectangle to as many whole lines of the board as fit between the top bar and the boosters, which hang
/// on its edges. It stays under the top bar, whatever room is left below.
class BoardArea : public engine::Component {
public:
    /// The room that those two need, in pixels.
    static constexpr float HEADER = 370, FOOTER = 270;

    /// Tells the board how many lines to show, by how far it lies below the area's top.
    explicit BoardArea(engine::Ref<engine::Node> lowestPoint) : _lowestPoint(std::move(lowestPoint)) {}

    void Layout() override;

private:
    engine::Ref<engine::Node> _lowestPoint;
};

}  // namespace numberpair
