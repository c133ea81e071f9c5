/*
 * Opens what lies behind the buttons of the older main menu, and starts games. A new game goes
 * through CanvasNewGame::LoadGameScene, either straight from the menu or after the mode dialog has
 * closed. Mode and board shape travel to the game scene in static and shared state, so they are
 * written before the scene is loaded. The menu and the exit prompt publish themselves in static
 * references for code that has no other way to reach them.
 */
#include "blockpuzzle/play/menu/canvas_main_menu.h"

#include "blockpuzzle/play/game_data.h"
#include "blockpuzzle/play/menu/daily_mode.h"
#include "blockpuzzle/play/popups/prefabs.h"
#include "blockpuzzle/play/services/global_services.h"
#include "blockpuzzle/play/theme/theme_mode_controller.h"
#include "blockpuzzle/play/utilities.h"
#include "blockpuzzle/play/version_config.h"
#include "blockpuzzle/rules/block_random_data.h"
#include "engine/engine.h"
#include "platform/preferences.h"
#include "platform/store.h"
#include "services/ads/ads_manager.h"

namespace prefab = blockpuzzle::prefab;

namespace {

constexpr float POP_UP_SECONDS = 0.2f;

/// True the first time it is asked with this key.
bool IsFirstTime(std::string_view key) {
    // Asking uses up the first time: the key is written here, whatever the caller then does with
    // the answer.
    if (platform::prefs::HasKey(key)) return false;
    platform::prefs::SetInt(key, 1);
    return true;
}

std::string_view NameOf(GameController::GameMode mode) {
    using enum GameController::GameMode;
    return mode == Classic ? "Classic" : mode == Journey ? "Journey" : "None";
}

}  // namespace

void CanvasMainMenu::Start() {
    instance = this;
    ThemeModeController::ApplyColorBackground();
    _refs.buttonWatchAd->SetActive(AdsManager::IsRewardBasedVideoLoaded());
    // Noted for CanvasMainMenuPopUp, which opens at this height. Without such a button the last
    // value stays, which is 0 at first.
    if (const auto settings = engine::FindObject("ButtonSettings"))
        CanvasMainMenuPopUp::yPanel = settings->Position().y;

    const bool hasScore = GameData::GetSharedGamedata().bestScored > 0;
    // The key is asked first, so the first start of the menu spends it even if there is no score
    // yet or no GlobalServices to show the notification.
    if (IsFirstTime("ShowRankingNotification") && hasScore && GlobalServices::shareInstance) {
        engine::Instantiate(GlobalServices::shareInstance->canvasRankingNotification);
    }
    // Written only if missing, so a value stored earlier survives.
    if (!platform::prefs::HasKey("ShowTutorial")) platform::prefs::SetInt("ShowTutorial", 1);
}

void CanvasMainMenu::ButtonPlay(bool isHex) {
    // The flag is set once the dialog is open, in time for DidHidePanelMain, which reads it when
    // the dialog closes.
    prefab::Open(prefab::NEW_GAME)->RequireComponent<CanvasNewGame>()->isHex = isHex;
}

void CanvasMainMenu::ButtonPlayNow() {
    CanvasNewGame::LoadGameScene(false, GameController::GameMode::Classic);
}

void CanvasMainMenu::ButtonSettings() {
    prefab::Open(prefab::SELECT_SKIN);
}

void CanvasMainMenu::ButtonMoreSettings() {
    _refs.canvasMoreSettings ? engine::Instantiate(_refs.canvasMoreSettings) : prefab::Open(prefab::MORE_SETTINGS);
}

void CanvasMainMenu::ButtonRate() {
    platform::Links::Get().OpenStorePage();
    platform::prefs::SetInt(GlobalServices::KEY_DID_RATE_US, 1);
}

void CanvasMainMenu::ButtonLeader() {
    platform::Leaderboard::Get().Show();
}

void CanvasMainMenu::ButtonToogleDayNight() {
    ThemeModeController::ToogleThemeMode();
}

void CanvasMainMenu::ShowCanvasReceivedMagicHats() {
    prefab::Open(prefab::ADD_MAGIC_HAT);
}

void CanvasMainMenu::ShowMessageDailyModeLocked() {
    // One message at a time: further taps do nothing until the present one has slid away and
    // cleared the field.
    if (messageDailyModeLocked) return;
    messageDailyModeLocked = prefab::Open(prefab::DAILY_MODE_LOCKED, this);
    blockpuzzle::SlideMessage(ui::RectOf(messageDailyModeLocked), [this] { DestroyMessageDailyModeLocked(); });
}

void CanvasMainMenu::DestroyMessageDailyModeLocked() {
    // The field is emptied before the object is destroyed, so the next tap can open a new message.
    GlobalServices::DestroySceneObject(std::exchange(messageDailyModeLocked, nullptr));
}

void CanvasMainMenuPopUp::Start() {
    _panelButtonsObj->SetPosition({_panelButtonsObj->Position().x, yPanel});
    tween::Scale(_panelButtonsObj, 1, POP_UP_SECONDS).Ease(Ease::Linear);
}

void CanvasMainMenuPopUp::ButtonClose() {
    // The object may go only when the shrinking is over, or the strip would vanish at once.
    tween::Scale(_panelButtonsObj, 0, POP_UP_SECONDS).Ease(Ease::Linear).OnComplete(this, [this] { DestroyMe(); });
}

void CanvasNewGame::ButtonClassic() {
    _gameMode = GameController::GameMode::Classic;
    HidePanelMain();
}

void CanvasNewGame::DidHidePanelMain() {
    CanvasGame::DidHidePanelMain();
    // `_gameMode` is still None unless ButtonClassic was pressed, and LoadGameScene then returns
    // without loading.
    LoadGameScene(isHex, _gameMode);
}

void CanvasNewGame::LoadGameScene(bool isHex, GameController::GameMode mode) {
    engine::log::Info("LoadGameScene {}", NameOf(mode));
    if (mode == GameController::GameMode::None) return;

    // All of this has to be in place before the load, because the new scene reads it as it starts;
    // TopComponent, for one, looks at `gameMode` in its Start.
    GameData::GetSharedGamedata().isHex = isHex;
    GameController::gameMode = mode;
    ThemeModeController::InitCurrentSkin();
    scenes::Load(VersionConfig::SCENE_GAME_RAVO_NAME);
}

void CanvasSelectSkin::Start() {
    if (const auto camera = render::Camera::Main()) _refs.mainPanel->SetColor(camera->Background());

    const auto& colors = BlockRandomData::shapeColors;
    for (size_t index = 0; index < _refs.buttons.size(); ++index) {
        // The colours repeat when there are more buttons than colours: with 7 colours, button 7
        // gets colour 0 again. The list must not be empty, or the remainder would divide by zero.
        _refs.buttons[index].swatch->SetColor(colors[index % colors.size()]);
    }
    Mark(ThemeModeController::CurrentSkinIndex());
}

void CanvasSelectSkin::ButtonSelect(int index) {
    Mark(index);
    ThemeModeController::UpdateToSkinIndex(index);
}

// Repaints every button, so the old mark goes without being remembered. With 2 chosen, plate 2
// turns to grey 100 and shows its tick, while the others get 160 and none.
void CanvasSelectSkin::Mark(int chosen) {
    for (int index = 0; index < std::ssize(_refs.buttons); ++index) {
        const int grey = index == chosen ? 100 : 160;
        _refs.buttons[index].plate->SetColor(Utilities::GetColorFromRGB(grey, grey, grey));
        _refs.buttons[index].tick->SetActive(index == chosen);
    }
}

void CanvasExitGame::Start() {
    // Either answer clears this again, so it is set only while the question is open.
    shareInstance = this;
    CanvasGame::Start();
}

void CanvasExitGame::ButtonYes() {
    StartRoutine(GlobalServices::Quit());
    shareInstance = nullptr;
}

void CanvasExitGame::ButtonNo() {
    HidePanelMain();
    shareInstance = nullptr;
}
