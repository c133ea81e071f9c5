#include "blockpuzzle/play/widgets/function_buttons.h"

#include "blockpuzzle/play/effects/vibrate_controller.h"
#include "blockpuzzle/play/game_data.h"
#include "blockpuzzle/play/widgets/sound_music_toogle.h"
#include "engine/base/log.h"
#include "platform/store.h"
#include "services/ads/ads_manager.h"
#include "toolkit/audio/sound_manager.h"
#include "toolkit/util/text.h"

namespace {

void AddClickSound(engine::Owner owner, ui::Button& button) {
    button.clicked.Connect(std::move(owner), [] { SoundManager::Play(SoundManager::SOUND_BUTTON_CLICK); });
}

}  // namespace

void blockpuzzle::SpriteSwap::SetLook(Look look) {
    _look = std::move(look);
    _image->SetSprite(_look.resting);
}

void blockpuzzle::SwitchFace::Show(bool isOff) const {
    if (swap) swap->SetLook(isOff ? off : on);
}

void ButtonFunction::Awake() {
    _button = RequireComponent<ui::Button>();
    _button->clicked.Connect(this, &ButtonFunction::OnClick);
}

void ButtonToggle::OnClick() {
    ToggleSettingsValue();
    UpdateUI();
}

void ButtonToggle::UpdateUI() {
    const bool isOff = GetSettingValue();
    engine::log::Info("Click vibration button _isOff {}", toolkit::BoolText(isOff));
    _face.Show(isOff);
}

void ButtonVibration::OnClick() {
    ButtonToggle::OnClick();
    engine::log::Info("Click vibration button");
}

void ButtonVibration::ToggleSettingsValue() {
    GameData& data = GameData::GetSharedGamedata();
    data.isVibrationOff = !data.isVibrationOff;
    data.Save();
    VibrateController::Haptic(platform::Haptic::MediumImpact);  // felt only when it was switched on
}

bool ButtonVibration::GetSettingValue() const {
    return GameData::GetSharedGamedata().isVibrationOff;
}

void ButtonLeaderboard::OnClick() {
    platform::Leaderboard::Get().Show();
}

void ButtonRate::OnClick() {
    platform::Links::Get().OpenStorePage();
}

void ButtonShareFacebook::OnClick() {
    SoundMusicToogle::ShareSocial(/*isFacebook=*/true);
}

void ButtonWatchRewardAds::Start() {
    Button().SetInteractable(AdsManager::IsRewardBasedVideoLoaded());
}

std::string RateManager::GetCurrentPlatformStoreURL() {
    return platform::Links::StorePage();
}

void SoundButton::Start() {
    for (const auto& button : GetComponentsInChildren<ui::Button>()) AddClickSound(this, *button);
}

void SoundOneClickButton::Start() {
    AddClickSound(this, *RequireComponent<ui::Button>());
}
