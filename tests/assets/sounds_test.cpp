/*
 * Reads every sound file and checks its format, peak, loudness, uniqueness and ends, so that none
 * clips, vanishes or clicks.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <span>
#include <vector>

#include "engine/assets/assets.h"

namespace {

constexpr size_t RATE = 44100;
using Samples = std::vector<int16_t>;

/// The samples of a plain 44.1 kHz, mono, 16-bit WAV file; none for any other file.
Samples ReadWav(const std::filesystem::path& file) {
    constexpr size_t HEADER_SIZE = 44, FORMAT_OFFSET = 20;
    // The format fields as 16-bit words: PCM, one channel, the rate in two halves, the bytes per
    // second in two halves (88200 = 65536 + 22664), 2 bytes a frame and 16 bits.
    constexpr uint16_t FORMAT[] = {1, 1, RATE, 0, 2 * RATE % 65536, 2 * RATE / 65536, 2, 16};

    std::ifstream in(file, std::ios::binary);
    char header[HEADER_SIZE];
    if (!in.read(header, HEADER_SIZE) || std::memcmp(header + FORMAT_OFFSET, FORMAT, sizeof FORMAT) != 0) return {};
    Samples samples((std::filesystem::file_size(file) - HEADER_SIZE) / 2);
    in.read(reinterpret_cast<char*>(samples.data()), static_cast<std::streamsize>(samples.size() * 2));
    return samples;
}

double Decibels(double amplitude) {
    // Full scale is 0 dB, and half of it, 16384, is about -6 dB.
    return 20 * std::log10(amplitude / 32768);
}

/// The level of the loudest twentieth of a second.
double Loudness(std::span<const int16_t> samples) {
    constexpr size_t WINDOW = RATE / 20;
    double energy = 0, most = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
        // A sliding sum: each new square goes in and the one that is 2205 samples old goes out.
        energy += samples[i] * samples[i] - (i >= WINDOW ? samples[i - WINDOW] * samples[i - WINDOW] : 0);
        most = std::max(most, energy);
    }
    return Decibels(std::sqrt(most / WINDOW));
}

TEST(Sounds, EachIsAudibleDistinctAndFreeOfClicks) {
    const auto folder = assets::Root() / "sound";
    std::map<Samples, std::string> names;
    for (const auto& file : std::filesystem::directory_iterator(folder)) {
        const std::string name = file.path().stem();
        SCOPED_TRACE(name);
        const Samples samples = ReadWav(file);
        // Stops at an unreadable file, whose missing samples would make the reads below invalid.
        ASSERT_GT(samples.size(), RATE / 20);

        const auto [lowest, highest] = std::ranges::minmax(samples);
        // The signs turn both into int, so -32768 can be negated without overflow.
        EXPECT_LT(Decibels(std::max(-lowest, +highest)), -3);
        EXPECT_NEAR(Loudness(samples), -19, 7);
        // emplace keeps the first entry for equal samples, so a duplicate gets the other sound's
        // name back.
        EXPECT_EQ(names.emplace(samples, name).first->second, name) << "is the same sound";

        // These two are checked as loops: after 100 and 110 the first sample should be near 120.
        // The others must start and end near silence.
        if (name == "Music" || name == "SOUND_COUNTING") {
            // Across the seam the wave keeps the course it had.
            const int expected = 2 * samples.back() - samples[samples.size() - 2];
            EXPECT_NEAR(samples.front(), expected, 30);
        } else {
            EXPECT_NEAR(samples.front(), 0, 8);
            EXPECT_NEAR(samples.back(), 0, 8);
        }
    }
    // Also fails if the folder is empty and the loop checked nothing.
    EXPECT_GE(names.size(), 75u);
}

}  // namespace
