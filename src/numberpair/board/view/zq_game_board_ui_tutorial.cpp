// The board view's share of the tutorial: each phase's board, and the pointing hand.

#include "numberpair/board/model/zq_game_board_logic.h"
#include "numberpair/board/model/zq_tutorial_controller.h"
#include "numberpair/board/view/pointing_hand.h"
#include "numberpair/board/view/zq_game_board_ui.h"
#include "numberpair/flow/game_manager.h"
#include "toolkit/events/event_dispatch.h"

using numberpair::TileRef;

// Waits out the old board, if it still shows tiles, then adds the tiles of the new phase. Once
// they have arrived, CompleteOne reports that to the controller. currentBoard is merely passed on
// to DropBoard, which ignores it.
void ZqGameBoardUI::SetTutorialBoard(const numberpair::Grid& currentBoard, const numberpair::Grid& tutorialBoard) {
    constexpr float FIRST_BOARD_SECONDS = 0.1f;

    // The cells are captured by value, because the lambda runs after this call has returned and
    // the grid reference may no longer be valid.
    const auto bringIn = [this, cells = tutorialBoard.ToList()] {
        if (!numberpair::InTutorial()) return;  // it was skipped meanwhile
        Append(cells, false).OnComplete(this, [this] {
            if (_tutorialController) _tutorialController->CompleteOne();
        });
    };

    // DropBoard returns an inactive handle for an empty board, so that case takes the short delay
    // below instead of the 1.5 s wait.
    if (const tween::Handle drop = DropBoard(currentBoard); drop.IsActive()) {
        drop.OnComplete(this, [bringIn] {
            EventDispatch::Dispatch(bus::DisableTutorialScroll);
            bringIn();
        });
    } else {
        SetBoard(ZqGameBoardLogic::CreateEmptyBoard());
        tween::DelayedCall(this, FIRST_BOARD_SECONDS, bringIn);
    }
}

/// The board of the last phase stays for a moment.
tween::Handle ZqGameBoardUI::DropBoard(const numberpair::Grid&) {
    constexpr float SECONDS = 1.5f;
    return IsBoardEmpty() ? tween::Handle() : tween::Sequence(this).AppendInterval(SECONDS);
}

bool ZqGameBoardUI::IsBoardEmpty() const {
    // Tiles whose object is missing or inactive do not count, so a board that still holds such
    // tiles is empty here.
    return !_dynamicBoard.First([](const TileRef& tile) { return tile->obj && tile->obj->isActive(); });
}

// Marks the pair at once, but brings the hand after 1.5 s. Killing the earlier timer keeps the
// hand of a previous hint from appearing over this one.
void ZqGameBoardUI::SetTutorialHint(const ZqBoardItemData& it1, const ZqBoardItemData& it2, int step) {
    constexpr float PATIENCE_SECONDS = 1.5f;
    /// The Hint booster has just shown that step's pair, and the player is to find it by that alone.
    constexpr int STEP_AFTER_HINT = 6;

    EnableHint(it1, it2);
    if (!_refs.tutorialHand) return;

    _delayHand.Kill();
    _delayHand = tween::DelayedCall(this, PATIENCE_SECONDS, [this, it1, it2, step] {
        // The tiles and the tutorial step are looked up when the timer fires, since either may
        // have changed during the wait.
        const TileRef first = _dynamicBoard.Get(it1.x, it1.y), second = _dynamicBoard.Get(it2.x, it2.y);
        const bool isCurrent = _tutorialController && _tutorialController->CurrentTutorialIndex() == step;
        if (isCurrent && step != STEP_AFTER_HINT && first && second) {
            _refs.tutorialHand->PlayTutorialHand(first->obj->Position(), second->obj->Position());
        } else {
            DisableTutorialHand();
        }
    });
}

// The pending timer goes first, or a hidden hand would come back when it fires.
void ZqGameBoardUI::DisableTutorialHand() {
    _delayHand.Kill();
    if (_refs.tutorialHand) _refs.tutorialHand->HideTutorialHand();
}
