// The overlay of a number-pair game page.
#pragma once

#include <array>
#include <vector>

#include "engine/scene/object.h"
#include "engine/tween/tween.h"
#include "numberpair/board/game_mode.h"
#include "numberpair/flow/hud/hud_parts.h"
#include "numberpair/flow/score_type.h"
#include "numberpair/flow/user_info.h"
#include "toolkit/pool/pooling.h"

class BezierWaypointController;

/// Shows the score and the goal, offers the boosters and the ways out, marks out the board's area, and lends the
/// board its floating scores. It decides nothing about the game.
class InGameHUD : public engine::Component {
public:
    struct Refs {
        numberpair::TopBarParts topBar;
        numberpair::BoosterParts boosters;
        numberpair::GoalPanelParts goal;
        engine::Ref<engine::Node> highestPoint, lowestPoint, centerPoint;
        engine::Ref<CustomInput> input;
        engine::Ref<ui::Button> btnMenu, btnHome;
        engine::Ref<engine::Node> inputBlocker;
        /// Where the pooled copies of the two templates stand.
        engine::Ref<engine::Node> effects;
        engine::Template scoreAnimTemplate, scoreParticleSystem;
    };

    /// A game page is on screen, so the banner may be.
    static inline bool IsInGame = false;

    engine::Signal<Booster> OnUseBooster;
    engine::Signal<bool> OnPauseGame;
    engine::Signal<> OnRestartGame, OnPlayTutorial;

    /// The board puts its own here in daily play.
    engine::Ref<ui::Image> currentDailyBadgeFill;

    explicit InGameHUD(Refs refs);

    virtual void SetupHUD(GameMode mode);

    // The top bar

    void SetupTopBar(GameMode mode);
    void UpdateScoreIngame(GameMode mode);
    void FillGameScore(int current, int target);
    void FillDailyBadge(int current, int target);
    void ChangeHighScoreFrame(ScoreType type);
    void UpdateHighScoreOnType(ScoreType type);
    void ShowBestScore(const ScorePopup& popup);
    /// The Classic score as shown; 0 in the other modes.
    int GetHUDScore() const;

    // What the board borrows

    /// Both are handed back with `GetBackPool`, which hides them.
    engine::Ref<ItemWrapper<ui::Label>> SetupScoreAnimationPool() { return _scoreAnimationPool.GetFreeObject(); }
    engine::Ref<ItemWrapper<render::Particles>> SetupUIParticlePool() { return _UIParticlePool.GetFreeObject(); }
    /// The burst with which something lands in the top bar, to be instantiated on a canvas.
    const engine::Template& targetParticle() const { return _refs.goal.targetParticle; }
    engine::Ref<TopbarGemMode> topbarGemMode() const { return _refs.topBar.topbarGemMode; }
    engine::Ref<CustomInput> Input() const { return _refs.input; }
    engine::Ref<engine::Node> ScoreHolder() const { return _refs.topBar.currentScoreHolder; }

    /// The height of the board area in world units, rounded up to a half.
    float ScaleSize() const;
    Vec2 GetInputTopPosition() const { return _refs.highestPoint->Position(); }
    Vec2 GetInputBotPosition() const { return _refs.lowestPoint->Position(); }
    Vec2 GetInputCenterPosition() const { return _refs.centerPoint->Position(); }
    Vec2 GetPositionScoreHolder() const { return ScoreHolder()->Position(); }

    // Leaving, pausing and blocking

    void BackToHome();
    void OpenSetting();
    void SetInputBlock(bool block);
    bool isInputBlock() const { return _refs.inputBlocker->IsActive(); }
    void CheckShowBanner();

    // Boosters

    void OnBoosterButton(Booster type);
    void UpdateBoosterNumbers();
    void UpdateBoosterStatus();
    engine::Ref<ui::Button> GetBoosterButton(Booster type) const;
    void SetEnableBooster(Booster type, bool enable);
    bool IsBoosterEnable(Booster type) const;
    /// Greys Hint out and makes Add bounce.
    void SetOutOfHint(bool out);
    void SetHighlightBooster(Booster type, bool on);
    /// Points the tutorial's hand at the booster, after `delay` seconds.
    void SetHighlightTutorialBooster(Booster type, bool on, float delay = 0);
    void SetActiveAllBoosters(bool active);
    void SetVisibleAllBoosters(bool visible);
    void ResetTimeShowAdsAddRow() { _currentTimerShowAddInter = 0; }

    // Help with the boosters

    /// Points at the booster after a while, unless the player has acted by then.
    virtual void ShowHandHint(Booster type);
    void ChangeHandHintPosition(Booster type);
    /// Fades a hand in and makes it tap for ever.
    static void ZqHandHintTutorial(const engine::Ref<ui::Image>& hand);
    /// Begins the hand's next animation, in place of the one it has.
    tween::Sequence NewHandSequence();
    void HideHandHint();
    engine::Ref<ui::Image> HandHint() const { return _refs.boosters.handHint; }
    engine::Ref<::AutoHintAddBooster> AutoHintAddBooster() const { return _refs.boosters.autoHintAddBooster; }
    engine::Ref<::TextBoxHint> TextBoxHint() const { return _refs.boosters.textBoxHint; }
    engine::Ref<::TextBoxHint> TextBoxTipAddRow() const { return _refs.boosters.textBoxTipAddRow; }
    void ShowBoosterGuide(Booster type);
    void HideBoosterGuide();

    // The goal panel

    /// Drops in the goal of the mode, which then flies to its place in the top bar. No touches meanwhile.
    void SetupGameAnimateInfo(GameMode mode, GamePlay play);
    tween::Handle MoveGemWithPath(engine::Ref<GemUI> gem, const BezierWaypointController& path);
    std::vector<engine::Ref<GemUI>> GetAllGemUI() const;
    void DelayText();

    // For developers

    /// Every second call ends the stage or the game.
    void Cheat_OnClick();
    void CheatAddHint();

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;

protected:
    virtual void SetIsInGame() {}

private:
    void ShowProgress(int current);
    void ShowDailyDate();
    void BurstParticleOnType(ScoreType type);
    void SetupNewRecordPopup(ScoreType type);
    void OnShowBannerWhenLoaded();

    void OnRegisterBoosterButtonEvent();
    void OfferHintsForVideo();
    void AddAfterInterstitial();
    void DoFadeBtnTutorial();
    void PutHelpAway();

    void BuildGemTargets();
    std::vector<numberpair::GoalGem> UsedGoalGems() const;
    void ResetGoalPanel();
    bool SetupClassicPanel();
    void SetupGemPanel();
    void SetupTargetPanel();
    void ScaleText();
    void AppendGoalEntrance(GameMode mode, GamePlay play);
    void LandTarget();
    void MoveGemToTopBar();
    void MoveGemFromPathToTopBar();
    void UpdateGemHolder();
    void DisableGemPath();
    void ReverseGemPos();
    void PlayGemWinEffect();

    Refs _refs;
    GamePlay _currentGamePlay = GamePlay::None;
    ScoreType _lastType = ScoreType::Day;
    Pooling<ItemWrapper<ui::Label>> _scoreAnimationPool;
    Pooling<ItemWrapper<render::Particles>> _UIParticlePool;
    tween::Handle _fillTween, _bestScoreTween;

    std::array<tween::Handle, 2> _boosterAnimations;
    tween::Sequence _handSequence;
    tween::Handle _handDelay, _tutorialHighlight;
    double _currentTimerShowAddInter = 0;

    tween::Sequence _goalSequence, _gemFlight;
    Vec2 _targetAnimBasePos{0};
    std::array<Vec2, 3> _gemAnimBasePos{};
    int _developerCheat = 0;
};
