/*
 * Names the popups' templates and opens them. Each constant is a key: `RegisterPopupTemplates`
 * ties the first six to their builders, and `Open` looks a path up and makes an object from what
 * it finds. Both sides have to use the same constant, or the lookup misses the builder.
 */
#pragma once

#include "engine/assets/assets.h"

/// The resource paths of the block puzzle's popups.
namespace blockpuzzle::prefab {

constexpr const char* PAUSE = "Prefab/CanvasPause";
constexpr const char* GAME_OVER = "Prefab/CanvasGameOver";
// The builder behind this path makes the video offer, `CanvasGameOverContinue`, whatever the path
// says.
constexpr const char* REVIVE = "Prefab/CanvasGameOverUseHat";
constexpr const char* RATING = "Prefab/CanvasRating";
constexpr const char* JOURNEY_LOST = "Prefab/CanvasGameOverJourney";
constexpr const char* JOURNEY_PASSED = "Prefab/CanvasPassJourney";

// Of the older menu.
constexpr const char* NEW_GAME = "Prefab/CanvasNewGame";
constexpr const char* SELECT_SKIN = "Prefab/CanvasSelectSkin";
constexpr const char* MORE_SETTINGS = "Prefab/CanvasMoreSettingsPopup";
constexpr const char* MENU_POP_UP = "Prefab/CanvasMainMenuPopUp";
constexpr const char* RANKING_NOTIFICATION = "Prefab/CanvasRankingNotification";
constexpr const char* EXIT_GAME = "Prefab/CanvasExitGame";
constexpr const char* DAILY_MODE_INTRO = "Prefab/CanvasGameOverDailyModeIntro";
constexpr const char* DAILY_MODE_LOST = "Prefab/CanvasGameOverDailyMode";
constexpr const char* DAILY_MODE_WON = "Prefab/CanvasGameOverWonDailyMode";
constexpr const char* DAILY_MODE_LOCKED = "Prefab/MessageDailyModeLocked";
constexpr const char* DAILY_MODE_UNLOCKED = "Prefab/MessageDailyModeUnlocked";
constexpr const char* MAGIC_HAT_TUTORIAL = "Prefab/CanvasMagicHatTutorial";
constexpr const char* ADD_MAGIC_HAT = "Prefab/CanvasAddMagicHat2";

constexpr const char* DEBUG_TEXT = "Prefab/CanvasDebug";

// The path is looked up on every call, and the new root goes under `parent`, which is empty unless
// the caller names one.
inline engine::Ref<engine::Object> Open(std::string_view path, const engine::Ref<engine::Node>& parent = {}) {
    return engine::Instantiate(assets::FindTemplate(path), parent);
}

}  // namespace blockpuzzle::prefab
