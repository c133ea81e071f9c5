#pragma once

#include <vector>

#include "engine/scene/object.h"
#include "engine/tween/tween.h"
#include "events/journey/journey_data.h"

class JourneyAwards;
class JourneyEndRibbon;
class JourneyNode;
class JourneyScenery;
class JourneyTopHolderController;
class Tab;
namespace ui {
class Button;
class Label;
class ScrollView;
}  // namespace ui

/// The Journey tab: the journeys in order, the clock of the current one, and its map.
///
/// The collection is plain data that outlives the home scene, so the static part works in every scene.
class JourneyController : public engine::Component {
public:
    struct Refs {
        engine::Ref<Tab> journeyTab;
        engine::Ref<JourneyTopHolderController> topHolderController;
        engine::Ref<JourneyAwards> journeyAwardsTab;
        engine::Ref<JourneyScenery> scenery;
        engine::Ref<ui::ScrollView> scrollRect;
        engine::Ref<JourneyNode> firstJourneyLevel;
        /// The path repeats its shape with these; the third carries a picture.
        std::vector<engine::Template> journeyTemplates;
        engine::Template journeyEndRibbon, flyingBadge;
        engine::Ref<engine::Node> ribbonPlaceholder, badgeStage, glowBorder, comingSoonPanel;
        /// While it is shown, the map takes no touches.
        engine::Ref<engine::Node> imgTouch;
        engine::Ref<ui::Button> playButton;
        engine::Ref<ui::Label> journeyBtnText;
        std::string windowLocked;
        JourneyLevelIndicatorSpritesSet DefaultSpritesSet;
    };

    explicit JourneyController(Refs refs) : _refs(std::move(refs)) {}

    /// None outside the home scene.
    static engine::Ref<JourneyController> Ins() { return _instance; }

    // The collection: the built-in journeys, then the downloaded ones.

    static Journey& journeyCollection();
    /// None for a downloaded journey that is not loaded.
    static engine::Ref<JourneyLevelData> GetJourneyLevelData(int journeyIndex);
    static int GetCountJourney();
    /// The journey that the player is on.
    static engine::Ref<JourneyLevelData> CurrentJourney();
    /// Its gems, or the first journey's while it is not loaded.
    static const GemCollector& CurrentGemSet();
    /// The levels of the current journey.
    static std::vector<JourneyLevel>& JourneyLevels();
    /// By its number from 1, clamped to the journey. None without a journey.
    static engine::Ref<JourneyLevel> GetJourneyNodeByLevel(int level);
    /// The downloaded level collection's version of a level (from 0) of the current journey, or null.
    static const LevelData* GetLevelDataCloneFromCloud(int level);
    /// Gives the seasonal journey its place, which it then keeps for good.
    static void ImportXmasJourney();
    static void ResetXmasJourneyConfig();

    // Progression and the clock.

    /// Brings the tab up to date with the player's record.
    void Setup();
    void StartTimer(bool isNewJourney);
    void ResetTimeRemain();
    void UpdateRemainingTime();
    void MoveToNextJourney();
    void ShowUnlockJourneyDialog();
    void ShowDialogRemindUnlockJourney();
    void SetIfAllJourneyEnded();
    void SetupWhenCompleteAll();
    void CheckResetJourneyFlags();

    // For developers. None of these saves the record.

    void ResetJourney();
    static void ResetAwards();
    static void ResetPopupEnd();
    static void JumpToLevel(int level);
    static void JumpToJourneyEvent(int journeyIndex);

    // The map.

    void SetupAfterCheckInternet(bool isAvailable, bool didLoadMap);
    void SetJourneyLevel();
    void ClearJourneyMap();
    void TryDestroyEndRibbon();
    void SetUpLevelHeads();
    void SetupFillLevelComplete();
    /// Where the content stands when this level is in the middle of the screen.
    float ScrollAnimTargetPos(int levelToScroll) const;
    void PlayEffectScrollToCurrentLevel(float duration, engine::Action OnCompleted, bool isScrollToBadge);
    void SetLastScrollPosition();
    void DisableTouch() { _refs.imgTouch->SetActive(true); }
    void EnableTouch() { _refs.imgTouch->SetActive(false); }
    /// By its number from 1, clamped to the map. None on an empty map.
    engine::Ref<JourneyNode> NodeAt(int level) const;

    // What the map plays when the tab opens.

    /// Whether the tab is still getting ready to be shown.
    bool IsSetup() const { return _isSetup; }
    bool IsMovingBadge() const { return _isMovingBadge; }
    void HandleTabShow();
    void CheckShowDialogBadge();
    engine::Routine PlayEffectMoveNextLevel();
    engine::Routine CompleteJourney();
    void FillNextLevelBadgeOnExit();

    engine::Ref<JourneyAwards> journeyAwardsTab() const { return _refs.journeyAwardsTab; }
    /// The portal answers it.
    engine::Ref<ui::Button> PlayButton() const { return _refs.playButton; }
    void ToggleAwardsTab(bool active);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    static bool HasNextJourney();
    /// Takes in the downloaded level collection, and brings the level handles up to date.
    static void RefreshLevels();
    static void SetTabsTouchable(bool touchable);

    void AnnounceJourney(bool isReminder);
    void OnAnnouncementHidden(float scrollSeconds);

    engine::Ref<ui::Rect> Content() const;
    int NodeCount() const { return static_cast<int>(_nodes.size()); }
    engine::Ref<JourneyNode> PassedNode() const;
    void ShowMap(bool isAvailable);
    void RebuildMap();
    void ShowBeingDeveloped();
    void LabelPlayButton();
    void ScrollTo(float x, float seconds, engine::Action done);

    void ShowTabJourney();
    void LaunchBadge();
    void LandBadge();
    void EndBadgeFlight();

    static inline engine::Ref<JourneyController> _instance;

    Refs _refs;
    std::vector<engine::Ref<JourneyNode>> _nodes;
    engine::Ref<JourneyEndRibbon> _journeyEndRibbon;
    engine::Ref<JourneyNode> _secondDecorJourney;
    engine::Ref<ui::Image> _badge;
    engine::RoutineHandle _levelUp;
    int _currrentJourneyEvent = -1;  // the journey that the map was built for
    bool _isLoadingMap = true, _isSetup = false;
    bool _switchCompleted = false;  // the last journey is over: the map gives way when it is next chosen
    bool _isMovingBadge = true;     // so that a level-up waits for a badge that is yet to be collected
};
