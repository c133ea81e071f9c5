/*
 * Runs the timed panels around a level: the backdrop is set once at the start, the intro pauses
 * play and hands it back, and the cheer passes the win on. Both panels follow the same cycle of
 * reset, show, effect and hide, driven by tweens they own. The intro builds a counter for each
 * goal, sends them off one by one, and starts to hide shortly after the last launch. The cheer
 * hides by itself after a fixed time, and its closing event lets the win flow continue.
 */
#include "events/journey/play/level_panels.h"

#include "blockpuzzle/play/effects/bezier_curve.h"
#include "blockpuzzle/play/effects/vibrate_controller.h"
#include "blockpuzzle/play/game_controller.h"
#include "blockpuzzle/play/hud/top_component.h"
#include "blockpuzzle/play/popups/canvas_game.h"
#include "data/user_profile_data.h"
#include "engine/base/log.h"
#include "events/journey/journey_controller.h"
#include "events/journey/level_rules.h"
#include "events/journey/map/journey_scenery.h"
#include "events/journey/play/topbar_gem_mode.h"
#include "toolkit/audio/sound_manager.h"
#include "toolkit/events/event_dispatch.h"

void LevelBackdrop::Start() {
    // Both checks are needed: the theme is read from the current journey, which may be absent even
    // in journey mode.
    if (!GameController::IsJourneyMode() || !JourneyController::CurrentJourney()) return;
    _scenery->Show(JourneyController::CurrentJourney()->theme);
    _scenery->SetActive(true);
}

void PanelTargetGame::Awake() {
    InitComponent();
    EventDispatch::AddEvent(this, &PanelTargetGame::ShowPanel, EventDispatch::ShowPanelTargetGem);
}

// Brings the panel back to its opening state, from `Awake`, before each showing and after hiding.
// Old counters and items still in flight are destroyed, so a restart does not show them beside the
// new ones.
void PanelTargetGame::InitComponent() {
    _refs.ui->SetAlpha(1);
    _refs.title->SetAlpha(0);
    _refs.gemSlotHolder->SetEnabled(true);
    _refs.gemSlotHolder->DestroyChildren();
    _refs.flights->DestroyChildren();
    _amountItem = 0;
}

void PanelTargetGame::ShowPanel() {
    constexpr float SLIDE_SECONDS = 0.5f, DIM = 0.4f;

    // Must come before the reset. Delayed launches of the old intro would otherwise still fire,
    // acting on counters the reset has destroyed, or hide the new panel early.
    tween::KillOwnedBy(this);  // an intro that a restart has cut short
    InitComponent();
    GameController::gameState = GameController::GameState::Pause;

    SoundManager::Play(SoundManager::SOUND_RUN_PANEL_TARGET);
    _refs.panel->SetActive(true);
    // The content starts at the left marker and slides to anchor zero while the background dims.
    _refs.content->SetPosition(_refs.objectLeft->Position());
    tween::Sequence(this)
        .Append(tween::Fade(_refs.background, DIM, SLIDE_SECONDS))
        .Join(tween::Anchor(ui::RectOf(_refs.content), {0, 0}, SLIDE_SECONDS).Ease(Ease::OutBack));
    ShowEffect();
}

void PanelTargetGame::ShowEffect() {
    constexpr float TITLE_SECONDS = 1, FIRST_FLIGHT_AT = 0.7f, FLIGHTS_APART = 0.25f, VASE_FLIGHTS_APART = 0.5f;

    tween::Fade(_refs.title, 1, TITLE_SECONDS);
    _amountItem = 0;
    for (const journey::Goal& goal :
         journey::GoalsOf(UserProfileData::Ins().CurrentJourneyTarget.value_or(JourneyLevelTarget()))) {
        const auto item = engine::Instantiate<GemUI>(_refs.templateGem, _refs.gemSlotHolder);
        item->SetGoal(goal);
        item->SetGemAmount(goal.amount);

        const int index = _amountItem++;
        const float apart = goal.type == TileType::Vase ? VASE_FLIGHTS_APART : FLIGHTS_APART;
        // Gems and rocks leave at 0.7, 0.95 and 1.2 s. Vases are spaced wider, so one in third
        // place leaves at 1.7 s. By the first launch the loop is over and `_amountItem` holds the
        // full count, which `MoveItemToBoard` relies on.
        tween::DelayedCall(this, FIRST_FLIGHT_AT + apart * index,
                           [this, item, index] { MoveItemToBoard(item, index); });
    }
    // With no goals there is no last launch to close the panel, and the game would stay paused.
    if (_amountItem == 0) HidePanel();
}

void PanelTargetGame::MoveItemToBoard(const engine::Ref<GemUI>& item, int index) {
    constexpr float SPIN_SECONDS = 1.2f, LINGER_SECONDS = 0.5f;

    if (index == 0) SoundManager::Play(SoundManager::SOUND_ITEM_PANEL_FIRST);
    // Scheduled before the slot is looked up, so the panel still closes if the last item has no
    // slot to fly to.
    if (index + 1 == _amountItem) tween::DelayedCall(this, LINGER_SECONDS, [this] { HidePanel(); });
    _refs.gemSlotHolder->SetEnabled(false);  // the others keep their places

    const engine::Ref<GemUI> slot =
        GameController::instance->topComponent->TargetJourney()->GetGemTarGetFromIndex(index);
    // A counter without a slot stays in the panel and fades out with it.
    if (!slot) return;

    // Once moved here, the item is out of reach of the panel's fade, which can start while it is
    // still flying.
    item->SetParent(_refs.flights);
    item->FadeOutTextAmount();
    tween::LocalRotate(item->gemImage(), -360, SPIN_SECONDS, tween::Turn::Full);

    const auto flight = item->RequireComponent<BezierCurve>();
    flight->SetPointEnd(slot->Position());
    flight->StartMoving([item, slot, index] {
        // The slot is checked again because it may have gone during the flight. It shows its own
        // stored count, since the intro collects nothing.
        if (slot) slot->ReceivedGem(GemUI::STORED_AMOUNT, index);
        item->DestroyObject();
        VibrateController::Haptic(platform::Haptic::MediumImpact);
    });
}

void PanelTargetGame::HidePanel() {
    constexpr float FADE_SECONDS = 0.35f, REST_SECONDS = 0.5f;

    // The steps run one after another, so play resumes 1.2 s after the call: two fades of 0.35 s
    // and a rest of 0.5 s.
    tween::Sequence(this)
        .Append(tween::Fade(_refs.ui, 0, FADE_SECONDS))
        .Append(tween::Fade(_refs.background, 0, FADE_SECONDS))
        .AppendInterval(REST_SECONDS)
        .OnComplete([this] {
            _refs.panel->SetActive(false);
            // A restart may have brought the rating prompt along, which holds the game until it is closed.
            if (engine::FindComponents<CanvasGame>().empty()) CanvasGame::ResumeGame();
            InitComponent();
        });
}

void PanelWinGameJourney::Awake() {
    InitComponent();
    const auto onWin = [this] {
        engine::log::Info("Event ShowPanelWinJourney");
        ShowPanel();
    };
    EventDispatch::AddEvent(this, onWin, EventDispatch::ShowPanelWinJourney);
}

// The title waits invisible at three times its size, ready to drop into place. Effects are
// switched off here so that `ShowEffect` can start them by switching them on.
void PanelWinGameJourney::InitComponent() {
    _refs.content->SetAlpha(1);
    _refs.content->SetScale(1);
    _refs.title->SetAlpha(0);
    _refs.title->SetScale(3);
    _refs.title->SetActive(false);
    for (const auto& effect : {_refs.goParticle, _refs.particleConfettiLeft, _refs.particleConfettiCenter}) {
        effect->SetActive(false);
    }
}

void PanelWinGameJourney::ShowPanel() {
    constexpr float DIM = 0.8f, DIM_SECONDS = 0.5f;

    InitComponent();
    engine::log::Info("ShowPanel ");
    SoundManager::Play(SoundManager::SOUND_GREAT_JOB);
    // Arms `HidePanel`, which does nothing while this flag is true.
    _isHide = false;
    _refs.panel->SetActive(true);
    tween::Fade(_refs.bg, DIM, DIM_SECONDS);
    tween::DelayedCall(this, 0, [this] { ShowEffect(); });
}

void PanelWinGameJourney::ShowEffect() {
    constexpr float SECOND_BURST_AT = 0.2f, DROP_SECONDS = 0.5f, SHOWN_SECONDS = 2;

    engine::log::Info("ShowEffect ");
    _refs.particleConfettiLeft->SetActive(true);
    _refs.title->SetActive(true);
    // The title lands at 0.5 s, together with the last particles; the second confetti comes at 0.2
    // s, and hiding starts at 2 s.
    tween::Sequence(this)
        .Append(tween::Scale(_refs.title, 1, DROP_SECONDS).Ease(Ease::OutBounce))
        .Join(tween::Fade(_refs.title, 1, 0.3f))
        .InsertCallback(SECOND_BURST_AT, [this] { _refs.particleConfettiCenter->SetActive(true); })
        .InsertCallback(DROP_SECONDS, [this] { _refs.goParticle->SetActive(true); })
        .InsertCallback(SHOWN_SECONDS, [this] { HidePanel(); });
}

void PanelWinGameJourney::HidePanel() {
    constexpr float LEAVE_SECONDS = 0.3f;

    // Only the first call after a showing goes through, so the closing event is raised once per
    // cheer.
    if (std::exchange(_isHide, true)) return;
    tween::Fade(_refs.title, 0, LEAVE_SECONDS).Delay(0.15f);
    tween::Sequence(this)
        .Append(tween::Scale(_refs.content, 0, LEAVE_SECONDS).Ease(Ease::InBack))
        .Join(tween::Fade(_refs.bg, 0, LEAVE_SECONDS))
        .OnComplete([this] {
            _refs.panel->SetActive(false);
            // Raised when the panel is already off. `JourneyLogicController::PassLevel` listens
            // for it and brings the pass popup.
            EventDispatch::Dispatch(true, EventDispatch::ShowPanelWinJourneyDone);
        });
}
