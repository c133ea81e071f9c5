/*
 * Sets up the framework's audio: reads the two switches, stores the clips and adds the channels to
 * a given node. The first successful Init claims the static instance, and later ones change
 * nothing.
 */
#include "services/startup/audio_controller.h"

#include "engine/base/log.h"
#include "platform/preferences.h"

namespace Quorv {

const PrefsSettings& PrefsSettings::Load() {
    // Read once, on the first call; later changes to the preferences do not show here. Without
    // saved values, vibration is on and the volume is 1.
    static const PrefsSettings loaded{platform::prefs::GetInt("Vibration", 1) != 0,
                                      platform::prefs::GetFloat("Volume", 1)};
    return loaded;
}

void AudioController::Init(const std::optional<AudioSettings>& settings, const engine::Ref<engine::Node>& target) {
    constexpr int SOURCE_COUNT = 4;

    if (instance) return engine::log::Info("[Audio Controller]: Module already exists!");
    // Checked before the instance is claimed, so a call without settings leaves room for a later
    // one that has them.
    if (!settings) {
        return engine::log::Error(
            "[AudioController]: Audio Settings is NULL! Please assign audio settings scriptable on Audio Controller "
            "script.");
    }

    instance = this;
    _settings = *settings;
    for (int i = 0; i < SOURCE_COUNT; ++i) _sources.push_back(target->AddComponent<audio::Source>());
    _switches = PrefsSettings::Load();
}

}  // namespace Quorv
