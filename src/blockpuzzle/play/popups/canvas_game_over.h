#pragma once

#include "blockpuzzle/play/popups/canvas_game.h"
#include "engine/ui/controls.h"

/// The end of a classic game: counts the score up, shows or celebrates the best, and offers another game.
class CanvasGameOver : public CanvasGame {
public:
    /// One way to present the result.
    struct ResultLayout {
        engine::Ref<engine::Node> root, background, title, scoreCaption;
        engine::Ref<ui::Label> score;
    };

    /// All but the panel are optional; a layout with a root has all its parts.
    struct Refs {
        engine::Ref<engine::Node> panelMain;
        ResultLayout normal, best;
        /// The ordinary result's best score.
        engine::Ref<engine::Node> titleBestScoreNormal;
        engine::Ref<ui::Label> textBest;
        engine::Ref<ui::Button> btnPlayAgain;
        engine::Ref<engine::Node> buttonShareFb, moreGamesContainer;
    };

    explicit CanvasGameOver(Refs refs) : CanvasGame(refs.panelMain), _refs(refs) {}

    /// The opener sets these before the popup starts.
    int pointsScored = 0;
    bool isBestScore = false;

    /// Play Again.
    void RestartGame();
    void BackToHome();
    void ButtonShareFacebookClicked();
    /// Makes a piece that still fits, if any does, the game's hint.
    void CheckTest();

    void OnEnable() override;
    void Start() override { ShowPanel(); }
    void OnDestroy() override;

protected:
    void DidShowPanelMain() override;

private:
    void ShowPanel();
    void ShowNormalResult();
    void ShowBestResult();
    tween::Sequence Reveal(const ResultLayout& layout, int score, float countSeconds, float captionAt);
    void CountUp(const engine::Ref<ui::Label>& label, int score, float seconds);
    void ShowPlayAgain();
    void UpdateUI();

    Refs _refs;
    engine::RoutineHandle _count;
    bool _isCountSounding = false;
};
