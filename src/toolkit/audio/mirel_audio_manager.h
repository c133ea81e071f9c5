#pragma once

#include <string_view>
#include <vector>

#include "toolkit/audio/sound.h"
#include "toolkit/singleton/component_singleton.h"
#include "toolkit/singleton/singleton_script_object.h"

namespace Mirel {

/// The audio manager's tables. A lookup that finds nothing gives null.
class AudioSettings : public SingletonScriptObject<AudioSettings> {
public:
    static constexpr std::string_view TYPE_NAME = "AudioSettings";

    AudioSettings(std::vector<Sound> sounds, std::vector<Sound> musics)
        : _sounds(std::move(sounds)), _musics(std::move(musics)) {}

    const Sound* GetSound(std::string_view name) const { return toolkit::FindSound(_sounds, name); }
    const Sound* GetSound(int index) const;
    const Sound* GetMusic(std::string_view name) const { return toolkit::FindSound(_musics, name); }
    const Sound* GetMusic(int index) const;
    const Sound* GetRandomMusic() const;

private:
    std::vector<Sound> _sounds, _musics;
};

/// A sound player apart from `SoundManager`: effects on a pool of channels that grows, and one channel of music. Its
/// switch is the boolean of the event "UpdateSound".
class AudioManager : public SingletonMono<AudioManager> {
public:
    static void Play(std::string_view name, float volumePercentage = 1, float pitch = 1);
    static void Play(int index, float volumePercentage = 1, float pitch = 1);
    static void PlayM(int index) { Ins()->PlayMusic(index); }
    static void PlayRandomM() { Ins()->PlayRandomMusic(); }
    static void StopAll() { Ins()->ReleaseSounds(); }
    static void SetVolume(float volume) { Ins()->SetVolumeC(volume); }
    static float GetVolume() { return Ins()->_volume; }

    bool IsEnable() const { return _isSoundEnable; }
    /// At this share of the manager's volume.
    void PlaySound(std::string_view name, float volumePercentage = 1, float pitch = 1);
    void PlaySound(int index, float volumePercentage = 1, float pitch = 1);
    /// Loops it from its start, at full volume.
    void PlayMusic(int index);
    void PlayRandomMusic();
    /// Stops the music and every effect.
    void ReleaseSounds();
    /// Effects that are playing keep their volume.
    void SetVolumeC(float volume);
    /// The first idle effect channel, or a new one.
    engine::Ref<audio::Source> GetAudioSourceAvail();

    void Init() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void StartEffect(const Sound* sound, float volumePercentage, float pitch);
    void StartMusic(const Sound* music);

    float _volume = 1;
    engine::Ref<audio::Source> _musicSource;
    std::vector<engine::Ref<audio::Source>> _listAudioSource;
    bool _isSoundEnable = true;
};

}  // namespace Mirel
