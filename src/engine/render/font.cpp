#include "engine/render/font.h"

#include <SDL_ttf.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <unordered_map>

#include "engine/assets/assets.h"
#include "engine/base/clock.h"
#include "engine/render/screen.h"
#include "engine/render/texture.h"

namespace render::font {
namespace {

constexpr int MEASURING_SIZE = 1000;
constexpr int PAGE_WIDTH = 1024;
constexpr size_t PAGES_KEPT = 1;
/// Characters are drawn at a few sizes only, a little larger than shown, so that a growing label costs little.
constexpr int RASTER_SIZES[] = {20, 28, 40, 56, 80, 112, 160, 224};

/// A font is mapped: as a stream each new character costs dozens of seeks, and reading it whole costs a frame.
struct MappedFile {
    explicit MappedFile(const std::filesystem::path& path) {
        const int descriptor = open(path.c_str(), O_RDONLY);
        size = static_cast<int>(lseek(descriptor, 0, SEEK_END));
        bytes = mmap(nullptr, size, PROT_READ, MAP_PRIVATE, descriptor, 0);
        close(descriptor);
        if (bytes == MAP_FAILED) throw engine::Error(path.string() + " cannot be read");
    }
    MappedFile(const MappedFile&) = delete;
    ~MappedFile() { munmap(bytes, size); }

    void* bytes;
    int size;
};

/// The covered part of a surface in white, inside a clear border, and where that border's corner lies on the surface.
std::pair<Bitmap, Vec2i> CropInk(const SDL_Surface& surface) {
    const auto rowAt = [&](int y) {
        return std::string_view(static_cast<const char*>(surface.pixels) + y * surface.pitch, surface.w);
    };

    Vec2i first(surface.w, surface.h), last(-1);
    for (int y = 0; y < surface.h; ++y) {
        const size_t left = rowAt(y).find_first_not_of('\0');
        if (left == std::string_view::npos) continue;
        first = glm::min(first, Vec2i(left, y));
        last = glm::max(last, Vec2i(rowAt(y).find_last_not_of('\0'), y));
    }
    if (last.y < 0) return {};

    Bitmap bitmap{last - first + 3};
    bitmap.pixels.assign(static_cast<size_t>(bitmap.size.x) * bitmap.size.y, {255, 255, 255, 0});
    for (int y = first.y; y <= last.y; ++y) {
        Rgba* pixel = &bitmap.pixels[(y - first.y + 1) * bitmap.size.x + 1];
        for (char coverage : rowAt(y).substr(first.x, last.x - first.x + 1)) pixel++->a = coverage;
    }
    return {std::move(bitmap), first - 1};
}

/// One weight of the typeface.
class Face {
public:
    explicit Face(const char* path) : _file(assets::Root() / path) {
        TTF_Init();
        _font = TTF_OpenFontRW(SDL_RWFromConstMem(_file.bytes, _file.size), 1, MEASURING_SIZE);
        if (!_font) throw engine::Error(std::string("the font cannot be read: ") + TTF_GetError());
        TTF_SetFontHinting(_font, TTF_HINTING_NONE);
    }
    Face(const Face&) = delete;
    ~Face() {
        TTF_CloseFont(_font);
        TTF_Quit();
    }

    bool Has(char32_t character) const { return TTF_GlyphIsProvided32(_font, character); }

    float Advance(char32_t character) {
        const auto [entry, isNew] = _advances.try_emplace(character);
        if (isNew) {
            int advance = 0;
            TTF_GlyphMetrics32(At(MEASURING_SIZE, 0), character, nullptr, nullptr, nullptr, nullptr, &advance);
            entry->second = static_cast<float>(advance) / MEASURING_SIZE;
        }
        return entry->second;
    }

    /// The character in white inside a clear border, and how far its top left corner lies right of and above the pen.
    std::pair<Bitmap, Vec2> Rasterise(char32_t character, int size, int outline) {
        int left = 0, top = 0;
        TTF_GlyphMetrics32(At(size, outline), character, &left, nullptr, nullptr, &top, nullptr);
        // A shaded surface has one byte to a pixel: how much of it the character covers.
        SDL_Surface* surface = TTF_RenderGlyph32_Shaded(_font, character, {255, 255, 255, 255}, {0, 0, 0, 255});
        if (!surface) return {};
        auto [bitmap, first] = CropInk(*surface);
        SDL_FreeSurface(surface);
        return {std::move(bitmap), Vec2(first.x + std::min(left, 0), std::max(TTF_FontAscent(_font), top) - first.y)};
    }

private:
    TTF_Font* At(int size, int outline) {
        if (std::exchange(_size, size) != size) TTF_SetFontSize(_font, size);
        if (TTF_GetFontOutline(_font) != outline) TTF_SetFontOutline(_font, outline);
        return _font;
    }

    const MappedFile _file;
    TTF_Font* _font;
    int _size = MEASURING_SIZE;
    std::unordered_map<char32_t, float> _advances;
};

Face& FaceOf(FontWeight weight) {
    // Both at once, so that the second is not opened in the middle of play.
    static Face bold("fonts/Bold.otf"), black("fonts/Black.otf");
    return weight == FontWeight::Black ? black : bold;
}

/// Enough for all that a screen shows, so that its text shares draw calls.
int PageHeight() {
    return screen::PixelViewport().Width() / screen::Width() > 0.6f ? 2048 : 1024;
}

/// The pages that characters are drawn into, filled shelf by shelf.
class GlyphAtlas {
public:
    std::unordered_map<uint64_t, Glyph> glyphs;

    Glyph Store(Bitmap bitmap, engine::Box box) {
        Shelf& shelf = ShelfFor(bitmap.size);
        const Vec2i at(shelf.used, shelf.top);
        shelf.used += bitmap.size.x;

        // Drawn only to the middle of its clear border, since the page around it may hold anything.
        const Vec2 size = bitmap.size, inset = box.Size() / size / 2.0f, page = shelf.page->size;
        const engine::Box uv{(Vec2(at) + Vec2(0.5f, size.y - 0.5f)) / page,
                             (Vec2(at) + Vec2(size.x - 0.5f, 0.5f)) / page};
        shelf.page->patches.push_back({at, std::move(bitmap)});
        return {shelf.page, {box.min + inset, box.max - inset}, uv};
    }

    size_t PageCount() const { return _pages.size(); }

private:
    struct Shelf {
        Texture* page;
        int top, height, used = 0;
    };

    Shelf& ShelfFor(Vec2i size) {
        constexpr int STEP = 12;

        const int height = (size.y + STEP - 1) / STEP * STEP;
        for (Shelf& shelf : _shelves) {
            const bool suits = shelf.height >= height && shelf.height <= height + height / 2;
            if (suits && shelf.used + size.x <= PAGE_WIDTH) return shelf;
        }
        int top = _shelves.empty() ? 0 : _shelves.back().top + _shelves.back().height;
        if (_pages.empty() || top + height > _pages.back()->size.y) {
            _pages.push_back(std::make_unique<Texture>(Vec2i(PAGE_WIDTH, PageHeight()), nullptr));
            top = 0;
        }
        return _shelves.emplace_back(Shelf{_pages.back().get(), top, height});
    }

    std::vector<std::unique_ptr<Texture>> _pages;
    std::vector<Shelf> _shelves;
};

GlyphAtlas atlas;

int RasterSize(float pixels) {
    const float wanted = pixels * (pixels < 48 ? 1.15f : pixels < 160 ? 0.95f : 0.85f);
    for (int size : RASTER_SIZES) {
        if (static_cast<float>(size) >= wanted) return size;
    }
    return *std::rbegin(RASTER_SIZES);
}

const Glyph& GlyphAt(FontWeight weight, char32_t character, int size, int outline) {
    const uint64_t key = uint64_t{character} << 32 | size << 16 | outline << 1 | (weight == FontWeight::Black);
    if (const auto found = atlas.glyphs.find(key); found != atlas.glyphs.end()) return found->second;

    Glyph glyph;
    if (auto [bitmap, corner] = FaceOf(weight).Rasterise(character, size, outline); !bitmap.pixels.empty()) {
        const Vec2 extent = Vec2(bitmap.size) / static_cast<float>(size);
        // A rim grows alike on all sides, so it shares its character's centre.
        const Vec2 center = outline > 0 ? GlyphAt(weight, character, size, 0).box.Center()
                                        : corner / static_cast<float>(size) + extent * Vec2(0.5f, -0.5f);
        glyph = atlas.Store(std::move(bitmap), engine::Box::Around(center, extent));
    }
    return atlas.glyphs[key] = glyph;
}

}  // namespace

bool Has(char32_t character) {
    return FaceOf(FontWeight::Bold).Has(character);
}

float Advance(FontWeight weight, char32_t character) {
    return FaceOf(weight).Advance(character);
}

const Glyph& Draw(FontWeight weight, char32_t character, float pixels, float outline) {
    const int size = RasterSize(pixels);
    const int rim = outline > 0 ? std::clamp(engine::RoundToInt(outline * static_cast<float>(size)), 1, size / 2) : 0;
    return GlyphAt(weight, character, size, rim);
}

void TrimAtlas() {
    // A screen that really needs more must not have all its characters drawn anew in every frame.
    constexpr int64_t FRAMES_BETWEEN_TRIMS = 600;
    static int64_t nextTrim = 0;

    if (atlas.PageCount() <= PAGES_KEPT || engine::time::FrameCount() < nextTrim) return;
    atlas = {};
    nextTrim = engine::time::FrameCount() + FRAMES_BETWEEN_TRIMS;
}

}  // namespace render::font
