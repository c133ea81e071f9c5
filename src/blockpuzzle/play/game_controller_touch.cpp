// Picking a piece up, dragging it, and letting it go.

#include "blockpuzzle/play/effects/vibrate_controller.h"
#include "blockpuzzle/play/game_controller.h"
#include "blockpuzzle/play/tutorial/tutorial_controller.h"
#include "blockpuzzle/rules/block.h"
#include "blockpuzzle/rules/board.h"
#include "engine/input/collider.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "services/analytics/firebase_analytics_controller.h"
#include "toolkit/audio/sound_manager.h"
#include "toolkit/debug/frame_rate.h"
#include "toolkit/util/text.h"

namespace {

// Colliders without a Block are passed over, so something lying in front of a piece does not hide
// it. An empty reference means no piece there.
engine::Ref<Block> PieceAt(Vec2 point) {
    for (const engine::Ref<input::Collider>& collider : input::CollidersAt(point)) {
        if (const engine::Ref<Block> piece = collider->GetComponent<Block>()) return piece;
    }
    return {};
}

// The names are indexed by the enum's numeric value, so their order must follow GameState; `at`
// throws for a value past the third.
std::string_view NameOf(GameController::GameState state) {
    constexpr std::array<std::string_view, 3> NAMES = {"Playing", "Pause", "GameOver"};
    return NAMES.at(static_cast<size_t>(state));
}

}  // namespace

// gameState alone does not cover a restart: FinishRestart clears _isRestarting and sets Playing
// together, once the board has faded in.
bool GameController::CanPlay() const {
    return gameState == GameState::Playing && !_isRestarting && !isRunningEffect;
}

void GameController::HandleTouch() {
    if (FpsAndResolutionController::instance) FpsAndResolutionController::instance->UpdateGame();
    const std::optional<input::Touch> touch = input::FirstTouch();
    // Another finger counts as a lost touch, so a held piece can't jump across to it. Testing for
    // no touch first guards the dereferences that follow.
    const bool isTouchLost = !touch || touch->phase == input::TouchPhase::Canceled || touch->finger != _drag.finger;
    if (objectToDrag && (isTouchLost || !CanPlay())) CancelDrag();
    if (!touch) return;

    const Vec2 point = render::Camera::MainView() * touch->position;
    switch (touch->phase) {
        case input::TouchPhase::Began: TouchBegan(point); break;
        case input::TouchPhase::Moved: TouchMoved(point); break;
        case input::TouchPhase::Ended: TouchEnded(); break;
        case input::TouchPhase::Stationary:
        case input::TouchPhase::Canceled: break;
    }
    // Noted after the switch because picking a piece up rebuilds _drag whole and would wipe a
    // finger stored earlier; the next frame compares against it.
    if (objectToDrag) _drag.finger = touch->finger;
}

void GameController::TouchBegan(Vec2 point) {
    if (!TakesTouches() && !LetsBlockedTouchThrough(point)) return;

    if (isTutorial && _tutorial->CheckEndStepTutorial()) {
        SoundManager::Play(SoundManager::SOUND_TUTORIAL_CLICK);
        StartGame();
    } else {
        GetFirstTouchBlock(point);
    }
}

/// A player who keeps touching pieces in vain may be stuck behind the lock: that is reported, and the lock gives way.
bool GameController::LetsBlockedTouchThrough(Vec2 point) {
    constexpr int TOUCHES_IN_VAIN = 5;

    // Touches that miss the pieces are not counted. Four hits return false; the fifth brings the
    // count to 5, clears it and goes on to the report.
    if (!PieceAt(point) || ++countTouch < TOUCHES_IN_VAIN) return false;
    countTouch = 0;
    FirebaseAnalyticsController::LogEventParam(
        "CheckTouchBlock ", "value ",
        fmt::format("{} {} {}", NameOf(gameState), toolkit::BoolText(isRunningEffect), toolkit::BoolText(enableTouch)));
    // What gives way is enableTouch: while the game is paused, over, restarting or running an
    // effect, the touch stays blocked.
    return CanPlay();
}

void GameController::GetFirstTouchBlock(Vec2 point) {
    const engine::Ref<Block> piece = PieceAt(point);
    if (!piece || objectToDrag) return;

    SoundManager::Play(SoundManager::SOUND_BLOCK_JUMP);
    objectToDrag = piece;
    enableTouch = false;
    DisableBlockHint();
    piece->StopAnimationBlockTutorial();
    // A piece still gliding home from ReturnHeldPiece would otherwise be pulled between that tween
    // and the finger.
    tween::KillTarget(piece->GetObject());

    piece->SetChildDragStateStartTouch();
    piece->SetScale(GameDefine::RATO_SCALE_MOVE_BLOCK);
    piece->SetPositionFirstTouch();
    // Read after SetPositionFirstTouch, so the drag starts from where that left the piece.
    // TouchMoved places the piece by its total travel from these two points, not by adding up
    // frames.
    _drag = {.touchBeganWorldPos = point, .dragObjectOriginal = piece->Position()};
    if (isTutorial) _tutorial->StepAside();
}

void GameController::DisableBlockHint() {
    if (blockHint) blockHint->StopRunHintAnimation(blockHint->originScale);
}

void GameController::TouchMoved(Vec2 point) {
    constexpr float DRAG_THRESHOLD = 0.1f;

    // A drag that began beside the pieces takes the first one it passes over.
    if (!objectToDrag && CanPlay()) GetFirstTouchBlock(point);
    if (!objectToDrag) return;

    const Vec2 moved = point - _drag.touchBeganWorldPos;
    // Once set, this holds for the whole drag, even if the finger comes back. A move of (0.06,
    // 0.06) is about 0.085 long and leaves the piece still; (0.08, 0.08), about 0.113, starts the
    // drag.
    if (glm::length(moved) > DRAG_THRESHOLD) _drag.isTouchMove = true;
    if (!_drag.isTouchMove) return;

    objectToDrag->SetPosition(_drag.dragObjectOriginal + moved * DRAG_TRAVEL);
    objectToDrag->topLeftIndex = boardMono->GetTopLeftIndexOfBlock(*objectToDrag);
    if (objectToDrag->topLeftIndex != _drag.currentTopLeftIndex) PreviewDrop();
}

void GameController::PreviewDrop() {
    // Remembering the cell lets TouchMoved skip this work until the piece reaches another one.
    // TouchEnded later decides by the results stored here.
    _drag.currentTopLeftIndex = objectToDrag->topLeftIndex;
    _drag.canFill = boardMono->CheckBlockIsValid(objectToDrag, true);
    _drag.wouldClear = _drag.canFill ? boardMono->FindClears(*objectToDrag) : blockpuzzle::Clears();

    HideAllCanClearHighlights();
    if (_drag.wouldClear.IsEmpty()) return;
    objectToDrag->ShowHighLight(_drag.wouldClear.Covered());
    boardMono->ShowHLRowsAndCols(_drag.wouldClear, *objectToDrag);
    VibrateController::Haptic(platform::Haptic::LightImpact);
}

void GameController::HideAllCanClearHighlights() {
    boardMono->HideAllCanClearHighlights();
    boardMono->ClearHighLightBlock();
    if (objectToDrag) objectToDrag->HideHighLight();
}

void GameController::TouchEnded() {
    constexpr float UNLOCK_DELAY = 0.2f;

    if (!objectToDrag) return;
    // Read before EndDrag empties _drag. A lesson judges the drop by the lines it would clear, a
    // normal game by whether the piece fits.
    const bool canFill = isTutorial ? _tutorial->GetCanFillForTutorial(_drag.wouldClear) : _drag.canFill;
    HideAllCanClearHighlights();
    if (canFill) {
        DropHeldPiece();
    } else {
        ReturnHeldPiece();
    }
    EndDrag();

    // Comes after the drop is scored and the piece has left the tray, so the no-move test sees the
    // new position. Passing canFill keeps the new-best effect and the ad break to real drops.
    CheckGameOver(false, canFill);
    tween::DelayedCall(this, UNLOCK_DELAY, [this] { enableTouch = true; });
}

void GameController::DropHeldPiece() {
    const engine::Ref<Block> piece = objectToDrag;
    piece->DisableTouch();
    piece->SetChildNormalStateEndTouch();
    boardMono->PlaceSelectedBlockInPosition(*piece);
    VibrateController::Haptic(platform::Haptic::LightImpact);
    SelectDragBlock(piece);
}

void GameController::ReturnHeldPiece() {
    constexpr float RETURN_SECONDS = 0.05f;

    // The callback below needs its own reference, since EndDrag empties objectToDrag soon after
    // this returns.
    const engine::Ref<Block> piece = objectToDrag;
    boardMono->ClearHighlightedTiles();
    piece->SetChildNormalStateEndTouchNotFix();
    tween::Move(piece, piece->posInBlockList, RETURN_SECONDS);
    const tween::Handle shrink = tween::Scale(piece, piece->originScale, RETURN_SECONDS);
    if (isTutorial) {
        _tutorial->ShowTutorialHand();
        shrink.OnComplete(piece, [piece] { piece->RunAnimationBlockTutorial(); });
    }
}

/// The touch is gone, or the game has stopped under it: the piece goes home wherever it was held.
void GameController::CancelDrag() {
    if (objectToDrag) {
        HideAllCanClearHighlights();
        ReturnHeldPiece();
    }
    EndDrag();
    enableTouch = true;
}

void GameController::EndDrag() {
    objectToDrag = nullptr;
    _drag = {};
}
