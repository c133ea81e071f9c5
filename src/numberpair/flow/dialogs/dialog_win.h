#pragma once

#include "numberpair/flow/dialogs/result_dialog.h"

class FlyingGems;

/// Celebrates a won Gem, Block or Score game, and leads on: to the next level, to a badge, or home.
class DialogWin : public numberpair::ResultDialog {
public:
    struct GemSlot {
        engine::Ref<ui::Image> background, picture;
    };

    struct Refs {
        engine::Ref<ui::Button> btnMainMenu, btnRestart, dailyContinue, journeyContinue;
        engine::Ref<engine::Node> journeyGroup, dailyGroup, scoreGroup, gemGroup, winBanner;
        engine::Ref<ui::Label> levelText, goalText;

        // The score's count-up, before the result.
        engine::Ref<ui::CanvasGroup> scoreBar;
        engine::Ref<ui::Rect> scoreHolder, fill;
        engine::Ref<ui::Label> currentScoreTxt, targetScoreTxt;
        engine::Ref<engine::Node> currentScoreObj;
        engine::Ref<render::Particles> fillDoneParticle;

        engine::Ref<FlyingGems> flyingGems;
        engine::Ref<engine::Node> gemBlowUp;
        /// One, two or three of them show, by the number of kinds.
        std::array<GemSlot, 4> gemListPanel;

        engine::Ref<ui::Label> percentageText;
        engine::Ref<ui::Image> fillBadge;
    };

    /// The player is leaving the game. Emptied whenever the dialog hides.
    engine::Signal<> OnClose;

    DialogWin(const Frame& frame, Stage stage, Refs refs)
        : ResultDialog(frame, std::move(stage)), _refs(std::move(refs)) {}

    engine::Ref<ui::Button> ButtonNextLevel() const { return _refs.btnRestart; }

    void Init() override;
    /// For the game that the manager is playing.
    void Show(bool animation = true) override;
    void Hide(bool animation = true) override;
    void Setup(GameMode mode, GamePlay gamePlay);

private:
    void SetupJourney();
    void SetupGemColor();
    void SetupScoreWinDialog();
    void SetupLevelText(GamePlay gamePlay);

    void SetupWinAnim(GameMode mode, GamePlay gamePlay);
    tween::Sequence ScoreAnimationPopup();
    void ShowResultAfter(const tween::Sequence& lead, GamePlay gamePlay);
    void ShowResult(GamePlay gamePlay);
    tween::Sequence FillBadgeDaily();

    void OnHome();
    void OnNextLevel();
    void OnDailyContinue();
    void OnJourneyContinue();
    void ContinueJourney();
    void Leave(std::string_view tab = {});

    Refs _refs;
    int _target = 0;
    bool _hasBadge = false, _isOutOfTime = false;
};
