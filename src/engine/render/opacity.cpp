#include "engine/render/opacity.h"

#include <algorithm>

namespace render {
namespace {

int WordsPerRow(Vec2i size) {
    return (size.x + 63) / 64;
}

/// The bits from `first` to `last`, inclusive, of a word.
uint64_t Bits(int first, int last) {
    return (last == 63 ? ~uint64_t{0} : (uint64_t{1} << (last + 1)) - 1) & ~((uint64_t{1} << first) - 1);
}

}  // namespace

void Opacity::Write(Vec2i at, const Bitmap& bitmap) {
    if (bitmap.pixels.empty()) return;
    const int words = WordsPerRow(_size);
    if (_seeThrough.empty()) _seeThrough.assign(static_cast<size_t>(words) * _size.y, ~uint64_t{0});
    const int left = std::max(at.x, 0), right = std::min(at.x + bitmap.size.x, _size.x);

    // A word at a time, so that a large texture costs little more than reading its pixels once.
    for (int y = std::max(at.y, 0); y < std::min(at.y + bitmap.size.y, _size.y); ++y) {
        const Rgba* pixels = &bitmap.pixels[static_cast<size_t>(y - at.y) * bitmap.size.x];
        uint64_t* row = &_seeThrough[static_cast<size_t>(y) * words];
        for (int word = left / 64; word * 64 < right; ++word) {
            const int first = std::max(left, word * 64), end = std::min(right, word * 64 + 64);
            uint64_t seeThrough = 0;
            for (int column = first; column < end; ++column) {
                seeThrough |= uint64_t{pixels[column - at.x].a != 255} << (column % 64);
            }
            const uint64_t written = Bits(first % 64, (end - 1) % 64);
            row[word] = (row[word] & ~written) | seeThrough;
        }
    }
}

bool Opacity::IsOpaque(const engine::Box& uv) const {
    if (_seeThrough.empty()) return false;
    // Filtering reads the texels next to those that the coordinates fall on.
    const Vec2i low = glm::floor(uv.min * Vec2(_size)) - 1.0f, high = glm::floor(uv.max * Vec2(_size)) + 1.0f;
    if (low.x < 0 || low.y < 0 || high.x >= _size.x || high.y >= _size.y) return false;
    const int words = WordsPerRow(_size);
    for (int y = low.y; y <= high.y; ++y) {
        const uint64_t* row = &_seeThrough[static_cast<size_t>(y) * words];
        for (int word = low.x / 64; word <= high.x / 64; ++word) {
            if (row[word] & Bits(std::max(low.x - word * 64, 0), std::min(high.x - word * 64, 63))) return false;
        }
    }
    return true;
}

}  // namespace render
