/*
 * Decodes image bytes into RGBA bitmaps and supplies textures with loaders that produce pixels on
 * demand. An atlas page reads only its header when made; its loader reads the file afresh at each
 * call and hands it on in strips, top to bottom. The greyscale variant wraps its parent's loader,
 * so both share one source.
 */
#include "engine/render/texture.h"

#include <SDL_image.h>

#include <array>
#include <fstream>
#include <span>

#include "engine/assets/assets.h"

namespace render {
namespace {

/// Strips that stay in the processor's cache load several times faster than one fresh buffer for a whole page.
constexpr int STRIP_ROWS = 32;

/// Reads a QOI image a few rows at a time. A file that ends early repeats its last pixel.
class QoiReader {
public:
    static constexpr size_t HEADER_BYTES = 14;

    explicit QoiReader(std::string file) : _file(std::move(file)) {}

    // A run can cross the end of a strip: what is left of it stays in `_repeats` for the next
    // call.
    void Read(std::span<Rgba> pixels) {
        while (!pixels.empty()) {
            if (_repeats == 0) ReadChunk();
            const size_t count = std::min(_repeats, pixels.size());
            std::fill_n(pixels.data(), count, _pixel);
            pixels = pixels.subspan(count);
            _repeats -= count;
        }
    }

private:
    static constexpr size_t LONGEST_CHUNK = 5;
    static constexpr uint8_t INDEX = 0x00, DIFFERENCE = 0x40, LUMA = 0x80, RGB = 0xfe, RGBA = 0xff;

    void ReadChunk() {
        _repeats = 1;
        // One check covers all the reads below. A complete QOI file ends with eight bytes of
        // padding, so its last real chunk still passes.
        if (_next + LONGEST_CHUNK > _file.size()) return;
        const auto* chunk = reinterpret_cast<const uint8_t*>(_file.data()) + _next++;
        const int kind = chunk[0] & 0xc0, value = chunk[0] & 0x3f;

        if (kind == INDEX) {
            _pixel = _seen[value];
        } else if (kind == DIFFERENCE) {
            // Each two-bit field holds a change from -2 to 1. Value 54 (binary 110110) gives red
            // +1, green -1, blue 0.
            Shift((value >> 4) - 2, (value >> 2 & 3) - 2, (value & 3) - 2);
        } else if (kind == LUMA) {
            const int green = value - 32;
            // Red and blue are stored relative to green. Bytes 0xa5 0x97 give green 37 - 32 = 5,
            // red 5 + 1 = 6 and blue 5 - 1 = 4.
            Shift(green + (chunk[1] >> 4) - 8, green, green + (chunk[1] & 15) - 8);
            ++_next;
        } else if (chunk[0] >= RGB) {
            _pixel = {chunk[1], chunk[2], chunk[3], chunk[0] == RGBA ? chunk[4] : _pixel.a};
            _next += chunk[0] == RGBA ? 4 : 3;
        } else {
            // A run repeats the pixel before it: 0xc4 has value 4 and gives five pixels. 0xfe and
            // 0xff would look like runs too, so they must be tested first.
            _repeats += value;
        }
        _seen[(_pixel.r * 3 + _pixel.g * 5 + _pixel.b * 7 + _pixel.a * 11) % std::size(_seen)] = _pixel;
    }

    void Shift(int red, int green, int blue) {
        // The casts wrap modulo 256, as the format expects: 250 + 10 becomes 4.
        _pixel = {static_cast<uint8_t>(_pixel.r + red), static_cast<uint8_t>(_pixel.g + green),
                  static_cast<uint8_t>(_pixel.b + blue), _pixel.a};
    }

    std::string _file;
    size_t _next = HEADER_BYTES, _repeats = 0;
    Rgba _pixel{0, 0, 0, 255};
    Rgba _seen[64];
};

}  // namespace

Bitmap Bitmap::Decode(std::string_view bytes) {
    constexpr int LARGEST_SIDE = 4096;
    using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

    if (bytes.empty()) return {};
    Surface surface(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1), SDL_FreeSurface);
    if (!surface || std::max(surface->w, surface->h) > LARGEST_SIDE) return {};
    if (surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
        if (!surface) return {};
    }

    Bitmap bitmap{{surface->w, surface->h}};
    bitmap.pixels.reserve(static_cast<size_t>(surface->w) * surface->h);
    // Rows are copied one by one because a surface's pitch may be wider than its pixels.
    for (int y = 0; y < surface->h; ++y) {
        const auto* row = reinterpret_cast<const Rgba*>(static_cast<const char*>(surface->pixels) + y * surface->pitch);
        bitmap.pixels.insert(bitmap.pixels.end(), row, row + surface->w);
    }
    return bitmap;
}

std::shared_ptr<Texture> Texture::Packaged(const std::string& path) {
    std::array<unsigned char, QoiReader::HEADER_BYTES> header{};
    std::ifstream(assets::Root() / path, std::ios::binary).read(reinterpret_cast<char*>(header.data()), header.size());
    // The low two bytes of each big-endian side are read: 0x08 0x00 is 2048. A missing file leaves
    // the header zero, and the size becomes 1 × 1.
    const Vec2i size = glm::max(Vec2i(header[6] << 8 | header[7], header[10] << 8 | header[11]), Vec2i(1));

    // Path and size are captured by value, so the loader can run again at any later time. An
    // unreadable file yields opaque black.
    return std::make_shared<Texture>(size, [path, size](const Receive& receive) {
        QoiReader reader(assets::Read(path).value_or(""));
        // A page 70 rows high arrives as strips of 32, 32 and 6. The one buffer is reused, and
        // changes made by the receiver are overwritten by the next read.
        for (Patch strip{.at = {0, 0}}; strip.at.y < size.y; strip.at.y += STRIP_ROWS) {
            strip.bitmap.size = {size.x, std::min(STRIP_ROWS, size.y - strip.at.y)};
            strip.bitmap.pixels.resize(static_cast<size_t>(size.x) * strip.bitmap.size.y);
            reader.Read(strip.bitmap.pixels);
            receive(strip);
        }
    });
}

Bitmap Texture::ReadWhole() const {
    Bitmap whole{size};
    // Needs a texture with a loader; pixels waiting in `patches` are not included.
    load([&](const Patch& part) { std::ranges::copy(part.bitmap.pixels, std::back_inserter(whole.pixels)); });
    return whole;
}

Texture& Texture::Greyscale() {
    if (!_greyscale) {
        // The loader holds a bare `this`, which works because the parent owns the variant: the
        // returned reference must not outlive the parent.
        _greyscale = std::make_unique<Texture>(size, [this](const Receive& receive) {
            load([&](Patch& part) {
                for (Rgba& pixel : part.bitmap.pixels) {
                    pixel.r = pixel.g = pixel.b =
                        static_cast<uint8_t>((77 * pixel.r + 150 * pixel.g + 29 * pixel.b) >> 8);
                }
                receive(part);
            });
        });
    }
    return *_greyscale;
}

}  // namespace render
