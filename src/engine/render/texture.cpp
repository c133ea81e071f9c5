#include "engine/render/texture.h"

#include <SDL_image.h>

namespace render {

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
    for (int y = 0; y < surface->h; ++y) {
        const auto* row = reinterpret_cast<const Rgba*>(static_cast<const char*>(surface->pixels) + y * surface->pitch);
        bitmap.pixels.insert(bitmap.pixels.end(), row, row + surface->w);
    }
    return bitmap;
}

Texture& Texture::Greyscale() {
    if (!_greyscale) {
        _greyscale = std::make_unique<Texture>(size, [this] {
            Bitmap bitmap = load();
            for (Rgba& pixel : bitmap.pixels) {
                pixel.r = pixel.g = pixel.b = static_cast<uint8_t>((77 * pixel.r + 150 * pixel.g + 29 * pixel.b) >> 8);
            }
            return bitmap;
        });
    }
    return *_greyscale;
}

}  // namespace render
