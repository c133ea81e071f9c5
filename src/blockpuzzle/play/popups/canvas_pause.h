#pragma once

#include "blockpuzzle/play/popups/canvas_game.h"
#include "engine/ui/controls.h"

/// The pause popup: resume, restart or go home.
class CanvasPause : public CanvasGame {
public:
    struct Refs {
        engine::Ref<engine::Node> panelMain, _dotNoti;
        engine::Ref<ui::Button> _btnRestart;
    };

    explicit CanvasPause(Refs refs) : CanvasGame(refs.panelMain), _refs(refs) {}

    /// Repeats the top bar's dot, which announces journey news at home.
    void EnableDotNoti() { _refs._dotNoti->SetActive(true); }
    void RestartGame();
    void BackToHome();

    void Start() override;

private:
    void DidShowPanelMain() override { PauseGame(); }
    void DidHidePanelMain() override;

    Refs _refs;
};
