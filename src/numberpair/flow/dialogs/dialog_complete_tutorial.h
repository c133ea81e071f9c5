#pragma once

#include "shell/dialogs/base_dialog.h"

/// Congratulates the player on the tutorial, and lets them go on or see it again. It is used once and then destroyed.
class DialogCompleteTutorial : public BaseDialog {
public:
    struct Refs {
        engine::Ref<ui::Button> continueButton, restartButton;
        /// Rays that turn behind the medal.
        engine::Ref<ui::CanvasGroup> shineEffect;
    };

    DialogCompleteTutorial(const Frame& frame, Refs refs) : BaseDialog(frame), _refs(std::move(refs)) {}

    void Setup(engine::Action continueAction, engine::Action restartAction);

    void Init() override;
    void Show(bool animation = true) override;
    void Hide(bool animation = true) override;

private:
    void OnContinueAction() { HideAndThen(_continueAction); }
    void OnRestartAction() { HideAndThen(_restartAction); }
    void HideAndThen(engine::Action& action);

    Refs _refs;
    engine::Action _continueAction, _restartAction;
};
