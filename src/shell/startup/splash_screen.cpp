/*
 * Runs two lines of work that meet in `GoToGame`. `Awake` starts the routine that holds the logo
 * and waits for consent, while `Start` asks for the content and sets a time limit on it. Both the
 * content's answer and the limit raise `_isDownloadedBundle`, which the routine waits for before
 * it picks a scene. The steps that follow a tutorial stage are static, because they run after this
 * object may be gone.
 */
#include "shell/startup/splash_screen.h"

#include "data/content/journey_asset_bundle_manager.h"
#include "data/content/journey_bundle_manager.h"
#include "data/user_profile_data.h"
#include "engine/engine.h"
#include "events/daily/daily_challenge_save.h"
#include "platform/device.h"
#include "platform/permissions.h"
#include "playable/gravlin_tutorial_service.h"
#include "services/consent/att_controller.h"
#include "services/consent/ump_manager.h"
#include "shell/dialogs/notice_dialogs.h"
#include "shell/portal/home_opening.h"
#include "shell/scene_names.h"
#include "toolkit/events/event_dispatch.h"
#include "toolkit/log/engine_log.h"
#include "toolkit/scenes/scene_loader.h"
#include "toolkit/util/game_utils.h"
#include "toolkit/util/text.h"

namespace {

/// The consent manager is given until the counter of a wait passes this.
constexpr float CONSENT_SECONDS = 2;
/// After this long the game goes on without the downloaded content.
constexpr float CONTENT_SECONDS = 8;

/// The 33 of "Android OS 13 / API-33 (...)".
std::optional<int> AndroidLevel(std::string_view system) {
    // Takes the three characters after the first dash, "33 " in the example. Any other system, or
    // a name with no dash, has no level.
    const size_t dash = system.find('-');
    if (!system.starts_with("Android") || dash == std::string_view::npos) return std::nullopt;

    return toolkit::ParseInteger(system.substr(dash + 1, 3));
}

}  // namespace

void SplashScreen::Awake() {
    DailyChallengeSave::Ins().Init();
    GameUtils::SetTargetFrameRate();
    StartRoutine(DoSplashAndroid());
}

void SplashScreen::Start() {
    UpdateVersion();
    ShowTitle();
    JourneyBundleManager::Instance()->CheckDataBackup(
        [] { EngineLog::LogI("[LevelCollection] Load data backup success"); });
    // The answer can come after the splash has gone, so the callback holds a reference and tests
    // it instead of using `this`.
    JourneyAssetBundleManager::Instance()->CheckDataBackup([splash = engine::Ref(this)] {
        EngineLog::LogI("[Journey Asset] Load data backup success");
        if (splash) splash->_isDownloadedBundle = true;
    });
    // Raises the same flag as the content's own answer, so a download that never ends cannot hold
    // `GoToGame`.
    tween::DelayedCall(this, CONTENT_SECONDS, [this] { _isDownloadedBundle = true; });
}

void SplashScreen::UpdateVersion() {
    _refs.txtVersion->SetText("Version: " + platform::Device::Get().AppVersion());
}

void SplashScreen::ShowTitle() {
    shell::PopLetters(_refs.alphaObjArray);
}

engine::Routine SplashScreen::DoSplashAndroid() {
    EngineLog::LogI("[SplashScreen] Do Splash");
    co_await engine::Seconds(2);

    // The counter starts at the logo time, so at the usual two seconds there is no waiting here at all.
    float counter = _minTimeStayInLogo + engine::time::Delta();
    // With a shorter logo time of 0.5 the loop can run for about 1.5 seconds before the counter
    // passes the limit.
    for (; UmpManager::I->WaitForConsent() && counter <= CONSENT_SECONDS; counter += engine::time::Delta()) {
        co_await engine::NextFrame();
    }
    // Falls inside the wait at the head of `GoToGame`: with 2 seconds of logo it comes after 1,
    // while the splash still shows.
    tween::DelayedCall(this, _minTimeStayInLogo / 2, [] {
        if (UmpManager::I->IsShowedConsent()) AskNotifyAndroid();
    });
    co_await GoToGame();
}

engine::Routine SplashScreen::DoSplashIos() {
    // One deadline serves both waits. If the application becomes active after 0.5 seconds, the
    // consent manager has 1.5 left.
    const double deadline = engine::time::Now() + CONSENT_SECONDS;
    co_await engine::Until([deadline] { return _canShowATT || engine::time::Now() > deadline; });

    if (_canShowATT && !ATTController::UsedToShowATTNative()) {
        co_await RequestAuthorization();
    } else {
        UmpManager::I->CheckAndLoadConsentFormForiOS();
        co_await engine::Until(
            [deadline] { return !UmpManager::I->WaitForConsent() || engine::time::Now() > deadline; });
    }
    // Lengthens the wait in `GoToGame`, from the usual 2 seconds to 3.5.
    _minTimeStayInLogo += 1.5f;
    co_await GoToGame();
}

engine::Routine SplashScreen::RequestAuthorization() {
    const auto dialog =
        DialogManager::Instance()->GetDialog<DialogATT>(DialogManager::DialogType::ATT, _refs.dialogContainer);
    // Shared with the dialog's callback, which may outlive this routine.
    const auto answered = std::make_shared<bool>(false);
    dialog->OnHide = [answered] { *answered = true; };
    dialog->Show();
    co_await engine::Until([&answered] { return *answered; });
    ATTController::AskATT();
}

engine::Routine SplashScreen::GoToGame() {
    co_await engine::Seconds(_minTimeStayInLogo);
    // Content that is already back adds no wait to the logo time.
    co_await engine::Until([this] { return _isDownloadedBundle; });
    CheckTutorial();
    // Ending and skipping either stage lead to the same step.
    GravlinTutorialService::EndStageOneCallback = GravlinTutorialService::SkipStageOneCallback = DoneTutorialStep;
    GravlinTutorialService::EndStageTwoCallback = GravlinTutorialService::SkipStageTwoCallback = DoneTutorialStep;
}

void SplashScreen::CheckTutorial() {
    if (UserProfileData::Ins().firstTutorial) return scenes::Load(shell::BLOCK_SCENE);

    EventDispatch::Dispatch(true, bus::ShowTransitionScene);
    SceneLoader::Instance()->Load(AppScene::Main);
}

void SplashScreen::DoneTutorialStep() {
    // Only the list of steps changes here. `CheckTutorial` then decides by `firstTutorial`,
    // whatever it holds by that time.
    std::vector<int>& steps = UserProfileData::Ins().TutorialStep;
    // Erasing the first element of an empty vector is undefined, hence the test.
    if (!steps.empty()) steps.erase(steps.begin());
    CheckTutorial();
}

void SplashScreen::AskNotifyAndroid() {
    constexpr int LAST_LEVEL_WITHOUT_PERMISSION = 32;

    const std::optional<int> level = AndroidLevel(platform::Device::Get().OperatingSystem());
    if (!level) return;
    EngineLog::LogI("Android SDK:{}", *level);
    platform::Notifications& notifications = platform::Notifications::Get();
    // Android asks for this permission at run time from level 33: 33 passes the test and 32 does
    // not.
    if (*level > LAST_LEVEL_WITHOUT_PERMISSION && !notifications.IsGranted()) {
        // Asked on behalf of the whole run, not of the splash, and the answer is not used.
        notifications.Request(engine::TheRun(), [](bool) {});
    }
}
