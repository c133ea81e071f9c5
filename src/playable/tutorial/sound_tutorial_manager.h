#pragma once

#include <string_view>
#include <vector>

#include "toolkit/audio/channels.h"
#include "toolkit/audio/sound_manager.h"

/// A tutorial stage's own sounds, by name, on seven channels. It does not ask the game's sound switch.
class SoundTutorialManager : public engine::Component {
public:
    static constexpr const char* SOUND_BUTTON_CLICK = "ButtonClick";
    static constexpr const char* SOUND_PAIR_CLEAR = "PairClear";
    static constexpr const char* SOUND_CHO0SE_NUMBER = "ChooseNumber";
    static constexpr const char* DRAW_CIRCLE = "DrawCircle";
    static constexpr const char* DRAW_LINE = "DrawLine";
    static constexpr const char* DRAW_NUMBER = "DrawNumber";
    static constexpr const char* HINT_NUMBER = "HintNumber";

    static constexpr int CHANNEL_COUNT = 7;

    struct Sound : ::Sound {
        /// On the entry's own source, not on a channel.
        void Play() const { source->Play(); }
    };

    explicit SoundTutorialManager(std::vector<Sound> sounds) : _sounds(std::move(sounds)) {}

    // An unknown name, or an entry with no clip, only writes a line to the console.
    void Play(std::string_view name, bool loop = false);
    void PlayOneShot(std::string_view name);
    void stop(std::string_view name);
    bool IsPlaying(std::string_view soundName) const;

    /// On the first idle channel. Gives its index, or −1 when all are busy.
    int PlayClip(const audio::Clip& clip, bool loop) { return toolkit::channels::Play(_audioSources, clip, loop); }
    /// Over whatever channel 0 plays. Gives 0, or −1 before there are channels.
    int PlayClipOneShot(const audio::Clip& clip);
    void StopClip(const audio::Clip& clip) { toolkit::channels::Stop(_audioSources, clip); }
    bool IsPlaying(const audio::Clip& clip) const { return toolkit::channels::IsPlaying(_audioSources, clip); }
    void PlayMusic(const audio::Clip& clip, bool loop) { toolkit::channels::PlayMusic(_audioSources, clip, loop); }
    static float ConvertLinearToDecibel(float linear) { return SoundManager::ConvertLinearToDecibel(linear); }

    void Awake() override;

private:
    const Sound* Find(std::string_view name) const;
    audio::Clip AssignedClip(std::string_view name) const;

    std::vector<Sound> _sounds;
    toolkit::Channels _audioSources;
};
