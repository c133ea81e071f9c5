/*
 * Asks a yes or no question: `Setup` fills in the texts and actions, and each button ends in
 * `Answer`.
 */
#include "shell/dialogs/dialog_common.h"

#include "look/buttons.h"

void DialogCommon::Init() {
    BaseDialog::Init();
    _refs.btnYes->clicked.Connect(this, &DialogCommon::OnYesAction);
    _refs.btnNo->clicked.Connect(this, &DialogCommon::OnNoAction);
    _refs.btnClose->clicked.Connect(this, &DialogCommon::OnNoAction);
}

void DialogCommon::Setup(terms::Phrase header, terms::Phrase content, engine::Action yesAction, engine::Action noAction,
                         terms::Phrase yesBtnTxt, terms::Phrase noBtnTxt) {
    _refs.header->SetPhrase(std::move(header));
    _refs.content->SetPhrase(std::move(content));
    _yesAction = std::move(yesAction);
    _noAction = std::move(noAction);
    // Without a no action the button disappears, but the cross still closes the dialog.
    _refs.btnNo->SetActive(_noAction != nullptr);
    look::CaptionOf(_refs.btnYes)->SetPhrase(std::move(yesBtnTxt));
    look::CaptionOf(_refs.btnNo)->SetPhrase(std::move(noBtnTxt));
}

void DialogCommon::Answer(engine::Action& action) {
    Hide();
    // Emptied before it runs, so the action may call `Setup` for a next question without losing
    // the new actions.
    engine::Invoke(std::exchange(action, {}));
}
