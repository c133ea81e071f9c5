#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio.h"

/// One entry of a sound table.
struct Sound {
    std::string name;
    audio::Clip clip;
    engine::Ref<audio::Source> source;

    /// Keeps the source, and gives it this entry's clip.
    void SetSource(engine::Ref<audio::Source> audioSource);
};

/// The groups that the channels are routed through, with a volume parameter for each.
struct AudioMixer {
    static constexpr const char* ASSET_PATH = "audio_mixer";

    /// By the name of the parameter that sets the group's volume.
    std::map<std::string, std::shared_ptr<audio::Group>> groups;

    /// Both throw `engine::Error` for a name that the mixer lacks.
    std::shared_ptr<audio::Group> FindGroup(std::string_view name) const;
    void SetDecibels(const std::string& parameter, float decibels) const;
};

namespace toolkit {

/// The first entry of this name, or null.
const Sound* FindSound(const std::vector<Sound>& table, std::string_view name);

/// An entry for every packaged sound, under the name of its file.
std::vector<Sound> PackagedSounds();

}  // namespace toolkit
