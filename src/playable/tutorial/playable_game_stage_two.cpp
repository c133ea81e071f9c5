/*
 * Leads the player through five matches on a board of tiles that already stand in the scene.
 * AdoptCells gives the tiles their places and numbers, and RunStepTutorial opens the pair in play.
 * ChooseNumber keeps the first pick in _curBlockSelected and hands a matching second one to
 * ResolvePair, which plays the effects, removes both tiles and schedules the next step or the end.
 * Later steps count on the gaps left by earlier ones, so their order matters.
 */
#include "playable/tutorial/playable_game_stage_two.h"

#include "engine/render/particles.h"
#include "numberpair/board/model/zq_board_item_data.h"
#include "playable/gravlin_tutorial_service.h"
#include "playable/rules.h"
#include "playable/tutorial/scene_components.h"
#include "toolkit/util/text.h"

namespace {

namespace Constants = PlayableAds::Tutorial::Constants;

// The top row comes first, while y counts up from the bottom, so {0, 11} is the top left tile.
// Step 1's {3, 8} and {4, 8} are the two neighbouring 5s of the fourth row.
constexpr playable::NumberTable<Constants::MAX_ROW, Constants::MAX_COL> INIT_NUMBER{{
    {1, 4, 5, 3, 7, 9, 5, 6},
    {9, 3, 7, 2, 8, 2, 1, 6},
    {7, 2, 8, 1, 7, 2, 5, 5},
    {3, 6, 2, 5, 5, 9, 7, 3},
    {5, 8, 7, 2, 6, 7, 2, 8},
    {3, 3, 6, 9, 5, 4, 5, 2},
    {8, 6, 5, 2, 3, 3, 8, 9},
    {2, 1, 6, 5, 6, 4, 5, 3},
    {5, 2, 5, 2, 7, 3, 8, 9},
    {3, 4, 6, 5, 6, 7, 4, 1},
    {1, 9, 5, 2, 7, 3, 8, 9},
    {3, 4, 6, 5, 6, 7, 4, 1},
}};

constexpr playable::Step STEP_1{{{3, 8}, {4, 8}}};  // side by side
constexpr playable::Step STEP_2{{{4, 7}, {5, 6}}};  // corner to corner
constexpr playable::Step STEP_3{{{5, 7}, {5, 5}}};  // across the gap that the last pair left
constexpr playable::Step STEP_4{{{0, 4}, {0, 5}}};  // one above the other
// Step 4 has emptied {0, 4}, so nothing stands between {7, 5} and {1, 4} in reading order.
constexpr playable::Step STEP_5{{{1, 4}, {7, 5}}};  // the end of a line with the start of the next
constexpr std::array STEPS{STEP_1, STEP_2, STEP_3, STEP_4, STEP_5};

}  // namespace

// CellTable takes the columns first, NumberTable the rows.
PlayableGameStageTwo::PlayableGameStageTwo(Stage stage, Refs refs)
    : PlayableGame(std::move(stage)),
      ListPlayableBlock(Constants::MAX_COL, Constants::MAX_ROW),
      _refs(std::move(refs)) {}

void PlayableGameStageTwo::Awake() {
    Ins = this;
    PlayableGame::Awake();
    resetTextDescription();
}

void PlayableGameStageTwo::GenerateBorder() {
    for (const Vec2i place : ListPlayableBlock.Places()) {
        // Tiles are made in the order of Places(), the order in which AdoptCells numbers them.
        const auto cell = engine::Instantiate(_refs.templatePlayableBlock, _stage.rootView);
        cell->SetLocalPosition(ConvertGridPosToLocalPos(place));
    }
}

Vec2 PlayableGameStageTwo::ConvertGridPosToLocalPos(Vec2i place) {
    return Vec2(place) * Constants::DISTANCE_BLOCK;
}

void PlayableGameStageTwo::StartTutorial() {
    _stage.gameCamera->Fit();
    // A second start only fits the camera again; adopting the tiles twice would connect each press
    // handler twice.
    if (std::exchange(_hasStarted, true)) return;
    AdoptCells();
    RunStepTutorial();
}

void PlayableGameStageTwo::AdoptCells() {
    const std::vector<Cell> cells = _stage.rootView->GetComponentsInChildren<PlayableBlockStageTwo>();
    const std::vector<Vec2i> places = ListPlayableBlock.Places();
    // Children and places are matched by index, so 12 rows of 8 need exactly 96 tiles, in the
    // order of Places().
    if (cells.size() != places.size()) throw engine::Error("stage two's board lacks cells, or has too many");

    for (size_t index = 0; index < cells.size(); ++index) {
        const Cell cell = cells[index];
        cell->GridPos = places[index];
        cell->SetNumber(playable::NumberAt(INIT_NUMBER, cell->GridPos));
        cell->RequireComponent<ColliderEventTutorialTrigger>()->OnPointerPress.Connect(
            this, [this, cell] { ChooseNumber(cell); });
        ListPlayableBlock[cell->GridPos] = cell;
    }
}

std::array<PlayableGameStageTwo::Cell, 2> PlayableGameStageTwo::CellsOfStep() const {
    const auto [first, second] = STEPS.at(_curNumStep);
    return {ListPlayableBlock[first], ListPlayableBlock[second]};
}

void PlayableGameStageTwo::RunStepTutorial() {
    constexpr float HAND_DELAY = 1;

    const std::array<Cell, 2> pair = CellsOfStep();
    engine::log::Info("run  = {}, {}", pair[0]->GridPos.x, pair[0]->GridPos.y);
    _stage.sounds->Play(SoundTutorialManager::HINT_NUMBER);
    for (const Cell& cell : pair) {
        cell->Highlight(true);
        cell->SetEnable(true);
    }
    // Only the first step gets a hand, and only after a second, unless a pick cancels it first.
    if (_curNumStep > 0) return;
    _handDelay = tween::DelayedCall(this, HAND_DELAY, [this, pair] {
        _stage.tutorialHand->PlayTutorialHand(pair[0]->Position(), pair[1]->Position());
    });
}

void PlayableGameStageTwo::ChooseNumber(const Cell& cell) {
    if (!AcceptsPick(*cell)) return;

    _stage.sounds->Play(SoundTutorialManager::SOUND_CHO0SE_NUMBER);
    cell->SetEnable(false);
    _handDelay.Kill();  // a quick player must not be shown a cell that is already picked, or gone
    _stage.tutorialHand->HideTutorialHand();
    if (_curBlockSelected && _curBlockSelected->IsCanMerge(*cell)) {
        // The exchange empties the selection for the next step, whose first pick must not be
        // tested against a removed tile.
        ResolvePair(std::exchange(_curBlockSelected, {}), cell);
    } else {
        Select(cell);
    }
}

void PlayableGameStageTwo::Select(const Cell& cell) {
    _curBlockSelected = cell;
    cell->SetSelected(true);
    showNumber(cell, _refs.txtNumberOne);
    if (_curNumStep > 0) return;
    const auto [first, second] = CellsOfStep();
    // The pair may be picked in either order, so the hand moves to whichever tile is left.
    _stage.tutorialHand->PlayTutorialOneHand((cell == first ? second : first)->Position());
}

void PlayableGameStageTwo::ResolvePair(const Cell& first, const Cell& second) {
    constexpr float REMOVAL_DELAY = 0.5f, NEXT_STEP_DELAY = 0.6f;

    DrawEffect(first, second);
    DrawHintConnector(first, second);
    // Reads STEPS by _curNumStep, so it has to run before the increment below; after the last pair
    // the index would be 5 and `at` would throw.
    PlayAnimScore(first, second);
    first->HideUI();
    second->HideUI();
    showNumber(second, _refs.txtNumberTwo);
    // The connector's 0.4 s fade is over by 0.5 s, when the tiles go and the labels are cleared.
    // The next step opens at 0.6 s, so its first pick cannot have its number wiped.
    tween::DelayedCall(this, REMOVAL_DELAY, [this, first, second] {
        resetTextDescription();
        first->DestroyBlock();
        second->DestroyBlock();
    });

    _isGameEnable = ++_curNumStep < std::ssize(STEPS);
    if (_isGameEnable) {
        tween::DelayedCall(this, NEXT_STEP_DELAY, [this] { RunStepTutorial(); });
    } else {
        tween::DelayedCall(this, END_DELAY, [this] { EndStageTwo(); });
    }
}

void PlayableGameStageTwo::DrawEffect(const Cell& first, const Cell& second) {
    engine::log::Info("DrawEffect");
    for (const Cell& cell : {first, second}) {
        const auto burst = engine::Instantiate<render::Particles>(_refs.combinePairPar, _stage.rootView);
        burst->SetPosition(cell->Position());
        burst->Play();
    }
}

void PlayableGameStageTwo::DrawHintConnector(const Cell& first, const Cell& second) {
    // The number board counts its lines from the top.
    const auto placeOf = [](const Cell& cell) { return Vec2i(cell->GridPos.x, -cell->GridPos.y); };
    // With y negated, higher lines get smaller numbers: {7, 5} becomes line -5 and {1, 4} line -4.
    // The bars hang from the tile that comes first.
    const Cell& start = numberpair::ComesFirst(placeOf(first), placeOf(second)) ? first : second;
    start->ShowConnector(numberpair::ConnectorBars(placeOf(first), placeOf(second)));
}

void PlayableGameStageTwo::PlayAnimScore(const Cell& first, const Cell& second) {
    constexpr float DIAGONAL_ANGLE = -45;

    const playable::Step& step = STEPS.at(_curNumStep);
    const auto burstAt = [&](Vec2 localPos) {
        engine::Instantiate<PlayableAds::Tutorial::EffectScoreComponent>(_refs.templateScore, _stage.rootView)
            ->PlayAnimScore(localPos, playable::PAIR_SCORE, step == STEP_2 ? DIAGONAL_ANGLE : 0);
    };
    if (step == STEP_5) {
        // These two lie on opposite sides of the board, with other tiles between them.
        burstAt(first->LocalPosition());
        burstAt(second->LocalPosition());
    } else {
        // For step 3, {5, 7} and {5, 5} give the place of {5, 6}, in the gap between them.
        burstAt((first->LocalPosition() + second->LocalPosition()) / 2.0f);
    }
    engine::log::Info("Play SOUND_PAIR_CLEAR");
    _stage.sounds->PlayOneShot(SoundTutorialManager::SOUND_PAIR_CLEAR);
}

void PlayableGameStageTwo::showNumber(const Cell& cell, const engine::Ref<ui::Label>& label) {
    constexpr float POP_SECONDS = 0.15f;

    label->SetText(std::to_string(cell->Number));
    label->SetScale(0);
    tween::Scale(label, 1, POP_SECONDS).Ease(Ease::InQuad);
}

void PlayableGameStageTwo::resetTextDescription() {
    // Scale 0 is how an unused label is hidden; showNumber grows it back to 1.
    _refs.txtNumberOne->SetScale(0);
    _refs.txtNumberTwo->SetScale(0);
}

void PlayableGameStageTwo::EndStageTwo() {
    engine::log::Info("EndStageTwo");
    GravlinTutorialService::instance()->EndTutorialStageTwo();
}

void PlayableGameStageTwo::Skip() {
    GravlinTutorialService::instance()->SkipTutorialStageTwo();
}

void PlayableGameStageTwo::onClick() {
    engine::log::Info("onClick {}", toolkit::BoolText(PlayAbleConfig::gotoStore));
}
