#pragma once

#include "blockpuzzle/play/popups/canvas_game.h"
#include "engine/ui/controls.h"
#include "engine/ui/label.h"
#include "look/palette.h"

class TargetBarEndScreen;

/// A passed journey level: on to the next one, or home when a badge or the journey's end is waiting on the map.
class CanvasPassJourney : public CanvasGame {
public:
    struct Refs {
        engine::Ref<engine::Node> panelMain, _collectionText, _winParticle;
        engine::Ref<render::Tintable> _titleComplete, _circle;
        /// Its parent pops in with it.
        engine::Ref<ui::Label> _levelTitle;
        /// One of the kit's buttons, and its glazes for going on and for going home.
        engine::Ref<ui::Button> _btnNextLevel;
        look::Tone nextLevelTone, gainBadgeTone;
        engine::Ref<TargetBarEndScreen> _targetBar;
    };

    explicit CanvasPassJourney(Refs refs) : CanvasGame(refs.panelMain), _refs(std::move(refs)) {}

    /// An interstitial came just before, so the fanfare waits for the button. Set before the popup starts.
    bool isShowAds = false;

    void JumpNextLevel();
    void BackToHome();

    void Awake() override;
    void Start() override;

private:
    void ShowPanel();
    void SetUpActionButton();
    void ShowTitle();
    void ShowActionButton();

    Refs _refs;
};
