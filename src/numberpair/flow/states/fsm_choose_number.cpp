/*
 * Handles the player's turn, from the first tap to a pair or a refusal. Refresh connects the board
 * view's events to this state; a tap arrives in OnChooseNumber, and the second of two different
 * tiles goes to TryPair. A good pair is left on the manager, with its lines and distance, for
 * ClassicUpdate to pick up. A refused one stays here, and _lastChose carries the selection between
 * taps. OnBegin also checks whether any move is left.
 */
#include "data/journey_profile_data.h"
#include "data/user_profile_data.h"
#include "numberpair/board/game_in_play.h"
#include "numberpair/board/view/zq_game_board_ui.h"
#include "numberpair/flow/game.h"
#include "numberpair/flow/game_manager.h"
#include "numberpair/flow/hud/booster_help.h"
#include "numberpair/flow/hud/in_game_hud.h"
#include "numberpair/flow/states/game_states.h"
#include "numberpair/flow/states/pick_rules.h"
#include "toolkit/audio/sound_manager.h"
#include "toolkit/events/event_dispatch.h"
#include "toolkit/log/engine_log.h"

namespace {

Vec2i PlaceOf(const engine::Ref<ZqBoardItem>& tile) {
    return {tile->x, tile->y};
}

}  // namespace

void FSMChooseNumber::Refresh() {
    GameState::Refresh();
    if (!_ref) return;
    // Cleared before connecting, so a second refresh does not make one tap count twice.
    View().ClearChooseNumberAction();
    View().OnChooseNumber.Connect(this, &FSMChooseNumber::OnChooseNumber);
    View().OnReleaseChoosed.Connect(this, &FSMChooseNumber::ReleaseAllChoose);
    View().CombinateChecker = [this](TileRef it1, TileRef it2) { return CheckCombinate(it1, it2); };
}

void FSMChooseNumber::OnBegin(IGameState*) {
    // A tile chosen in an earlier turn may have left the board since.
    _lastChose = {};
    _manager->SetEnableInput(true);
    EngineLog::LogI("[GameState]  FSMChooseNumber OnBegin");
    if (!_manager->IsEndGame) WatchForLoss();
}

void FSMChooseNumber::OnEnd(IGameState*) {
    _manager->SetEnableInput(false);
}

void FSMChooseNumber::OnPause(bool isPause) {
    _manager->SetEnableInput(!isPause);
}

void FSMChooseNumber::OnChooseNumber(TileRef it) {
    // Closing a dialog or an ad switches the board's input on in whatever state the game is.
    if (_manager->GetCurrentState() != this) return;

    SoundManager::Play("ChooseNumber");
    if (_manager->showingHintConnector) EventDispatch::Dispatch(bus::HideHintConnector);
    if (numberpair::InTutorial()) View().DisableTutorialHand();
    if (_manager->CurrentBooster == Booster::None) OnNormalChoose(it);
}

// The first tap selects, a tap on the same tile takes that back, and a tap on another tile tries
// the two as a pair.
void FSMChooseNumber::OnNormalChoose(TileRef it) {
    if (!_lastChose) {
        it->obj->SetSelect(true);
        _lastChose = it;
    } else if (it == _lastChose) {
        it->obj->SetSelect(false);
        _lastChose = {};
    } else {
        TryPair(_lastChose, it);
        HelpWhenStuck();
    }
}

void FSMChooseNumber::TryPair(TileRef first, TileRef second) {
    // Taken now, because a pair may take its lines off the board.
    const ZqBoardItemData firstCell = Logic().Board().Get(first->x, first->y);
    const ZqBoardItemData secondCell = Logic().Board().Get(second->x, second->y);

    // Emptied first, so lines from the last move are not taken for this one's.
    _manager->RemoveLines.clear();
    _manager->CombineResult = Logic().Combine(first->x, first->y, second->x, second->y, _manager->RemoveLines, false);
    if (_manager->CombineResult == NumberCombineResult::WRONG_COMBINE) {
        RefusePair(first, second);
        return;
    }

    // Only the first tile was ever selected; the second is taken without a frame.
    first->obj->SetSelect(false);
    View().DisableHintHighlight();
    if (!_manager->showingHintConnector) View().DrawHintConnector(firstCell, secondCell, false);
    _manager->SetCanGetNewHint(true);
    // The pair, its result and its distance must be in place before the transition, since the next
    // state works from them.
    _manager->CombinateItems = {first, second};
    _manager->distanceType = numberpair::DistanceOf(PlaceOf(first), PlaceOf(second));
    _manager->DoTransition(Zq_GameState::ClassicUpdate);
}

void FSMChooseNumber::RefusePair(TileRef first, TileRef second) {
    constexpr float SHAKE_SECONDS = 0.25f;

    second->obj->SetSelect(true);
    const tween::Sequence shake = ShakeNumberBetweenTwoItems(second, first, SHAKE_SECONDS);
    // No shake means no number stands between the two, so the second tile simply becomes the new
    // selection. With numbers in the way, both are released after the shake.
    if (!shake.IsActive()) {
        first->obj->SetSelect(false);
        _lastChose = second;
        return;
    }

    numberpair::BlockTouches(true);
    // Hung on the kill and not on completion, so a shake cut short gives the touches back too.
    // They stay blocked if the daily game is already won.
    shake.OnKill([this] {
        ReleaseAllChoose();
        numberpair::BlockTouches(numberpair::IsDailyWon());
    });
}

tween::Sequence FSMChooseNumber::ShakeNumberBetweenTwoItems(TileRef item1st, TileRef item2nd, float duration) {
    const std::vector<Vec2i> places = numberpair::NumbersInTheWay(Logic().Board(), PlaceOf(item1st), PlaceOf(item2nd),
                                                                  ZqGameBoardLogic::FIXED_BOARD_WIDTH);
    // The empty sequence is inactive, which is what RefusePair tests for.
    if (places.empty()) return {};

    const tween::Sequence shake(_manager->Round());
    for (const Vec2i place : places) {
        const TileRef tile = View().DynamicBoard().Get(place.x, place.y);
        shake.Insert(0, ZqGameAnimation::DoShakeNumber(tile->obj->NumberRenderer(), duration));
    }
    return shake;
}

// While boosters are being learned, the hand is called once per stuck spell: _checkShowHandHint
// holds it back on later taps. It is rearmed when checkBooster is found to have left IDLE, and
// both are then reset.
void FSMChooseNumber::HelpWhenStuck() {
    UserProfileData& profile = UserProfileData::Ins();
    if (!IsLearningBoosters()) {
        if (IsStuck()) HUD().AutoHintAddBooster()->CheckWaitForHint();
    } else if (IsStuck() && !_checkShowHandHint) {
        _checkShowHandHint = true;
        profile.canShowTip = true;
        HUD().ShowHandHint(Booster::Hint);
    } else if (profile.checkBooster != numberpair::AddLesson::IDLE) {
        _checkShowHandHint = false;
        profile.checkBooster = numberpair::AddLesson::IDLE;
    }
}

// Clears the whole board's frames, so it does not matter which tiles were selected.
void FSMChooseNumber::ReleaseAllChoose() {
    _lastChose = {};
    View().ReleaseAllNumberFrame(ChooseFrame::Normal);
    View().UnselectAllTiles();
}

bool FSMChooseNumber::CheckCombinate(TileRef it1, TileRef it2) {
    return Logic().Combine(it1->x, it1->y, it2->x, it2->y, _manager->RemoveLines, true) !=
           NumberCombineResult::WRONG_COMBINE;
}

void FSMChooseNumber::WatchForLoss() {
    // A journey level is never lost before its first move.
    if (_manager->IsJourneyMode() && std::exchange(JourneyProfileData::Ins().IsNewGame, false)) return;
    // Goes on only when the stage is not cleared and the board has no way forward.
    if (Logic().IsClearStage() || !Logic().IsLose()) return;

    // Blocked before the wait, so nothing can be tapped in the half second before the dialog.
    numberpair::BlockTouches(true);
    Game::instance->StartRoutine(WaitToLoseIE(_manager->Round()));
}

engine::Routine FSMChooseNumber::WaitToLoseIE(engine::Owner round) {
    co_await engine::Seconds(0.5f);
    co_await engine::Until([this] { return !_manager->IsRemovingLine; });
    // The round may have ended during either wait, and a new one must not get the old one's
    // verdict.
    if (round.IsAlive()) _manager->CheckPopupLoseDialogue();
}
