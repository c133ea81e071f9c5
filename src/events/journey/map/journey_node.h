// What stands on the journey map.
#pragma once

#include <vector>

#include "engine/tween/tween.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "events/journey/journey_data.h"

/// The lit part of the path from one node to the next.
class FillLevelAnimation : public engine::Component {
public:
    FillLevelAnimation(std::vector<engine::Ref<ui::Image>> pieces, float secondsEach)
        : _listFillLevel(std::move(pieces)), _duration(secondsEach) {}

    /// Lights the pieces one after another.
    tween::Handle PlayAnimFillLevel();
    void SetFillAmount(float fillAmount);

private:
    std::vector<engine::Ref<ui::Image>> _listFillLevel;
    float _duration;
    tween::Sequence _seq;
};

/// The view of one `JourneyLevel`: a numbered marker or a badge, the path onwards, and whatever stands beside it.
class JourneyNode : public engine::Component {
public:
    struct Refs {
        /// Holds the three markers and the two numbers.
        engine::Ref<ui::Button> objLevelIndicator;
        engine::Ref<ui::Image> ImgNormalIndicator, imgCompletedLevel, imgCurrentLevel;
        engine::Ref<ui::Label> txtLevel, txtLevelUnlock;
        Color currentInk, completedInk;
        /// Holds the slot's own picture, its fill and the badge.
        engine::Ref<ui::Button> badgeSlot;
        engine::Ref<ui::Image> imgBadgeSlot, imgCurrentBadgeIndicator, imgBadge;
        engine::Ref<engine::Node> lineProgress;
        engine::Ref<FillLevelAnimation> fillLevelAnim;
        // Only some nodes have these.
        engine::Ref<ui::Button> btnImageHolder;
        engine::Ref<ui::Image> imgLevel, prop;
        engine::Ref<ui::Label> Quote;
    };

    /// The scale at which a badge rests in its slot.
    static constexpr float BADGE_SCALE = 1.17f;

    explicit JourneyNode(Refs refs) : _refs(std::move(refs)) {}

    /// Takes the level's number and the journey's pictures.
    void Show(const JourneyLevel& level, const JourneyLevelData& journey);
    /// The `index`-th picture of the map. Pictures come round again; quotes run out.
    void ShowPicture(const JourneyLevelData& journey, int index);
    void HideLine() { _refs.lineProgress->SetActive(false); }

    bool HasBadge() const { return _hasBadge; }
    bool HasPicture() const { return static_cast<bool>(_refs.imgLevel); }
    render::Sprite BadgeSprite() const { return _refs.imgBadge->GetSprite(); }
    Vec2 BadgePosition() const { return _refs.imgBadge->Position(); }
    engine::Ref<FillLevelAnimation> fillLevelAnim() const { return _refs.fillLevelAnim; }

    // The looks.

    /// A level ahead.
    void SetLevelUnlocked();
    /// The current level, or a passed one whose badge is on its way.
    void SetLevelEmptyBadge();
    void SetLevelCompleted();
    /// A passed level with its badge in place.
    void SetupBadge();
    void SetLevelLocked();
    void SetLevelBeingDeveloped(const std::string& picture, const JourneyLevelIndicatorSpritesSet& markers);

    /// From now on the marker and the picture are play buttons.
    void AddButtonEvent();
    void PutBehindMarker(const engine::Ref<engine::Node>& glow);
    /// How much of the current level's marker, or badge slot, is lit.
    void SetMarkerFill(float amount);

    tween::Handle DOFillLine() { return _refs.fillLevelAnim->PlayAnimFillLevel(); }
    tween::Handle DOFillBadge();
    tween::Handle DOFillLevel();
    tween::Handle ScaleOnReceive();

private:
    enum class Look { Ahead, Current, Passed, Locked };

    void SetLook(Look look);
    void UpdateLevelIndicatorSpritesSet(const JourneyLevelIndicatorSpritesSet& markers);
    engine::Ref<ui::Button> Marker() const { return _hasBadge ? _refs.badgeSlot : _refs.objLevelIndicator; }

    Refs _refs;
    int _level = 0;  // from 0
    bool _hasBadge = false;
};

/// The ribbon that unrolls over a finished map.
class JourneyEndRibbon : public engine::Component {
public:
    struct Refs {
        engine::Ref<engine::Node> ribbonObject, confetti;
        engine::Ref<ui::Image> ribbon, ribbonContent;
    };

    explicit JourneyEndRibbon(Refs refs) : _refs(std::move(refs)) {}

    void SetupRibbon(const JourneyLevelData& journeyLevelData);
    bool IsRibbonActive() const { return _refs.ribbonObject->IsActive(); }
    void ToggleRibbon(bool playEffect);

private:
    Refs _refs;
};
