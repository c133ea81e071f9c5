/*
 * Drives the tutorial's labels, skip button and Add button on top of the base HUD. Awake runs the
 * base first, then sets step 1 of 6 and disables Hint; later steps and messages come from outside
 * calls. The two message methods share _lastMessage: DoMessageSlideAnimation compares with what
 * SetTutorialMessage stored, so the slide must be asked for before the new message is set.
 */
#include "numberpair/flow/hud/in_game_hud_tutorial.h"

#include "data/config/remote_config.h"
#include "data/config/remote_defines.h"
#include "data/user_profile_data.h"
#include "engine/engine.h"
#include "numberpair/flow/game_manager.h"
#include "shell/dialogs/dialog_common.h"
#include "toolkit/audio/sound_manager.h"
#include "toolkit/util/text.h"

void InGameHUDTutorial::Awake() {
    constexpr int STEPS = 6;

    InGameHUD::Awake();
    _tutorial.skipBtn->clicked.Connect(this, &InGameHUDTutorial::AskToSkip);
    SetStepInGame(1, STEPS);
    SetEnableBooster(Booster::Hint, false);
}

void InGameHUDTutorial::SetIsInGame() {
    // Hidden only when this is the first tutorial and the SkipFirstTutorial setting is on; either
    // one alone leaves it showing.
    _tutorial.skipBtn->SetActive(!UserProfileData::Ins().firstTutorial || !RemoteConfig::GetBool("SkipFirstTutorial"));
}

void InGameHUDTutorial::DisableSkipButton() {
    _tutorial.skipBtn->SetInteractable(false);
}

void InGameHUDTutorial::SetStepInGame(int current, int totalStep) {
    // Passed as a function and not as finished text, so the word is translated when the phrase is
    // read. The numbers are copied in.
    _tutorial.Step->SetPhrase(terms::Phrase::Following(
        [=] { return fmt::format("{}: {}/{}", terms::Translate("TXT_STEP"), current, totalStep); }));
}

void InGameHUDTutorial::SetTutorialMessage(const TutorialMessage& msg) {
    if (msg.header.empty() || msg.msg.empty()) return;
    _tutorial.tutorialHeaderMsg->SetTerm(msg.header);
    _tutorial.tutorialContentMsg->SetTerm(msg.msg);
    _lastMessage = msg;
}

void InGameHUDTutorial::DoMessageSlideAnimation(const TutorialMessage& msg) {
    const auto slideIn = [](const engine::Ref<ui::Label>& label) {
        label->GetRect()->SetAnchoredX(X_OFFSCREEN_MESSAGE_POSITION);
        tween::AnchorX(label->GetRect(), X_INSCREEN_MESSAGE_POSITION, 0.25f).Ease(Ease::InQuad);
    };
    if (msg.header != _lastMessage.header) slideIn(_tutorial.tutorialHeaderMsg);
    if (msg.msg != _lastMessage.msg) slideIn(_tutorial.tutorialContentMsg);
}

// Both parameters are copies, because the routine outlives the call. It ends once the label holds
// the whole text, so an empty message finishes without waiting a frame.
engine::Routine InGameHUDTutorial::LetterRun(std::string msg, engine::Ref<ui::Label> textBox) {
    for (int count = 0;; ++count) {
        textBox->SetText(toolkit::FirstCharacters(msg, count));
        if (textBox->Text() == msg) co_return;
        co_await engine::NextFrame();
    }
}

void InGameHUDTutorial::RevealAddButton() {
    constexpr float PAUSE_SECONDS = 0.8f;

    const engine::Ref<ui::Button> add = GetBoosterButton(Booster::Add);
    add->SetEnabled(false);
    add->SetScale(0);
    tween::Sequence(this)
        .AppendInterval(PAUSE_SECONDS)
        .AppendCallback([add] { add->SetActive(true); })
        .Append(tween::Scale(add, 1.25f, 0.5f))
        .Append(tween::Scale(add, 1, 0.4f))
        .OnComplete([add] { add->SetEnabled(true); });
    SetEnableBooster(Booster::Add, true);
    // The hand waits the same 0.8 seconds as the button, so both appear together; the button is
    // enabled after 0.8 + 0.5 + 0.4 = 1.7.
    SetHighlightTutorialBooster(Booster::Add, true, PAUSE_SECONDS);
}

void InGameHUDTutorial::AskToSkip() {
    const auto skip = [] {
        // The tutorial may have ended while the dialog was open.
        if (!numberpair::InTutorial()) return;
        SoundManager::Play("ButtonClick");
        numberpair::Manager().SkipTutorial();
    };
    const auto goOn = [] { SoundManager::Play("ButtonClick"); };

    SoundManager::Play("ButtonClick");
    const auto dialog = DialogManager::Instance()->GetDialog<DialogCommon>(DialogManager::DialogType::Common);
    dialog->Setup(terms::Phrase::Of("TXT_TUTORIAL_SKIP"), terms::Phrase::Of("TXT_TUTORIAL_SKIP_DESC"), skip, goOn,
                  terms::Phrase::Of("TXT_SKIP"), terms::Phrase::Of("TXT_CONTINUE"));
    dialog->Show(true);
}
