#pragma once

#include "engine/scene/object.h"
#include "engine/tween/tween.h"

namespace ui {
class Button;
}

/// The base of the block scene's popups. Whoever needs one instantiates its template; it plays itself in when it
/// starts, and closing destroys it.
class CanvasGame : public engine::Component {
public:
    explicit CanvasGame(engine::Ref<engine::Node> panelMain) : _panelMain(std::move(panelMain)) {}

    /// Asks the popup to close. Only the first request counts.
    void HidePanelMain();

    /// A popup withholds play through the game's state; time goes on. Both do nothing outside the block scene.
    static void PauseGame();
    static void ResumeGame();

    void Start() override { ShowPanelMain(); }

protected:
    /// The pop-in.
    void ShowPanelMain();
    virtual void DidShowPanelMain() {}
    virtual void DidHidePanelMain() { DestroyObject(); }

    bool IsClosed() const { return _isClosed; }

    /// Makes the journey level to play the current one, with nothing collected yet.
    static void PrepareJourneyLevel();

    /// A button waits unseen and locked until it pops in, with a sound, and comes to rest at `scale`.
    static void TuckAway(const engine::Ref<ui::Button>& button);
    static void PopInButton(const engine::Ref<ui::Button>& button, float scale, float seconds,
                            engine::Action shown = {});
    static void BounceInTitle(const engine::Ref<render::Tintable>& title);

private:
    engine::Ref<engine::Node> _panelMain;
    tween::Handle seq;
    bool _isClosed = false;
};
