#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/archive.h"
#include "numberpair/board/game_mode.h"

/// One saved number-pair game in the profile. An emptied slot stays in the list.
struct SaveGameMode {
    std::string mode;
    std::string save;

    void Fields(engine::Archive& field) {
        field("mode", mode);
        field("save", save);
    }
};

/// Finds, fills and empties the slots of the profile's `SaveGameBoard`.
namespace SaveUtils {

using Slots = std::vector<SaveGameMode>;

inline constexpr std::string_view KEY_GAMEPLAY = "GameData_", KEY_NUM_ADD = "NumAdd", KEY_BOARD = "board";

/// "GameData_Journey", "GameData_Classic".
std::string SlotName(GamePlay play);
std::string SlotName(GameMode mode);

/// Writes the profile only when the slot is new.
void SaveGame(Slots& slots, std::string_view gameplayToSave, std::string data);

bool IsSaved(const Slots& slots, GamePlay play);
bool IsSaved(const Slots& slots, GameMode mode);

/// These write the profile.
void DeleteSave(Slots& slots, std::string_view modeToDelete);
void DeleteSave(Slots& slots, GamePlay play);
void DeleteSave(Slots& slots, GameMode mode);

/// The Add boosters left in the saved game, or -1.
int GetNumAdd(GamePlay play);

/// None for an empty text, and for one that is no JSON object, which is logged.
std::optional<engine::Json> ParseToJObject(std::string_view text);

}  // namespace SaveUtils
