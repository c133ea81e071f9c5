/*
 * Keeps a row of target counters in step with the player's profile, in one of two set-ups told
 * apart by whether a slot holder was given. OnEnable subscribes to the events of the matching
 * set-up, and their handlers rebuild the slots from the goals found in the profile. After that,
 * arriving items lower the counts through UpdateTargetBar, which finds a slot by type and kind.
 * All of this shares `_gemUIList`, whose order is that of the goals it was built from.
 */
#include "events/journey/play/topbar_gem_mode.h"

#include "data/user_profile_data.h"
#include "engine/engine.h"
#include "events/journey/journey_controller.h"
#include "events/journey/level_rules.h"
#include "toolkit/events/event_dispatch.h"
#include "toolkit/util/game_utils.h"

namespace {

constexpr size_t MOST_GEM_MODE_KINDS = 3;

/// Gem mode's targets, with each kind turned into its index in the journey's set, as on the number board's tiles.
std::vector<journey::Goal> GemModeGoals() {
    const UserProfileData& profile = UserProfileData::Ins();
    const std::map<int, int> targets = *GemLevelData::GetLevelData(profile.GetGemAmountTargetJourney()).GemData;
    // A copy, because operator[] below adds a zero for a kind that has nothing collected yet. With
    // no map at all, each kind counts from zero.
    std::map<int, int> collected = profile.gemCollected.GemData.value_or(std::map<int, int>());

    std::vector<journey::Goal> goals;
    for (const auto& [kind, amount] : targets) {
        if (goals.size() == MOST_GEM_MODE_KINDS) break;
        // With a target of 10, 4 collected leave 6, while 12 collected are held to 10 and leave 0.
        // Kind 2 with a sprite index of 5 becomes index 7.
        goals.push_back({TileType::Gem, kind + profile.currentGemSpriteIndex, amount,
                         amount - std::clamp(collected[kind], 0, amount)});
    }
    return goals;
}

}  // namespace

void TopbarGemMode::OnEnable() {
    if (_refs.gemSlotHolder) {
        EventDispatch::AddEvent(this, &TopbarGemMode::InitTopBar, EventDispatch::SetupTopbarJourney);
    } else {
        EventDispatch::AddEvent(this, &TopbarGemMode::TopBar, bus::SetEmptyGem);
        EventDispatch::AddEvent(this, &TopbarGemMode::ShowGemModeCounts, bus::StartGemMode);
    }
    EventDispatch::AddEvent(
        this, [this] { SetActivateGem(false); }, bus::SetFalseGem);
}

void TopbarGemMode::OnDisable() {
    EventDispatch::RemoveEvent(this);
}

// The list is emptied before the first slot is destroyed, so `_gemUIList` never holds a slot that
// is on its way out. A slot that is already gone is passed over.
void TopbarGemMode::ClearSlots() {
    // At once, so that the new slots have their places in this frame.
    for (const engine::Ref<GemUI>& slot : std::exchange(_gemUIList, {})) {
        if (slot) slot->DestroyObjectNow();
    }
}

engine::Ref<GemUI> TopbarGemMode::AddSlot(const engine::Ref<engine::Node>& parent, const journey::Goal& goal) {
    const auto slot = _gemUIList.emplace_back(engine::Instantiate<GemUI>(_refs.templateGem, parent));
    slot->SetGoal(goal);
    return slot;
}

// The old slots go before the profile is checked, so without a current target the bar ends up
// empty instead of showing the last level's goals.
void TopbarGemMode::InitTopBar() {
    engine::log::Info("InitTopBar");
    ClearSlots();
    const UserProfileData& profile = UserProfileData::Ins();
    if (!profile.CurrentJourneyTarget || !profile.TargetProgress) return;

    _refs.tmpLevel->SetActive(!GameUtils::isIPad);
    _refs.tmpLevel->SetText(terms::Format("TXT_JOURNEY_LEVEL", profile.journeyLevelToPlay));
    for (const journey::Goal& goal : journey::GoalsOf(*profile.CurrentJourneyTarget, *profile.TargetProgress)) {
        const engine::Ref<GemUI> slot = AddSlot(_refs.gemSlotHolder, goal);
        slot->FadeOut();
        slot->FadeOutTextAmount();
    }
    ui::RebuildLayout(this);
}

// Slots hang on the bar itself here, since this set-up has no holder.
void TopbarGemMode::TopBar() {
    ClearSlots();
    for (const journey::Goal& goal : GemModeGoals()) AddSlot(this, goal)->SetGemAmount(goal.remaining);
    SetActivateGem(false);
    ui::RebuildLayout(this);
}

void TopbarGemMode::ShowGemModeCounts() {
    const std::vector<journey::Goal> goals = GemModeGoals();
    // TopBar builds from the same goals, so after it both lists have one length and the loop can
    // use one index for both.
    if (goals.size() != _gemUIList.size()) TopBar();
    for (size_t i = 0; i < goals.size(); ++i) {
        _gemUIList[i]->SetGemAmount(goals[i].remaining);
        if (goals[i].remaining == 0) _gemUIList[i]->SetTickDone(true);
    }
}

void TopbarGemMode::UpdateTargetBar(TileType type, int key, int amount, int index) {
    if (type == TileType::Vase) {
        UpdateVaseTarget(amount);
    } else {
        UpdateGemTarget(key, amount, type, index);
    }
}

void TopbarGemMode::UpdateGemTarget(int key, int amount, TileType type, int index) {
    if (const auto slot = GetGemTarGetFromId(type, key)) {
        // What arrives is held to what is still open: at 3 left, 2 items leave 1 and 5 items leave
        // 0. A negative amount changes nothing.
        slot->ReceivedGem(slot->Amount() - std::clamp(amount, 0, slot->Amount()), index);
    }
}

void TopbarGemMode::UpdateVaseTarget(int amount) {
    UpdateGemTarget(journey::NO_KIND, amount, TileType::Vase, 0);
}

engine::Ref<GemUI> TopbarGemMode::GetGemTarGetFromIndex(int index) const {
    return index >= 0 && index < std::ssize(_gemUIList) ? _gemUIList[index] : nullptr;
}

engine::Ref<GemUI> TopbarGemMode::GetVaseTarget() const {
    return GetGemTarGetFromId(TileType::Vase, journey::NO_KIND);
}

engine::Ref<GemUI> TopbarGemMode::GetGemTarGetFromId(TileType type, int typeSuffix) const {
    for (const engine::Ref<GemUI>& slot : _gemUIList) {
        // A vase has no kind, so its type alone decides and `typeSuffix` is ignored. Other types
        // must match in both.
        if (slot->TargetType() == type && (type == TileType::Vase || slot->GetGemType() == typeSuffix)) return slot;
    }
    return {};
}

Vec2 TopbarGemMode::GetGemPos(int typeSuffix) const {
    const engine::Ref<ui::Image> picture = GetGemImg(typeSuffix);
    return picture ? picture->Position() : Vec2(0);
}

engine::Ref<ui::Image> TopbarGemMode::GetGemImg(int typeSuffix) const {
    const engine::Ref<GemUI> slot = GetGemTarGetFromId(TileType::Gem, typeSuffix);
    return slot ? slot->gemImage() : nullptr;
}

void TopbarGemMode::SetActivateGem(bool active) {
    for (const engine::Ref<GemUI>& slot : _gemUIList) slot->gemImage()->SetActive(active);
}

// Changes what the slots show and nothing else: the profile's progress is left as it was.
void TopbarGemMode::CheatPassJourney() {
    for (const engine::Ref<GemUI>& slot : _gemUIList) {
        slot->SetGemAmount(0);
        slot->gemImage()->SetColor(Color::White().WithAlpha(0.4f));
        slot->SetTickDone(true);
    }
}
