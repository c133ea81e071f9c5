#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

/// Sound. What is playing follows the engine's clock, so the game behaves alike with and without a device.
namespace audio {

/// A packaged sound: a cheap value that may be empty. Its samples are read when it is first played.
class Clip {
public:
    struct Data;

    Clip() = default;
    /// A name with no sound is a reported failure, and gives the empty clip.
    explicit Clip(std::string_view name);
    /// For optional sounds: empty, and no failure, when there is none.
    static Clip Find(std::string_view name);

    explicit operator bool() const { return _data != nullptr; }
    bool operator==(const Clip&) const = default;

    /// These throw for the empty clip.
    const std::string& Name() const;
    float Length() const;

private:
    friend class Source;

    Data& Details() const;

    std::shared_ptr<Data> _data;
};

/// A mixer group: one volume over every source routed to it.
class Group {
public:
    /// Made on first use, at full volume.
    static std::shared_ptr<Group> Named(const std::string& name);

    explicit Group(std::string name) : name(std::move(name)) {}

    const std::string name;
    float volume = 1;
};

/// A channel that plays one clip at a time, and any number of one-shots over it.
class Source : public engine::Component {
public:
    Source();
    ~Source() override;

    // Volume, muting and the group also act on what is already playing.
    Clip clip;
    std::shared_ptr<Group> group;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool mute = false;

    /// Starts `clip` this far in. A loop always starts from its beginning.
    void Play(float fromSeconds = 0);
    void PlayOneShot(const Clip& shot, float volumeScale = 1);
    /// These take in the one-shots.
    void Stop();
    void Pause();
    void Resume();
    bool IsPlaying() const;

    void Update() override;
    void OnDisable() override { Stop(); }
    void OnApplicationPause(bool paused) override;

private:
    class Voice;

    void Begin(const Clip& sound, float volumeScale, bool isMain, float fromSeconds = 0);
    float Loudness() const;

    std::vector<std::unique_ptr<Voice>> _voices;
    bool _paused = false;
};

/// With the clip's name, whenever one starts.
engine::Signal<const std::string&>& Played();

/// Keeps the machine's audio device open. Without one it says so, and the game plays on in silence.
class Device {
public:
    Device();
    Device(const Device&) = delete;
    ~Device();
};

}  // namespace audio
