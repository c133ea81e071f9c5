#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/object.h"

// What a player could see on the screen now. Places are on the logical screen.
namespace app {

struct Sighting {
    enum class Kind { Label, Control, Other };

    Kind kind;
    engine::Ref<engine::Object> object;
    /// A label's text, on one line and without its colour tags.
    std::string text;
    engine::Box bounds;
};

/// Everything that is drawn or can be touched, from back to front.
std::vector<Sighting> Look();

/// Whether a touch in the middle of the sighting would go to it, or to a control that it is part of.
bool IsWithinReach(const Sighting& sighting);

/// Whether a touch here would go to a control of a popup that has only just come up, and will soon act.
bool IsSettling(Vec2 point);

/// The middle of the label with this text, or with these whole words in it, or of the object of this name. What can
/// be touched goes first, then an exact match, then what is in front.
std::optional<Vec2> Spot(std::string_view text);

/// The same, but only among what a touch would reach.
std::optional<Vec2> SpotWithinReach(std::string_view text);

}  // namespace app
