#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

class UIView;

namespace TabDefines {

constexpr const char* TabHome = "Home";
constexpr const char* TabJourney = "Journey";
constexpr const char* TabDaily = "Daily";
constexpr const char* TabScore = "Score";

}  // namespace TabDefines

/// One tab of the portal: its page, which is this object with its `UIView`, and its button in the bar. The object's
/// `Name` is one of `TabDefines`. A hidden page stays active, off screen.
class Tab : public engine::Component {
public:
    struct Refs {
        engine::Ref<ui::Button> btn;
        engine::Ref<ui::EventTrigger> eventTrigger;
        engine::Ref<ui::Image> imgIconButton;
        engine::Ref<ui::Label> text;
        /// Behind the icon of a tab that is on.
        engine::Ref<engine::Node> highlight;
        Color onColor, offColor;
        /// A hint for the first run and the button that closes it, both optional.
        engine::Ref<ui::CanvasGroup> tutorialTextBox;
        engine::Ref<ui::Button> btnHideTextBox;
    };

    /// How long a page takes to fade as tabs switch.
    static constexpr float FADE_SECONDS = 0.07f;

    explicit Tab(Refs refs) : _refs(std::move(refs)) {}

    /// Raised first whenever the tab is shown.
    engine::Signal<> OnTabShown;

    /// The Journey tab first waits for its map, so it may call back in a later frame.
    virtual void Show(engine::Action actionOnComplete);
    void Hide(bool bTransition, const engine::Action& actionOnComplete = {});
    void Fade(bool isFadein, float duration);

    void ChangeDisplay(bool isOn);
    void ChangeDisplayOnPointer(bool isOn);
    void HideTutorialIndicator();
    engine::Ref<ui::Button> Button() const { return _refs.btn; }

    void Awake() override;

private:
    bool IsJourney() const { return Name() == TabDefines::TabJourney; }
    engine::Ref<UIView> View() const;
    engine::Routine ShowWhenMapIsReady(engine::Action actionOnComplete);
    void SetUpTutorialIndicator();

    Refs _refs;
    engine::RoutineHandle _waitForMap;
    tween::Handle _delayedHide;
};
