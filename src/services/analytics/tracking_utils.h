#pragma once

#include <string>

/// Builds the game's analytics events from its state. What needs the block game logs and does nothing without it.
namespace TrackingUtils {

// The block puzzle, in both modes.

/// "new" or "resume". Starts the timers; the event leaves when the connection has been probed.
void LevelStart(std::string placement);
/// "win", "fail", "pause" or "cancel".
void LevelEnd(std::string result);
void ReviveShow();
void ReviveSuccess();
void TutorialComplete();

// These send nothing in a journey level.

void PlayNormal(std::string placement);
void PlayResume();
void EndGameClassic(int score);
void TrackingCombo(int length, int points, int pieceId);
/// Call it before the best score is raised.
void TrackingUAScore(int score);

// The counters that the level events report.

void CountGenBlock();
void CountRotate();
void CountPutBlock();
void CountStreakCombo();
void CountRevive();
void CheckMaxCombo(int combo, int points, int pieceId);

// Journeys.

void ShowJourney(std::string name);
void JoinJourney(std::string name);
void EnterJourneyFromHome(std::string name);
void TrackingPassJourney(int level, int journeyIndex);
void CompleteJourney();
void StartJourney();
void EndJourney(bool success);
/// Of a number-pair journey level.
void WinJourney();
void LoseJourney();

}  // namespace TrackingUtils
