#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/object.h"
#include "engine/ui/controls.h"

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

/// Whether a touch in the middle of the sighting would go to it, or to a control that it is part of or, for a label,
/// that is beside it; and whether that would act.
bool IsWithinReach(const Sighting& sighting);

/// Whether a touch on the control's place in the world would go to it, and it would act.
bool IsWithinReach(const ui::Control& control);

/// The middle of the label with this text, or with these whole words in it, or of the object of this name. What can
/// be touched goes first, then an exact match, then what is in front.
std::optional<Vec2> Spot(std::string_view text);

/// The same, but only among what a touch would reach; `exactly` only by the whole text or name.
std::optional<Vec2> SpotWithinReach(std::string_view text, bool exactly = false);

}  // namespace app
