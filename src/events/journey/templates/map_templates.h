// The pieces that the Journey tab's page is put together from.
#pragma once

#include <vector>

#include "engine/ui/rect.h"

class JourneyAwards;
class JourneyScenery;

namespace journey {

/// From one node to the next.
constexpr float NODE_SPACING = 290;
/// What the top bar covers of the page.
constexpr float TOP_BAR_HEIGHT = 350;
/// The page keeps to the safe area, but its sky goes on this far above it.
constexpr float NOTCH_ROOM = 160;

/// Four nodes make one wave of the path: its crest, the way down, its trough with a picture, and the way up.
std::vector<engine::Template> NodeTemplates();
void BuildEndRibbon(engine::Ref<engine::Object> root);
/// A badge in the middle of the screen, and the loop that it walks before it lands.
void BuildFlyingBadge(engine::Ref<engine::Object> root);
engine::Ref<engine::Node> AddGlowRing(const engine::Ref<engine::Node>& parent);

/// Fills `parent`, and follows `mapContent`.
engine::Ref<JourneyScenery> AddPlace(const engine::Ref<engine::Node>& parent, const engine::Ref<ui::Rect>& mapContent);

/// The same place, still and dimmed, with a low horizon: behind a board.
engine::Ref<JourneyScenery> AddQuietPlace(const engine::Ref<engine::Node>& parent);

engine::Ref<JourneyAwards> AddAwards(const engine::Ref<engine::Node>& parent);

/// A card that says why there is nothing to show.
engine::Ref<ui::Rect> AddNotice(const engine::Ref<engine::Node>& parent, std::string name, const std::string& titleTerm,
                                const std::string& bodyTerm);

}  // namespace journey
