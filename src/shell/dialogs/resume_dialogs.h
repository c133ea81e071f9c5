#pragma once

// The dialogs that ask whether to go on with an unfinished game or to start it again.

#include "engine/base/date_time.h"
#include "engine/ui/label.h"
#include "shell/dialogs/base_dialog.h"

namespace shell {

/// Hides itself after either answer. Subscribers stay until `ResetEvent`.
class ResumeDialog : public BaseDialog {
public:
    struct Refs {
        engine::Ref<ui::Button> continueButton, restartButton, exitButton;
        engine::Ref<ui::Label> title;
    };

    ResumeDialog(const Frame& frame, Refs refs) : BaseDialog(frame), _refs(std::move(refs)) {}

    engine::Signal<> OnContinue, OnRestart;

    void ResetEvent();

    void Init() override;
    void Show(bool animation = true) override;

protected:
    void ShowTitle(terms::Phrase text) { _refs.title->SetPhrase(std::move(text)); }

private:
    void Answer(const engine::Signal<>& answer);

    Refs _refs;
};

}  // namespace shell

/// For a journey level.
class DialogContinueJourney : public shell::ResumeDialog {
public:
    using ResumeDialog::ResumeDialog;

    void SetLevelTitle(int level);

    void Init() override;
};

/// For a day's challenge.
class DialogConfirmDaily : public shell::ResumeDialog {
public:
    using ResumeDialog::ResumeDialog;

    /// Titles the dialog with the challenge's date, in the player's language.
    void Setup(engine::DateTime date);
};
