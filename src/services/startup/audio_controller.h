#pragma once

#include <optional>
#include <vector>

#include "engine/audio/audio.h"

// The start-up framework's own audio service. The game's sounds go through `SoundManager` instead.
namespace Quorv {

/// The framework's two switches, as the preferences hold them.
struct PrefsSettings {
    bool vibration = true;
    float volume = 1;

    static const PrefsSettings& Load();
};

struct Music {
    audio::Clip gameMusic;
};

struct Sounds {
    audio::Clip buttonSound, finishAudioClip, obstacleHitAudioClip, drivingAwayAudioClip, finalCoinCollectClip;
    audio::Clip bounceSpawnAudioClip, bounceHideAudioClip, hornShort, hornLong;
};

/// In milliseconds.
struct Vibrations {
    int shortVibration = 0, longVibration = 0;
};

struct AudioSettings {
    Music music;
    Sounds sounds;
    Vibrations vibrations;
};

/// Holds the framework's clips and four channels to play them on. The first to be set up is the one for the run.
class AudioController : public engine::Tracked {
public:
    static inline engine::Ref<AudioController> instance;

    void Init(const std::optional<AudioSettings>& settings, const engine::Ref<engine::Node>& target);

    const AudioSettings& Settings() const { return _settings; }
    const std::vector<engine::Ref<audio::Source>>& Sources() const { return _sources; }
    const PrefsSettings& Switches() const { return _switches; }

private:
    AudioSettings _settings;
    std::vector<engine::Ref<audio::Source>> _sources;
    PrefsSettings _switches;
};

}  // namespace Quorv
