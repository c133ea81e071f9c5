/*
 * Shares a list of audio sources out among clips and keeps no state of its own: whether a channel
 * is free is asked of the source each time. Effects take the first idle channel, while music is
 * tied to one fixed channel.
 */
#include "toolkit/audio/channels.h"

#include <algorithm>

namespace toolkit::channels {
namespace {

bool Plays(const audio::Source& channel, const audio::Clip& clip) {
    return channel.IsPlaying() && channel.clip == clip;
}

}  // namespace

int Play(const Channels& channels, const audio::Clip& clip, bool loop, float volume, float timeStart) {
    const auto idle = std::ranges::find_if(channels, [](const auto& channel) { return !channel->IsPlaying(); });
    if (idle == channels.end()) return -1;

    audio::Source& channel = **idle;
    channel.clip = clip;
    channel.loop = loop;
    channel.volume = volume;
    channel.Play(timeStart);
    // The distance from the start is the index: with channels 0 and 1 playing and 2 idle, it gives
    // 2.
    return static_cast<int>(idle - channels.begin());
}

void PlayMusic(const Channels& channels, const audio::Clip& clip, bool loop) {
    // An empty list has no music channel to look at, so that test must come first.
    if (channels.empty() || channels[MUSIC_CHANNEL]->clip == clip) return;

    audio::Source& channel = *channels[MUSIC_CHANNEL];
    channel.clip = clip;
    channel.loop = loop;
    channel.Play();
}

void Stop(const Channels& channels, const audio::Clip& clip) {
    for (const engine::Ref<audio::Source>& channel : channels) {
        if (Plays(*channel, clip)) channel->Stop();
    }
}

bool IsPlaying(const Channels& channels, const audio::Clip& clip) {
    return std::ranges::any_of(channels, [&](const auto& channel) { return Plays(*channel, clip); });
}

}  // namespace toolkit::channels
