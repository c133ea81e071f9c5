#pragma once

#include "engine/scene/object.h"
#include "numberpair/flow/dialogs/result_dialog.h"
#include "numberpair/flow/score_type.h"

class GemUI;
class RibbonAnimation;

/// Ends a game that has no pair and no Add left: shows how far the player came, and offers another try or the way
/// home. The saved game is gone as soon as it shows.
class DialogGameOver : public numberpair::ResultDialog {
public:
    struct GemSlot {
        engine::Ref<GemUI> gem;
        engine::Ref<ui::Label> nbGemText;
    };

    struct Refs {
        /// The result of every game but the daily challenge, and that one's.
        engine::Ref<engine::Node> GameSumUp, dailyGroup;
        engine::Ref<engine::Node> classicGroup, scoreGroup, gemGroup;
        engine::Ref<ui::Image> loseBanner;
        /// A record in Classic, else the level.
        engine::Ref<ui::Label> bannerText;
        engine::Ref<ui::Button> btnHome, btnReset;

        engine::Ref<ui::Label> scoreText;
        engine::Ref<RibbonAnimation> ribbonBestScore;

        /// Words of comfort.
        engine::Ref<ui::Label> journeyRibbon;
        engine::Ref<ui::Rect> scoreHolder, fill;
        engine::Ref<ui::Label> currentScore, targetScore;

        std::array<GemSlot, 3> gemList;
        engine::Ref<engine::Node> groupAddGem;
        engine::Template GemTemplate;

        engine::Ref<ui::Label> dailyRibbon, percentageText;
        engine::Ref<ui::Image> coinFill;
        engine::Ref<ui::Button> btnHomeDaily, btnResetDaily;
    };

    engine::Signal<> OnHome;

    DialogGameOver(const Frame& frame, Stage stage, Refs refs)
        : ResultDialog(frame, std::move(stage)), _refs(std::move(refs)) {}

    void Init() override;
    /// Before showing. `score` counts only in Classic.
    void Setup(int score, GameMode mode, GamePlay gamePlay);
    void ShowWithParams(GameMode mode, GamePlay gamePlay);
    void Show(bool animation = true) override;

    void OnResetGame();
    void OnBackToHome();

private:
    void SetupLoseDialog(int score);
    void SetupClassicResult(int score);
    void SetupGemResult();
    void SetupScoreResult(int score);
    void SetupDailyResult();
    void SetRibbonStatus(int percentFinish);
    void ClearSave();

    void SetupLoseReason(GameMode mode, GamePlay gamePlay);
    void ShowResult(GameMode mode, GamePlay gamePlay);
    void AppendClassicBanner(const tween::Sequence& result);
    void FillDailyCoin();
    void SetupGemFallDown(float minPos, float maxPos);
    engine::Routine RecusiveGemFallDown();

    void OnHomeButton();
    void OnResetButton();

    Refs _refs;
    GameMode _modeDialogGameOver = GameMode::None;
    GamePlay _gamePlayDialogGameOver = GamePlay::None;
    /// Of the lost game; the manager forgets it when the save is cleared.
    ScoreType _bestScoreType = ScoreType::None;
    int _dailyPercent = 0;
};
