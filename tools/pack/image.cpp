/*
 * Loads PNG files as RGBA pixels, prepares sprites for an atlas page and encodes images as QOI.
 * BleedColour spreads colour into transparent pixels, and PasteExtruded copies a sprite with its
 * border pixels repeated around it, so colour bled beforehand is carried into the margin.
 * EncodeQoi feeds the pixels row by row to a QoiWriter, whose state follows that of a decoder.
 */
#include "image.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <optional>
#include <stdexcept>

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_NO_LINEAR
#include <stb/stb_image.h>

namespace pack {
namespace {

constexpr int BLEED_DEPTH = 4;

/// The mean colour of the coloured neighbours of a pixel, if it has any.
std::optional<Pixel> NeighbourColour(const Image& image, const std::vector<bool>& coloured, int x, int y) {
    int red = 0, green = 0, blue = 0, count = 0;
    for (int row = std::max(y - 1, 0); row <= std::min(y + 1, image.height - 1); ++row) {
        for (int column = std::max(x - 1, 0); column <= std::min(x + 1, image.width - 1); ++column) {
            // The pixel itself is never counted, as BleedColour asks only about pixels that have
            // no colour yet.
            if (!coloured[row * image.width + column]) continue;
            const Pixel& neighbour = image.At(column, row);
            red += neighbour.red;
            green += neighbour.green;
            blue += neighbour.blue;
            ++count;
        }
    }
    if (count == 0) return std::nullopt;
    // The division drops the fraction: 255 and 100 give 177.
    const auto mean = [count](int sum) { return static_cast<std::uint8_t>(sum / count); };
    return Pixel{mean(red), mean(green), mean(blue), 0};
}

// Add must be called once for each pixel, in row order, and Finish once at the end, since it moves
// the bytes out.
class QoiWriter {
public:
    QoiWriter(int width, int height) {
        constexpr int CHANNELS = 4, SRGB = 0;
        // Write keeps the low 8 bits of each value, so a width of 300 becomes 0, 0, 1, 44.
        for (int side : {width, height}) Write({side >> 24, side >> 16, side >> 8, side});
        Write({CHANNELS, SRGB});
    }

    void Add(Pixel pixel) {
        if (pixel == _previous) {
            if (++_run == LONGEST_RUN) EndRun();
            return;
        }
        // A pending run repeats the previous pixel, so it has to be written before anything that
        // describes the new one.
        EndRun();
        // The decoder computes the same slot, so a hit takes one byte. Opaque red gives 255 * 3 +
        // 255 * 11 = 3570, which is slot 50.
        const int slot = (pixel.red * 3 + pixel.green * 5 + pixel.blue * 7 + pixel.alpha * 11) % _seen.size();
        if (_seen[slot] == pixel) {
            Write({OP_INDEX | slot});
        } else {
            WriteChange(pixel);
        }
        _seen[slot] = _previous = pixel;
    }

    std::string Finish() {
        EndRun();
        Write({0, 0, 0, 0, 0, 0, 0, 1});
        return std::move(_bytes);
    }

private:
    static constexpr int OP_INDEX = 0x00, OP_DIFF = 0x40, OP_LUMA = 0x80, OP_RUN = 0xc0, OP_RGB = 0xfe, OP_RGBA = 0xff;
    // Lengths are stored less 1 in six bits. 63 and 64 would give the bytes 0xfe and 0xff, which
    // are OP_RGB and OP_RGBA.
    static constexpr int LONGEST_RUN = 62;

    void Write(std::initializer_list<int> bytes) {
        for (int byte : bytes) _bytes.push_back(static_cast<char>(byte));
    }

    void EndRun() {
        if (_run > 0) Write({OP_RUN | (_run - 1)});
        _run = 0;
    }

    void WriteChange(Pixel pixel) {
        const auto within = [](int value, int reach) { return value >= -reach && value < reach; };
        // Differences wrap around at 256, as they do in the decoder: from 255 to 0 is +1, which
        // still fits the shortest form.
        const int red = static_cast<std::int8_t>(pixel.red - _previous.red);
        const int green = static_cast<std::int8_t>(pixel.green - _previous.green);
        const int blue = static_cast<std::int8_t>(pixel.blue - _previous.blue);
        if (pixel.alpha != _previous.alpha) {
            Write({OP_RGBA, pixel.red, pixel.green, pixel.blue, pixel.alpha});
        } else if (within(red, 2) && within(green, 2) && within(blue, 2)) {
            // Each difference from -2 to 1 is stored plus 2 in two bits: +1, 0, -1 become 3, 2, 1
            // and the byte 0x79.
            Write({OP_DIFF | (red + 2) << 4 | (green + 2) << 2 | (blue + 2)});
        } else if (within(green, 32) && within(red - green, 8) && within(blue - green, 8)) {
            // Red and blue are stored relative to green's change. For +12, +10, +7 the bytes are
            // 0x80 | 42 = 0xaa and 10 << 4 | 5 = 0xa5.
            Write({OP_LUMA | (green + 32), (red - green + 8) << 4 | (blue - green + 8)});
        } else {
            Write({OP_RGB, pixel.red, pixel.green, pixel.blue});
        }
    }

    std::string _bytes = "qoif";
    std::array<Pixel, 64> _seen{};
    Pixel _previous{0, 0, 0, 255};
    int _run = 0;
};

}  // namespace

Image LoadPng(const std::filesystem::path& file) {
    int width = 0, height = 0;
    const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> bytes(
        stbi_load(file.c_str(), &width, &height, nullptr, STBI_rgb_alpha), stbi_image_free);
    if (!bytes) throw std::runtime_error(fmt::format("cannot read {}: {}", file.string(), stbi_failure_reason()));

    Image image(width, height);
    // STBI_rgb_alpha forces four bytes a pixel whatever the file holds, and Pixel must have that
    // same layout for this copy.
    std::memcpy(static_cast<void*>(image.pixels.data()), bytes.get(), image.pixels.size() * sizeof(Pixel));
    return image;
}

void BleedColour(Image& image) {
    std::vector<bool> coloured;
    for (const Pixel& pixel : image.pixels) coloured.push_back(pixel.alpha > 0);

    for (int depth = 0; depth < BLEED_DEPTH; ++depth) {
        // Each pass reads this snapshot, so colour spreads by one pixel a pass in all directions;
        // without it, one pass would smear colour along the scan order. Alpha stays 0.
        const std::vector<bool> before = coloured;
        for (int y = 0; y < image.height; ++y) {
            for (int x = 0; x < image.width; ++x) {
                if (before[y * image.width + x]) continue;
                if (const auto colour = NeighbourColour(image, before, x, y)) {
                    image.At(x, y) = *colour;
                    coloured[y * image.width + x] = true;
                }
            }
        }
    }
}

// With margin 2 and width 10, columns -2 and -1 repeat column 0, and 10 and 11 repeat column 9.
// The page needs room for the margin on all sides, and the sprite at least one pixel.
void PasteExtruded(Image& page, const Image& sprite, int left, int top, int margin) {
    for (int y = -margin; y < sprite.height + margin; ++y) {
        for (int x = -margin; x < sprite.width + margin; ++x) {
            page.At(left + x, top + y) =
                sprite.At(std::clamp(x, 0, sprite.width - 1), std::clamp(y, 0, sprite.height - 1));
        }
    }
}

std::string EncodeQoi(const Image& image) {
    QoiWriter writer(image.width, image.height);
    for (Pixel pixel : image.pixels) writer.Add(pixel);
    return writer.Finish();
}

}  // namespace pack
