/*
 * Turns a pair or a cleared line into points: a base score times the mode's stage multiplier, with
 * pairs also weighted by distance.
 */
#include "numberpair/board/model/zq_game_progress.h"

#include "data/user_profile_data.h"

namespace {

int DistanceFactor(Distance distance) {
    switch (distance) {
        case Distance::None: return 1;
        case Distance::LastAndFirst: return 2;
        // Every other distance pays fourfold: at a stage multiplier of 3, 1 * 4 * 3 = 12.
        default: return 4;
    }
}

}  // namespace

int ZqGameProgress::OnCombinate(GameMode mode, Distance distanceType) const {
    return MIN_COMBINATE_SCORE * DistanceFactor(distanceType) * UserProfileData::Ins().GetStageMultiplier(mode);
}

int ZqGameProgress::OnLineRemove(GameMode mode) const {
    return MIN_REMOVE_LINE_SCORE * UserProfileData::Ins().GetStageMultiplier(mode);
}
