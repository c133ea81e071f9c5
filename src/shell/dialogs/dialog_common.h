#pragma once

#include <string_view>

#include "engine/ui/label.h"
#include "shell/dialogs/base_dialog.h"

/// A question with a yes and, if it has something to do, a no. The close cross is a no.
class DialogCommon : public BaseDialog {
public:
    struct Refs {
        engine::Ref<ui::Button> btnYes, btnNo, btnClose;
        engine::Ref<ui::Label> header, content;
    };

    DialogCommon(const Frame& frame, Refs refs) : BaseDialog(frame), _refs(std::move(refs)) {}

    /// Fills the dialog in without showing it.
    void Setup(terms::Phrase header, terms::Phrase content, engine::Action yesAction, engine::Action noAction,
               terms::Phrase yesBtnTxt = terms::Phrase::AsIs("Yes"),
               terms::Phrase noBtnTxt = terms::Phrase::AsIs("No"));

    void Init() override;

private:
    void OnYesAction() { Answer(_yesAction); }
    void OnNoAction() { Answer(_noAction); }
    void Answer(engine::Action& action);

    Refs _refs;
    engine::Action _yesAction, _noAction;
};
