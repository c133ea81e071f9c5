/*
 * Runs the tutorial as a chain of lessons from a script. RunStepTutorial clears away the last step
 * and sets up the current one, and Advance moves on or starts the game. Delayed actions go on
 * _timeline, while the hand's loop and the rings have handles of their own, so each can be stopped
 * separately. The board and the tray are reached through GameController::instance, which must be
 * set before a step runs or the labels are placed.
 */
#include "blockpuzzle/play/tutorial/tutorial_controller.h"

#include <algorithm>

#include "blockpuzzle/play/game_controller.h"
#include "blockpuzzle/play/game_data.h"
#include "blockpuzzle/rules/block.h"
#include "blockpuzzle/rules/block_list.h"
#include "blockpuzzle/rules/board.h"
#include "data/game_config.h"
#include "data/user_profile_data.h"
#include "engine/ui/label.h"
#include "services/analytics/tracking_utils.h"
#include "toolkit/audio/sound_manager.h"
#include "toolkit/events/event_dispatch.h"

using namespace blockpuzzle;

namespace {

constexpr int PIECE_COLOR = 3;
constexpr int MIDDLE_SLOT = 1;
// Seconds from the start of a step: the piece pulses first, then the hand appears.
constexpr float PULSE_AT = 0.4f, HAND_AT = 0.5f;

Board& TheBoard() {
    return *GameController::instance->boardMono;
}

BlockList& Tray() {
    return *GameController::instance->BlockList;
}

BlockData PieceOf(const Lesson& lesson) {
    return {ParseShape(lesson.piece), PIECE_COLOR};
}

void PopIn(const engine::Ref<ui::Label>& label, std::string_view term) {
    constexpr float SECONDS = 0.3f;

    label->SetTerm(term);
    label->SetActive(true);
    // Starts from nothing, and the OutBack ease overshoots full size a little before settling.
    label->SetScale(0);
    tween::Scale(label, 1, SECONDS).Ease(Ease::OutBack);
}

}  // namespace

engine::Ref<TutorialController> TutorialController::Instance;

void TutorialController::Awake() {
    Instance = this;
    // The parts are built visible, so they are hidden until a step asks for them.
    HideEverything();
    EventDispatch::AddEvent(this, &TutorialController::PlaceLabels, EventDispatch::UpdateLayoutTutorial);
}

void TutorialController::ChooseScript() {
    // Only picks the script and rewinds it; RunStepTutorial still has to be called to show the
    // first lesson.
    _script = ScriptFor(static_cast<GameDefine::MODE_DEAD_BLOCK>(GameConfig::GetModeDeadBlock()));
    stepTutorial = 0;
}

const Lesson& TutorialController::CurrentLesson() const {
    // Clamped so that a step number outside the script still gives a lesson. The script needs at
    // least one lesson for this to hold.
    return _script.lessons[std::clamp(stepTutorial, 0, GetTotalStepTutorial())];
}

std::string_view TutorialController::GetTextStepTutorial(int index) const {
    return index >= 0 && index < std::ssize(_script.captions) ? _script.captions[index] : "";
}

int TutorialController::GetStepTutorialRotate() const {
    if (!GameData::GetSharedGamedata().isCanRotate) return -1;
    // Without a rotate lesson the search ends one past the last step, a number that Advance never
    // reaches, so IsAtRotateStep stays false, just as it does with -1.
    return std::ranges::find(_script.lessons, Lesson::Kind::Rotate, &Lesson::kind) - _script.lessons.begin();
}

bool TutorialController::GetCanFillForTutorial(const Clears& clears) const {
    return CurrentLesson().goal.IsMetBy(clears);
}

void TutorialController::Advance() {
    // On the last step there is nothing to move to, so the game begins and the step number stays.
    if (stepTutorial >= GetTotalStepTutorial()) return GameController::instance->StartGame();
    ++stepTutorial;
    RunStepTutorial();
}

void TutorialController::RunStepTutorial() {
    const Lesson& lesson = CurrentLesson();
    // With rotation off the rotate step's number is -1, which matches no step, so the lesson is
    // passed over before anything of it is shown.
    if (lesson.kind == Lesson::Kind::Rotate && !IsAtRotateStep()) return Advance();

    PlaceLabels();
    PopIn(_refs.tmpTitleTutorial, GetTextStepTutorial(stepTutorial));
    // The old hand, its piece and the waiting callbacks go before the new lesson is set up. A
    // callback left running could bring up the hand or pulse a piece that belongs to the step
    // before.
    HideTutorialHand();
    ClearBlockInHand();
    _timeline.Kill();
    _timeline = tween::Sequence(this);

    switch (lesson.kind) {
        case Lesson::Kind::Drop:
        case Lesson::Kind::DropTurned: TeachDrop(lesson); break;
        case Lesson::Kind::Rotate: TeachRotate(lesson); break;
        case Lesson::Kind::End: ShowEndStep(); break;
    }
}

void TutorialController::LayOut(const Lesson& lesson) {
    Tray().Clear();
    TheBoard().AddBlockTutorial(lesson.layout);
    TheBoard().DrawBlockBoard();
    // The lesson's piece goes into the middle of three slots, the one MIDDLE_SLOT names, and the
    // outer two get empty data.
    Tray().RandomBlocks({{}, PieceOf(lesson), {}});
}

void TutorialController::TeachDrop(const Lesson& lesson) {
    constexpr float TURNED_TOUCHABLE_AT = PULSE_AT + 0.2f;

    // A turned piece is kept from the rotate step before, together with its board, and laying out
    // again would replace it with an unturned one. With rotation off that step was skipped, so the
    // board must be laid out here.
    const bool wasTurned = lesson.kind == Lesson::Kind::DropTurned && GameData::GetSharedGamedata().isCanRotate;
    if (!wasTurned) LayOut(lesson);
    ShowDecorations(true);

    // A second piece, apart from the one in the tray. It becomes a child of the hand and so moves
    // with it.
    _blockInHand = Tray().CreateBlockTutorial(PieceOf(lesson), true);
    _blockInHand->SetParent(_refs.tutorialHand, engine::Keep::Local);

    const engine::Ref<Block> piece = Tray().GetBlockFromIndex(MIDDLE_SLOT);
    posFromHandTutorial = piece->posInBlockList;
    // The path ends at the lesson's target cell, turned from the board's own coordinates into
    // world ones.
    posToHandTutorial = TheBoard().ToWorld(TheBoard().CellPosition(lesson.target));
    _timeline.InsertCallback(PULSE_AT, [piece] { piece->RunAnimationBlockTutorial(); }).InsertCallback(HAND_AT, [this] {
        ShowTutorialHand();
    });
    // Comes at 0.4 + 0.2 = 0.6 seconds, after the pulse and the hand have begun.
    if (wasTurned) _timeline.InsertCallback(TURNED_TOUCHABLE_AT, [piece] { piece->EnableTouch(); });
}

void TutorialController::TeachRotate(const Lesson& lesson) {
    constexpr Vec2 APPROACH{0.5f, 0};

    LayOut(lesson);
    // The hand taps the middle slot's place in the tray, coming from half a unit to the left. No
    // piece is put in the hand for this step.
    posToHandTutorial = Tray().BlockContainer(MIDDLE_SLOT)->Position();
    posFromHandTutorial = posToHandTutorial - APPROACH;
    _timeline.InsertCallback(HAND_AT, [this] { ShowTutorialHand(); });
}

void TutorialController::ShowEndStep() {
    constexpr float SECOND_RING_AT = 0.6f;

    ShowDecorations(false);
    RunCircleTutorialEffect(_refs.circle_tutorial_1);
    // Each ring takes 1 second and repeats forever, so the late start keeps the second one 0.6
    // seconds behind the first.
    _timeline.InsertCallback(SECOND_RING_AT, [this] { RunCircleTutorialEffect(_refs.circle_tutorial_2); });
    PopIn(_refs.tmpTutorialStepEnd, GameDefine::TUTORIAL_TAP_ANYWHERE);
}

void TutorialController::RunCircleTutorialEffect(const Renderer& circle) {
    constexpr float WIDEST = 1.2f, SECONDS = 1;

    circle->SetActive(true);
    circle->SetScale(0);
    // A stopped loop may have left the ring faded, so its alpha is restored before it fades again.
    circle->SetAlpha(1);
    // These loops aren't part of _timeline; HideEverything stops them through the handles kept
    // here.
    currentTutorialCircle.push_back(tween::Sequence(this)
                                        .Append(tween::Scale(circle, WIDEST, SECONDS))
                                        .Join(tween::Fade(circle, 0, SECONDS))
                                        .Loops(tween::FOREVER));
}

/// The caption stands halfway between the board and the top bar, and the closing line as far below the board.
void TutorialController::PlaceLabels() {
    constexpr float BOARD_RIM = 0.1f, END_LABEL_DROP = 5;

    const Board& board = TheBoard();
    const engine::Ref<engine::Object> area = _refs.tmpTitleTutorial->Parent();
    // Everything is brought into the captions' own space first, since the board lies in the world
    // and the captions on a canvas.
    const Vec2 centre = area->ToLocal(board.Position());
    const float boardTop = area->ToLocal(board.ToWorld({0, board.boardHeight / 2 - BOARD_RIM})).y;
    const float captionY = (boardTop + area->ToLocal(_refs.objectTop->Position()).y) / 2;

    _refs.tmpTitleTutorial->SetLocalPosition({centre.x, captionY});
    // Mirrors the caption's height about the board's centre and then drops it a little. With the
    // centre at 0, the board's top at 300 and the bar's edge at 500, the caption stands at 400 and
    // the closing line at 0 - 400 - 5 = -405.
    _refs.tmpTutorialStepEnd->SetLocalPosition({centre.x, 2 * centre.y - captionY - END_LABEL_DROP});
}

void TutorialController::ShowTutorialHand() {
    currentHandSequence.Kill();
    // The rotate step is let through because its hand is empty by design.
    if (!IsAtRotateStep() && !_blockInHand) return;  // its step was ended when the tray was cleared
    _refs.tutorialHand->SetActive(true);
    _refs.tutorialHand->SetPosition(posFromHandTutorial);
    // The loop just killed may have stopped in mid-press or mid-fade, so scale and colour are set
    // back before a new one starts.
    _refs.tutorialHand->SetScale(1);
    _refs.handSprite->SetColor(Color::White());
    currentHandSequence = (IsAtRotateStep() ? TapLoop() : CarryLoop()).Loops(tween::FOREVER);
}

tween::Sequence TutorialController::TapLoop() {
    constexpr float MOVE_SECONDS = 0.5f, BEAT_SECONDS = 0.2f, PRESSED = 0.6f;
    // The button is at the foot of the screen, so the hand reaches in from the side.
    constexpr float REACHING_DEGREES = -130;

    const engine::Ref<engine::Node> hand = _refs.tutorialHand;
    _refs.handSprite->SetLocalRotation(REACHING_DEGREES);
    // Moves in, waits, presses, lets go and returns, 1.6 seconds in all. Ending where it began
    // lets the loop repeat without a jump.
    return tween::Sequence(this)
        .Append(tween::Move(hand, posToHandTutorial, MOVE_SECONDS))
        .AppendInterval(BEAT_SECONDS)
        .Append(tween::Scale(hand, PRESSED, BEAT_SECONDS))
        .Append(tween::Scale(hand, 1, BEAT_SECONDS))
        .Append(tween::Move(hand, posFromHandTutorial, MOVE_SECONDS));
}

tween::Sequence TutorialController::CarryLoop() {
    constexpr float CARRY_SECONDS = 0.85f, LIFT_SECONDS = 0.2f, LIFT_SOUND_AT = 0.1f;
    constexpr float HOLD_SECONDS = 0.5f, FADE_SECONDS = 0.3f, REST_SECONDS = 0.3f;
    constexpr int FADING_STEP = 3;

    _refs.handSprite->SetLocalRotation(0);
    // The piece must be at nothing before the loop is made, so that it grows into the hand during
    // the first 0.2 seconds.
    _blockInHand->SetScale(0);
    const tween::Sequence loop =
        tween::Sequence(this)
            .Append(tween::Move(_refs.tutorialHand, posToHandTutorial, CARRY_SECONDS))
            .Join(tween::Scale(_blockInHand, 1, LIFT_SECONDS))
            .AppendInterval(HOLD_SECONDS + REST_SECONDS)
            .InsertCallback(0, [] { SoundManager::Play(SoundManager::SOUND_TUTORIAL_CLICK); })
            .InsertCallback(LIFT_SOUND_AT, [] { SoundManager::Play(SoundManager::SOUND_BLOCK_JUMP); });
    // On this step the glove fades in from 0 to 0.3 seconds and out from 0.85 to 1.15. Both fades
    // lie within the 1.65 seconds of the carry and the pause, so the loop grows no longer.
    if (stepTutorial == FADING_STEP) {
        _refs.handSprite->SetAlpha(0);
        loop.Insert(0, tween::Fade(_refs.handSprite, 1, FADE_SECONDS))
            .Insert(CARRY_SECONDS, tween::Fade(_refs.handSprite, 0, FADE_SECONDS));
    }
    return loop;
}

void TutorialController::HideTutorialHand() {
    currentHandSequence.Kill();
    _refs.tutorialHand->SetActive(false);
}

void TutorialController::StepAside() {
    // Stopped first, or a callback still waiting for HAND_AT would show the hand again. The piece
    // in the hand is only hidden with it, not destroyed, so ShowTutorialHand can start the loop
    // again.
    _timeline.Kill();
    HideTutorialHand();
    ShowDecorations(false);
}

void TutorialController::ClearBlockInHand() {
    // The member is emptied before the piece is destroyed, so a second call finds nothing to do.
    if (const engine::Ref<Block> piece = std::exchange(_blockInHand, {})) piece->DestroyObject();
}

void TutorialController::ShowDecorations(bool show) {
    _refs.lightObject->SetActive(show);
    _refs.particleTutorial->SetActive(show);
}

void TutorialController::HideTutorial() {
    UserProfileData& profile = UserProfileData::Ins();
    // The flag is cleared as it is read, so completion is tracked and saved only the first time.
    if (std::exchange(profile.firstTutorial, false)) {
        TrackingUtils::TutorialComplete();
        profile.Save();
    }
    GameController::instance->isTutorial = false;
    HideEverything();
}

void TutorialController::HideEverything() {
    StepAside();
    ClearBlockInHand();
    // Takes the handles out of the member while stopping them, which leaves the list empty for the
    // next end step.
    for (const tween::Handle& loop : std::exchange(currentTutorialCircle, {})) loop.Kill();
    _refs.circle_tutorial_1->SetActive(false);
    _refs.circle_tutorial_2->SetActive(false);
    _refs.tmpTitleTutorial->SetActive(false);
    _refs.tmpTutorialStepEnd->SetActive(false);
}
