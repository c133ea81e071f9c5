/*
 * Hands the toolkit what it takes from the game: assets registered with functions that make them,
 * hooks into the game's data, analytics, calendar and ads, and two service objects. The hooks are
 * functions, so the toolkit need not include any game header.
 */
#include "app/toolkit_wiring.h"

#include "blockpuzzle/play/game_data.h"
#include "engine/assets/assets.h"
#include "events/daily/calendar.h"
#include "services/ads/ads_manager.h"
#include "services/analytics/firebase_analytics_controller.h"
#include "toolkit/audio/mirel_audio_manager.h"
#include "toolkit/audio/sound_manager.h"
#include "toolkit/events/notification_center.h"
#include "toolkit/util/game_utils.h"
#include "toolkit/util/time_utils.h"

namespace app {

void RegisterToolkitAssets() {
    assets::Register<AudioMixer>(AudioMixer::ASSET_PATH, [] {
        return AudioMixer{
            {{"musicVolume", audio::Group::Named("Music")}, {"soundVolume", audio::Group::Named("Sound")}}};
    });
    assets::Register<Mirel::AudioSettings>(Mirel::AudioSettings::AssetPath(), [] {
        return Mirel::AudioSettings(toolkit::PackagedSounds(), {{"Music", audio::Clip("Music")}});
    });
}

void FillToolkitHooks() {
    // True means the sound is off. The setting is read at each call, so a later change by the
    // player counts at once.
    SoundManager::SetSoundSwitch([] { return GameData::GetSharedGamedata().isSoundOff; });
    EngineLog::SetBreadcrumbSink(FirebaseAnalyticsController::LogCrashEvent);
    // The calendar is looked up only when the time is asked for, so the hook can be set before the
    // calendar exists.
    Mirel::TimeUtils::SetReleaseTimeSource([] { return Calendar::Ins->calendarRef.dateStartDailyChallenge; });
    GameUtils::SetInterstitials({
        .canShow = [] { return AdsManager::IsCanShowInterstitial(); },
        .show =
            [](engine::Owner owner, auto onComplete, const std::string& reason, GameUtils::Heading heading) {
                AdsManager::ShowInterstitial(owner, std::move(onComplete), reason, std::move(heading));
            },
    });
}

void AddToolkitServices(const engine::Ref<engine::Object>& scene) {
    scene->AddChild("Sound Manager")->AddComponent<SoundManager>(toolkit::PackagedSounds());
    // An existing default center is kept, so that listeners and senders share a single one.
    if (!NotificationCenter::DefaultCenter()) {
        scene->AddChild(NotificationCenter::DEFAULT_CENTER_NAME)->AddComponent<NotificationCenter>();
    }
}

}  // namespace app
