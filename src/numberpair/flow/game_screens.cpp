/*
 * Runs the life of a game page, from joining its HUD and world to releasing its game. Each page
 * keeps its own GameRef and lends it to the one shared GameManager, so a page must attach it again
 * whenever it returns or is released. OnInit wires everything once and ends in OnShowAction, which
 * starts the play. The tutorial page adds a script controller on top and replaces the show and
 * hide steps.
 */
#include "numberpair/flow/game_screens.h"

#include "engine/engine.h"
#include "numberpair/board/view/zq_game_animation.h"
#include "numberpair/flow/game.h"
#include "numberpair/flow/game_manager.h"
#include "numberpair/flow/game_world.h"
#include "numberpair/flow/hud/in_game_hud.h"
#include "toolkit/events/event_dispatch.h"

using numberpair::Manager;

std::unique_ptr<ZqTutorialController> TutorialGameScreenObject::CreateTutorialController() const {
    return std::make_unique<ZqTutorialController>(_tutorialConfig);
}

ClassicGameScreen::ClassicGameScreen(GameMode mode, std::string resourcePath)
    : CScreen(std::move(resourcePath)), _gameMode(mode) {
    Manager().SetGameMode(mode);
}

ClassicGameScreen::~ClassicGameScreen() = default;

// The component comes first because HUD() reads it, and the GameRef is filled before OnShowAction
// hands it to the manager. The qualified call at the end runs this class's version whatever a
// subclass overrides.
void ClassicGameScreen::OnInit() {
    _obj = root->RequireComponent<ClassicGameScreenObject>();
    ConnectHUD();
    screenGameRef = std::make_unique<GameRef>();
    screenGameRef->GameWorld = Game::instance->GetGameWorld(SType())->RequireComponent<GameWorld>();
    screenGameRef->InGameHUD = HUD();
    screen::Resized().Connect(root, [this] { FitToScreen(); });
    ClassicGameScreen::OnShowAction();
}

void ClassicGameScreen::ConnectHUD() {
    const engine::Ref<GameManager> manager = &Manager();
    HUD()->OnUseBooster.Connect(manager, &GameManager::UseBooster);
    HUD()->OnRestartGame.Connect(manager, &GameManager::RestartGame);
    HUD()->OnPlayTutorial.Connect(manager, &GameManager::PlayTutorial);
    HUD()->OnPauseGame.Connect(manager, &GameManager::SetPause);
}

void ClassicGameScreen::OnShowAction() {
    GameManager& manager = Manager();
    Game::instance->GetGameWorld(SType())->SetActive(true);
    // The manager needs this page's GameRef and mode before Refresh and the transition, as another
    // page may have left its own there.
    manager.SetGameRef(screenGameRef.get());
    manager.SetGameMode(_gameMode);
    ZqGameAnimation::CURRENT_GAMEMODE = _gameMode;
    manager.Refresh();
    ui::RebuildLayout(root);
    manager.DoTransition(Zq_GameState::InitGame);
    FitToScreen();
}

// A resize can arrive when the world is already gone, hence the test. The layout is rebuilt first
// because the fit reads positions from the HUD, and the scale is set before the fit because the
// shadows depend on the world scale.
void ClassicGameScreen::FitToScreen() {
    if (!screenGameRef->GameWorld) return;
    ui::RebuildLayout(root);
    ScaleGameBoard(*screenGameRef->GameWorld);
    screenGameRef->GameWorld->FitToBoardArea();
}

// At exactly the reference size the tutorial gets 0.95 and other pages 1.05; at other sizes all
// get 1.
void ClassicGameScreen::ScaleGameBoard(GameWorld& world) const {
    constexpr float TUTORIAL_SCALE = 0.95f;
    const bool shrinks = SType() == ScreenType::TutorialGameScreen && GameWorld::ScaleOnScreen() != 1;
    world.SetScale(shrinks ? TUTORIAL_SCALE : GameWorld::ScaleOnScreen());
}

void ClassicGameScreen::OnShow() {
    HUD()->UpdateScoreIngame(_gameMode);
}

void GemGameScreen::OnShow() {
    ClassicGameScreen::OnShow();
    EventDispatch::Dispatch(bus::StartGemMode);
}

// The GameRef is null until OnInit has run, and its world may have been destroyed.
void ClassicGameScreen::OnHide(CScreen*) {
    if (screenGameRef && screenGameRef->GameWorld) screenGameRef->GameWorld->SetActive(false);
}

void ClassicGameScreen::OnRelease() {
    // Another page may hold the manager by now; attaching this GameRef first makes the release hit
    // this page's game.
    Manager().SetGameRef(screenGameRef.get());
    Manager().ReleaseCurrentGame();
}

TutorialGameScreen::TutorialGameScreen(GameMode mode) : ClassicGameScreen(mode, "screens/tutorial_screen") {
    ZqTutorialController::IsTutorialPlaying = true;
}

TutorialGameScreen::~TutorialGameScreen() = default;

// The base attaches the GameRef that StartTutorial needs to reach the board. The page owns the
// controller and must outlive the manager's use of it.
void TutorialGameScreen::OnInit() {
    ClassicGameScreen::OnInit();
    _tutorialController = _obj.As<TutorialGameScreenObject>()->CreateTutorialController();
    Manager().StartTutorial(_tutorialController.get());
}

void TutorialGameScreen::OnShow() {
    HUD()->GetBoosterButton(Booster::Add)->SetActive(false);
    tween::DelayedCall(root, 1, [] { EventDispatch::Dispatch(bus::DisableTutorialScroll); });
}

// During a replay the tutorial still counts as running, so the page does not go back.
void TutorialGameScreen::OnHide(CScreen*) {
    if (!numberpair::InTutorial()) Back();
}

void TutorialGameScreen::OnRelease() {
    Game::instance->IsTutorialDestroyed = true;
    ClassicGameScreen::OnRelease();
}
