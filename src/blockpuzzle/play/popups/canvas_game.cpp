/*
 * Runs a popup from its pop-in to its closing, and holds the helpers that its subclasses share for
 * pausing play and bringing in buttons and titles. The closed flag and the running tween tie the
 * two ends together: once closed, a popup neither pops in nor reports that it has been shown.
 */
#include "blockpuzzle/play/popups/canvas_game.h"

#include "blockpuzzle/play/game_controller.h"
#include "blockpuzzle/play/utilities.h"
#include "data/user_profile_data.h"
#include "engine/render/renderer.h"
#include "events/journey/journey_controller.h"
#include "shell/widgets/buttons.h"
#include "toolkit/audio/sound_manager.h"

void CanvasGame::ShowPanelMain() {
    if (_isClosed) return;
    _panelMain->SetScale(0.99f);
    // A second call would otherwise leave two tweens driving the same scale and reporting
    // completion twice.
    seq.Kill();
    seq = tween::Sequence(this)
              .Append(tween::Scale(_panelMain, 1, 0.02f).Ease(Ease::Linear))
              .Append(tween::Scale(_panelMain, 0.98f, 0.12f).Ease(Ease::Linear))
              .Append(tween::Scale(_panelMain, 1, 0.25f).Ease(Ease::OutBack))
              .OnComplete([this] { DidShowPanelMain(); });
}

void CanvasGame::HidePanelMain() {
    // The flag is set before the hook runs, so a close requested from within the hook returns
    // here.
    if (std::exchange(_isClosed, true)) return;
    seq.Kill();  // or its end could pause the game behind a popup that is gone
    DidHidePanelMain();
}

void CanvasGame::PauseGame() {
    if (GameController::instance) GameController::gameState = GameController::GameState::Pause;
}

void CanvasGame::ResumeGame() {
    // A finished game stays finished, even when a popup closes after its end.
    if (!GameController::instance || GameController::gameState == GameController::GameState::GameOver) return;
    GameController::gameState = GameController::GameState::Playing;
}

void CanvasGame::PrepareJourneyLevel() {
    UserProfileData& profile = UserProfileData::Ins();
    profile.ResetJourneyProgress();
    profile.PlayJourneyLevel(JourneyController::GetJourneyNodeByLevel(profile.journeyLevelToPlay));
}

void CanvasGame::PopInButton(const engine::Ref<ui::Button>& button, float scale, float seconds, engine::Action shown) {
    SoundManager::Play(SoundManager::SOUND_BUTTON_APPEAR);
    Utilities::ScaleOutObject(button, scale, seconds, [button, scale, shown = std::move(shown)] {
        // Pressing animates around originScale; without this the button would return to its old
        // size instead of `scale`.
        if (const auto pressable = button.As<MoveWithButton>()) pressable->originScale = scale;
        // Only now, so the button cannot be pressed while it is still growing.
        button->SetInteractable(true);
        engine::Invoke(shown);
    });
}

void CanvasGame::TuckAway(const engine::Ref<ui::Button>& button) {
    button->SetInteractable(false);
    button->SetScale(0);
}

void CanvasGame::BounceInTitle(const engine::Ref<render::Tintable>& title) {
    constexpr float SECONDS = 0.3f;

    title->SetActive(true);
    title->SetScale(0);
    title->SetAlpha(0);
    tween::Fade(title, 1, SECONDS);
    Utilities::ScaleOutObject3(title, 1, SECONDS);
}
