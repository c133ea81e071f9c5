/*
 * Shows the badges of one calendar quarter and steps between the quarters that have some.
 * UpdateAward picks the quarter to start with and the range of the arrows, Setup shows the arrows,
 * and DisplayByQuarter fills one BadgeGroup for each journey. A quarter is handled as a single
 * running number, so that stepping and comparing work across years. The groups are kept and reused
 * from one quarter to the next.
 */
#include "events/journey/map/journey_awards.h"

#include <ranges>

#include "data/user_profile_data.h"
#include "engine/engine.h"
#include "events/journey/journey_controller.h"
#include "events/journey/journey_display.h"
#include "toolkit/audio/sound_manager.h"
#include "toolkit/log/engine_log.h"

namespace {

constexpr int QUARTERS = 4;

// May 2024 gives 2024 * 4 + (5 - 1) / 3 = 8097. YearOf turns that back into 2024 and NumberOf into
// 2.
int QuarterOf(engine::DateTime date) {
    return date.Year() * QUARTERS + (date.Month() - 1) / 3;
}

int YearOf(int quarter) {
    return quarter / QUARTERS;
}

/// Within its year, from 1.
int NumberOf(int quarter) {
    return quarter % QUARTERS + 1;
}

std::vector<AwardsInfo> RecordsOf(int quarter) {
    return UserProfileData::Ins().GetAwardsInfoByQuarter(NumberOf(quarter), YearOf(quarter));
}

/// Shows the badges from `first` up to `last` in a line's slots, and hides the slots left over.
void FillLine(const std::vector<engine::Ref<ui::Image>>& slots, const std::vector<std::string>& badges, int first,
              int last, int won) {
    // The index runs through the whole journey and not through the line, so the second line can be
    // compared with the same number of badges won.
    for (int badge = first; const engine::Ref<ui::Image>& slot : slots) {
        slot->Parent()->SetActive(badge < last);
        if (badge < last) slot->SetSprite(journey::FindSprite(badges[badge]));
        slot->effects.greyscale = badge >= won;
        slot->SetAlpha(badge < won ? 1 : 0.4f);
        ++badge;
    }
}

}  // namespace

void BadgeGroup::Setup(int journeyIndex, int numberOfBadges) {
    // The data must be loaded, as the pointer is followed unchecked. DisplayByQuarter passes over
    // journeys without it.
    const JourneyLevelData& data = *JourneyController::GetJourneyLevelData(journeyIndex);
    const std::vector<std::string>& badges = data.journeyAsset.sprBadgeEmpty;
    const int count = static_cast<int>(badges.size());
    EngineLog::LogI("Collected {} badges of {}", numberOfBadges, count);

    // 5 badges are split into 3 and 2, and 8 into 4 and 4. The minimum keeps a journey of 2 from
    // reading past its list.
    const int onFirstLine = std::min(count < 7 ? 3 : 4, count);
    FillLine(_refs.firstLineLayout, badges, 0, onFirstLine, numberOfBadges);
    FillLine(_refs.secondLineLayout, badges, onFirstLine, count, numberOfBadges);

    _refs.titleSprite->SetSprite(journey::FindSprite(data.journeyAsset.TitleSprite));
    _refs.title->SetPhrase(data.TitlePhrase());

    const UserProfileData& profile = UserProfileData::Ins();
    _isCurrentJourney =
        journeyIndex == profile.currentJourneyEvent && !profile.completedJourney && !profile.allJourneysCompleted;
    // Sets the countdown at once, so that a reused group does not show the time of its former
    // journey for a frame.
    Update();
}

void BadgeGroup::Update() {
    const engine::TimeSpan left = UserProfileData::Ins().currentJourneyEndTime - engine::wall::Now();
    _refs.timeRemain->SetActive(_isCurrentJourney && left.ticks > 0);
    if (_refs.timeRemain->IsActive()) _refs.remainTimeText->SetText(journey::FormatTimeLeft(left));
}

void JourneyAwards::Start() {
    UpdateAward();
    _refs.btnNextQuarter->clicked.Connect(this, &JourneyAwards::OnClick_NextQuarter);
    _refs.btnPreviousQuarter->clicked.Connect(this, &JourneyAwards::OnClick_PrevQuarter);
}

void JourneyAwards::UpdateAward() {
    const UserProfileData& profile = UserProfileData::Ins();
    const std::vector<AwardsInfo> records = profile.awardsInfo.value_or(std::vector<AwardsInfo>());
    // The lock appears only when there are no badges and no journey is left to win one in.
    const bool isLocked = records.empty() && profile.allJourneysCompleted;
    _refs.lockGroup->SetActive(isLocked);
    _refs.unlockGroup->SetActive(!isLocked);
    if (isLocked) return;

    _shown = QuarterOf(engine::wall::Now());
    if (RecordsOf(_shown).empty() && profile.DidShowAward(profile.currentJourneyEvent)) {
        _shown = QuarterOf(records.back().acquiredTime);
    }
    // The range starts as the shown quarter alone and is widened by the records, so the shown
    // quarter lies inside it even when it holds no badges.
    _first = _latest = _shown;
    // The ends of the list are the ends of the range, unless the device's clock has been turned back.
    for (const AwardsInfo& record : records) {
        _first = std::min(_first, QuarterOf(record.acquiredTime));
        _latest = std::max(_latest, QuarterOf(record.acquiredTime));
    }
    Setup();
}

void JourneyAwards::Setup() {
    EngineLog::LogI("isCurrentQuarter {} {} {} {}", YearOf(_shown), YearOf(_latest), NumberOf(_shown),
                    NumberOf(_latest));
    _refs.btnPreviousQuarter->SetActive(_shown > _first);
    _refs.btnNextQuarter->SetActive(_shown < _latest);
    DisplayByQuarter(NumberOf(_shown), YearOf(_shown), _shown == _latest);
}

// Passes over quarters without badges, but stops at the limit even if that one is empty. With
// badges in 8090 and 8093 only, one step on from 8090 lands on 8093.
void JourneyAwards::StepTowards(Quarter limit) {
    SoundManager::Play(SoundManager::SOUND_BUTTON_CLICK);
    while (_shown != limit) {
        _shown += _shown < limit ? 1 : -1;
        if (!RecordsOf(_shown).empty()) break;
    }
    Setup();
}

void JourneyAwards::DisplayByQuarter(int quarter, int year, bool isCurrentQuarter) {
    const UserProfileData& profile = UserProfileData::Ins();
    _refs.txtQuarterDisplay->SetTerm(fmt::format("TXT_JOURNEY_QUARTER_{}", quarter), year);

    std::vector<AwardsInfo> records = profile.GetAwardsInfoByQuarter(quarter, year);
    const bool hasBadge = std::ranges::count(records, profile.currentJourneyEvent, &AwardsInfo::journeyIndex) > 0;
    // The current journey gets an entry with 0 badges in the latest quarter, so that its group can
    // invite the player. It is added last and the list is shown in reverse, which puts it on top.
    if (isCurrentQuarter && !hasBadge && !profile.IsOutOfTimeJourney()) {
        records.push_back({.acquiredTime = {}, .journeyIndex = profile.currentJourneyEvent, .numberOfBadges = 0});
    }

    // Counted apart from the records, since a skipped record must not leave a gap among the
    // groups.
    size_t used = 0;
    for (const AwardsInfo& record : records | std::views::reverse) {
        if (!JourneyController::GetJourneyLevelData(record.journeyIndex)) {
            EngineLog::LogW("[Journey Asset] The badges of journey {} wait for its bundle", record.journeyIndex);
            continue;
        }
        const engine::Ref<BadgeGroup> group = ShowGroup(used++);
        group->Setup(record.journeyIndex, record.numberOfBadges);
        group->EnableText(record.numberOfBadges == 0);
    }
    // Groups left from a fuller quarter are hidden and kept for later.
    for (; used < _badgeGroups.size(); ++used) _badgeGroups[used]->SetActive(false);

    // The layout is rebuilt after the groups have changed, and the reset keeps the last quarter's
    // scroll position from carrying over.
    ui::RebuildLayout(_refs.content);
    ui::RectOf(_refs.content)->SetAnchoredY(0);
}

// The index may be at most the number of existing groups, which holds because the caller counts up
// by one from 0.
engine::Ref<BadgeGroup> JourneyAwards::ShowGroup(size_t index) {
    if (index == _badgeGroups.size()) {
        _badgeGroups.push_back(engine::Instantiate<BadgeGroup>(_refs.objTemplateBadgeGroup, _refs.content));
    }
    _badgeGroups[index]->SetActive(true);
    return _badgeGroups[index];
}
