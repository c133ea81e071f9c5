/*
 * Plays one clip through an engine source and checks both its timing and the sound it produces.
 * Without a device, only the source's playing state is checked as frames pass. The recorded tests
 * have SDL write its output to a file, then search the file's raw bytes for the clip's samples.
 * Game frames and the device run at their own pace, so these checks poll or sleep in real time.
 */
#include <unistd.h>

#include <cstring>
#include <fstream>
#include <sstream>
#include <thread>

#include "support/fixtures.h"

namespace {

namespace fs = std::filesystem;

constexpr size_t SAMPLE_RATE = 44100, SAMPLE_BYTES = 2, WAV_HEADER_BYTES = 44;

class Audio : public EngineTest {
protected:
    Audio() { source->clip = audio::Clip("SOUND_CLEAR_BOARD"); }

    engine::Ref<audio::Source> source = engine::Object::Create("speaker")->AddComponent<audio::Source>();
};

/// With a device that writes what it is given into a file, many times faster than a real one plays.
class RecordedAudio : public Audio {
protected:
    // The variables must be set before the device opens, since SDL reads them while starting its
    // audio driver. Members are initialised before this body runs, so the recording's path is
    // ready.
    explicit RecordedAudio(bool opensAtOnce = true) {
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", _recording.c_str(), 1);
        setenv("SDL_DISKAUDIODELAY", "2", 1);
        if (opensAtOnce) OpenDevice();
    }
    ~RecordedAudio() override { fs::remove(_recording); }

    bool ReachesTheDevice(const std::string& bytes) const {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            // The file is read afresh on each pass because the device keeps appending to it. A
            // match returns at once; only a failure costs the full twenty seconds.
            const std::string recorded = Recorded();
            if (memmem(recorded.data(), recorded.size(), bytes.data(), bytes.size())) return true;
        }
        return false;
    }

    /// Whether the last quarter of a second that the device took, some time from now, was silent.
    bool LatelySilent() const {
        // The half second lets sound that was queued before a volume change drain out of the
        // quarter that is examined.
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        const std::string recorded = Recorded();
        // 44100 / 4 * 2 gives 22050 bytes.
        const size_t quarter = SAMPLE_RATE / 4 * SAMPLE_BYTES;
        // A recording no longer than a quarter second counts as not silent, which also keeps the
        // subtraction from wrapping below zero.
        return recorded.size() > quarter &&
               recorded.find_first_not_of('\0', recorded.size() - quarter) == std::string::npos;
    }

    void OpenDevice() { _device.emplace(); }

    std::string Recorded() const {
        std::ostringstream recorded;
        recorded << std::ifstream(_recording, std::ios::binary).rdbuf();
        return std::move(recorded).str();
    }

    const std::string samples = assets::Read("sound/SOUND_CLEAR_BOARD.wav").value().substr(WAV_HEADER_BYTES);

private:
    // The process id keeps test processes that run side by side from writing to one file.
    fs::path _recording = fs::temp_directory_path() / fmt::format("lumbo-audio-{}.raw", getpid());
    std::optional<audio::Device> _device;
};

/// As in the game, which opens the device once its first picture is up.
class AudioOpenedLate : public RecordedAudio {
protected:
    AudioOpenedLate() : RecordedAudio(false) {}
};

TEST_F(Audio, WithoutADeviceASoundStillTakesItsTime) {
    source->Play();
    Wait(source->clip.Length() - 0.1);
    EXPECT_TRUE(source->IsPlaying());
    Wait(0.2);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(RecordedAudio, ASoundPlaysOutWhenTheFramesRunAheadOfTheDevice) {
    source->Play();
    Wait(source->clip.Length() + 0.1);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_TRUE(ReachesTheDevice(samples));
}

TEST_F(RecordedAudio, ASoundCanStartPartWayBePitchedAndLoop) {
    const std::string silence(100, '\0');
    // Silence in the file shows the device is already running, so the zeros expected before the
    // samples below pin the sound's first sample to exactly half a second in.
    ASSERT_TRUE(ReachesTheDevice(silence));
    source->Play(0.5f);
    EXPECT_TRUE(ReachesTheDevice(silence + samples.substr(SAMPLE_RATE / 2 * SAMPLE_BYTES)));

    std::string everyOther;
    // At double pitch every second sample is kept: bytes 0-1, 4-5, 8-9 and so on. Finding two such
    // runs back to back shows that the loop joins without a gap.
    for (size_t at = 0; at + SAMPLE_BYTES < samples.size(); at += 2 * SAMPLE_BYTES) {
        everyOther += samples.substr(at, SAMPLE_BYTES);
    }
    source->pitch = 2;
    source->loop = true;
    source->Play();
    EXPECT_TRUE(ReachesTheDevice(everyOther + everyOther));
}

TEST_F(RecordedAudio, AGroupTurnsDownWhatIsAlreadyPlaying) {
    const std::shared_ptr<audio::Group> group = audio::Group::Named("Effects");
    source->group = group;
    source->loop = true;
    source->Play();
    ASSERT_TRUE(ReachesTheDevice(samples));
    // Without this check, silence after the volume drops would prove nothing.
    EXPECT_FALSE(LatelySilent());

    group->volume = 0;
    Step();
    EXPECT_TRUE(LatelySilent());
    group->volume = 1;
    Step();
    EXPECT_FALSE(LatelySilent());
}

TEST_F(AudioOpenedLate, ALoopThatBeganBeforeTheDeviceOpenedIsHeardOnceItIs) {
    source->loop = true;
    source->Play();
    Wait(0.5);
    OpenDevice();
    Step();
    EXPECT_TRUE(ReachesTheDevice(samples));
}

}  // namespace
