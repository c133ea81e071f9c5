/*
 * Gives both stages their skip button and one shared test for picks. A press on the button opens
 * the controller's dialog, and only its confirm answer reaches the stage's own Skip.
 */
#include "playable/tutorial/playable_game.h"

#include "data/config/remote_config.h"
#include "data/config/remote_defines.h"
#include "engine/assets/terms.h"
#include "playable/tutorial/playable_controller.h"
#include "shell/dialogs/dialog_common.h"

namespace PlayableAds::Tutorial {

void PlayableGame::Awake() {
    if (!_stage.btnSkip) return;
    // The remote flag hides the button when it is true.
    _stage.btnSkip->SetActive(!RemoteConfig::GetBool(RemoteDefines::SKIP_FIRST_TUTORIAL));
    _stage.btnSkip->clicked.Connect(this, &PlayableGame::AskToSkip);
}

bool PlayableGame::AcceptsPick(const playable::NumberCell& cell) const {
    // _isGameEnable turns false after the last pair, and the dialog blocks picks while it shows.
    return cell.IsEnable && _isGameEnable && !PlayableController::instance()->IsShowingDialogCommon();
}

void PlayableGame::AskToSkip() {
    if (!CanSkip()) return;
    Click();
    // The dialog hides itself before either answer, and ends with the same scene as the stage.
    const auto confirm = [this] {
        Click();
        Skip();
    };
    const auto resume = [this] { Click(); };
    const auto dialog = PlayableController::instance()->GetDialogComment();
    dialog->Setup(terms::Phrase::Of("TXT_TUTORIAL_SKIP"), terms::Phrase::Of("TXT_TUTORIAL_SKIP_DESC"), confirm, resume,
                  terms::Phrase::Of("TXT_SKIP"), terms::Phrase::Of("TXT_CONTINUE"));
    dialog->Show();
}

}  // namespace PlayableAds::Tutorial
