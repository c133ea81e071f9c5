/*
 * Asks whether to resume or restart a game. Both answers pass through `Answer`, while the exit
 * button hides the dialog without raising either signal. The derived dialogs add only their
 * titles.
 */
#include "shell/dialogs/resume_dialogs.h"

#include "data/user_profile_data.h"
#include "engine/assets/terms.h"
#include "toolkit/audio/sound_manager.h"

namespace shell {

void ResumeDialog::Init() {
    BaseDialog::Init();
    HideOnClick(_refs.exitButton);
    _refs.continueButton->clicked.Connect(this, [this] { Answer(OnContinue); });
    _refs.restartButton->clicked.Connect(this, [this] { Answer(OnRestart); });
}

void ResumeDialog::Show(bool animation) {
    SoundManager::Play("PopupShow");
    BaseDialog::Show(animation);
}

// Call this before subscribing for a new game, or the handlers of the last one run too.
void ResumeDialog::ResetEvent() {
    OnContinue.Clear();
    OnRestart.Clear();
}

void ResumeDialog::Answer(const engine::Signal<>& answer) {
    SoundManager::Play("ButtonClick");
    // Handlers run while the dialog is still open.
    answer();
    Hide();
}

}  // namespace shell

void DialogContinueJourney::Init() {
    ResumeDialog::Init();
    ShowTitle(terms::Phrase::Of("TXT_JOURNEY_LEVEL_TITLE", UserProfileData::Ins().journeyLevelToPlay));
}

void DialogContinueJourney::SetLevelTitle(int level) {
    ShowTitle(terms::Phrase::Of("TXT_CONTINUE_LEVEL", level));
}

void DialogConfirmDaily::Setup(engine::DateTime date) {
    // The month is a phrase inside the phrase: March looks up `TXT_MONTH_SHORT_3`.
    const terms::Phrase month = terms::Phrase::Of(fmt::format("TXT_MONTH_SHORT_{}", date.Month()));
    ShowTitle(terms::Phrase::Of("TXT_DATE_TITLE", date.Day(), month, date.Year()));
}
