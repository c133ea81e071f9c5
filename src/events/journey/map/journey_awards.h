#pragma once

#include <vector>

#include "engine/base/date_time.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

/// One journey's badges in the awards: those won in colour, the others grey.
class BadgeGroup : public engine::Component {
public:
    struct Refs {
        std::vector<engine::Ref<ui::Image>> firstLineLayout, secondLineLayout;
        engine::Ref<ui::Image> titleSprite;
        engine::Ref<ui::Label> title, remainTimeText;
        engine::Ref<engine::Node> timeRemain, txtPlayJourney;
    };

    explicit BadgeGroup(Refs refs) : _refs(std::move(refs)) {}

    void Setup(int journeyIndex, int numberOfBadges);
    /// Shows or hides the invitation to play.
    void EnableText(bool isEnable) { _refs.txtPlayJourney->SetActive(isEnable); }

    void Update() override;

private:
    Refs _refs;
    bool _isCurrentJourney = false;
};

/// The Awards sub-tab: the player's badges, one calendar quarter at a time.
class JourneyAwards : public engine::Component {
public:
    struct Refs {
        engine::Ref<ui::Button> btnPreviousQuarter, btnNextQuarter;
        engine::Ref<ui::Label> txtQuarterDisplay;
        engine::Template objTemplateBadgeGroup;
        engine::Ref<engine::Node> content, unlockGroup, lockGroup;
    };

    explicit JourneyAwards(Refs refs) : _refs(std::move(refs)) {}

    /// Starts again from today's quarter, or from the last badge's when the current journey's lie further back.
    void UpdateAward();
    void Setup();
    void DisplayByQuarter(int quarter, int year, bool isCurrentQuarter);
    void OnClick_NextQuarter() { StepTowards(_latest); }
    void OnClick_PrevQuarter() { StepTowards(_first); }

    void Start() override;

private:
    /// Quarters are counted on from the year 0.
    using Quarter = int;

    void StepTowards(Quarter limit);
    engine::Ref<BadgeGroup> ShowGroup(size_t index);

    Refs _refs;
    Quarter _shown = 0, _first = 0, _latest = 0;
    std::vector<engine::Ref<BadgeGroup>> _badgeGroups;
};
