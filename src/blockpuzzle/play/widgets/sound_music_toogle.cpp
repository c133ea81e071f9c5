#include "blockpuzzle/play/widgets/sound_music_toogle.h"

#include "blockpuzzle/play/game_data.h"
#include "blockpuzzle/play/services/audio_manager.h"
#include "blockpuzzle/play/services/global_services.h"
#include "blockpuzzle/play/services/stored_time.h"
#include "blockpuzzle/play/theme/theme_mode_controller.h"
#include "blockpuzzle/play/utilities.h"
#include "blockpuzzle/play/version_config.h"
#include "engine/base/clock.h"
#include "platform/preferences.h"
#include "platform/settings.h"
#include "platform/store.h"
#include "toolkit/events/notification_center.h"

namespace {

struct SocialNetwork {
    std::string_view appId;
    /// The setting that holds the network's web address, and its share page there.
    std::string_view siteSetting, sharePage;
};

constexpr SocialNetwork FACEBOOK{"com.facebook.katana", "facebookUrl", "/sharer/sharer.php?u="};
constexpr SocialNetwork TWITTER{"com.twitter.android", "twitterUrl", "/intent/tweet?text="};

}  // namespace

void SoundMusicToogle::Start() {
    HandleMessage(GlobalServices::UpdateNotificationID, [this] { UpdateWithNewGameData(); });
    if (const auto center = NotificationCenter::DefaultCenter()) {
        center->AddObserver(this, GlobalServices::UpdateNotificationID);
    }
    UpdateWithNewGameData();
}

void SoundMusicToogle::OnDestroy() {
    if (const auto center = NotificationCenter::DefaultCenter()) {
        center->RemoveObserver(this, GlobalServices::UpdateNotificationID);
    }
}

void SoundMusicToogle::UpdateWithNewGameData() {
    UpdateSoundButton();
    UpdateMusicButton();
    AudioManager::UpdateMusic();
    UpdateShareButton(_refs.buttonFb, keyTimeFb);
    UpdateShareButton(_refs.buttonTwitter, keyTimeTwitter);
}

void SoundMusicToogle::UpdateSoundButton() {
    _refs.sound.Show(GameData::GetSharedGamedata().isSoundOff);
}

void SoundMusicToogle::UpdateMusicButton() {
    _refs.music.Show(GameData::GetSharedGamedata().isMusicOff);
}

void SoundMusicToogle::ToogleSound() {
    GameData& data = GameData::GetSharedGamedata();
    data.isSoundOff = !data.isSoundOff;
    UpdateSoundButton();
    data.Save();
}

void SoundMusicToogle::ToogleMusic() {
    GameData& data = GameData::GetSharedGamedata();
    data.isMusicOff = !data.isMusicOff;
    AudioManager::UpdateMusic();
    UpdateMusicButton();
    data.Save();
}

void SoundMusicToogle::ToogleDayNight() {
    ThemeModeController::ToogleThemeMode();
}

void SoundMusicToogle::ShareFacebook() {
    ClaimShareReward(_refs.buttonFb, keyTimeFb);
    ShareSocial(/*isFacebook=*/true);
}

void SoundMusicToogle::ShareTwitter() {
    ClaimShareReward(_refs.buttonTwitter, keyTimeTwitter);
    ShareSocial(/*isFacebook=*/false);
}

void SoundMusicToogle::ClaimShareReward(const ShareButton& share, std::string_view keyTime) {
    if (!CanReceiveShareSocialReward(keyTime)) return;
    SetNextShareSocialRewardTime(keyTime);
    UpdateShareButton(share, keyTime);
}

void SoundMusicToogle::UpdateShareButton(const ShareButton& share, std::string_view keyTime) {
    const bool isDue = CanReceiveShareSocialReward(keyTime);
    if (share.marker) share.marker->SetActive(isDue && !VersionConfig::SHARE_SOCIAL_LOCAL);
    if (share.button && VersionConfig::SHARE_SOCIAL_LOCAL) share.button->SetInteractable(isDue);
}

bool SoundMusicToogle::CanReceiveShareSocialReward(std::string_view keyTime) {
    if (VersionConfig::SHARE_SOCIAL_LOCAL) return !platform::prefs::HasKey(keyTime);
    const std::optional<engine::DateTime> next = blockpuzzle::stored_time::Read(keyTime);
    return !next || blockpuzzle::stored_time::IsDue(*next);
}

void SoundMusicToogle::SetNextShareSocialRewardTime(std::string_view keyTime) {
    blockpuzzle::stored_time::Write(keyTime, engine::wall::Today().AddDays(1));
}

void SoundMusicToogle::ShareSocial(bool isFacebook) {
    const SocialNetwork& network = isFacebook ? FACEBOOK : TWITTER;
    const std::string text = platform::Links::StorePage() + "&hashtags=" + VersionConfig::SHARE_SOCIAL_HASHTAG;
    if (Utilities::IsAppInstalled(network.appId)) {
        platform::Sharing::Get().SendText(network.appId, text);
    } else {
        platform::Links::Get().Open(platform::settings::Text(network.siteSetting).append(network.sharePage) + text);
    }
}
