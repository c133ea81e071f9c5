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

    /// All but the panel are optional. A layout with a root has all its parts and needs the button; the ordinary one
    /// also needs the best score.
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

    void Start() override { ShowPanel(); }
    void OnDestroy() override;

protected:
    /// Where the main button of these popups comes to rest.
    static constexpr float BUTTON_SCALE = 1.12f;

private:
    void DidShowPanelMain() override;
    void ShowPanel();
    void ShowNormalResult();
    void ShowBestResult();
    tween::Sequence Reveal(const ResultLayout& layout, int score, float countSeconds, float captionAt, float buttonAt);
    void CountUp(const engine::Ref<ui::Label>& label, int score, float seconds);
    void UpdateUI();

    Refs _refs;
};
