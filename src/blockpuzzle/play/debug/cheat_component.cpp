/*
 * Answers the presses of the developer's cheat panel by driving the running game and the journey.
 * The option handlers flip a flag through the game controller and then rewrite the captions from
 * the game data; the jumps read a number from an input field, forget the game in progress and go
 * home.
 */
#include "blockpuzzle/play/debug/cheat_component.h"

#include "blockpuzzle/play/game_controller.h"
#include "blockpuzzle/play/game_data.h"
#include "blockpuzzle/play/utilities.h"
#include "blockpuzzle/rules/board.h"
#include "blockpuzzle/rules/effect_payloads.h"
#include "blockpuzzle/rules/tile.h"
#include "data/user_profile_data.h"
#include "events/journey/journey_controller.h"
#include "events/journey/journey_data.h"
#include "events/journey/play/journey_logic_controller.h"
#include "platform/platform.h"
#include "toolkit/events/event_dispatch.h"
#include "toolkit/util/text.h"

namespace {

// The controller must exist before a cheat that uses it is pressed.
GameController& Game() {
    return *GameController::instance;
}

// Gives nothing when the trimmed text is not a whole number; the callers then return without
// changing anything.
std::optional<int> WholeNumberIn(const ui::InputField& field) {
    return toolkit::ParseWhole(toolkit::Trim(field.Text()));
}

// The game is cleared before it is saved; the other way round, the old board would be stored
// again.
void ForgetGame() {
    Game().ClearDataGame(false);
    Game().SaveMatrixGame();
    UserProfileData::Ins().ResetJourneyProgress();
}

}  // namespace

void CheatComponent::OnEnable() {
    // Runs at every enabling, so in production the panel switches itself off again even when other
    // code turns it on. The check in Start happens once.
    if (platform::IsProduction()) SetActive(false);
}

void CheatComponent::Start() {
    ClickClose();
    ShowOptions();
    SetActive(Utilities::IS_DEV);
}

void CheatComponent::OnClickCheat() {
    ShowOptions();
    _refs.panelCheat->SetActive(!_refs.panelCheat->IsActive());
}

void CheatComponent::ShowOptions() {
    const auto show = [](ui::Label& label, bool isOn, const char* option) {
        // The caption names what the next press will do, not the present state: with rotation
        // allowed it reads "Remove Rotate".
        label.SetText(std::string(isOn ? "Remove " : "Add ") + option);
    };
    const GameData& data = GameData::GetSharedGamedata();
    show(*_refs.txtRotate, data.isCanRotate, "Rotate");
    show(*_refs.txtWinLineDeadBlock, data.isWinLineDeadBlock, "Win Line Dead Block");
    show(*_refs.txtDeadBlock, data.isHaveDeadBlock, "Dead Block");
}

void CheatComponent::OnClickGameOver() {
    ClickClose();
    Game().ClickGameOver();
}

void CheatComponent::OnClickContinue() {
    ClickClose();
    Game().ShowFeatureEndGame(/*isForceGameOver=*/false, /*isCheatRevive=*/true);
}

void CheatComponent::OnClickCombo() {
    constexpr int COLOR = 1, COMBO = 9, POINTS_A_PRESS = 10;

    ClickClose();
    Game().boardMono->ShowEffectCombo({0, 0}, COLOR, 0, COMBO);
    // Each press adds 10 to the score shown, so repeated presses can be told apart.
    const InfoScore score{.score = POINTS_A_PRESS * ++_index, .pos = {1, 1}, .isCombo = true};
    // The score follows 0.8 seconds after the combo effect, and is copied because this function
    // has returned by then.
    tween::DelayedCall(this, 0.8f, [score] { EventDispatch::Dispatch(score, EventDispatch::ShowEffectWinScore); });
}

void CheatComponent::OnClickHeart() {
    ClickClose();
    EventDispatch::Dispatch(false, EventDispatch::ActiveEffectHeart);
    EventDispatch::Dispatch(true, EventDispatch::ActiveEffectHeartExplosive);
}

void CheatComponent::OnClickNoSpace() {
    ClickClose();
    Game().ShowEffectNoSpaceLeft(false);
}

void CheatComponent::OnClickChangeRotate() {
    ClickClose();
    Game().ChangeModeRotate(!GameData::GetSharedGamedata().isCanRotate);
    // The captions are read from the game data, so they are refreshed only after the change.
    ShowOptions();
}

void CheatComponent::OnClickWinLineContainDeadBlock() {
    ClickClose();
    Game().ChangeWinLineDeadBlock(!GameData::GetSharedGamedata().isWinLineDeadBlock);
    ShowOptions();
}

void CheatComponent::OnClickChangeBlockCenter() {
    ClickClose();
    // "Block center" here is the flag that the panel's caption calls "Dead Block".
    Game().ChangeBlockCenter(!GameData::GetSharedGamedata().isHaveDeadBlock);
    ShowOptions();
}

void CheatComponent::OnClickHightScore() {
    ClickClose();
    Game().ShowEffectHightScore();
}

void CheatComponent::OnClickClearBoard() {
    ClickClose();
    Board& board = *Game().boardMono;
    for (int x = 0; x < Board::matrixWidth; ++x) {
        for (int y = 0; y < Board::matrixHeight; ++y) {
            // Empty cells have no tile to destroy. A tile is destroyed before its cell is emptied,
            // while the board can still lead to it.
            if (const auto tile = board.matrixFill(x, y)) tile->DestroyTile();
            board.SetMatrixFillEmpty(x, y);
        }
    }
    board.ShowClearBoard();
}

void CheatComponent::OnClickPassJourney() {
    ClickClose();
    // There may be no journey controller; the game in progress is forgotten either way.
    if (Game().JourneyLogicController) Game().JourneyLogicController->CheatPassLevel();
    ForgetGame();
}

void CheatComponent::OnClickJumpToLevel() {
    const std::optional<int> level = WholeNumberIn(*_refs._tmpInputChooseLevel);
    if (!level) return;

    const auto journey = JourneyController::CurrentJourney();
    // Levels count from 1: a journey of 20 levels takes 1 to 20.
    if (journey && *level >= 1 && *level <= journey->LevelCount()) {
        _refs._tmpInputChooseLevel->SetText("");
        JourneyController::JumpToLevel(*level);
    }
    ForgetGame();
    Utilities::BackToHome();
}

void CheatComponent::OnClickJumpToJourney() {
    const std::optional<int> journey = WholeNumberIn(*_refs._tmpInputChooseJourney);
    // Journeys count from 0, unlike levels: with 5 of them, 0 to 4 pass and 5 is ignored.
    if (!journey || *journey < 0 || *journey >= JourneyController::GetCountJourney()) return;

    _refs._tmpInputChooseLevel->SetText("");
    JourneyController::JumpToJourneyEvent(*journey);
    ForgetGame();
    Utilities::BackToHome();
}

void CheatComponent::OnClickCheatScore() {
    const std::optional<int> score = WholeNumberIn(*_refs._tmpInputScore);
    if (!score) return;
    Game().pointsScored = *score;
    // Setting the points does not redraw them, so the text is updated by hand.
    Game().UpdatePointsScoredText(true);
}
