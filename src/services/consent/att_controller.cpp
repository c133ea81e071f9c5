/*
 * Puts the game's own question ahead of the system's tracking prompt and keeps the "allow" answer
 * in the preferences. Awake wires the popup's buttons: allowing hides the popup and saves the
 * mark, while the others leave for the next scene. The static methods only touch the preferences
 * or the platform, so they need no instance.
 */
#include "services/consent/att_controller.h"

#include "engine/engine.h"
#include "platform/device.h"
#include "platform/permissions.h"
#include "platform/preferences.h"
#include "toolkit/util/text.h"

namespace {

constexpr const char* SHOW_ATT_KEY = "ShowATT";
constexpr const char* SCENE_AFTER_DECLINING = "LumboScene";

}  // namespace

void ATTController::Awake() {
    I = this;
    KeepAcrossScenes();
    if (!_refs.PopupAskingShowNative) return;

    _refs.AskingShowNativePart->SetActive(!UsedToShowATTNative());
    _refs.NotAskingShowNativePart->SetActive(UsedToShowATTNative());
    _refs.allow->clicked.Connect(this, &ATTController::OnAllowclicked);
    for (const auto& button : {_refs.Background, _refs.askNotToTrack, _refs.notNow}) {
        button->clicked.Connect(this, &ATTController::Decline);
    }
}

void ATTController::AskATT() {
    platform::Tracking::Get().Request(engine::TheRun(), {});
}

void ATTController::SaveShowNativeATT() {
    platform::prefs::SetInt(SHOW_ATT_KEY, 1);
}

bool ATTController::UsedToShowATTNative() {
    return platform::prefs::GetInt(SHOW_ATT_KEY) == 1;
}

bool ATTController::ConditionToShowAskingATT() {
    constexpr int64_t FIRST_ASKING_VERSION = 14'500;

    const std::string version = platform::Device::Get().SystemVersion();
    // The parts weigh 1000, 100, 10 and then 10 again. "14.5" gives 14000 + 500 = 14500 and
    // passes; "14.4.2" gives 14000 + 400 + 20 = 14420 and does not. Text after the first space is
    // dropped, and a part that is no whole number answers false.
    int64_t total = 0, weight = 1000;
    for (const std::string_view part : toolkit::Split(std::string_view(version).substr(0, version.find(' ')), '.')) {
        const std::optional<int> number = toolkit::ParseWhole(part);
        if (!number) return false;
        total += *number * weight;
        weight = std::max<int64_t>(weight / 10, 10);
    }
    engine::log::Warning("IOS version: {}", version);
    engine::log::Warning("total {}", total);
    return total >= FIRST_ASKING_VERSION;
}

void ATTController::CheckAndTrackEventReaskATT() {
    // Uses the mark up: 1 becomes 0, and other values stay as they are.
    if (platform::prefs::GetInt(ClickedATTSettingKey) == 1) platform::prefs::SetInt(ClickedATTSettingKey, 0);
}

void ATTController::OnAllowclicked() {
    _refs.PopupAskingShowNative->SetActive(false);
    SaveShowNativeATT();
    // Once this has run, a tap on the background goes to Decline, which loads the next scene.
    tween::DelayedCall(this, 0.3f, [this] { _refs.Background->SetInteractable(true); });
}

void ATTController::Decline() {
    SetActive(false);  // it outlives the scene, and would cover the next one for good
    scenes::Load(SCENE_AFTER_DECLINING);
}
