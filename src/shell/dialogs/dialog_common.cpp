#include "shell/dialogs/dialog_common.h"

#include "look/buttons.h"

void DialogCommon::Init() {
    BaseDialog::Init();
    _refs.btnYes->clicked.Connect(this, &DialogCommon::OnYesAction);
    _refs.btnNo->clicked.Connect(this, &DialogCommon::OnNoAction);
    _refs.btnClose->clicked.Connect(this, &DialogCommon::OnNoAction);
}

void DialogCommon::Setup(std::string_view header, std::string_view content, engine::Action yesAction,
                         engine::Action noAction, std::string_view yesBtnTxt, std::string_view noBtnTxt) {
    _refs.header->SetText(header);
    _refs.content->SetText(content);
    _yesAction = std::move(yesAction);
    _noAction = std::move(noAction);
    _refs.btnNo->SetActive(_noAction != nullptr);
    look::CaptionOf(_refs.btnYes)->SetText(yesBtnTxt);
    look::CaptionOf(_refs.btnNo)->SetText(noBtnTxt);
}

void DialogCommon::Answer(engine::Action& action) {
    Hide();
    engine::Invoke(std::exchange(action, {}));
}
