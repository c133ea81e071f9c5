#include "toolkit/audio/sound_manager.h"

#include <algorithm>
#include <cmath>

#include "engine/runtime/runtime.h"
#include "toolkit/resources/resource_manager.h"

namespace {

constexpr int MUSIC_CHANNEL = 0;

std::function<bool()> soundSwitch;

bool Plays(const audio::Source& channel, const audio::Clip& clip) {
    return channel.IsPlaying() && channel.clip == clip;
}

}  // namespace

void SoundManager::SetSoundSwitch(std::function<bool()> isSoundOff) {
    soundSwitch = std::move(isSoundOff);
}

void SoundManager::SetUp() {
    if (_sounds.empty()) return;

    _audioMixer = ResourceManager::Instance()
                      ->LoadResourceUnit(AudioMixer::ASSET_PATH, ResourceType::ASSET)
                      .As<std::shared_ptr<AudioMixer>>();
    if (!_audioMixer) throw engine::Error("the audio mixer is not registered");
    for (int index = 0; index < CHANNEL_COUNT; ++index) {
        _audioSources.push_back(AddComponent<audio::Source>());
        _audioSources.back()->group = _audioMixer->FindGroup(index == MUSIC_CHANNEL ? "Music" : "Sound");
    }
}

void SoundManager::Play(std::string_view name, bool isLoop, float volume, float timeStart) {
    if (soundSwitch && soundSwitch()) return;
    if (const audio::Clip clip = AssignedClip(name)) Instance()->PlayClip(clip, isLoop, volume, timeStart);
}

void SoundManager::Stop(std::string_view name) {
    if (const audio::Clip clip = AssignedClip(name)) Instance()->StopClip(clip);
}

bool SoundManager::IsPlaying(std::string_view soundName) {
    const Sound* sound = Find(soundName);
    return sound && sound->clip && Instance()->IsPlaying(sound->clip);
}

bool SoundManager::IsPlaying(const audio::Clip& clip) const {
    return std::ranges::any_of(_audioSources, [&](const auto& channel) { return Plays(*channel, clip); });
}

int SoundManager::PlayClip(const audio::Clip& clip, bool loop, float volume, float timeStart) {
    const auto idle = std::ranges::find_if(_audioSources, [](const auto& channel) { return !channel->IsPlaying(); });
    if (idle == _audioSources.end()) return -1;

    EngineLog::LogI("[sound] Play:{}", clip.Name());
    audio::Source& channel = **idle;
    channel.clip = clip;
    channel.loop = loop;
    channel.volume = volume;
    channel.Play(timeStart);
    return static_cast<int>(idle - _audioSources.begin());
}

void SoundManager::StopClip(const audio::Clip& clip) {
    for (const engine::Ref<audio::Source>& channel : _audioSources) {
        if (Plays(*channel, clip)) channel->Stop();
    }
}

void SoundManager::PlayMusic(const audio::Clip& clip, bool loop) {
    if (_audioSources.empty() || _audioSources[MUSIC_CHANNEL]->clip == clip) return;

    audio::Source& channel = *_audioSources[MUSIC_CHANNEL];
    channel.clip = clip;
    channel.loop = loop;
    channel.Play();
}

void SoundManager::SetMusicVolume(float linear) {
    if (_audioMixer) _audioMixer->SetDecibels("musicVolume", ConvertLinearToDecibel(linear));
}

void SoundManager::SetSoundVolume(float linear) {
    if (_audioMixer) _audioMixer->SetDecibels("soundVolume", ConvertLinearToDecibel(linear));
}

float SoundManager::ConvertLinearToDecibel(float linear) {
    constexpr float SILENCE = -144;

    return linear > 0 ? 20 * std::log10(linear) : SILENCE;
}

const Sound* SoundManager::Find(std::string_view name) {
    // What stops its sound as it is destroyed must not bring a new player to life during the quit.
    if (engine::IsQuitting()) return nullptr;
    return toolkit::FindSound(Instance()->_sounds, name);
}

audio::Clip SoundManager::AssignedClip(std::string_view name) {
    const Sound* sound = Find(name);
    if (sound && !sound->clip) EngineLog::LogC("Sound {}: its clip is not assigned", name);
    return sound ? sound->clip : audio::Clip();
}
