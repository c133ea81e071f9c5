#pragma once

#include <cstdint>
#include <vector>

/// Values that the whole game shares for one run. None is stored.
namespace Defines {

/// The most journeys that come before the downloaded ones, a seasonal one included.
inline constexpr int NUM_JOURNEY_DEFAULT = 4;
inline const std::vector<int> DailyTargetScoresCalendar = {300, 350, 400, 450, 500, 550, 600};

inline bool IsFirstGetIntoLobby = true;
inline bool isWonDailyToday = false;
/// When the last journey popup was shown, in ticks.
inline int64_t LastTimeUnlockJourney = 0;
/// Where the journey map was last scrolled to.
inline int LastJourneyLevel = -1;
/// Downloads every journey, however far the player has come.
inline bool IsCheatDownloadAllJourney = false;

}  // namespace Defines
