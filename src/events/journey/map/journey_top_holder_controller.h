#pragma once

#include "engine/base/date_time.h"
#include "engine/ui/controls.h"
#include "engine/ui/label.h"

class JourneyAwards;
struct JourneyLevelData;

/// The Journey tab's top bar: the journey's title and time left, and the switch between the map and the awards.
class JourneyTopHolderController : public engine::Component {
public:
    enum class TabJourney { Journey = 0, Reward = 1 };

    struct Refs {
        engine::Ref<ui::Button> btnAward, btnMap;
        /// The highlight under the chosen button.
        engine::Ref<ui::Rect> btnMain;
        /// These three fill the page and slide sideways.
        engine::Ref<ui::Rect> btnPlay, panelMap;
        engine::Ref<JourneyAwards> awards;
        engine::Ref<ui::Label> title, txtTimeRemain;
    };

    explicit JourneyTopHolderController(Refs refs) : _refs(std::move(refs)) {}

    /// How far the pages slide, in world units, on a screen of this width to height.
    static float TabContentSpacing(float aspect);
    /// The journey's time-out check: once its end has come, it is no longer in progress.
    static void UpdateRemainingTime();

    /// With none, the bar names the tab and shows no time.
    void ShowJourney(engine::Ref<JourneyLevelData> journey);

    void OnClickTapAward();
    void OnClickTapMap();
    void OnClickBtnBack();
    /// Chooses a sub-tab and moves the highlight, but not the pages.
    void SetTab(TabJourney tabJourney);
    TabJourney GetCurTab() const { return _curTab; }
    bool ShowsAwards() const { return _curTab == TabJourney::Reward; }
    /// Only the button of the other sub-tab takes clicks.
    void SetJourney();
    void SlideAwards(bool in);

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

private:
    void SwitchTo(TabJourney tab);
    void SlideMap();
    void ShowTitle();
    float SlideDistance(float extraWorldUnits) const;

    Refs _refs;
    engine::Ref<JourneyLevelData> _journey;
    /// A journey not yet begun counts down from when it was shown, as the home banner does.
    engine::DateTime _endIfBegunNow;
    TabJourney _curTab = TabJourney::Journey;
};

/// For developers: five taps on its button skip to the current journey's last level.
class CheatFinishJourney : public engine::Component {
public:
    static void CheatUnlockJourney();

    void Start() override;

private:
    int _countCheat = 0;
};
