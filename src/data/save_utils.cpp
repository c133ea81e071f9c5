/*
 * Keeps number-pair games as text in a list of slots, each found by a name made of a prefix and
 * the kind of play or mode. A slot whose text is empty counts as no game, so deleting only clears
 * the text. Callers hand in the list, but writes go to the one `UserProfileData`, so a write
 * stores the change only when the list is that profile's own.
 */
#include "data/save_utils.h"

#include <algorithm>

#include "data/user_profile_data.h"
#include "engine/base/log.h"
#include "toolkit/log/engine_log.h"

namespace SaveUtils {
namespace {

/// A value without a name goes by its number.
std::string NameAmong(std::initializer_list<std::string_view> names, int first, int value) {
    // The first name belongs to the value `first`: with `first` at -1, value 0 takes index 1, and
    // value 7 gives "GameData_7".
    const bool isNamed = value >= first && value < first + std::ssize(names);
    return isNamed ? fmt::format("{}{}", KEY_GAMEPLAY, names.begin()[value - first])
                   : fmt::format("{}{}", KEY_GAMEPLAY, value);
}

bool HoldsGame(const Slots& slots, const std::string& name) {
    return std::ranges::any_of(slots,
                               [&](const SaveGameMode& slot) { return slot.mode == name && !slot.save.empty(); });
}

}  // namespace

std::string SlotName(GamePlay play) {
    // The order follows the enum's numbers. The names are stored with the slots, so a changed name
    // no longer finds games saved under the old one.
    return NameAmong({"None", "Daily", "Journey", "Max"}, 0, static_cast<int>(play));
}

std::string SlotName(GameMode mode) {
    return NameAmong({"None", "Classic", "Gem", "Block", "Score"}, -1, static_cast<int>(mode));
}

void SaveGame(Slots& slots, std::string_view gameplayToSave, std::string data) {
    if (const auto slot = std::ranges::find(slots, gameplayToSave, &SaveGameMode::mode); slot != slots.end()) {
        slot->save = std::move(data);
        return;
    }
    slots.push_back({std::string(gameplayToSave), std::move(data)});
    UserProfileData::Ins().Save();
}

bool IsSaved(const Slots& slots, GamePlay play) {
    return HoldsGame(slots, SlotName(play));
}

bool IsSaved(const Slots& slots, GameMode mode) {
    return HoldsGame(slots, SlotName(mode));
}

void DeleteSave(Slots& slots, std::string_view modeToDelete) {
    for (SaveGameMode& slot : slots) {
        if (!slot.save.empty()) engine::log::Info("Saved game in {}", slot.mode);
        if (slot.mode == modeToDelete) slot.save.clear();
    }
    UserProfileData::Ins().Save();
}

void DeleteSave(Slots& slots, GamePlay play) {
    DeleteSave(slots, SlotName(play));
}

void DeleteSave(Slots& slots, GameMode mode) {
    DeleteSave(slots, SlotName(mode));
}

int GetNumAdd(GamePlay play) {
    const std::optional<engine::Json> game = ParseToJObject(UserProfileData::Ins().GetSaveGamePlay(SlotName(play)));
    const engine::Json* adds = game ? game->Find(KEY_NUM_ADD) : nullptr;
    // The range is checked on the 64-bit value before `AsInt`: a count of 3000000000 answers -1,
    // as a missing one does.
    return adds && adds->IsInteger() && std::in_range<int>(adds->AsInt64()) ? adds->AsInt() : -1;
}

std::optional<engine::Json> ParseToJObject(std::string_view text) {
    if (text.empty()) return std::nullopt;
    std::optional<engine::Json> json = engine::Json::TryParse(text);
    if (json && json->IsObject()) return json;
    EngineLog::LogE("A saved board cannot be read");
    return std::nullopt;
}

}  // namespace SaveUtils
