// The board view's share of the tutorial: each phase's board, and the pointing hand.

#include "numberpair/board/model/zq_game_board_logic.h"
#include "numberpair/board/model/zq_tutorial_controller.h"
#include "numberpair/board/view/zq_game_board_ui.h"
#include "toolkit/events/event_dispatch.h"

using numberpair::TileRef;

void ZqGameBoardUI::SetTutorialBoard(const numberpair::Grid& currentBoard, const numberpair::Grid& tutorialBoard) {
    constexpr float FIRST_BOARD_SECONDS = 0.1f;

    const auto bringIn = [this, cells = tutorialBoard.ToList()] {
        Append(cells, false).OnComplete(this, [this] {
            if (_tutorialController) _tutorialController->CompleteOne();
        });
    };

    if (const tween::Handle drop = DropBoard(currentBoard); drop.IsActive()) {
        drop.OnComplete(this, [bringIn] {
            EventDispatch::Dispatch("DisableTutorialScroll");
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
    return !_dynamicBoard.First([](const TileRef& tile) { return tile->obj && tile->obj->isActive(); });
}

void ZqGameBoardUI::SetTutorialHint(const ZqBoardItemData& it1, const ZqBoardItemData& it2, int step) {
    constexpr float PATIENCE_SECONDS = 1.5f;
    /// The Hint booster has just shown that step's pair, and the player is to find it by that alone.
    constexpr int STEP_AFTER_HINT = 6;

    EnableHint(it1, it2);
    if (!_refs.tutorialHand) return;

    _delayHand.Kill();
    _delayHand = tween::DelayedCall(this, PATIENCE_SECONDS, [this, it1, it2, step] {
        const TileRef first = _dynamicBoard.Get(it1.x, it1.y), second = _dynamicBoard.Get(it2.x, it2.y);
        const bool isCurrent = _tutorialController && _tutorialController->CurrentTutorialIndex() == step;
        if (isCurrent && step != STEP_AFTER_HINT && first && second) {
            PointHand(first->obj->Position(), second->obj->Position());
        } else {
            DisableTutorialHand();
        }
    });
}

void ZqGameBoardUI::PointHand(Vec2 first, Vec2 second) {
    constexpr float APPEAR_SECONDS = 0.25f, PRESS_SECONDS = 0.15f, VANISH_SECONDS = 0.5f;
    constexpr float MOVE_SECONDS = 0.1f, REST_SECONDS = 0.15f, PRESS_SCALE = 1.2f;

    const engine::Ref<engine::Node> hand = _refs.tutorialHand;
    const auto tap = [&] {
        return tween::Sequence(this)
            .Append(tween::Fade(_refs.handSpr, 1, APPEAR_SECONDS).Ease(Ease::InQuad))
            .Append(tween::Scale(hand, PRESS_SCALE, PRESS_SECONDS))
            .Append(tween::Scale(hand, 1, PRESS_SECONDS))
            .Join(tween::Fade(_refs.handSpr, 0, VANISH_SECONDS).Ease(Ease::InQuad));
    };

    _handTween.Kill();
    hand->SetPosition(first);
    hand->SetScale(1);
    hand->SetActive(true);
    _refs.handSpr->SetAlpha(0);
    _handTween = tween::Sequence(this)
                     .AppendCallback([hand, first] { hand->SetPosition(first); })
                     .Append(tap())
                     .Append(tween::Move(hand, second, MOVE_SECONDS).Ease(Ease::InQuad))
                     .Append(tap())
                     .AppendInterval(REST_SECONDS)
                     .Loops(tween::FOREVER);
}

void ZqGameBoardUI::DisableTutorialHand() {
    _handTween.Kill();
    _delayHand.Kill();
    if (_refs.tutorialHand) _refs.tutorialHand->SetActive(false);
}
