// Pictures in memory, and the few things that the packer does to them.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace pack {

/// Straight (not premultiplied) colour.
struct Pixel {
    std::uint8_t red = 0, green = 0, blue = 0, alpha = 0;

    bool operator==(const Pixel&) const = default;
};

/// Rows run from the top down.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;

    Image(int width, int height) : width(width), height(height), pixels(static_cast<std::size_t>(width) * height) {}

    Pixel& At(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    const Pixel& At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

Image LoadPng(const std::filesystem::path& file);

/// Gives clear pixels the colour of the visible ones nearby, so that filtering draws no dark fringe.
void BleedColour(Image& image);

/// Copies a sprite to (left, top) and repeats its outermost pixels `margin` deep all round it.
void PasteExtruded(Image& page, const Image& sprite, int left, int top, int margin);

/// The bytes of a QOI file, which decodes several times faster than PNG.
std::string EncodeQoi(const Image& image);

}  // namespace pack
