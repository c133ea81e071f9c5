/*
 * Runs a script of three pairs on a page of numbers. StartTutorial builds the cells and plans the
 * scribbles, and RunStepTutorial then opens one pair at a time. A completed pair raises
 * _curNumStep and leads through showNumber, which writes the sum and crosses the pair out, back to
 * RunStepTutorial, until the count reaches STEP_COUNT and the host is told. The steps are linked
 * by timed calls, so _curBlockSelected has to keep the first cell until its sum is written.
 */
#include "playable/tutorial/playable_game_stage_one.h"

#include "playable/gravlin_tutorial_service.h"
#include "playable/tutorial/scene_components.h"

namespace {

namespace Constants = PlayableAds::Tutorial::Constants;

// Written as seen, top row first, while y counts up from the bottom: place {1, 3} is the second
// row's 3, and {1, 2} the third row's 7.
constexpr playable::NumberTable<Constants::MAX_ROW_1, Constants::MAX_COL_1> INIT_NUMBER{{
    {1, 9, 5, 2, 9},
    {2, 3, 5, 2, 3},
    {5, 7, 4, 6, 8},
    {9, 9, 5, 1, 9},
    {3, 1, 1, 5, 8},
}};

constexpr playable::Step STAGE_1_STEP_1{{{1, 3}, {1, 2}}};  // 3 + 7
constexpr playable::Step STAGE_1_STEP_2{{{2, 2}, {3, 2}}};  // 4 + 6
constexpr playable::Step STAGE_1_STEP_3{{{3, 3}, {3, 4}}};  // 2 = 2
constexpr std::array<playable::Step, PlayableGameStageOne::STEP_COUNT> STEPS{STAGE_1_STEP_1, STAGE_1_STEP_2,
                                                                             STAGE_1_STEP_3};

}  // namespace

PlayableGameStageOne::PlayableGameStageOne(Stage stage, Refs refs)
    : PlayableGame(std::move(stage)),
      ListPlayableBlockStageOne(Constants::MAX_COL_1, Constants::MAX_ROW_1),
      _refs(std::move(refs)) {}

void PlayableGameStageOne::Awake() {
    Ins = this;
    // This override replaces the base's Awake, which connects the skip button, so it is called
    // here.
    PlayableGame::Awake();
}

void PlayableGameStageOne::OnDisable() {
    _stage.tutorialHand->HideTutorialHand();
    // Otherwise a pending sum could still be written after the stage is switched off.
    _seqShowNumber.Kill();
    _tweenDelayShowNumber.Kill();
}

void PlayableGameStageOne::StartTutorial() {
    constexpr float FIRST_STEP_DELAY = 0.2f;

    _stage.gameCamera->Fit();
    for (const Vec2i place : ListPlayableBlockStageOne.Places()) AddCell(place);
    for (int step = 0; step < STEP_COUNT; ++step) {
        const auto [first, second] = CellsOfStep(step);
        _refs.lineCompStageOne[step]->StartDraw(first->Position(), second->Position());
    }
    // The speed defaults to 0, so this circle is there at once, before the hand points at its
    // partner.
    CellsOfStep(0).front()->SetSelected(true);
    tween::DelayedCall(this, FIRST_STEP_DELAY, [this] { RunStepTutorial(); });
}

void PlayableGameStageOne::AddCell(Vec2i place) {
    const Cell cell = engine::Instantiate<PlayableBlockStageOne>(_refs.templatePlayableBlockStageOne, _stage.rootView);
    cell->SetLocalPosition(ConvertGridPosToLocalPos(place));
    cell->SetNumber(playable::NumberAt(INIT_NUMBER, place));
    cell->GridPos = place;
    cell->RequireComponent<ColliderEventTutorialTrigger>()->OnPointerPress.Connect(
        this, [this, cell] { ChooseNumberStageOne(cell); });
    ListPlayableBlockStageOne[place] = cell;
}

Vec2 PlayableGameStageOne::ConvertGridPosToLocalPos(Vec2i place) {
    return Vec2(place) * Constants::DISTANCE_BLOCK_1;
}

std::array<PlayableGameStageOne::Cell, 2> PlayableGameStageOne::CellsOfStep(int step) const {
    // Throws for STEP_COUNT itself, which is why RunStepTutorial tests for the end first.
    const auto [first, second] = STEPS.at(step);
    return {ListPlayableBlockStageOne[first], ListPlayableBlockStageOne[second]};
}

void PlayableGameStageOne::EnableAllBlocks() {
    for (const Cell& cell : ListPlayableBlockStageOne) {
        if (cell) cell->SetEnable(true);
    }
}

void PlayableGameStageOne::RunStepTutorial() {
    if (_curNumStep == STEP_COUNT) {
        _isGameEnable = false;
        tween::DelayedCall(this, END_DELAY, [this] { EndStageOne(); });
        return;
    }

    // The very first number is circled for the player, and a hand points at its partner.
    const auto [first, second] = CellsOfStep(_curNumStep);
    // In step 0 the player owes one pick; later steps start with nothing selected, open both cells
    // and take them in either order.
    _curBlockSelected = _curNumStep == 0 ? first : Cell();
    if (_curNumStep == 0) _stage.tutorialHand->PlayTutorialOneHand(second->Position());

    for (const Cell& cell : {first, second}) {
        if (cell == _curBlockSelected) continue;
        cell->SetEnable(true);
        cell->Highlight(true);
    }
    _stage.sounds->Play(SoundTutorialManager::HINT_NUMBER);
}

void PlayableGameStageOne::ChooseNumberStageOne(const Cell& cell) {
    constexpr float CIRCLE_SECONDS = 0.5f, SUM_DELAY = 1;

    if (!AcceptsPick(*cell)) return;
    // Closed at once, so a second press on the same cell cannot count as its partner.
    cell->SetEnable(false);
    cell->SetSelected(true, CIRCLE_SECONDS);
    _stage.sounds->Play(SoundTutorialManager::DRAW_CIRCLE);
    _stage.tutorialHand->HideTutorialHand();

    if (!_curBlockSelected) {
        _curBlockSelected = cell;
        return;
    }
    // Only the pair in play is open, so the second accepted pick needs no check of its number.
    // From here on the finished pair is step _curNumStep - 1.
    ++_curNumStep;
    _tweenDelayShowNumber = tween::DelayedCall(this, SUM_DELAY, [this, cell] { showNumber(cell); });
}

void PlayableGameStageOne::showNumber(const Cell& second) {
    constexpr float PIECE_SECONDS = 0.25f, CROSS_OUT_AT = 1.35f, LINGER_SECONDS = 0.55f, NEXT_STEP_DELAY = 0.5f;

    _refs.txtNumberOne->SetText(std::to_string(_curBlockSelected->Number));
    _refs.txtNumberTwo->SetText(std::to_string(second->Number));
    _refs.txtNumberTotal->SetText(std::to_string(_curBlockSelected->Number + second->Number));
    if (_curNumStep == STEP_COUNT) ShowAsEquality();

    const tween::NodeRef pieces[] = {_refs.txtNumberOne, _refs.txtPlus, _refs.txtNumberTwo, _refs.equalObject,
                                     _refs.txtNumberTotal};
    // Five pieces of 0.25 s fill 1.25 s, and the crossing out at 1.35 s leaves the whole sum up
    // for 0.1 s. The pieces hidden for an equality keep their turns, so the timing stays the same.
    const tween::Sequence sum(this);
    for (const tween::NodeRef& piece : pieces) {
        piece->SetScale(0);
        sum.Append(tween::Scale(piece, 1, PIECE_SECONDS).Ease(Ease::InQuad));
    }
    sum.AppendCallback([this] { _stage.sounds->stop(SoundTutorialManager::DRAW_NUMBER); });
    sum.InsertCallback(CROSS_OUT_AT, [this] { CrossOut(_curNumStep - 1); });
    for (const tween::NodeRef& piece : pieces) {
        sum.Insert(CROSS_OUT_AT, tween::Scale(piece, 0, PIECE_SECONDS).Ease(Ease::InQuad));
    }
    _seqShowNumber = sum.AppendInterval(LINGER_SECONDS).OnComplete([this] {
        tween::DelayedCall(this, NEXT_STEP_DELAY, [this] { RunStepTutorial(); });
    });
    _stage.sounds->Play(SoundTutorialManager::DRAW_NUMBER);
}

void PlayableGameStageOne::ShowAsEquality() {
    constexpr Vec2 TO_THE_MIDDLE{1, 0};

    // Nothing puts the plus sign and the positions back, so this suits only the last step; the
    // shift makes up for the two hidden pieces on the right.
    _refs.txtPlus->SetText("=");
    _refs.equalObject->SetActive(false);
    _refs.txtNumberTotal->SetActive(false);
    for (const auto& piece : {_refs.txtNumberOne, _refs.txtPlus, _refs.txtNumberTwo}) {
        piece->SetPosition(piece->Position() + TO_THE_MIDDLE);
    }
}

void PlayableGameStageOne::CrossOut(int step) {
    _stage.sounds->Play(SoundTutorialManager::DRAW_LINE);
    for (const Cell& cell : CellsOfStep(step)) cell->ResetBlock();
    _refs.lineCompStageOne.at(step)->DrawLine();
}

void PlayableGameStageOne::EndStageOne() {
    engine::log::Info("EndStageOne");
    GravlinTutorialService::instance()->EndTutorialStageOne();
}

void PlayableGameStageOne::Skip() {
    GravlinTutorialService::instance()->SkipTutorialStageOne();
}
