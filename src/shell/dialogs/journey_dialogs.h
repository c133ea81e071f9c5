#pragma once

// The dialogs of the timed journeys. Each `OnHide` is emptied as it is raised, so subscribe for every showing.

#include <array>
#include <map>
#include <string>

#include "engine/base/date_time.h"
#include "engine/ui/label.h"
#include "shell/dialogs/base_dialog.h"

class MultiImageTitle;
struct JourneyLevelData;

/// Announces a new journey or reminds of the running one, counting down to its end.
class DialogUnlockJourney : public BaseDialog {
public:
    struct Refs {
        engine::Ref<ui::Button> exitButton, playButton;
        engine::Ref<ui::Image> journeyPicture;
        engine::Ref<ui::Label> journeyTitleText, journeyBodyText, timeRemainText;
        /// The headline of a new journey, then that of a reminder.
        std::array<engine::Ref<engine::Node>, 2> titlesPopup;
        engine::Ref<engine::Node> particleNewJourney;
    };

    DialogUnlockJourney(const Frame& frame, Refs refs) : BaseDialog(frame), _refs(std::move(refs)) {}

    engine::Signal<> OnHide;
    /// Emptied by `ManualSetup`. Hiding the dialog is left to the subscriber.
    engine::Signal<> OnClickPlay;

    void ManualSetup(const JourneyLevelData& journeyLevelData, bool isUnlimitedTime, int journeyCollectionIdx,
                     bool isRemindDialog = false);

    void Init() override;
    void Show(bool animation = true) override;
    void Hide(bool animation = true) override;
    void Update() override;

private:
    void Leave();
    void Expire();
    void OnPlay();

    Refs _refs;
    engine::DateTime _endTime;
};

/// Says that a journey's time is up.
class DialogJourneyCompleted : public BaseDialog {
public:
    struct Refs {
        engine::Ref<ui::Button> closeButton, continueButton;
        engine::Ref<ui::Image> journeyPicture;
        engine::Ref<ui::Label> journeyTitleText;
    };

    DialogJourneyCompleted(const Frame& frame, Refs refs) : BaseDialog(frame), _refs(std::move(refs)) {}

    engine::Signal<> OnHide;

    void ManualSetup(const JourneyLevelData& journeyLevelData);

    void Hide(bool animation = true) override;
    void Awake() override;

private:
    Refs _refs;
};

/// Drops a badge in for the player to collect with a tap.
class DialogCollectBadge : public BaseDialog {
public:
    struct Refs {
        engine::Ref<ui::Button> tapArea;
        engine::Ref<ui::Image> badgeToCollect;
        /// The title in each language, by the language's name.
        std::map<std::string, engine::Ref<MultiImageTitle>> titles;
    };

    DialogCollectBadge(const Frame& frame, Refs refs) : BaseDialog(frame), _refs(std::move(refs)) {}

    engine::Signal<> OnHide;

    void ManualSetup(render::Sprite imgBadge);
    /// Puts the badge back where its entrance starts.
    void ResetBadgePosition();

    void Init() override;
    /// Always animated.
    void Show(bool animation = true) override;
    void Hide(bool animation = true) override;

private:
    void PickTitle();
    void PlayEntrance();
    void RevealTitle();
    void Collect();

    Refs _refs;
    engine::Ref<MultiImageTitle> _multiImageText;
    Vec2 _originalPosition{0};
    tween::Sequence _seq;
};
