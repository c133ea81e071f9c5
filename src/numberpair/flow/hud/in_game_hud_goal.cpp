// The panel that opens a game with its goal, and the goal's flight into the top bar.

#include "data/user_profile_data.h"
#include "engine/engine.h"
#include "events/journey/map/bezier_waypoint_controller.h"
#include "events/journey/play/gem_ui.h"
#include "events/journey/play/topbar_gem_mode.h"
#include "numberpair/board/game_mode_names.h"
#include "numberpair/flow/game_manager.h"
#include "numberpair/flow/goals.h"
#include "numberpair/flow/hud/flights.h"
#include "numberpair/flow/hud/in_game_hud.h"
#include "toolkit/events/event_dispatch.h"
#include "toolkit/log/engine_log.h"

using numberpair::GoalGem;
using numberpair::Manager;

void InGameHUD::BuildGemTargets() {
    constexpr float NARROW_BAR = 370, WIDE_BAR = 488;

    UserProfileData& profile = UserProfileData::Ins();
    profile.gemModeInfo = GemLevelData::GetLevelData(profile.GetGemAmountTargetJourney());

    const numberpair::TopBarParts& bar = _refs.topBar;
    // The bar takes its wide size only for the full MAX_GEM_KINDS; any smaller number of goals
    // gets the narrow one. The height is kept.
    const bool isWide = numberpair::GemGoals().size() == numberpair::MAX_GEM_KINDS;
    bar.topBarGemSlot->SetSize({isWide ? WIDE_BAR : NARROW_BAR, bar.topBarGemSlot->Size().y});
    bar.gemGroup->SetActive(true);
    EventDispatch::Dispatch(bus::SetEmptyGem);
    UpdateGemHolder();
}

// GemSlots picks which places on the panel serve a given number of goals. Callers pair the result
// by index with the goals and the top bar's counters, so its order matters.
std::vector<GoalGem> InGameHUD::UsedGoalGems() const {
    std::vector<GoalGem> used;
    for (const int slot : numberpair::GemSlots(numberpair::GemGoals().size())) used.push_back(_refs.goal.gemObj[slot]);
    return used;
}

std::vector<engine::Ref<GemUI>> InGameHUD::GetAllGemUI() const {
    return topbarGemMode()->GetGemUIsList();
}

// Runs first for every mode, resumed games included. The sequences are killed before anything is
// put back, or a running opening would go on moving the pieces just restored.
void InGameHUD::ResetGoalPanel() {
    const numberpair::GoalPanelParts& goal = _refs.goal;
    _goalSequence.Kill();
    _gemFlight.Kill();
    DisableGemPath();
    ReverseGemPos();
    ScaleText();

    goal.targetScorePanel->SetActive(false);
    goal.card->SetAlpha(1);
    goal.targetScoreObj->SetLocalPosition(_targetAnimBasePos);
    goal.targetScoreObj->SetScale(1);
    // SetupTargetPanel hides the holder until the target lands, so an opening cut short would
    // otherwise leave it hidden.
    _refs.topBar.targetScoreHolder->SetActive(true);
}

void InGameHUD::SetupGameAnimateInfo(GameMode mode, GamePlay play) {
    const numberpair::GoalPanelParts& goal = _refs.goal;
    const bool hasTarget = mode == GameMode::Block || mode == GameMode::Score;

    ResetGoalPanel();
    if (mode == GameMode::Score) EngineLog::LogI("[SetupGameAnimateInfo] gamePlay={}", numberpair::NameOf(play));
    // Classic asks SetupClassicPanel, which also sets the record frame when it answers false. The
    // other modes skip the opening only for a resumed game. Either way the panel stays hidden and
    // touches are not blocked here.
    if (mode == GameMode::Classic ? !SetupClassicPanel() : Manager().isContinue) return;

    // Held until the entrance completes, which releases it.
    numberpair::BlockTouches(true);
    goal.targetScorePanel->SetActive(true);
    // Starts off screen, at one and a half screen heights plus half its own: a panel of 400 on a
    // screen of 1920 begins at 200 + 2880 = 3080.
    goal.targetScorePanel->SetAnchoredPosition({0, goal.targetScorePanel->Size().y / 2 + screen::Height() * 1.5f});
    goal.classicGroupPanel->SetActive(mode == GameMode::Classic);
    goal.gemGroupPanel->SetActive(mode == GameMode::Gem);
    goal.scoreGroupPanel->SetActive(hasTarget);
    goal.targetScoreObj->SetActive(hasTarget);
    if (mode == GameMode::Gem) SetupGemPanel();
    if (hasTarget) SetupTargetPanel();
    AppendGoalEntrance(mode, play);
}

/// False when there is nothing to announce: no record yet, or a game that is only resumed.
bool InGameHUD::SetupClassicPanel() {
    UserProfileData& profile = UserProfileData::Ins();
    ScoreType period = profile.GetGoalType();
    if (period == ScoreType::None) return false;

    const bool isResumed = Manager().isContinue;
    if (!isResumed) {
        profile.SetCurrentGoalScore(period, false);
    } else {
        // A resumed game keeps its saved goal, unless a best score has already been beaten; then
        // it aims at the period after the one GetGoalType gives.
        period = profile.IsBestScoreUpdated ? profile.GetNextGoalType(period) : profile.CurrentGoalScoreType;
    }
    // Set before the early return, because a resumed game shows no panel but still needs the right
    // frame.
    _lastType = period;
    ChangeHighScoreFrame(period);
    if (isResumed) return false;

    _refs.goal.typeTxt->SetTerm(numberpair::LookOf(period).goal);
    _refs.goal.scoreRecordTxt->SetText(std::to_string(profile.BestScore(period)));
    _refs.goal.classicRecordCrown->SetSprite(numberpair::LookOf(period).Crown());
    return true;
}

void InGameHUD::SetupGemPanel() {
    const std::vector<numberpair::GemGoal> goals = numberpair::GemGoals();
    const std::vector<GoalGem> slots = UsedGoalGems();
    for (size_t i = 0; i < slots.size(); ++i) {
        slots[i].gemAnim->SetActive(true);
        slots[i].gem->SetGemSprite(goals[i].sprite, true);
        slots[i].gemText->SetText(std::to_string(goals[i].target));
        slots[i].gemText->SetActive(true);
    }
    topbarGemMode()->TopBar();
}

void InGameHUD::SetupTargetPanel() {
    _refs.goal.targetScoreText->SetText(std::to_string(Manager().TargetScore()));
    // Off until LandTarget, so the number is not seen in the bar while it is still on the panel.
    _refs.topBar.targetScoreHolder->SetActive(false);
}

// Brings every slot's text back to full alpha, which undoes the fade of DelayText; it touches no
// scale.
void InGameHUD::ScaleText() {
    for (const GoalGem& slot : _refs.goal.gemObj) slot.gemText->SetAlpha(1);
}

void InGameHUD::DelayText() {
    for (const GoalGem& slot : UsedGoalGems()) tween::Fade(slot.gemText, 0, 0.5f);
}

// The shared part lasts 0.8 + 0.3 + 1.2 + 0.5 = 2.8 seconds: wait, drop in, hold, fade the card.
// Gems then set out at 2.8 and leave their path at 3.2. A target that flies starts at 2.8 and
// lands at 3.15.
void InGameHUD::AppendGoalEntrance(GameMode mode, GamePlay play) {
    constexpr float GEM_WALK_SECONDS = 0.4f, SETTLE_SECONDS = 0.5f;

    const numberpair::GoalPanelParts& goal = _refs.goal;
    const bool isDaily = play == GamePlay::Daily;
    _goalSequence =
        tween::Sequence(this)
            .AppendInterval(0.8f)
            .Append(tween::MoveY(goal.targetScorePanel, GetInputCenterPosition().y, 0.3f).Ease(Ease::OutBack))
            .AppendInterval(1.2f)
            .Append(tween::Fade(goal.card, 0, 0.5f));

    if (mode == GameMode::Gem) {
        _goalSequence.AppendCallback([this] { MoveGemToTopBar(); })
            .AppendInterval(GEM_WALK_SECONDS)
            .AppendCallback([this] { MoveGemFromPathToTopBar(); });
    } else if (mode == GameMode::Block || (mode == GameMode::Score && !isDaily)) {
        _goalSequence.Append(tween::Move(goal.targetScoreObj, _refs.topBar.targetScoreTxt->Position(), 0.35f)
                                 .Ease(Ease::InExpo)
                                 .OnComplete(this, [this] { LandTarget(); }));
    }

    // Joined to the target's flight, the scaling outlasts it by 0.15 seconds, unseen because
    // LandTarget has hidden the number. A daily target does not fly in Score mode; it shrinks to
    // nothing where it is.
    _goalSequence.Join(tween::Scale(goal.targetScoreObj, isDaily ? 0 : 0.5f, isDaily ? 0.3f : 0.5f).Ease(Ease::Linear))
        .AppendInterval(SETTLE_SECONDS)
        .OnComplete([this] {
            // The last step of each opening, and the one that gives the touches back.
            _refs.goal.targetScorePanel->SetActive(false);
            numberpair::BlockTouches(false);
        });
}

void InGameHUD::LandTarget() {
    constexpr float BURST_SECONDS = 2;

    const engine::Ref<engine::Node> holder = _refs.topBar.targetScoreHolder;
    // The flying number and the holder change places in the same moment, so the target seems to
    // settle into the bar.
    _refs.goal.targetScoreObj->SetActive(false);
    holder->SetActive(true);
    // The punch swings around the current scale, so that has to be 1 first.
    holder->SetScale(1);
    tween::PunchScale(holder, Vec2(0.5f), 0.25f);

    const auto burst = engine::Instantiate<render::Particles>(targetParticle(), _refs.effects);
    burst->SetPosition(holder->Position());
    burst->Play();
    // Each landing makes a new burst, so each has to be destroyed once it has played.
    tween::DelayedCall(burst, BURST_SECONDS, [burst] { burst->DestroyObject(); });
}

// The first leg: enabling gemAnim lets each gem walk its own path until MoveGemFromPathToTopBar
// takes over. The amounts stay behind.
void InGameHUD::MoveGemToTopBar() {
    for (const GoalGem& slot : UsedGoalGems()) {
        slot.gemText->SetActive(false);
        slot.gemAnim->SetEnabled(true);
    }
}

void InGameHUD::MoveGemFromPathToTopBar() {
    constexpr float FLIGHT_SECONDS = 0.2f, HANDOVER_SECONDS = 0.19f;

    // The path must let go first, or it and the tween below would both set the position.
    DisableGemPath();
    const std::vector<GoalGem> slots = UsedGoalGems();
    const std::vector<engine::Ref<GemUI>> counters = GetAllGemUI();
    _gemFlight = tween::Sequence(this);
    // Stops at the shorter list, so a gem without a counter stays put: three slots and two
    // counters give two flights, all starting together.
    for (size_t i = 0; i < std::min(slots.size(), counters.size()); ++i) {
        _gemFlight.Insert(0, tween::Move(slots[i].gemAnim, counters[i]->gemImage()->Position(), FLIGHT_SECONDS));
    }
    // The counters come on at 0.19 of the 0.2 seconds, just before the flying gems are hidden, so
    // no gap shows between them.
    _gemFlight.InsertCallback(HANDOVER_SECONDS, [this] { UpdateGemHolder(); }).OnComplete([this] { ReverseGemPos(); });
}

tween::Handle InGameHUD::MoveGemWithPath(engine::Ref<GemUI> gem, const BezierWaypointController& path) {
    return tween::Path(gem, path.GetPath(), 0.5f).Ease(Ease::InQuad).OnComplete(this, [this, gem] {
        // Whichever gem flew, it returns to the first slot's resting place, turned from panel to
        // world coordinates. At least one base position must have been recorded.
        gem->SetPosition(_refs.goal.targetScorePanel->ToWorld(_gemAnimBasePos.front()));
        gem->gemImage()->SetColor(Color::White());
    });
}

void InGameHUD::UpdateGemHolder() {
    EventDispatch::Dispatch(bus::StartGemMode);
    topbarGemMode()->SetActivateGem(true);  // the opening's gems have landed
}

void InGameHUD::DisableGemPath() {
    // All slots, not just the used ones, because an earlier board may have used others.
    for (const GoalGem& slot : _refs.goal.gemObj) slot.gemAnim->SetEnabled(false);
}

/// Back on the panel, and out of sight.
void InGameHUD::ReverseGemPos() {
    // The recorded base positions set the count, so gemObj needs at least as many slots, in the
    // same order.
    for (size_t i = 0; i < _gemAnimBasePos.size(); ++i) {
        const engine::Ref<MoveGemStart> slot = _refs.goal.gemObj[i].gemAnim;
        slot->SetLocalPosition(_gemAnimBasePos[i]);
        slot->SetScale(1);
        slot->SetActive(false);
    }
}

void InGameHUD::PlayGemWinEffect() {
    const engine::Ref<render::Particles> effect = _refs.topBar.gemParticleSystem;
    const bool isWide = GetAllGemUI().size() == numberpair::MAX_GEM_KINDS;
    // Stopped before the children are swapped, so a repeated win plays from the start. Child 0
    // fits the narrow bar and child 1 the wide one.
    effect->Stop();
    effect->Child(0)->SetActive(!isWide);
    effect->Child(1)->SetActive(isWide);
    effect->Play();
}
