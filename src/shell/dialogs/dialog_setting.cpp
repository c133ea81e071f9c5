/*
 * Runs the settings dialog, which can open over a game or on the portal. `Show` looks for a
 * running board, stops its input and saves the game; `Hide` gives the input back, redraws the hint
 * and runs `OnHide`. The sound and haptics switches are drawn from `GameData`, and a flip updates
 * both that record and the user's profile. The remaining buttons lead to the tutorial, help and
 * language choice.
 */
#include "shell/dialogs/dialog_setting.h"

#include "blockpuzzle/play/game_data.h"
#include "data/content/journey_asset_bundle_manager.h"
#include "data/user_profile_data.h"
#include "numberpair/board/view/zq_game_board_ui.h"
#include "numberpair/flow/game_manager.h"
#include "numberpair/flow/global_info.h"
#include "platform/device.h"
#include "services/analytics/firebase_analytics_controller.h"
#include "shell/dialogs/panel_change_language.h"
#include "shell/screens/c_screen.h"
#include "shell/widgets/toggles.h"
#include "toolkit/audio/sound_manager.h"
#include "toolkit/util/game_utils.h"

namespace {

using DialogType = DialogManager::DialogType;

/// None on the portal.
engine::Ref<ZqGameBoardUI> RunningBoard() {
    const GameManager& manager = numberpair::Manager();
    // Having no current screen counts as being on the portal. There a board is given only while a
    // game is marked as playing; on other screens an existing game is enough.
    const bool isOnPortal = !CScreen::currentScreen || CScreen::currentScreen->SType() == ScreenType::PortalScreen;
    if (isOnPortal && !manager.IsGamePlaying) return {};
    return manager.GetGameRef() ? manager.GetGameRef()->BoardUI() : nullptr;
}

void ShowSwitch(const DialogSetting::SwitchRow& row, bool isOn) {
    row.toggle->SetupSlider(isOn);
    row.image->SetSprite(isOn ? row.on : row.off);
}

/// Sound and haptics follow the block puzzle's record in both games, and its pause popup changes only that, so the
/// profile's switch is first brought into line with it.
void Flip(bool& isOff, bool UserProfileData::*profileSwitch, void (UserProfileData::*flipProfile)()) {
    UserProfileData& profile = UserProfileData::Ins();
    // Say sound is on here but off in the profile: the profile is set to on first, so the flip
    // takes both to off. Flipping it directly would leave the two opposed.
    profile.*profileSwitch = !isOff;
    (profile.*flipProfile)();
    // This refers to the field inside `GameData`, so it has to change before the save below.
    isOff = !isOff;
    GameData::GetSharedGamedata().Save();
    SoundManager::Play("ToggleSound");
}

}  // namespace

void DialogSetting::Init() {
    BaseDialog::Init();
    _refs.btnClose->clicked.Connect(this, &DialogSetting::OnClose);
    _refs.sound.button->clicked.Connect(this, &DialogSetting::OnSound);
    _refs.vibrate.button->clicked.Connect(this, &DialogSetting::OnVibrate);
    _refs.btnTutorial->clicked.Connect(this, &DialogSetting::OnTutorial);
    _refs.btnHelpCenter->clicked.Connect(this, &DialogSetting::OnHelp);
    _refs.btnChangeLanguage->clicked.Connect(this, &DialogSetting::OnLanguage);
    _refs.txtVersion->SetText("v" + platform::Device::Get().AppVersion());
    // Without a known language the label stays as it is until `UpdateLanguageButton` is called.
    if (const auto language = _refs.pnlChangeLanguage->GetCurrentDisplayingLanguage()) UpdateLanguageButton(*language);
}

void DialogSetting::Show(bool animation) {
    JourneyAssetBundleManager::Instance()->CheckRetryDownloadingBundle();
    HoldBoard();
    SoundManager::Play("PopupShow");
    // Read afresh at each opening, because the dialog is reused and the record can change while it
    // is closed.
    ShowSwitches();
    BaseDialog::Show(animation);
}

void DialogSetting::Hide(bool animation) {
    // Done before the fade, so the board takes input again as soon as the dialog starts to go.
    ReleaseBoard();
    BaseDialog::Hide(animation);
    // Taken out before it runs, so it serves one hide and may set a new `OnHide` itself. With
    // animation it runs while the fade is still under way.
    std::exchange(OnHide, {})();
}

void DialogSetting::HoldBoard() {
    // A board that is already set takes precedence over the search.
    if (!board) board = RunningBoard();
    if (!board) return;

    _hintHighlightedTiles = board->hintHighlightTiles();
    board->SetEnableInput(false);
    GlobalInfo::SaveGame();
}

void DialogSetting::ReleaseBoard() {
    // Cleared even when there is no board, so that an old hint cannot reach a later one.
    const numberpair::Cells hint = std::exchange(_hintHighlightedTiles, {});
    if (!board) return;

    board->SetEnableInput(true);
    // A hint joins two cells; with fewer there is nothing to redraw. Old connectors go first, so
    // that none is drawn twice.
    if (hint.size() >= 2) {
        board->DestroyExistedHintConnectors();
        board->EnableHint(hint[0], hint[1]);
        board->DrawHintConnector(hint[0], hint[1], true);
    }
    board = {};  // the next opening may be over another board, or none
}

void DialogSetting::ShowSwitches() {
    const GameData& settings = GameData::GetSharedGamedata();
    ShowSwitch(_refs.sound, !settings.isSoundOff);
    ShowSwitch(_refs.vibrate, !settings.isVibrationOff);
}

void DialogSetting::UpdateLanguageButton(std::string_view displayingLanguage) {
    _refs.txtCurrentLanguage->SetText(displayingLanguage);
}

// The flags are set before `Show`, so they already hold while the tutorial screen opens.
void DialogSetting::PlayTutorial() {
    ZqTutorialController::IsTutorialPlaying = true;
    ZqTutorialController::IsDialogPlaying = true;
    ZqTutorialController::HasJustPlayTutorial = true;
    CScreen::GetScreen(ScreenType::TutorialGameScreen, GameMode::Classic)->Show(true);
}

void DialogSetting::OnClose() {
    SoundManager::Play("ButtonClick");
    // Closed here so that the language panel is not still open the next time the dialog shows.
    _refs.pnlChangeLanguage->SetOpen(false);
    Hide();
}

void DialogSetting::OnSound() {
    Flip(GameData::GetSharedGamedata().isSoundOff, &UserProfileData::soundOn, &UserProfileData::SwitchSound);
    ShowSwitches();
}

void DialogSetting::OnVibrate() {
    // A reference, so after the flip it holds the new state, and the sample vibration comes when
    // haptics have just been turned on.
    bool& isOff = GameData::GetSharedGamedata().isVibrationOff;
    Flip(isOff, &UserProfileData::vibrateOn, &UserProfileData::SwitchVibrateOn);
    if (!isOff) GameUtils::Vibrate();
    ShowSwitches();
}

void DialogSetting::OnTutorial() {
    FirebaseAnalyticsController::LogEvent("tutorial_settings_begin");
    SoundManager::Play("ButtonClick");
    Hide(false);  // first, so that a game underneath is playable when the tutorial returns to it
    PlayTutorial();
}

void DialogSetting::OnHelp() {
    SoundManager::Play("ButtonClick");
    DialogManager::Instance()->ShowDialog(DialogType::Loading);
    tween::DelayedCall(this, 1, [] { DialogManager::Instance()->Remove(DialogType::Loading); });
}

void DialogSetting::OnLanguage() {
    SoundManager::Play("ButtonClick");
    // Brings the panel's selection up to date before it is seen.
    _refs.pnlChangeLanguage->SetCurrentLanguageOnStart();
    _refs.pnlChangeLanguage->SetOpen(true);
}
