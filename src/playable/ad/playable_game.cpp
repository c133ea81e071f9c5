/*
 * Runs a short number-pairing game that ends on a card leading to the store. A press reaches
 * ChooseNumber, which moves the selection or clears a pair; clearing adds score, lets tiles fall
 * and lights a hint, until enough pairs end the play. The grid's places and the tiles' GridPos
 * describe the same board and must change together. Awake has to run before a pair is cleared,
 * since tiles reach the game through Ins.
 */
#include "playable/ad/playable_game.h"

#include "engine/assets/terms.h"
#include "engine/base/log.h"
#include "platform/store.h"
#include "playable/score_pop.h"
#include "toolkit/audio/sound_manager.h"
#include "toolkit/collections/list_ext.h"
#include "toolkit/events/event_dispatch.h"
#include "toolkit/input/collider_event_trigger.h"

namespace Playable {
namespace {

constexpr playable::NumberTable<Constants::MAX_ROW, Constants::MAX_COL> INIT_NUMBER{{
    {7, 9, 5, 2, 9, 2, 7, 4, 8},
    {3, 5, 1, 6, 3, 5, 1, 5, 9},
    {2, 3, 7, 5, 8, 7, 6, 4, 3},
    {7, 9, 5, 2, 9, 2, 7, 4, 8},
    {3, 5, 1, 6, 6, 5, 1, 5, 9},
    {2, 6, 7, 5, 8, 7, 6, 4, 3},
    {7, 9, 5, 2, 9, 2, 7, 4, 8},
    {3, 5, 1, 6, 3, 5, 1, 5, 9},
    {2, 6, 7, 5, 8, 7, 6, 4, 3},
}};
// These places hold the two sixes side by side in the table's middle row. If the table changes
// they must stay equal and touching: they alone are enabled at first, so no other pair could end
// the tutorial.
constexpr playable::Step FIRST_PAIR{{{3, 4}, {4, 4}}};
constexpr int PAIRS_TO_PLAY = 5;

bool HasStorePage() {
    return !platform::Links::StorePage().empty();
}

}  // namespace

void PlayableGame::Awake() {
    Ins = this;
    _refs.btnOpenStore->clicked.Connect(this, &PlayableGame::OpenStore);
}

void PlayableGame::Start() {
    for (const Vec2i place : ListPlayableBlock.Places()) AddCell(place);
    _isInTutorial = true;
    _refs.tutorialHand->PlayTutorialHand(ListPlayableBlock[FIRST_PAIR[0]]->Position(),
                                         ListPlayableBlock[FIRST_PAIR[1]]->Position());
}

void PlayableGame::AddCell(Vec2i place) {
    const Cell cell = engine::Instantiate<PlayableBlock>(_refs.templatePlayableBlock, _refs.rootView);
    cell->SetLocalPosition(ConvertGridPosToLocalPos(place));
    // The number comes before the enabled state, because SetNumber records the colour that
    // SetEnable later restores.
    cell->SetNumber(playable::NumberAt(INIT_NUMBER, place));
    cell->SetEnable(toolkit::Contains(FIRST_PAIR, place));
    cell->RequireComponent<ColliderEventTrigger>()->OnPointerPress.Connect(this, [this, cell] { ChooseNumber(cell); });
    cell->GridPos = place;
    ListPlayableBlock[place] = cell;
}

void PlayableGame::OpenStore() {
    if (HasStorePage()) return platform::Links::Get().OpenStorePage();
    EventDispatch::Dispatch(terms::Translate("TXT_PLAYABLE_AD_NO_STORE"), EventDispatch::ShowNotify);
}

void PlayableGame::ChooseNumber(const Cell& cell) {
    if (!cell->IsEnable || !_isGameEnable) return;

    engine::log::Info("Choose Number:{}", cell->Number);
    HideHint();
    if (_curBlockSelected && _curBlockSelected->IsCanMerge(*cell)) {
        // The selection is emptied as the pair is handed over, so the next press does not meet a
        // destroyed tile.
        ClearPair(std::exchange(_curBlockSelected, {}), cell);
    } else {
        Select(cell);
    }
}

void PlayableGame::Select(const Cell& cell) {
    if (_curBlockSelected) _curBlockSelected->SetSelected(false);
    _curBlockSelected = cell;
    cell->SetSelected(true);
    SoundManager::Play(SoundManager::SOUND_CHO0SE_NUMBER);
}

void PlayableGame::ClearPair(const Cell& first, const Cell& second) {
    // The midpoint is read while both tiles exist. Both must be gone before UpdateGrid, so that
    // the falls are worked out with both holes, and the falls must be done before CheckHint looks
    // for the next pair.
    PlayAnimScore((first->LocalPosition() + second->LocalPosition()) / 2.0f, playable::PAIR_SCORE);
    AddScore(playable::PAIR_SCORE);
    first->DestroyBlock();
    second->DestroyBlock();
    UpdateGrid();
    SoundManager::Play(SoundManager::SOUND_PAIR_CLEAR);

    // With five pairs to play, the first four are each followed by a search for a hint, and the
    // fifth ends the play.
    if (++_curNumEat < PAIRS_TO_PLAY) {
        CheckHint();
    } else {
        EndPlay();
    }

    // True for the first pair only, which can only be FIRST_PAIR while the other tiles are
    // disabled.
    if (std::exchange(_isInTutorial, false)) {
        _refs.tutorialHand->HideTutorialHand();
        EnableAllBlocks();
    }
}

void PlayableGame::EndPlay() {
    constexpr float LAST_SCORE_SECONDS = 1, POP_SECONDS = 0.35f;
    constexpr float BECKON_SCALE = 1.07f, BECKON_SECONDS = 0.4f;
    constexpr int BECKON_SWINGS = 8;

    // From here ChooseNumber ignores presses, also during the wait for the end card.
    _isGameEnable = false;
    // OpenStore would show a notice when there is no page; asking first keeps that for a press of
    // the button.
    if (HasStorePage()) OpenStore();

    tween::DelayedCall(this, LAST_SCORE_SECONDS, [this] {
        _refs.rule->SetActive(false);
        _refs.endCard->SetActive(true);
        _refs.endCard->SetScale(0);
        tween::Scale(_refs.endCard, 1, POP_SECONDS).Ease(Ease::OutBack);
        tween::Scale(_refs.btnOpenStore, BECKON_SCALE, BECKON_SECONDS)
            .Ease(Ease::InOutSine)
            .Loops(BECKON_SWINGS, tween::Loop::Yoyo);
    });
}

void PlayableGame::PlayAnimScore(Vec2 localPos, int score) {
    constexpr float FULL_SCALE = 0.8f;

    engine::log::Info("localPos:({:.2f}, {:.2f})", localPos.x, localPos.y);
    const auto label = engine::Instantiate<ui::Label>(_refs.templateScore, _refs.rootView);
    label->SetLocalPosition(localPos);
    label->SetScale(0);
    label->SetAlpha(0);
    playable::PopScore(label, score, FULL_SCALE, Ease::InQuad);
}

void PlayableGame::AddScore(int score) {
    _curScore += score;
    _refs.txtTotalScore->SetText(std::to_string(_curScore));
}

void PlayableGame::UpdateGrid() {
    // The falls are found from one picture of the board before any tile moves, then applied in the
    // order given, so a place must be vacated before another tile falls into it. A tile going from
    // y 5 to y 3 moves down 2 rows.
    for (const auto [from, to] : playable::FindFalls(BoardNumbers())) {
        ListPlayableBlock[to] = std::exchange(ListPlayableBlock[from], {});
        ListPlayableBlock[to]->MoveDown(from.y - to.y);
    }
}

void PlayableGame::CheckHint() {
    const auto pair = playable::FindTouchingPair(BoardNumbers());
    // With no touching pair left, nothing is lit.
    if (!pair) return;
    _blockHighlight1 = ListPlayableBlock[pair->front()];
    _blockHighlight2 = ListPlayableBlock[pair->back()];
    _blockHighlight1->Highlight(true);
    _blockHighlight2->Highlight(true);
}

void PlayableGame::HideHint() {
    for (const Cell& cell : {_blockHighlight1, _blockHighlight2}) {
        if (cell) cell->Highlight(false);
    }
}

void PlayableGame::EnableAllBlocks() {
    for (const Cell& cell : ListPlayableBlock) {
        // The first pair is already gone by now, so the grid has empty places.
        if (cell) cell->SetEnable(true);
    }
}

// Built afresh at each call from the tiles' own GridPos, not their place in the grid. A tile whose
// GridPos lagged behind would be entered in the wrong place, and falls and hints would then pick
// the wrong cells.
playable::Numbers PlayableGame::BoardNumbers() const {
    playable::Numbers numbers(Constants::MAX_COL, Constants::MAX_ROW);
    for (const Cell& cell : ListPlayableBlock) {
        if (cell) numbers[cell->GridPos] = cell->Number;
    }
    return numbers;
}

}  // namespace Playable
