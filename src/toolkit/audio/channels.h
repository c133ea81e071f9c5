#pragma once

#include <vector>

#include "engine/audio/audio.h"

namespace toolkit {

/// The sources that a sound player shares out among its clips.
using Channels = std::vector<engine::Ref<audio::Source>>;

namespace channels {

constexpr int MUSIC_CHANNEL = 0;

/// On the first idle channel, even the music's. Gives the channel's index, or −1 when all are busy.
int Play(const Channels& channels, const audio::Clip& clip, bool loop, float volume = 1, float timeStart = 0);
/// On the music's channel, unless that already holds the clip.
void PlayMusic(const Channels& channels, const audio::Clip& clip, bool loop);
void Stop(const Channels& channels, const audio::Clip& clip);
bool IsPlaying(const Channels& channels, const audio::Clip& clip);

}  // namespace channels
}  // namespace toolkit
