/*
 * Plays effects and music from the tables in `AudioSettings`. The static calls pass to the single
 * instance, which asks its switch, looks the entry up and hands it to `StartEffect` or
 * `StartMusic`. Effects share a pool of channels, while music has a source of its own, so effects
 * cannot take it. `Init` must have made the sources before anything plays.
 */
#include "toolkit/audio/mirel_audio_manager.h"

#include "toolkit/collections/list_ext.h"
#include "toolkit/events/event_dispatch.h"

namespace Mirel {
namespace {

// Turns an index outside the table, negative ones included, into null, which the start methods
// ignore.
const Sound* EntryAt(const std::vector<Sound>& table, int index) {
    return toolkit::IsIndexOf(table, index) ? &table[index] : nullptr;
}

const AudioSettings& Settings() {
    if (!AudioSettings::Ins()) throw engine::Error("nothing is registered as " + AudioSettings::AssetPath());
    return *AudioSettings::Ins();
}

}  // namespace

const Sound* AudioSettings::GetSound(int index) const {
    return EntryAt(_sounds, index);
}

const Sound* AudioSettings::GetMusic(int index) const {
    return EntryAt(_musics, index);
}

const Sound* AudioSettings::GetRandomMusic() const {
    const int count = static_cast<int>(_musics.size());
    // A single piece needs no draw. An empty table also asks for index 0, which is out of range
    // and so gives null.
    return GetMusic(count > 1 ? engine::GameRandom().Range(0, count) : 0);
}

void AudioManager::Play(std::string_view name, float volumePercentage, float pitch) {
    Ins()->PlaySound(name, volumePercentage, pitch);
}

void AudioManager::Play(int index, float volumePercentage, float pitch) {
    Ins()->PlaySound(index, volumePercentage, pitch);
}

void AudioManager::Init() {
    constexpr int FIRST_CHANNELS = 5;

    _musicSource = AddComponent<audio::Source>();
    // The creator is called once for each place, so the channels are five separate sources.
    ListExt::Fill(_listAudioSource, FIRST_CHANNELS, [this] { return AddComponent<audio::Source>(); });
}

void AudioManager::OnEnable() {
    // Only later requests are affected; what is already playing goes on.
    const auto setSwitch = [this](bool enabled) { _isSoundEnable = enabled; };
    EventDispatch::AddEvent(this, setSwitch, bus::UpdateSound);
}

void AudioManager::OnDisable() {
    EventDispatch::RemoveEvent(this);
}

void AudioManager::PlaySound(std::string_view name, float volumePercentage, float pitch) {
    // The switch is asked first, so with sound off the settings are not needed and cannot throw.
    if (_isSoundEnable) StartEffect(Settings().GetSound(name), volumePercentage, pitch);
}

void AudioManager::PlaySound(int index, float volumePercentage, float pitch) {
    if (_isSoundEnable) StartEffect(Settings().GetSound(index), volumePercentage, pitch);
}

void AudioManager::PlayMusic(int index) {
    if (_isSoundEnable) StartMusic(Settings().GetMusic(index));
}

void AudioManager::PlayRandomMusic() {
    if (_isSoundEnable) StartMusic(Settings().GetRandomMusic());
}

void AudioManager::ReleaseSounds() {
    _musicSource->Stop();
    for (const engine::Ref<audio::Source>& channel : _listAudioSource) channel->Stop();
}

void AudioManager::SetVolumeC(float volume) {
    _volume = _musicSource->volume = volume;
    for (const engine::Ref<audio::Source>& channel : _listAudioSource) {
        // A playing effect's volume includes its own share, which this would overwrite.
        if (!channel->IsPlaying()) channel->volume = volume;
    }
}

engine::Ref<audio::Source> AudioManager::GetAudioSourceAvail() {
    for (const engine::Ref<audio::Source>& channel : _listAudioSource) {
        if (!channel->IsPlaying()) return channel;
    }
    // With all five first channels playing, a sixth effect adds a sixth channel, which stays in
    // the pool for reuse.
    return _listAudioSource.emplace_back(AddComponent<audio::Source>());
}

void AudioManager::StartEffect(const Sound* sound, float volumePercentage, float pitch) {
    if (!sound) return;
    const engine::Ref<audio::Source> channel = GetAudioSourceAvail();
    channel->clip = sound->clip;
    // A manager volume of 0.5 and a share of 0.5 give 0.25.
    channel->volume = _volume * volumePercentage;
    channel->pitch = pitch;
    channel->Play();
}

void AudioManager::StartMusic(const Sound* music) {
    if (!music) return;
    _musicSource->clip = music->clip;
    _musicSource->volume = 1;
    _musicSource->loop = true;
    _musicSource->Play();
}

}  // namespace Mirel
