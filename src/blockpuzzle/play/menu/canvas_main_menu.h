#pragma once

#include <vector>

#include "blockpuzzle/play/game_controller.h"
#include "blockpuzzle/play/popups/canvas_game.h"
#include "engine/ui/image.h"

// The block puzzle's own main menu, older than the home portal, and what it opens.

namespace blockpuzzle {

constexpr const char* MAIN_MENU_SCENE = "MainMenuScene";

}  // namespace blockpuzzle

class CanvasMainMenu : public CanvasGame {
public:
    struct Refs {
        engine::Ref<engine::Node> panelMain, buttonWatchAd;
        /// Optional: the settings popup, in place of the packaged one.
        engine::Template canvasMoreSettings;
    };

    static inline engine::Ref<CanvasMainMenu> instance;

    explicit CanvasMainMenu(Refs refs) : CanvasGame(refs.panelMain), _refs(std::move(refs)) {}

    void ButtonPlay(bool isHex);
    void ButtonPlayHex() { ButtonPlay(true); }
    /// The rings and the dead centre need nine cells a side, so that is the only size.
    void ButtonPlayRavoWithSize() { ButtonPlay(false); }
    void ButtonPlayNow();
    /// The skin chooser.
    void ButtonSettings();
    void ButtonMoreSettings();
    void ButtonRate();
    void ButtonLeader();
    void ButtonToogleDayNight();

    static void ShowCanvasReceivedMagicHats();
    void ShowMessageDailyModeLocked();
    void DestroyMessageDailyModeLocked();

    void Start() override;

private:
    Refs _refs;
    engine::Ref<engine::Object> messageDailyModeLocked;
};

/// A strip of buttons that grows out at the height of the menu's settings button.
class CanvasMainMenuPopUp : public engine::Component {
public:
    /// In the world.
    static inline float yPanel = 0;

    explicit CanvasMainMenuPopUp(engine::Ref<engine::Node> panelButtonsObj)
        : _panelButtonsObj(std::move(panelButtonsObj)) {}

    void ButtonClose();
    void DestroyMe() { DestroyObject(); }

    void Start() override;

private:
    engine::Ref<engine::Node> _panelButtonsObj;
};

/// Chooses the mode of a new game; closing it without a choice starts none.
class CanvasNewGame : public CanvasGame {
public:
    using CanvasGame::CanvasGame;

    bool isHex = false;

    void ButtonClassic();
    void ButtonRotateMode() { HidePanelMain(); }
    std::string_view GetGameName() const { return isHex ? "hex" : "square"; }

    static void LoadGameScene(bool isHex, GameController::GameMode mode);

private:
    void DidHidePanelMain() override;

    GameController::GameMode _gameMode = GameController::GameMode::None;
};

/// Chooses the skin of the tiles.
class CanvasSelectSkin : public engine::Component {
public:
    struct SkinButton {
        engine::Ref<ui::Image> plate, swatch, tick;
    };

    struct Refs {
        engine::Ref<ui::Image> mainPanel;
        /// By skin index.
        std::vector<SkinButton> buttons;
    };

    explicit CanvasSelectSkin(Refs refs) : _refs(std::move(refs)) {}

    void ButtonSelect(int index);
    void ButtonBack() { DestroyObject(); }

    void Start() override;

private:
    void Mark(int chosen);

    Refs _refs;
};

/// Asks before quitting the game.
class CanvasExitGame : public CanvasGame {
public:
    using CanvasGame::CanvasGame;

    /// The prompt that is waiting for an answer.
    static inline engine::Ref<CanvasExitGame> shareInstance;

    void ButtonYes();
    void ButtonNo();

    void Start() override;
};
