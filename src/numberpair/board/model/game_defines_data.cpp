/*
 * Decides which hand-made design a board opens with, and whether to use one at all. Journey play
 * takes the design at the profile's own position in its mode's collection, while a daily challenge
 * derives its choice from the date. Chances are drawn by seeding the shared generator with a key
 * such as the day of the year, so the same key repeats the same draw.
 */
#include "numberpair/board/model/game_defines_data.h"

#include "data/game_config.h"
#include "data/journey_profile_data.h"
#include "data/user_profile_data.h"
#include "engine/base/clock.h"
#include "engine/base/random.h"

namespace {

int DrawWithSeed(int64_t seed, int count) {
    engine::GameRandom().Seed(seed);
    return engine::GameRandom().Range(0, count);
}

/// So that what follows a fixed choice is not fixed as well.
void ReseedFromClock() {
    constexpr int64_t MILLISECOND = engine::TimeSpan::SECOND / 1000;
    engine::GameRandom().Seed(engine::wall::Now().Ticks() / MILLISECOND % 1000);
}

}  // namespace

render::Sprite GameDefinesData::GetBlock(int idx, bool isSelected) const {
    return (isSelected ? _art.blockSelected : _art.blockNormal).at(idx);
}

const LevelDesign& GameDefinesData::GetLevelDesign(GameMode gameMode) const {
    const JourneyProfileData& profile = JourneyProfileData::Ins();
    switch (gameMode) {
        case GameMode::Gem: return JourneyGemCollection.GetLevelDesign(profile.LevelDesignGem);
        case GameMode::Block: return JourneyBlockCollection.GetLevelDesign(profile.LevelDesignBlock);
        default: return JourneyScoreCollection.GetLevelDesign(profile.LevelDesignScore);
    }
}

const LevelDesign& GameDefinesData::GetLevelDesignScore(GamePlay gamePlay, engine::DateTime date) const {
    constexpr int DRAW_LIMIT = 100'000;

    if (gamePlay != GamePlay::Daily) return GetLevelDesign(GameMode::Score);
    // The draw may far exceed the number of designs; the collection wraps it, so 1234 among 100
    // designs picks number 34, counting from 0.
    const int index = DrawWithSeed(date.DayOfYear(), DRAW_LIMIT);
    ReseedFromClock();
    return JourneyScoreCollection.GetLevelDesign(index);
}

bool GameDefinesData::IsUsingLevelManual(GamePlay gamePlay, engine::DateTime date) {
    constexpr int64_t SEEDS_PER_JOURNEY = 1000;

    if (gamePlay == GamePlay::Daily) {
        const int percent = GameConfig::GetPerRandomLevelManualDaily();
        return percent > 0 && DrawWithSeed(date.DayOfYear(), 100) < percent;
    }

    const int percent = gamePlay == GamePlay::Journey ? GameConfig::GetPerRandomLevelManualJourney() : 0;
    if (percent <= 0) return false;
    const UserProfileData& profile = UserProfileData::Ins();
    // Level 12 of event 3 seeds with 3012, so two events share no seed as long as levels stay
    // below 1000.
    const int roll = DrawWithSeed(profile.journeyLevelToPlay + profile.currentJourneyEvent * SEEDS_PER_JOURNEY, 100);
    ReseedFromClock();
    return roll < percent;
}
