/*
 * Handlers for the console's commands set shared fields and records of the running game, while a
 * second group of functions moves a record's stored text to the clipboard, a file or the game
 * server. Commands ties the typed names to the handlers. A handler that needs an object of the
 * home scene asks AtHome for it, which throws when the reference is empty. On the storage side
 * GetSaveContent is the common reader, and an id passes Checked before it becomes part of a
 * storage key or a path.
 */
#include "app/developer/cheats.h"

#include <algorithm>
#include <cctype>
#include <limits>

#include "data/game_server.h"
#include "data/journey_profile_data.h"
#include "data/local_data.h"
#include "data/user_profile_data.h"
#include "events/daily/calendar.h"
#include "events/daily/daily_challenge_save.h"
#include "events/daily/daily_trophy_controller.h"
#include "numberpair/flow/game.h"
#include "numberpair/flow/global_info.h"
#include "platform/device.h"
#include "platform/files.h"
#include "platform/preferences.h"
#include "toolkit/debug/cheat_game.h"

namespace CheatGame {
namespace {

using Arguments = const toolkit::Command::Arguments&;

/// Whatever was typed, the sum stays a number.
int Sum(int64_t first, int64_t second) {
    using Limits = std::numeric_limits<int>;

    // The addition runs in 64 bits and is clamped afterwards, so 2147483647 plus 1 comes back as
    // 2147483647 instead of wrapping to a negative number.
    return static_cast<int>(std::clamp<int64_t>(first + second, Limits::min(), Limits::max()));
}

/// For what exists only in the home scene.
template <class T>
T& AtHome(const engine::Ref<T>& part) {
    // Handlers call this before they change anything, so a command refused here leaves the game as
    // it was.
    if (!part) throw engine::Error("it works only on the home screen");
    return *part;
}

void SetHint(Arguments arguments) {
    GlobalInfo::userInfo().NumHints = arguments[0];
}

// Starts no stage itself: it leaves the flag, the stage and the random seed in shared variables
// and logs the two numbers.
void GoToGP(Arguments arguments) {
    IsCheatLevel = true;
    StageCheat = arguments[0];
    RandomSeedCheat = arguments[1];
    engine::log::Info("GotoStage stage={} randomseed={}", StageCheat, RandomSeedCheat);
}

void Lose(Arguments) {
    AtHome(Game::instance).IsTriggerByCheat = true;
}

void LevelJourney(Arguments arguments) {
    UserProfileData::Ins().journeyLevelToPlay = arguments[0];
}

// The typed number is one higher than the stored one: typing 3 stores 2.
void CollectionJourney(Arguments arguments) {
    UserProfileData::Ins().currentJourneyEvent = Sum(arguments[0], -1);
}

void GemId(Arguments arguments) {
    JourneyProfileData::Ins().LevelDesignGem = arguments[0];
}

void UnlockJourney(Arguments) {
    UserProfileData& profile = UserProfileData::Ins();
    profile.isUnlockJourney = true;
    // When the check reports the collections as finished, the flag keeps the value it had.
    if (!profile.IsFinishAllJourneyCollection()) profile.HasNewJourneyEvent = true;
}

/// Only shows that the console takes commands.
void Test(Arguments) {}

// Plays for the month of the date selected in the calendar, which need not be the current month.
void TrophyAnim(Arguments) {
    const Calendar& calendar = AtHome(Calendar::Ins);
    calendar.dailyTrophyController->CompleteMonthChallengeAnim(calendar.selectedDate.Year(),
                                                               calendar.selectedDate.Month());
}

void WinDaily(Arguments) {
    Calendar& calendar = AtHome(Calendar::Ins);
    const int year = calendar.selectedDate.Year(), month = calendar.selectedDate.Month();
    // The calendar is updated only after days were changed; for the current month nothing was, and
    // it is left alone.
    if (WinAllButLastDay(year, month)) calendar.UpdateCalendar(year, month);
}

// Adds to the stored shift instead of replacing it: 2 and then 3 make 5, and a negative number
// goes back. The profile is saved at once.
void CheatTime(Arguments arguments) {
    UserProfileData& profile = UserProfileData::Ins();
    profile.DayCheatTime = Sum(profile.DayCheatTime, arguments[0]);
    profile.Save();
}

void AddScore(Arguments arguments) {
    GlobalInfo::AddScore(AtHome(Game::instance).GameManager(), arguments[0]);
}

// The id ends up in a file name, so letters, digits and underscores are let through and something
// like "../x" throws. Emptiness needs its own test, because all_of is true for an empty text. The
// character is taken as unsigned, since std::isalnum is undefined for negative values.
std::string_view Checked(std::string_view id) {
    const auto isPlain = [](unsigned char character) { return std::isalnum(character) || character == '_'; };
    if (id.empty() || !std::ranges::all_of(id, isPlain)) throw engine::Error(fmt::format("\"{}\" names no record", id));
    return id;
}

}  // namespace

// The first number beside a name must cover the arguments its handler reads: GoToGP reads
// arguments[1] and so has 2.
std::vector<toolkit::Command> Commands() {
    return {
        {"SetHint", 1, 1, SetHint},
        {"GoToGP", 2, 2, GoToGP},
        {"Lose", 0, 2, Lose},
        {"LevelJourney", 1, 2, LevelJourney},
        {"CollectionJourney", 1, 2, CollectionJourney},
        {"GemId", 1, 2, GemId},
        {"UnlockJourney", 0, 2, UnlockJourney},
        {"Test", 0, 1, Test},
        {"TrophyAnim", 0, 1, TrophyAnim},
        {"WinDaily", 0, 1, WinDaily},
        {"CheatTime", 1, 1, CheatTime},
        {"AddScore", 1, 1, AddScore},
    };
}

bool WinAllButLastDay(int year, int month) {
    const engine::DateTime today = engine::wall::Today();
    // Tested before the store is touched, since the calls below create the records they do not
    // find.
    if (today.Year() == year && today.Month() == month) return false;

    DailyChallengeSave& store = DailyChallengeSave::Ins();
    const int lastDay = store.GetOrCreateMonthYearChallenge(year, month).DayMax;
    // Stops short of the last day: with a DayMax of 30, days 1 to 29 are completed.
    for (int day = 1; day < lastDay; ++day) store.GetOrCreateChallengeData({year, month, day}).IsCompleted = true;
    return true;
}

// The daily challenges supply their stored text themselves; other records are read from the
// preferences under their key.
std::string GetSaveContent(std::string_view id) {
    if (Checked(id) == DailyChallengeSave::TYPE_NAME) return DailyChallengeSave::StoredText();
    return platform::prefs::GetString(LocalData::KeyOf(id));
}

void CopySaveGame(std::string_view id) {
    EngineLog::LogI(id);
    platform::Clipboard::Get().SetText(GetSaveContent(id));
}

// Checked lets neither a dot nor a slash through, so the result lies directly in this folder.
std::filesystem::path SavePath(std::string_view id) {
    return platform::DataFolder() / "streaming-assets" / Checked(id);
}

void SaveToFile(std::string_view id) {
    WriteToFile(SavePath(id), GetSaveContent(id));
}

void LoadFromFile(std::string_view id) {
    // Read first, so that a bad id or an unreadable file throws before the running game is
    // changed.
    const std::string text = ReadFromFile(SavePath(id));
    // The days are all made anew, so the one in play must not be remembered.
    if (Game::instance && id == DailyChallengeSave::TYPE_NAME) Game::instance->DailyChallengeDataCurrent = nullptr;
    LocalData::Replace(id, text);
}

void WriteToFile(const std::filesystem::path& path, std::string_view text) {
    if (!platform::WriteFile(path, std::string(text) + "\n")) throw engine::Error(path.string() + " cannot be written");
}

std::string ReadFromFile(const std::filesystem::path& path) {
    std::optional<std::string> text = platform::ReadFile(path);
    if (!text) throw engine::Error(path.string() + " cannot be read");
    return *std::move(text);
}

}  // namespace CheatGame

void GameUtils::SaveUserInfo(std::string_view reason) {
    GameServer::SendSave(CheatGame::GetSaveContent(UserProfileData::TYPE_NAME),
                         CheatGame::GetSaveContent(DailyChallengeSave::TYPE_NAME), reason);
}
