#pragma once

#include "engine/base/date_time.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

struct JourneyLevelData;

/// The card on the Home tab that shows the running journey, or the next one when that is over. It also notices when
/// a day or a journey ends while the player is looking.
class BannerJourneyObject : public engine::Component {
public:
    struct Refs {
        engine::Ref<ui::Button> btnBanner;
        engine::Ref<ui::Image> journeyBanner, targetIcon;
        engine::Ref<ui::Label> journeyName, percentText, timeRemainText;
        engine::Ref<ui::Slider> progressSlider;
        engine::Ref<engine::Node> sliderHandle, completedText, comingSoon, mainContent, particleObject, tagNew;
        render::Sprite notCompleteSprite, completedSprite, imgComingSoon;
    };

    explicit BannerJourneyObject(Refs refs) : _refs(std::move(refs)) {}

    void UpdateBanner();

    void Awake() override;
    void OnEnable() override { UpdateBanner(); }
    /// The journey controller may wake after the banner.
    void Start() override { UpdateBanner(); }
    void Update() override;

private:
    void ShowJourney(const JourneyLevelData& journey, int levelsDone);
    void RemindOnNewDay();
    void OnTimeUp();

    Refs _refs;
    /// The first date stands for no end.
    engine::DateTime _endTime;
    engine::DateTime _lastCheckedDate;
    bool _isShowEnd = false;
};
