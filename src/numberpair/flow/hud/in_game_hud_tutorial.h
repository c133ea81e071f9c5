#pragma once

#include "numberpair/board/model/zq_tutorial_controller.h"
#include "numberpair/flow/hud/in_game_hud.h"

/// The HUD of the tutorial page: a message, a step counter and a way to skip in place of the score.
class InGameHUDTutorial : public InGameHUD {
public:
    static constexpr float X_INSCREEN_MESSAGE_POSITION = -50;
    static constexpr float X_OFFSCREEN_MESSAGE_POSITION = 900;

    struct TutorialRefs {
        engine::Ref<ui::Button> skipBtn;
        engine::Ref<ui::Label> Step, tutorialHeaderMsg, tutorialContentMsg;
    };

    InGameHUDTutorial(Refs refs, TutorialRefs tutorial) : InGameHUD(std::move(refs)), _tutorial(std::move(tutorial)) {}

    void DisableSkipButton();
    void SetStepInGame(int current, int totalStep);
    /// A message that lacks its header or its body leaves the last one standing.
    void SetTutorialMessage(const TutorialMessage& msg);
    /// Slides in whichever of the header and the body differs from the last message's.
    void DoMessageSlideAnimation(const TutorialMessage& msg);
    /// Writes the text one character a frame.
    static engine::Routine LetterRun(std::string msg, engine::Ref<ui::Label> textBox);

    /// The Add button stays out of sight until the script asks for it.
    void RevealAddButton();
    void ShowHandHint(Booster) override {}

    void Awake() override;

protected:
    void SetIsInGame() override;

private:
    void AskToSkip();

    TutorialRefs _tutorial;
    TutorialMessage _lastMessage;
};
