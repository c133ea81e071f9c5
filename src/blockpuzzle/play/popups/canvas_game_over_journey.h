#pragma once

#include "blockpuzzle/play/popups/canvas_game.h"
#include "engine/render/renderer.h"
#include "engine/ui/controls.h"

class TargetBarEndScreen;

/// A lost journey level: what was still missing, and another try. It stays empty until `ShowPanel`.
class CanvasGameOverJourney : public CanvasGame {
public:
    struct Refs {
        engine::Ref<engine::Node> panelMain, _collectionText;
        engine::Ref<render::Tintable> _titleLose;
        engine::Ref<ui::Button> _btnPlayAgain, btnHome;
        engine::Ref<TargetBarEndScreen> _targetBar;
    };

    explicit CanvasGameOverJourney(Refs refs) : CanvasGame(refs.panelMain), _refs(refs) {}

    void ShowPanel();
    void RestartGame();
    void BackToHome();

    void Awake() override;
    void Start() override;

private:
    void ShowMissingTargets();

    Refs _refs;
};
