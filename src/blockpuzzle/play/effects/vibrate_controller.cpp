/*
 * Plays a pulse only while the shared game data leaves vibration on; the stored preference, which
 * counts as on until it is first set, is kept apart from that test.
 */
#include "blockpuzzle/play/effects/vibrate_controller.h"

#include "blockpuzzle/play/game_data.h"
#include "platform/preferences.h"

namespace VibrateController {
namespace {

constexpr std::string_view KEY_VIBRATE = "vibrate";

}  // namespace

void Haptic(platform::Haptic kind) {
    if (!GameData::GetSharedGamedata().isVibrationOff) platform::Haptics::Get().Play(kind);
}

void SetIsViBrate(bool vibrate) {
    platform::prefs::SetInt(KEY_VIBRATE, vibrate ? 1 : 0);
}

bool GetIsVibrate() {
    return platform::prefs::GetInt(KEY_VIBRATE, 1) == 1;
}

}  // namespace VibrateController
