/*
 * Plays the end of a classic game on one timeline: title, caption, rising score and finally the
 * Play Again button. The opener sets the score and the best flag first, and Start picks one of two
 * layouts, which share Reveal for their common steps. The panel's own pop-in runs alongside, and
 * its end marks the game as over.
 */
#include "blockpuzzle/play/popups/canvas_game_over.h"

#include "blockpuzzle/play/game_controller.h"
#include "blockpuzzle/play/game_data.h"
#include "blockpuzzle/play/utilities.h"
#include "engine/ui/label.h"
#include "services/analytics/tracking_utils.h"
#include "toolkit/audio/sound_manager.h"
#include "toolkit/log/engine_log.h"

namespace {

// Seconds from the start of the reveal, not gaps between steps.
constexpr float TITLE_AT = 0.2f, COUNT_AT = 0.4f;
constexpr float GROW_SECONDS = 0.2f;

void SetActiveIfPresent(const engine::Ref<engine::Node>& object, bool active) {
    if (object) object->SetActive(active);
}

/// Grows from nothing, a little too far, and settles.
tween::Handle PopCaption(const engine::Ref<engine::Node>& caption) {
    // Takes effect when the sequence is built, not when its turn comes, so the caption is hidden
    // from the start.
    caption->SetScale(0);
    return tween::Sequence(caption)
        .Append(tween::Scale(caption, 1.15f, GROW_SECONDS))
        .Append(tween::Scale(caption, 1, 0.1f));
}

}  // namespace

void CanvasGameOver::ShowPanel() {
    // Hides both layouts first, whatever state the template left them in.
    for (const ResultLayout* layout : {&_refs.normal, &_refs.best}) {
        SetActiveIfPresent(layout->root, false);
        SetActiveIfPresent(layout->background, false);
    }
    if (isBestScore && _refs.best.root) ShowBestResult();
    if (!isBestScore && _refs.normal.root) ShowNormalResult();
    // Runs even if the chosen layout has no root, so the panel still appears and the game is still
    // marked as over.
    ShowPanelMain();
}

void CanvasGameOver::ShowNormalResult() {
    constexpr int LONG_COUNT_FROM = 100;

    // 99 points count up in 0.2 seconds, 100 take a full second.
    const float countSeconds = pointsScored < LONG_COUNT_FROM ? 0.2f : 1;
    // Half a second after the count ends: a short one runs from 0.4 to 0.6, so the best score
    // follows at 1.1 and the button at 1.3.
    const float bestAt = 0.9f + countSeconds;

    SoundManager::Play(SoundManager::SOUND_GAME_OVER);
    _refs.textBest->SetAlpha(0);
    Reveal(_refs.normal, pointsScored, countSeconds, COUNT_AT, bestAt + GROW_SECONDS)
        .InsertCallback(bestAt, [] { SoundManager::Play(SoundManager::SOUND_GAME_OVER_BEST_SCORE); })
        .Insert(bestAt, PopCaption(_refs.titleBestScoreNormal))
        .Insert(bestAt + GROW_SECONDS, tween::Fade(_refs.textBest, 1, 0.5f));
}

void CanvasGameOver::ShowBestResult() {
    constexpr float COUNT_SECONDS = 1;

    SoundManager::Play(SoundManager::SOUND_GAME_OVER_HIGH_SCORE);
    // Counts up to the stored best, not pointsScored, so the new best must be saved before the
    // popup starts. The button arrives at 1.4, just as the count ends.
    Reveal(_refs.best, GameData::GetSharedGamedata().bestScored, COUNT_SECONDS, TITLE_AT, COUNT_AT + COUNT_SECONDS);
}

tween::Sequence CanvasGameOver::Reveal(const ResultLayout& layout, int score, float countSeconds, float captionAt,
                                       float buttonAt) {
    SetActiveIfPresent(layout.background, true);
    layout.root->SetActive(true);
    layout.title->SetScale(0);
    // Hidden and locked until the timeline's last step pops it in.
    TuckAway(_refs.btnPlayAgain);

    return tween::Sequence(this)
        .Insert(TITLE_AT, tween::Scale(layout.title, 1, GROW_SECONDS).Ease(Ease::OutBack))
        .InsertCallback(TITLE_AT, [score] { TrackingUtils::EndGameClassic(score); })
        .Insert(captionAt, PopCaption(layout.scoreCaption))
        .InsertCallback(COUNT_AT, [=, this, label = layout.score] { CountUp(label, score, countSeconds); })
        .InsertCallback(buttonAt, [this] { PopInButton(_refs.btnPlayAgain, BUTTON_SCALE, GROW_SECONDS); });
}

void CanvasGameOver::CountUp(const engine::Ref<ui::Label>& label, int score, float seconds) {
    // A score of zero starts no looping sound, though the routine below still runs.
    if (score > 0) SoundManager::Play(SoundManager::SOUND_COUNTING, /*isLoop=*/true);
    StartRoutine(Utilities::RoutineIncreasePoint(label, seconds, 0, score, true));
}

void CanvasGameOver::OnDestroy() {
    SoundManager::Stop(SoundManager::SOUND_COUNTING);  // the count that would have stopped it ends with the popup
}

void CanvasGameOver::DidShowPanelMain() {
    EngineLog::LogI("DidShowPanelMain");
    UpdateUI();
}

void CanvasGameOver::UpdateUI() {
    GameController::gameState = GameController::GameState::GameOver;
    if (_refs.textBest) _refs.textBest->SetText(Utilities::FormatNumber(GameData::GetSharedGamedata().bestScored));
}

void CanvasGameOver::RestartGame() {
    TrackingUtils::PlayNormal("Play Again");
    // This destroys the popup, so the lines after it use only shared objects and none of its
    // members.
    HidePanelMain();
    EngineLog::LogI("Game over playagain");
    ++GameController::instance->NumPlayAgain;
    GameController::instance->RestartGame(false);
}

void CanvasGameOver::BackToHome() {
    Utilities::BackToHome();
}

void CanvasGameOver::ButtonShareFacebookClicked() {
    SetActiveIfPresent(_refs.buttonShareFb, false);
    SetActiveIfPresent(_refs.moreGamesContainer, true);
}

void CanvasGameOver::CheckTest() {
    GameController::instance->CheckGameOVer();
}
