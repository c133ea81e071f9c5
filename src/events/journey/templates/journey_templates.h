// What the journeys add to the scenes.
#pragma once

#include "engine/ui/rect.h"

class GemUI;
class JourneyController;
class Tab;
class TargetBarEndScreen;
class TopbarGemMode;

namespace journey {

/// Fills the Journey tab's page, which covers the screen above the tab bar. The controller has to wake with the
/// scene, so it goes on `host`, an object that stays active while the page is hidden.
engine::Ref<JourneyController> AddJourneyPage(const engine::Ref<engine::Node>& host,
                                              const engine::Ref<engine::Node>& page, const engine::Ref<Tab>& tab);

/// A level's backdrop, its intro and its win panel, on canvases of their own in the block scene.
void AddLevelPanels(const engine::Ref<engine::Node>& parent);

/// A journey level's number and targets; about 760 by 260.
engine::Ref<TopbarGemMode> AddTargetBar(const engine::Ref<engine::Node>& parent, ui::Place place);

/// The targets on a result popup; about 900 by 260.
engine::Ref<TargetBarEndScreen> AddEndScreenBar(const engine::Ref<engine::Node>& parent, ui::Place place);

/// Gem mode's counters on paper; 130 high, and 160 wide for each.
engine::Ref<TopbarGemMode> AddGemModeBar(const engine::Ref<engine::Node>& parent, ui::Place place);

/// One counter: a picture of 120 with the count below it. Scale it for other sizes.
engine::Ref<GemUI> AddGemCounter(const engine::Ref<engine::Node>& parent, ui::Place place);

}  // namespace journey
