#pragma once

#include "engine/audio/audio.h"
#include "engine/scene/object.h"

/// Plays the ambience for the whole run, whenever music is on. Its object is named "AudioManager".
class AudioManager : public engine::Component {
public:
    explicit AudioManager(engine::Ref<audio::Source> audioBirdSing) : _audioBirdSing(std::move(audioBirdSing)) {}

    /// Both are none while there is no manager.
    static engine::Ref<AudioManager> Instance();
    static engine::Ref<audio::Source> AudioSourceBackground();
    /// Starts or stops the ambience as the settings say.
    static void UpdateMusic();

    /// Plays a clip once, on a source of its own.
    void CallPlayAndDestroySource(audio::Clip clip) { StartRoutine(PlayAndDestroySource(std::move(clip))); }
    /// Whether such a clip is sounding.
    bool IsPlayingWow() const { return playingWow; }

    void Awake() override { KeepAcrossScenes(); }
    void Start() override { UpdateMusic(); }

private:
    engine::Routine PlayAndDestroySource(audio::Clip clip);

    engine::Ref<audio::Source> _audioBirdSing;
    bool playingWow = false;
};

/// Lets a control play a source of its own.
class ButtonAudioSource : public engine::Component {
public:
    explicit ButtonAudioSource(engine::Ref<audio::Source> audioSource) : _audioSource(std::move(audioSource)) {}

    void PlayButtonClicked() { _audioSource->Play(); }

private:
    engine::Ref<audio::Source> _audioSource;
};
