// What frames a journey level in the block scene: its place, its intro and its cheer.
#pragma once

#include "engine/render/particles.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"

class GemUI;
class JourneyScenery;

/// Sets a journey level in its journey's place. In a classic game it stays hidden.
class LevelBackdrop : public engine::Component {
public:
    explicit LevelBackdrop(engine::Ref<JourneyScenery> scenery) : _scenery(std::move(scenery)) {}

    void Start() override;

private:
    engine::Ref<JourneyScenery> _scenery;
};

/// The intro: it holds the game, shows the level's targets, and flies each into its slot of the target bar.
class PanelTargetGame : public engine::Component {
public:
    struct Refs {
        engine::Ref<ui::Image> background;
        engine::Ref<engine::Node> panel, content, objectLeft;
        engine::Ref<ui::CanvasGroup> ui;
        /// A counter with a `BezierCurve`.
        engine::Template templateGem;
        engine::Ref<ui::Stack> gemSlotHolder;
        /// Where items are while they fly, so that they do not fade with the panel.
        engine::Ref<engine::Node> flights;
        engine::Ref<render::Tintable> title;
    };

    explicit PanelTargetGame(Refs refs) : _refs(std::move(refs)) {}

    void InitComponent();
    void ShowPanel();
    void ShowEffect();
    void MoveItemToBoard(const engine::Ref<GemUI>& item, int index);
    void HidePanel();

    void Awake() override;

private:
    Refs _refs;
    int _amountItem = 0;
};

/// Cheers a won level, and then raises "ShowPanelWinJourneyDone".
class PanelWinGameJourney : public engine::Component {
public:
    struct Refs {
        engine::Ref<ui::Image> bg;
        engine::Ref<engine::Node> panel, goParticle;
        engine::Ref<ui::CanvasGroup> content;
        engine::Ref<render::Tintable> title;
        engine::Ref<engine::Node> particleConfettiLeft, particleConfettiCenter;
    };

    explicit PanelWinGameJourney(Refs refs) : _refs(std::move(refs)) {}

    void InitComponent();
    void ShowPanel();
    void ShowEffect();
    void HidePanel();

    void Awake() override;

private:
    Refs _refs;
    bool _isHide = true;
};
