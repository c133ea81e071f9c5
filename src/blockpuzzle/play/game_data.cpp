/*
 * Keeps the puzzle's record in the platform preferences. The shared record is read once, on first
 * request, through Load; callers change it in memory and Save writes its stored fields back
 * together. The tables of top scores bypass the record and go straight to the preferences under
 * numbered keys. Today supplies the date text that the rating rule compares with the stored one.
 */
#include "blockpuzzle/play/game_data.h"

#include <fmt/format.h>

#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "platform/preferences.h"
#include "platform/store.h"

namespace prefs = platform::prefs;

namespace {

// These strings name values already saved on players' devices: changing one makes the old value
// unreachable.
constexpr const char* KEY_BEST_SCORE = "bestScored";
constexpr const char* KEY_AMOUNT_GAME_OVER = "amountGameOver";
constexpr const char* KEY_SHOW_HIGH_SCORE = "keyShowHighScore";
constexpr const char* KEY_IS_MUSIC_OFF = "isMusicOff";
constexpr const char* KEY_IS_SOUND_OFF = "isSoundOff";
constexpr const char* KEY_IS_VIBRATION_OFF = "isVibrationOff";
constexpr const char* KEY_DATE_RATING = "dateRating";
constexpr const char* KEY_DATE_POPUP_JOURNEY = "dateShowJourney";
constexpr const char* KEY_IS_HAVE_DEAD_BLOCK = "KEY_IS_HAVE_DEAD_BLOCK";
constexpr const char* KEY_WIN_LINE_DEAD_BLOCK = "WIN_LINE_DEAD_BLOCK";
constexpr const char* KEY_IS_CAN_ROTATE = "IS_CAN_ROTATE";
constexpr const char* KEY_NUMBER_STAR_RATED = "numberStarRated";

// The music switch has a third value, for a player who has never touched it.
constexpr int MUSIC_OFF = 1, MUSIC_ON = -1, MUSIC_UNSET = 0;

// Just 1 reads as on, so the music switch's -1 comes out as false, meaning music is not off. The
// bool fallback passes as 0 or 1.
bool ReadSwitch(const char* key, bool fallback = false) {
    return prefs::GetInt(key, fallback) == 1;
}

std::string KeyOfPlace(std::string_view key, size_t place) {
    return fmt::format("{}{}", key, place);
}

}  // namespace

GameData& GameData::GetSharedGamedata() {
    // Initialised once, on the first call. Load must not call this function, since re-entering the
    // initialiser of a local static is undefined.
    static GameData sharedGameData = SaveLoad::LoadGame();
    return sharedGameData;
}

GameData GameData::Load() {
    // A player with no stored choice gets "off" written down here, so from the first load on the
    // preference holds a definite value.
    if (prefs::GetInt(KEY_IS_MUSIC_OFF, MUSIC_UNSET) == MUSIC_UNSET) prefs::SetInt(KEY_IS_MUSIC_OFF, MUSIC_OFF);

    // Designated initialisers must keep the order of the fields in the struct. isHex and
    // CanShowRating are left out and start at their defaults.
    return {
        .bestScored = prefs::GetInt(KEY_BEST_SCORE),
        .amountGameOver = prefs::GetInt(KEY_AMOUNT_GAME_OVER),
        .isShowHighScore = prefs::GetInt(KEY_SHOW_HIGH_SCORE) != 0,
        .isSoundOff = ReadSwitch(KEY_IS_SOUND_OFF),
        .isMusicOff = ReadSwitch(KEY_IS_MUSIC_OFF, true),
        .isVibrationOff = ReadSwitch(KEY_IS_VIBRATION_OFF),
        .DateRating = prefs::GetString(KEY_DATE_RATING),
        .NumberStarRated = prefs::GetInt(KEY_NUMBER_STAR_RATED),
        .DateShowJourney = prefs::GetString(KEY_DATE_POPUP_JOURNEY),
        .isHaveDeadBlock = ReadSwitch(KEY_IS_HAVE_DEAD_BLOCK, GameDefine::IS_HAVE_DEAD_BLOCK_DEFAULT),
        .isWinLineDeadBlock = ReadSwitch(KEY_WIN_LINE_DEAD_BLOCK, GameDefine::IS_WIN_LINE_DEAD_BLOCK_DEFAULT),
        .isCanRotate = ReadSwitch(KEY_IS_CAN_ROTATE, GameDefine::IS_CAN_ROTATE_DEFAULT),
    };
}

void GameData::Save() const {
    prefs::SetInt(KEY_BEST_SCORE, bestScored);
    prefs::SetInt(KEY_AMOUNT_GAME_OVER, amountGameOver);
    prefs::SetInt(KEY_SHOW_HIGH_SCORE, isShowHighScore);
    // Music is written as 1 or -1, never 0, because Load takes 0 for a switch that was never
    // touched and would turn the music off again.
    prefs::SetInt(KEY_IS_MUSIC_OFF, isMusicOff ? MUSIC_OFF : MUSIC_ON);
    prefs::SetInt(KEY_IS_SOUND_OFF, isSoundOff);
    prefs::SetInt(KEY_IS_VIBRATION_OFF, isVibrationOff);
    prefs::SetString(KEY_DATE_RATING, DateRating);
    prefs::SetString(KEY_DATE_POPUP_JOURNEY, DateShowJourney);
    prefs::SetInt(KEY_IS_HAVE_DEAD_BLOCK, isHaveDeadBlock);
    prefs::SetInt(KEY_WIN_LINE_DEAD_BLOCK, isWinLineDeadBlock);
    prefs::SetInt(KEY_IS_CAN_ROTATE, isCanRotate);
    prefs::SetInt(KEY_NUMBER_STAR_RATED, NumberStarRated);
}

std::array<int, 3> GameData::GetArrayBestScore(std::string_view key) {
    std::array<int, 3> scores{};
    for (size_t place = 0; place < scores.size(); ++place) scores[place] = prefs::GetInt(KeyOfPlace(key, place));
    return scores;
}

void GameData::SaveArrayBestScore(std::span<const int> scores, std::string_view key) {
    // Writes as many places as it is given, while GetArrayBestScore reads three. Two scores under
    // "top" fill top0 and top1 and leave an older top2 in place.
    for (size_t place = 0; place < scores.size(); ++place) prefs::SetInt(KeyOfPlace(key, place), scores[place]);
}

void GameData::PostScoreToLeaderboard(std::string_view leaderboard, int score) {
    constexpr int LOWEST_POSTED = 1000;

    platform::Leaderboard& service = platform::Leaderboard::Get();
    // A score of 999 is dropped without a word, as is a higher one when nobody is signed in;
    // neither is kept for later.
    if (score < LOWEST_POSTED || !service.IsSignedIn()) return;
    service.Report(engine::TheRun(), leaderboard, score, [](bool isAccepted) {
        if (isAccepted) engine::log::Info("Success");
    });
}

void GameData::PostAllScoresToLeaderboard() {
    engine::log::Info("GameData PostAllScoresToLeaderboard");
}

std::string GameData::Today() {
    const engine::DateTime today = engine::wall::Today();
    // Padded to a fixed width, month 3 as 03, so that the same day gives equal text.
    return fmt::format("{:04}-{:02}-{:02}", today.Year(), today.Month(), today.Day());
}

bool GameData::IsNotShowRatingYet() const {
    return DateRating != DONE_RATING && DateRating != Today();
}
