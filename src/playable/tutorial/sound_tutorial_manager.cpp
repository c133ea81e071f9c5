/*
 * Finds a sound's clip by name and plays or stops it on the channels that Awake adds, so Awake has
 * to run before a sound can be heard. Calls by name pass through AssignedClip, whose empty clip
 * makes them do nothing.
 */
#include "playable/tutorial/sound_tutorial_manager.h"

#include "engine/base/log.h"

void SoundTutorialManager::Awake() {
    for (int index = 0; index < CHANNEL_COUNT; ++index) _audioSources.push_back(AddComponent<audio::Source>());
}

void SoundTutorialManager::Play(std::string_view name, bool loop) {
    if (const audio::Clip clip = AssignedClip(name)) PlayClip(clip, loop);
}

void SoundTutorialManager::PlayOneShot(std::string_view name) {
    if (const audio::Clip clip = AssignedClip(name)) PlayClipOneShot(clip);
}

void SoundTutorialManager::stop(std::string_view name) {
    if (const audio::Clip clip = AssignedClip(name)) StopClip(clip);
}

bool SoundTutorialManager::IsPlaying(std::string_view soundName) const {
    const Sound* sound = Find(soundName);
    // Uses Find rather than AssignedClip, so an entry with no clip answers false without writing a
    // line.
    return sound && sound->clip && IsPlaying(sound->clip);
}

int SoundTutorialManager::PlayClipOneShot(const audio::Clip& clip) {
    // Before Awake the list is empty, and front() on it would be undefined.
    if (_audioSources.empty()) return -1;
    _audioSources.front()->PlayOneShot(clip);
    return 0;
}

const SoundTutorialManager::Sound* SoundTutorialManager::Find(std::string_view name) const {
    // With duplicate names the first entry wins.
    const auto found = std::ranges::find(_sounds, name, &Sound::name);
    if (found != _sounds.end()) return &*found;
    engine::log::Error("Sound {} Not Found!", name);
    return nullptr;
}

audio::Clip SoundTutorialManager::AssignedClip(std::string_view name) const {
    const Sound* sound = Find(name);
    if (sound && !sound->clip) engine::log::Info("The clip of the sound {} is not assigned", name);
    return sound ? sound->clip : audio::Clip();
}
