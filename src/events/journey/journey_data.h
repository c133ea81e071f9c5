// Journeys as plain data: what the files under levels/journeys and the downloaded bundles hold.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/ref.h"
#include "events/journey/journey_asset.h"
#include "events/journey/journey_level_target.h"
#include "numberpair/board/game_mode.h"

namespace terms {
class Phrase;
}

/// One level, for both games: a mode and its target for number pairs, a layout and its target for the block board.
struct LevelData {
    GameMode Mode = GameMode::Score;
    std::vector<int> gemAmount;
    int targetBlockScore = 0;
    int targetScore = 0;
    JourneyLevelTarget Target;
    std::vector<int> FirstBlockSpawn;  // shape numbers, from 1
    bool hasBadge = false;
    std::string MapMatrix;    // each cell's `TileType`, written as the board looks
    std::string ColorMatrix;  // each cell's colour or kind; a rock adds 20 when closed, 10 when cracked
    std::string BadgeEmpty, BadgeSlot, BadgeFill;

    /// Takes over how the level plays, but not its badge.
    void CopyOnlyData(const LevelData& levelData);
    void CopyData(const LevelData& levelData);
    std::string ToString() const;

    void Fields(engine::Archive& field);
};

/// A level of the current journey, as the map hands it to the games. It outlives the map's scene.
struct JourneyLevel : engine::Tracked {
    int level = 0;  // from 0
    ::LevelData LevelData;
    bool hasBadge = false;
};

/// One journey: its title, how long it lasts, its levels and its art.
struct JourneyLevelData : engine::Tracked {
    std::string title;                           // a term
    std::vector<std::string> TitlesForLanguage;  // without a term: the title, then the Vietnamese one
    int durationInDays = 0;
    int durationInHours = 0;
    std::vector<LevelData> levelDatas;
    std::vector<std::string> ListQuote;  // terms or plain text
    journey::Theme theme;
    // These follow from the theme.
    JourneyAsset journeyAsset;
    std::vector<std::string> obstacleSet;
    RibbonCollection ribbonSet;

    /// A term, or the title itself in the current language.
    std::string GetTitle() const;
    /// The title as the player reads it.
    std::string ShownTitle() const;
    /// The same, for a label that follows a change of language.
    terms::Phrase TitlePhrase() const;
    std::string GetTitleForTracking() const;
    int LevelCount() const { return static_cast<int>(levelDatas.size()); }
    /// Whether a level number, from 1, lies past the last level.
    bool IsLastLevel(int level) const { return level > LevelCount(); }
    /// These three give null when the journey has no such level.
    const LevelData* GetJourneyLevel(int index) const;
    const LevelData* GetCurJourneyPlayed() const;
    const LevelData* GetLastJourneyPlayed() const;

    void Fields(engine::Archive& field);
};

/// Journeys in order: the built-in ones, or a downloaded level collection that overrides their levels and durations.
struct Journey {
    struct Duration {
        int durInDays = 0;
        int durInHours = 0;
    };

    std::vector<std::shared_ptr<JourneyLevelData>> journeyLevelData;

    engine::Ref<JourneyLevelData> GetJourneyData(int index) const;

    /// These take an index into all the player's journeys, and heed the downloaded level collection.
    static Duration GetDuration(int currentJourney);
    static engine::TimeSpan GetTimSpan(int currentJourney);
    static bool IsUnlimitedTime(int currentJourney);

    void Fields(engine::Archive& field) { field("journeyLevelData", journeyLevelData); }
};

namespace journey {

/// The most that a journey or a level collection may hold: far more than any of ours, and little enough to be read and
/// shown at once. A level's lists are held to `MOST_ENTRIES` too, its counts of items to `MOST_ITEMS` and its
/// number-pair scores to `MOST_SCORE` (`FindFault`).
constexpr int MOST_LEVELS = 500, MOST_JOURNEYS = 100, MOST_ENTRIES = 100, MOST_ITEMS = 999, MOST_SCORE = 99'999;
constexpr size_t MOST_TITLE_BYTES = 200, MOST_TEXT_BYTES = 1000, MOST_JSON_BYTES = 4 << 20;

/// Why a journey, or a level collection, holds more than the game takes in. None when it does not.
std::optional<std::string> FindSizeFault(const JourneyLevelData& journey);
std::optional<std::string> FindSizeFault(const Journey& collection);

/// A downloaded journey may bring its titles and quotes as plain text.
std::string InPlayersLanguage(const std::string& termOrText);

/// Reads a journey that can be played to its end, or throws `engine::Error` with what is wrong.
JourneyLevelData ParseJourney(std::string_view text);
/// Reads a level collection, or throws `engine::Error`. Its levels are checked one by one when they are used.
Journey ParseCollection(std::string_view text);

}  // namespace journey
