/*
 * Gives the analytics events their literal names as constants, which the tracking functions send
 * as they stand or, for UA_SCORE, with a score added.
 */
#pragma once

/// The names of the analytics events.
namespace TrackingDefines {

constexpr const char* LEVEL_START = "level_start";
// Sent in two shapes: TrackingUtils::LevelEnd adds the mode, result and timers among others, while
// WinJourney and LoseJourney add only level_mode, level and success.
constexpr const char* LEVEL_END = "level_end";
constexpr const char* COMPLETE_STAGE = "Complete_Stage";
constexpr const char* FIRST_OPEN_LANGUAGE = "first_open_language";
constexpr const char* CLASSIC_FIRST_WINSTAGE = "classic_first_winstage";
constexpr const char* DAILY_CHALLENGE_FIRST_WIN = "dailychallenge_first_win";
constexpr const char* LEVEL_JOURNEY_START = "level_journey_start";
constexpr const char* LEVEL_JOURNEY_END = "level_journey_end";
constexpr const char* JOURNEY_SHOW = "journey_show";
constexpr const char* JOURNEY_JOIN = "journey_join";
constexpr const char* JOURNEY_ENTER_FROM_HOME = "journey_home";
constexpr const char* JOURNEY_COMPLETE = "journey_complete";
constexpr const char* NORMAL_START = "normal_start";
constexpr const char* NORMAL_RESUME = "normal_resume";
constexpr const char* NORMAL_END = "normal_end";
constexpr const char* REVIVE_SHOW = "revive_show";
constexpr const char* REVIVE_SUCCESS = "revive_success";
constexpr const char* TUTORIAL_COMPLETE = "tutorial_complete";
constexpr const char* COMBO = "combo";
// A prefix: TrackingUAScore adds the threshold reached, as in ua_score_500.
constexpr const char* UA_SCORE = "ua_score_";

}  // namespace TrackingDefines
