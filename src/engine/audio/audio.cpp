/*
 * Plays packaged sounds through SDL_mixer, while a countdown on the engine's clock decides how
 * long each one lasts. A source turns each start into a voice that counts down its remaining
 * seconds and, when the device is open and a channel is free, also holds a mixer channel. The
 * voices of all sources share the device flag and the table of taken channels, without a lock. A
 * frame's update brings loudness and countdown up to date and drops the voices that are finished.
 */
#include "engine/audio/audio.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fcntl.h>
#include <unistd.h>

#include <map>
#include <span>

#include "engine/assets/assets.h"
#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/runtime/runtime.h"

namespace audio {
namespace {

// The form of every packaged sound, and so of the mixer: mono, 16 bits.
constexpr int SAMPLE_RATE = 44100, WAV_HEADER_BYTES = 44;
// The count sizes both the table of taken channels and the mixer's own set, so an index means the
// same in both. A buffer of 1024 samples lasts about 23 ms.
constexpr int CHANNEL_COUNT = 48, BUFFER_SAMPLES = 1024;

using Samples = std::vector<int16_t>;

bool deviceIsOpen = false;
// A channel whose sound has run out stays taken until its voice is destroyed, so no two voices
// hold the same one.
bool channelTaken[CHANNEL_COUNT];

/// With no sound card the system's libraries print a screenful of their own, where one line of ours will do.
bool OpenDeviceQuietly() {
    const int standardError = dup(STDERR_FILENO), nowhere = open("/dev/null", O_WRONLY);
    dup2(nowhere, STDERR_FILENO);
    // With 0 allowed changes SDL converts for the hardware, and the mixer keeps exactly the form
    // asked for here.
    const bool opened = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
                        Mix_OpenAudioDevice(SAMPLE_RATE, AUDIO_S16SYS, 1, BUFFER_SAMPLES, nullptr, 0) == 0;
    dup2(standardError, STDERR_FILENO);
    close(standardError);
    close(nowhere);
    return opened;
}

// Needs the open device, since the mixer converts a file to the device's form as it loads it. A
// failed load gives no samples, and so is tried again at the next sounding.
Samples ReadSamples(const std::filesystem::path& file) {
    Mix_Chunk* chunk = Mix_LoadWAV(file.c_str());
    if (!chunk) return {};
    const auto* first = reinterpret_cast<const int16_t*>(chunk->abuf);
    Samples samples(first, first + chunk->alen / sizeof(int16_t));
    Mix_FreeChunk(chunk);
    return samples;
}

// Steps through the samples by `pitch`, blending the two neighbours of each point: {0, 100} at
// pitch 0.5 gives 0 and 50. The last sample serves just as a right-hand neighbour. The pitch must
// be above 0, or the loop would not end.
Samples Repitched(const Samples& samples, float pitch) {
    Samples result;
    for (double at = 0; at + 1 < static_cast<double>(samples.size()); at += pitch) {
        const auto index = static_cast<size_t>(at);
        result.push_back(
            static_cast<int16_t>(engine::Mix(samples[index], samples[index + 1], static_cast<float>(at - index))));
    }
    return result;
}

}  // namespace

// Shared by all copies of a clip. `length` is in seconds at pitch 1.
struct Clip::Data {
    std::string name;
    std::filesystem::path file;
    float length;
    Samples samples;
};

/// One sounding of a clip. It holds a channel of the device, when there is one, for as long as it lives.
class Source::Voice {
public:
    // A clip of 3 seconds at pitch 1.5 has 2 seconds remaining. The clip's data may be held by
    // reference, because the static map in `Clip::Find` keeps it.
    Voice(Clip::Data& clip, float volumeScale, float pitch, bool loops, bool isMain)
        : volumeScale(volumeScale),
          remaining(clip.length / pitch),
          loops(loops),
          isMain(isMain),
          _clip(clip),
          _pitch(pitch) {}
    // The mixer keeps a pointer to `_chunk` while it plays, so a voice must stay where it was
    // made.
    Voice(const Voice&) = delete;
    ~Voice() {
        if (_channel < 0) return;
        // The mixer must let go of the samples before the members that hold them are destroyed.
        if (deviceIsOpen) Mix_HaltChannel(_channel);
        channelTaken[_channel] = false;
    }

    // `fromSeconds` is a place in the clip at its own speed: 2 seconds in, at pitch 2, skips 1
    // second of playing time. This is taken off before the device is looked at, so the countdown
    // is the same in silence.
    void Sound(float loudness, float fromSeconds) {
        const float skipped = loops ? 0 : std::clamp(fromSeconds / _pitch, 0.0f, remaining);
        remaining -= skipped;

        bool* free = std::ranges::find(channelTaken, false);
        if (!deviceIsOpen || free == std::end(channelTaken)) return;

        if (_clip.samples.empty()) _clip.samples = ReadSamples(_clip.file);
        if (_pitch != 1) _repitched = Repitched(_clip.samples, _pitch);
        std::span<int16_t> samples = _pitch != 1 ? _repitched : _clip.samples;
        // The file's size gives the length, which may exceed the samples really read, so the
        // offset is held within them.
        samples = samples.subspan(std::min(static_cast<size_t>(skipped * SAMPLE_RATE), samples.size()));
        // The 0 tells the mixer that it does not own the buffer. The chunk is at full volume, as
        // loudness is set on the channel.
        _chunk = {0, reinterpret_cast<Uint8*>(samples.data()), static_cast<Uint32>(samples.size_bytes()),
                  MIX_MAX_VOLUME};

        *free = true;
        _channel = static_cast<int>(free - channelTaken);
        // Set before playing, because a channel keeps the volume of its last holder.
        SetLoudness(loudness);
        Mix_PlayChannel(_channel, &_chunk, loops ? -1 : 0);
    }

    /// A loop that began before the device was open joins it once it is.
    void CatchUp(float loudness) {
        // This also retries a loop that found all channels taken.
        if (loops && _channel < 0 && deviceIsOpen) Sound(loudness, 0);
    }

    void SetLoudness(float loudness) const {
        if (IsAudible())
            Mix_Volume(_channel, engine::RoundToInt(engine::Clamp01(loudness * volumeScale) * MIX_MAX_VOLUME));
    }

    /// By the engine's clock.
    bool IsOver() const { return !loops && remaining < 0; }

    /// The device lags the engine's clock by its buffer, and by the frame in which the sound began.
    bool IsStillHeard() const { return IsAudible() && Mix_Playing(_channel); }

    void SetPaused(bool paused) const {
        if (IsAudible()) (paused ? Mix_Pause : Mix_Resume)(_channel);
    }

    const float volumeScale;
    float remaining;
    const bool loops, isMain;

private:
    bool IsAudible() const { return deviceIsOpen && _channel >= 0; }

    Clip::Data& _clip;
    const float _pitch;
    Samples _repitched;
    Mix_Chunk _chunk{};
    int _channel = -1;
};

Clip::Clip(std::string_view name) : Clip(Find(name)) {
    if (!_data) engine::ReportFailure(fmt::format("There is no sound \"{}\" in assets/sound.", name));
}

// The first lookup of a name leaves an entry even when there is no file, so the disk is asked once
// per name. A name with a slash gets the empty clip without a look at the disk.
Clip Clip::Find(std::string_view name) {
    static std::map<std::string, Clip, std::less<>> clips;

    const auto [entry, isNew] = clips.try_emplace(std::string(name));
    if (isNew && name.find('/') == std::string_view::npos) {
        const std::filesystem::path file = assets::Root() / "sound" / (entry->first + ".wav");
        std::error_code error;
        const auto bytes = static_cast<float>(std::filesystem::file_size(file, error));
        // 88244 bytes less the header are 44100 samples, or 1 second.
        const float length = (bytes - WAV_HEADER_BYTES) / sizeof(int16_t) / SAMPLE_RATE;
        if (!error) entry->second._data = std::make_shared<Data>(Data{entry->first, file, length});
    }
    return entry->second;
}

Clip::Data& Clip::Details() const {
    if (!_data) throw engine::Error("the empty clip was used");
    return *_data;
}

const std::string& Clip::Name() const {
    return Details().name;
}

float Clip::Length() const {
    return Details().length;
}

std::shared_ptr<Group> Group::Named(const std::string& name) {
    static std::map<std::string, std::shared_ptr<Group>> groups;

    auto& group = groups[name];
    if (!group) group = std::make_shared<Group>(name);
    return group;
}

Source::Source() = default;

// Defined here, where `Voice` is a complete type, as destroying the list of voices requires.
Source::~Source() = default;

void Source::Play(float fromSeconds) {
    // A main voice that is over by the clock but still heard is left to finish its tail.
    std::erase_if(_voices, [](const auto& voice) { return voice->isMain && !voice->IsOver(); });
    Resume();
    Begin(clip, 1, true, fromSeconds);
}

void Source::PlayOneShot(const Clip& shot, float volumeScale) {
    Begin(shot, volumeScale, false);
}

void Source::Begin(const Clip& sound, float volumeScale, bool isMain, float fromSeconds) {
    constexpr float LOWEST_PITCH = 0.1f;

    if (!sound || !IsActiveInHierarchy()) return;
    // The floor keeps the division by pitch finite. One-shots do not loop, whatever `loop` says.
    _voices.push_back(
        std::make_unique<Voice>(sound.Details(), volumeScale, std::max(pitch, LOWEST_PITCH), isMain && loop, isMain));
    _voices.back()->Sound(Loudness(), fromSeconds);
    Played()(sound.Name());
}

void Source::Stop() {
    _voices.clear();
    _paused = false;
}

void Source::Pause() {
    _paused = true;
    OnApplicationPause(engine::IsPaused());
}

void Source::Resume() {
    _paused = false;
    // While the engine itself is paused, the voices stay paused.
    OnApplicationPause(engine::IsPaused());
}

bool Source::IsPlaying() const {
    return !_paused && !std::ranges::all_of(_voices, &Voice::IsOver);
}

float Source::Loudness() const {
    return mute ? 0 : volume * (group ? group->volume : 1);
}

void Source::Update() {
    if (_paused) return;
    for (const auto& voice : _voices) {
        voice->CatchUp(Loudness());
        voice->remaining -= engine::time::RealDelta();
        voice->SetLoudness(Loudness());
    }
    // Destroying a voice halts its channel, so one dropped by the clock alone would lose its end.
    std::erase_if(_voices, [](const auto& voice) { return voice->IsOver() && !voice->IsStillHeard(); });
}

void Source::OnApplicationPause(bool paused) {
    for (const auto& voice : _voices) voice->SetPaused(paused || _paused);
}

engine::Signal<const std::string&>& Played() {
    static engine::Signal<const std::string&> played;
    return played;
}

Device::Device() {
    deviceIsOpen = OpenDeviceQuietly();
    if (deviceIsOpen) {
        Mix_AllocateChannels(CHANNEL_COUNT);
    } else {
        engine::log::Error("There is no audio device, so the game plays in silence ({}).", SDL_GetError());
    }
}

Device::~Device() {
    // The flag falls before the mixer closes, so a voice that outlives the device makes no more
    // mixer calls.
    if (std::exchange(deviceIsOpen, false)) Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace audio
