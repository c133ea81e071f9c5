/*
 * Stores the journey record's fields and decides whether the unlock reminder is due, by comparing
 * a remembered day of the year with today's.
 */
#include "data/journey_profile_data.h"

#include "data/local_data.h"
#include "engine/base/archive.h"
#include "engine/base/clock.h"

JourneyProfileData& JourneyProfileData::Ins() {
    return LocalData::Get<JourneyProfileData>();
}

void JourneyProfileData::ResetTimeRemindJourneyUnlock() {
    DayInYearToRefreshRemindJourney = engine::wall::Now().DayOfYear();
}

bool JourneyProfileData::IsTimeRemindToShowUnlockJourney() const {
    // Any difference counts, so with 31 remembered, both day 32 and day 30 make it due.
    return DayInYearToRefreshRemindJourney != engine::wall::Now().DayOfYear();
}

// The quoted names label the stored values, so renaming one would orphan what players have saved.
void JourneyProfileData::Fields(engine::Archive& field) {
    field("LevelDesignScore", LevelDesignScore);
    field("LevelDesignGem", LevelDesignGem);
    field("LevelDesignBlock", LevelDesignBlock);
    field("CurGameMode", CurGameMode);
    field("ScoreModeTargetSaved", ScoreModeTargetSaved);
    field("CurLevelStage", CurLevelStage);
    field("IsNewGame", IsNewGame);
    field("IsNeedRemindShowUnlockJourney", IsNeedRemindShowUnlockJourney);
    field("DayInYearToRefreshRemindJourney", DayInYearToRefreshRemindJourney);
}
