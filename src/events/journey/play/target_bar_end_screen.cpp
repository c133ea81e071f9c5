/*
 * Fills the end screen's bar with a counter per goal and reveals them in turn. `SetTargetBar`
 * creates the slots with their pictures shrunk to nothing, and `ShowStar` later pops up each
 * picture, followed by a tick or the number still missing.
 */
#include "events/journey/play/target_bar_end_screen.h"

#include "data/user_profile_data.h"
#include "engine/base/log.h"
#include "events/journey/level_rules.h"

int TargetBarEndScreen::SetTargetBar(bool isWin) {
    constexpr float FADE_SECONDS = 0.5f, SECONDS_APART = 0.1f;

    const UserProfileData& profile = UserProfileData::Ins();
    // After a win the target is measured against itself, so the bar does not depend on the saved
    // progress.
    const auto& progress = isWin ? profile.CurrentJourneyTarget : profile.TargetProgress;
    if (!profile.CurrentJourneyTarget || !progress) return 0;

    _refs.bg->SetActive(true);
    tween::Fade(_refs.bg, 1, FADE_SECONDS);
    for (int i = 0; const journey::Goal& goal : journey::GoalsOf(*profile.CurrentJourneyTarget, *progress)) {
        const auto slot = _gemUIList.emplace_back(engine::Instantiate<GemUI>(_refs.templateGem, this));
        if (!isWin && goal.type == TileType::Gem) {
            engine::log::Info("Target {} of gem {}", progress->GetNumberOfGem(goal.key), goal.key);
        }
        slot->SetGoal(goal);
        slot->gemImage()->SetScale(0);
        // Slots open 0.1 s apart, the third at 0.2 s.
        tween::DelayedCall(this, SECONDS_APART * i++, [this, slot, isWin] { ShowStar(slot, isWin); });
    }
    engine::log::Info("ShowStar {}", _gemUIList.size());
    return static_cast<int>(_gemUIList.size());
}

void TargetBarEndScreen::ShowStar(const engine::Ref<GemUI>& slot, bool isWin) {
    constexpr float POP_SECONDS = 0.5f, BLINK_AT = 0.3f;

    engine::log::Info("ShowStar ");
    const bool isDone = isWin || slot->Amount() <= 0;
    if (isDone) {
        slot->SetTickDone(true);
    } else {
        slot->SetGemAmount(slot->Amount());
    }
    // The branch above has activated exactly one mark. It grows from zero once the picture has
    // finished, from 0.5 s to 1 s.
    const tween::NodeRef mark = isDone ? slot->tickDone() : tween::NodeRef(slot->gemAmount());
    mark->SetScale(0);

    const float size = slot->TargetType() == TileType::Vase ? 0.7f : 0.8f;
    tween::Sequence(slot)
        .Append(tween::Scale(slot->gemImage(), size, POP_SECONDS).Ease(Ease::OutBack))
        .Append(tween::Scale(mark, 1, POP_SECONDS).Ease(Ease::OutBack))
        .InsertCallback(BLINK_AT, [slot] { slot->PlayParticle(); });
}
