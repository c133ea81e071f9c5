/*
 * Plays sounds by name through a fixed set of channels routed into a mixer. A static call looks
 * the name up in the instance's table, and only a usable clip goes on to the channel functions.
 * `SetUp` must have made the channels first; volumes are set on the mixer's groups, not on single
 * channels.
 */
#include "toolkit/audio/sound_manager.h"

#include <cmath>

#include "engine/runtime/runtime.h"
#include "toolkit/audio/channels.h"
#include "toolkit/resources/resource_manager.h"

namespace {

// Shared by all calls and kept outside the instance, so it can be set before one exists. While it
// is empty, sound counts as on.
std::function<bool()> soundSwitch;

}  // namespace

void SoundManager::SetSoundSwitch(std::function<bool()> isSoundOff) {
    soundSwitch = std::move(isSoundOff);
}

void SoundManager::SetUp() {
    // Without a table there are no channels and no mixer: playing finds no idle channel, and the
    // volume setters do nothing.
    if (_sounds.empty()) return;

    _audioMixer = ResourceManager::Instance()
                      ->LoadResourceUnit(AudioMixer::ASSET_PATH, ResourceType::ASSET)
                      .As<std::shared_ptr<AudioMixer>>();
    if (!_audioMixer) throw engine::Error("the audio mixer is not registered");
    for (int index = 0; index < CHANNEL_COUNT; ++index) {
        _audioSources.push_back(AddComponent<audio::Source>());
        // Music has its own group, so its volume can be set apart. An effect that lands on channel
        // 0 goes through that group too.
        _audioSources.back()->group =
            _audioMixer->FindGroup(index == toolkit::channels::MUSIC_CHANNEL ? "Music" : "Sound");
    }
}

void SoundManager::Play(std::string_view name, bool isLoop, float volume, float timeStart) {
    if (soundSwitch && soundSwitch()) return;
    // An empty clip ends the call here, before `Instance()` is asked for; during the quit this
    // keeps `Find`'s promise.
    if (const audio::Clip clip = AssignedClip(name)) Instance()->PlayClip(clip, isLoop, volume, timeStart);
}

void SoundManager::Stop(std::string_view name) {
    if (const audio::Clip clip = AssignedClip(name)) Instance()->StopClip(clip);
}

bool SoundManager::IsPlaying(std::string_view soundName) {
    const Sound* sound = Find(soundName);
    // An entry without a clip counts as not playing, and unlike `AssignedClip` this logs nothing.
    return sound && sound->clip && Instance()->IsPlaying(sound->clip);
}

bool SoundManager::IsPlaying(const audio::Clip& clip) const {
    return toolkit::channels::IsPlaying(_audioSources, clip);
}

int SoundManager::PlayClip(const audio::Clip& clip, bool loop, float volume, float timeStart) {
    const int channel = toolkit::channels::Play(_audioSources, clip, loop, volume, timeStart);
    if (channel >= 0) EngineLog::LogI("[sound] Play:{}", clip.Name());
    return channel;
}

void SoundManager::StopClip(const audio::Clip& clip) {
    toolkit::channels::Stop(_audioSources, clip);
}

void SoundManager::PlayMusic(const audio::Clip& clip, bool loop) {
    toolkit::channels::PlayMusic(_audioSources, clip, loop);
}

void SoundManager::SetMusicVolume(float linear) {
    if (_audioMixer) _audioMixer->SetDecibels("musicVolume", ConvertLinearToDecibel(linear));
}

void SoundManager::SetSoundVolume(float linear) {
    if (_audioMixer) _audioMixer->SetDecibels("soundVolume", ConvertLinearToDecibel(linear));
}

float SoundManager::ConvertLinearToDecibel(float linear) {
    constexpr float SILENCE = -144;

    // The logarithm has no finite value at zero, so zero and below get a fixed floor. A half gives
    // about −6.02, which `SetDecibels` turns back into 0.5.
    return linear > 0 ? 20 * std::log10(linear) : SILENCE;
}

const Sound* SoundManager::Find(std::string_view name) {
    // What stops its sound as it is destroyed must not bring a new player to life during the quit.
    if (engine::IsQuitting()) return nullptr;
    return toolkit::FindSound(Instance()->_sounds, name);
}

audio::Clip SoundManager::AssignedClip(std::string_view name) {
    const Sound* sound = Find(name);
    // Only a known entry is reported; an unknown name passes silently.
    if (sound && !sound->clip) EngineLog::LogC("Sound {}: its clip is not assigned", name);
    return sound ? sound->clip : audio::Clip();
}
