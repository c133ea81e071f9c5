/*
 * Finds the audio manager in the scene and brings its ambience in line with the music setting.
 * Static callers reach the source through the remembered manager and do nothing while there is
 * none. Single clips run as routines on temporary child sources, with a flag raised while they
 * sound.
 */
#include "blockpuzzle/play/services/audio_manager.h"

#include "blockpuzzle/play/game_data.h"
#include "engine/base/log.h"
#include "toolkit/util/text.h"

engine::Ref<AudioManager> AudioManager::Instance() {
    static engine::Ref<AudioManager> sharedInstance;

    // Only a successful search is remembered, so calls made before the manager exists search
    // again.
    if (!sharedInstance) {
        if (const auto object = engine::FindObject("AudioManager"))
            sharedInstance = object->GetComponent<AudioManager>();
    }
    return sharedInstance;
}

engine::Ref<audio::Source> AudioManager::AudioSourceBackground() {
    const auto manager = Instance();
    return manager ? manager->_audioBirdSing : nullptr;
}

void AudioManager::UpdateMusic() {
    const auto ambience = AudioSourceBackground();
    if (!ambience) return;

    const bool isMusicOn = !GameData::GetSharedGamedata().isMusicOff;
    engine::log::Info("UpdateMusic {} {}", toolkit::BoolText(ambience->IsPlaying()), toolkit::BoolText(isMusicOn));
    // Acts only on a difference, so repeated calls do not restart ambience that is already
    // playing.
    if (isMusicOn != ambience->IsPlaying()) isMusicOn ? ambience->Play() : ambience->Stop();
}

engine::Routine AudioManager::PlayAndDestroySource(audio::Clip clip) {
    const auto source = AddChild(clip.Name() + "_AudioSource")->AddComponent<audio::Source>();
    source->clip = clip;
    source->Play();
    playingWow = true;
    while (source->IsPlaying()) co_await engine::EndOfFrame();
    playingWow = false;
    source->DestroyObject();
}
