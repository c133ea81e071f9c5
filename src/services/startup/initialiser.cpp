/*
 * Brings the game up in two passes over the module list: Awake creates the services, and Start
 * runs their second step once all of them exist. Static flags let each pass happen once in a run,
 * and a further copy of the object withdraws. Awake also sets the player's language, treating a
 * profile without the language mark as new, and Start begins loading ads.
 */
#include "services/startup/initialiser.h"

#include "data/user_profile_data.h"
#include "engine/engine.h"
#include "numberpair/flow/game.h"
#include "platform/device.h"
#include "services/ads/ads_manager.h"
#include "services/analytics/firebase_analytics_controller.h"
#include "services/analytics/tracking_defines.h"
#include "shell/dialogs/dialog_loading.h"
#include "shell/dialogs/dialog_manager.h"
#include "toolkit/log/engine_log.h"
#include "toolkit/util/game_utils.h"

namespace {

// IsAutoCheckLanguage doubles as the mark of a welcomed player. Awake comes here only while it is
// false, and once the profile holds it as true, the saved language is used instead.
void WelcomeNewPlayer(UserProfileData& profile) {
    const std::string language = platform::Device::Get().Language();
    profile.IsNeedCheckCreative = true;
    profile.UpdateForceScoreTargetDefault();
    profile.IsAutoCheckLanguage = true;
    profile.SetLanguageOnStart(language);

    FirebaseAnalyticsController::LogEventParam(TrackingDefines::FIRST_OPEN_LANGUAGE, "language", language);
    profile.IsNeedTrackFirstWinStage = true;
    profile.IsNeedTrackFirstWinDaily = true;
    EngineLog::LogI("System language {}", language);
}

void ShowAdMessage(const terms::Phrase& message) {
    constexpr float SECONDS = 1;

    if (!Game::instance) return;  // the dialogs belong to the home scene
    const auto dialog = DialogManager::Instance()->GetDialog<DialogLoading>(DialogManager::DialogType::Loading);
    if (dialog) dialog->ShowWithDuration(message, SECONDS);
}

}  // namespace

void Initialiser::Awake() {
    engine::Loop().keepScreenAwake = true;
    engine::Loop().verticalSync = false;
    GameUtils::SetTargetFrameRate();
    // The exchange reads the old value and raises the flag in one step, so the first copy gets
    // false and goes on, and later ones get true. The lines above run for every copy, as they only
    // set the same loop options again.
    if (std::exchange(IsInititalized, true)) return Withdraw();

    // The statics are filled in before the modules run, so that a module can already use them in
    // CreateComponent.
    SystemCanvas = _systemCanvas;
    InitialiserSceneObject = GetObject();
    KeepAcrossScenes();
    for (const auto& module : _initSettings.initModules) {
        engine::log::Info("initModules {}", module->moduleName);
        module->CreateComponent(*this);
    }

    UserProfileData& profile = UserProfileData::Ins();
    // Comes after the modules, because welcoming a player logs an analytics event.
    profile.IsAutoCheckLanguage ? profile.SetLanguageOnStart(profile.Language) : WelcomeNewPlayer(profile);
}

void Initialiser::Start() {
    // Has its own flag, since Awake has already raised the other one by the time the first copy
    // gets here.
    if (std::exchange(IsStartInitialized, true)) return Withdraw();

    // A separate loop, so that a module's second step can count on every module's CreateComponent
    // having run.
    for (const auto& module : _initSettings.initModules) module->StartInit(*this);
    AdsManager::TryToLoadFirstAds();
    AdsManager::OnShowMessage = ShowAdMessage;
}

// Leaves the statics alone, since they belong to the copy that came first.
void Initialiser::Withdraw() {
    engine::log::Info("[Initialiser]: Game is already initialized!");
    SetEnabled(false);
    DestroyObject();
}
