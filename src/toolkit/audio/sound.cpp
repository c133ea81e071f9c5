/*
 * Builds and searches sound tables, and reaches the mixer's groups by group name or by volume
 * parameter.
 */
#include "toolkit/audio/sound.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "engine/assets/assets.h"

void Sound::SetSource(engine::Ref<audio::Source> audioSource) {
    source = std::move(audioSource);
    source->clip = clip;
}

std::shared_ptr<audio::Group> AudioMixer::FindGroup(std::string_view name) const {
    // The map is keyed by parameter, so a group's own name needs a walk through the values.
    for (const auto& [parameter, group] : groups) {
        if (group->name == name) return group;
    }
    throw engine::Error("the mixer has no group " + std::string(name));
}

void AudioMixer::SetDecibels(const std::string& parameter, float decibels) const {
    if (!groups.contains(parameter)) throw engine::Error("the mixer has no parameter " + parameter);
    // Decibels become a linear factor: 0 gives 1, and −20 gives 10 to the power −1, or 0.1.
    groups.at(parameter)->volume = std::pow(10.0f, decibels / 20);
}

const Sound* toolkit::FindSound(const std::vector<Sound>& table, std::string_view name) {
    const auto found = std::ranges::find(table, name, &Sound::name);
    // The pointer leads into the table itself, so it holds only while the table lives and is not
    // rearranged.
    return found == table.end() ? nullptr : &*found;
}

std::vector<Sound> toolkit::PackagedSounds() {
    std::vector<Sound> table;
    for (const std::filesystem::path file : assets::List("sound")) {
        const std::string name = file.stem();
        // "click.wav" becomes the entry "click"; files with other extensions are skipped.
        if (file.extension() == ".wav") table.push_back({name, audio::Clip(name)});
    }
    return table;
}
