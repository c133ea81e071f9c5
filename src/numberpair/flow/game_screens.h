// The pages on which the number-pair game is played, and the components on their templates' roots.
#pragma once

#include <memory>

#include "engine/scene/component.h"
#include "numberpair/board/game_mode.h"
#include "shell/screens/c_screen.h"

struct GameRef;
class GameWorld;
class InGameHUD;
class ZqTutorialController;

class ClassicGameScreenObject : public engine::Component {
public:
    explicit ClassicGameScreenObject(engine::Ref<::InGameHUD> hud) : _inGameHUD(std::move(hud)) {}

    engine::Ref<::InGameHUD> InGameHUD() const { return _inGameHUD; }

private:
    engine::Ref<::InGameHUD> _inGameHUD;
};

class TutorialGameScreenObject : public ClassicGameScreenObject {
public:
    TutorialGameScreenObject(engine::Ref<::InGameHUD> hud, std::string tutorialConfig)
        : ClassicGameScreenObject(std::move(hud)), _tutorialConfig(std::move(tutorialConfig)) {}

    std::unique_ptr<ZqTutorialController> CreateTutorialController() const;

private:
    std::string _tutorialConfig;
};

/// Joins a HUD to a game world, hands both to the `GameManager`, and starts the game.
class ClassicGameScreen : public CScreen {
public:
    explicit ClassicGameScreen(GameMode mode) : ClassicGameScreen(mode, "screens/classic_screen") {}
    ~ClassicGameScreen() override;

    /// Takes the manager back and loads the saved game, after another page has had it.
    void OnShowAction() override;

protected:
    ClassicGameScreen(GameMode mode, std::string resourcePath);

    void OnInit() override;
    void OnShow() override;
    void OnHide(CScreen* nextScreen) override;
    void OnRelease() override;
    void OnUpdate(float) override {}
    void OnCovered() override { Hide(false); }

    engine::Ref<InGameHUD> HUD() const { return _obj->InGameHUD(); }

    engine::Ref<ClassicGameScreenObject> _obj;

private:
    void ConnectHUD();
    void ScaleGameBoard(GameWorld& world) const;
    void FitToScreen();

    GameMode _gameMode;
    std::unique_ptr<GameRef> screenGameRef;
};

class BlockGameScreen : public ClassicGameScreen {
public:
    explicit BlockGameScreen(GameMode mode) : ClassicGameScreen(mode, "screens/block_mode_screen") {}
};

class ScoreGameScreen : public ClassicGameScreen {
public:
    explicit ScoreGameScreen(GameMode mode) : ClassicGameScreen(mode, "screens/score_screen") {}
};

class GemGameScreen : public ClassicGameScreen {
public:
    explicit GemGameScreen(GameMode mode) : ClassicGameScreen(mode, "screens/gem_mode_screen") {}

protected:
    void OnShow() override;
};

/// Plays the tutorial's script. When it goes, the page that it was pushed over comes back.
class TutorialGameScreen : public ClassicGameScreen {
public:
    explicit TutorialGameScreen(GameMode mode);
    ~TutorialGameScreen() override;

protected:
    void OnInit() override;
    void OnShow() override;
    void OnHide(CScreen* nextScreen) override;
    void OnRelease() override;
    void OnCovered() override {}

private:
    std::unique_ptr<ZqTutorialController> _tutorialController;
};
