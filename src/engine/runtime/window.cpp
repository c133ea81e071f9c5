#include "engine/runtime/window.h"

#include <SDL.h>
#include <SDL_image.h>
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <bit>
#include <span>
#include <string>

#include "engine/render/damage.h"
#include "engine/render/screen.h"

namespace engine {
namespace {

constexpr Color BAR_COLOR = Color::Hex(0x0c0b1d);
constexpr int64_t TEXTURE_BUDGET_BYTES = 40 << 20;

static_assert(sizeof(render::Vertex) == sizeof(SDL_Vertex));

void StartVideo(Window::Kind kind) {
    if (kind == Window::Kind::Offscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");

    // With no display SDL quietly falls back on a driver that shows nothing.
    const bool driverChosen = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    const bool worthTrying = driverChosen || SDL_getenv("DISPLAY") || SDL_getenv("WAYLAND_DISPLAY");
    const std::string_view driver =
        worthTrying && SDL_InitSubSystem(SDL_INIT_VIDEO) == 0 ? SDL_GetCurrentVideoDriver() : "";
    if (driver.empty() || (!driverChosen && (driver == "offscreen" || driver == "dummy"))) {
        throw Error("there is no display to open a window on; start the game from a desktop, or use lumbo-drive");
    }
}

/// Mesa's software rasteriser starts a thread for each core, and past a few of them a frame costs more for no more
/// frames. Measured under a virtual display: at 540 × 960 one thread showed as many frames as fifteen at the least
/// cost, and at 1080 × 1920 more than three showed no more. Only that rasteriser reads the variable, when its renderer
/// is made; a user's own count stands. Gives whether it set one.
bool ChooseRasteriserThreads(Vec2i pixels) {
    constexpr int64_t PIXELS_PER_THREAD = 700'000;
    constexpr int MOST_THREADS = 4;

    if (SDL_getenv("LP_NUM_THREADS")) return false;
    const int64_t area = int64_t{pixels.x} * pixels.y;
    const int threads =
        std::clamp(static_cast<int>((area + PIXELS_PER_THREAD - 1) / PIXELS_PER_THREAD), 1, MOST_THREADS);
    return SDL_setenv("LP_NUM_THREADS", std::to_string(threads).c_str(), 0) == 0;
}

Vec2i PhoneSizeForDesktop() {
    SDL_Rect desktop{0, 0, 1920, 1080};
    SDL_GetDisplayUsableBounds(0, &desktop);
    const int units = std::clamp(desktop.h * 9 / 10 / 16, 30, 120);
    return {units * 9, units * 16};
}

void AnnounceDisplay(SDL_Window* window) {
    const int display = SDL_GetWindowDisplayIndex(window);
    float dpi = 0;
    SDL_DisplayMode mode{};
    SDL_GetDisplayDPI(display, &dpi, nullptr, nullptr);
    SDL_GetCurrentDisplayMode(display, &mode);
    screen::SetDisplay(dpi, mode.refresh_rate);
}

void SetDrawColor(SDL_Renderer* renderer, Color color) {
    const auto byte = [](float value) { return static_cast<Uint8>(RoundToInt(Clamp01(value) * 255)); };
    SDL_SetRenderDrawColor(renderer, byte(color.r), byte(color.g), byte(color.b), 255);
}

render::Vertex Midpoint(const render::Vertex& a, const render::Vertex& b) {
    const auto mean = [](uint8_t x, uint8_t y) { return static_cast<uint8_t>((x + y + 1) / 2); };
    return {(a.position + b.position) * 0.5f,
            {mean(a.color.r, b.color.r), mean(a.color.g, b.color.g), mean(a.color.b, b.color.b),
             mean(a.color.a, b.color.a)},
            (a.uv + b.uv) * 0.5f};
}

/// SDL's own rasteriser works out a pixel's texel in 32-bit fixed point, as the texel's coordinate times eight times
/// the triangle's area, and reads outside the texture (or crashes) when that overflows: a large triangle that shows the
/// far side of an atlas page on a large window. Such a triangle is cut into four, as often as it takes.
void AppendSmallEnoughTriangles(std::vector<render::Vertex>& into, const render::Vertex (&corners)[3],
                                Vec2 texelsPerUv) {
    constexpr double LIMIT = double{1 << 30};  // half the overflow, for the rounding in between

    const Vec2 a = corners[1].position - corners[0].position, b = corners[2].position - corners[0].position;
    const double area = std::abs(double{a.x} * b.y - double{a.y} * b.x) / 2;
    double texel = 255;  // colours are worked out alike
    for (const render::Vertex& corner : corners) {
        texel = std::max({texel, std::abs(double{corner.uv.x} * texelsPerUv.x) + 1,
                          std::abs(double{corner.uv.y} * texelsPerUv.y) + 1});
    }
    if (8 * area * texel < LIMIT) {
        into.insert(into.end(), std::begin(corners), std::end(corners));
        return;
    }
    const render::Vertex ab = Midpoint(corners[0], corners[1]), bc = Midpoint(corners[1], corners[2]),
                         ca = Midpoint(corners[2], corners[0]);
    for (const auto& part : {std::to_array({corners[0], ab, ca}), std::to_array({ab, corners[1], bc}),
                             std::to_array({ca, bc, corners[2]}), std::to_array({ab, bc, ca})}) {
        const render::Vertex piece[3] = {part[0], part[1], part[2]};
        AppendSmallEnoughTriangles(into, piece, texelsPerUv);
    }
}

SDL_Rect PixelRect(const Box& box) {
    return {static_cast<int>(box.min.x), static_cast<int>(box.min.y), static_cast<int>(box.Width()),
            static_cast<int>(box.Height())};
}

bool HasWord(std::string_view words, std::string_view word) {
    for (size_t at = words.find(word); at != std::string_view::npos; at = words.find(word, at + 1)) {
        const size_t end = at + word.size();
        if ((at == 0 || words[at - 1] == ' ') && (end == words.size() || words[end] == ' ')) return true;
    }
    return false;
}

bool NothingOpaque(const render::DrawList::Batch&, const Box&) {
    return false;
}

}  // namespace

void Window::Resident::Write(Vec2i at, const render::Bitmap& bitmap) {
    if (bitmap.pixels.empty()) return;
    const SDL_Rect area{at.x, at.y, bitmap.size.x, bitmap.size.y};
    SDL_UpdateTexture(texture.get(), &area, bitmap.pixels.data(), bitmap.size.x * 4);
    opacity.Write(at, bitmap);
}

void Window::Destroy::operator()(SDL_Window* window) const {
    SDL_DestroyWindow(window);
}

void Window::Destroy::operator()(SDL_Renderer* renderer) const {
    SDL_DestroyRenderer(renderer);
}

void Window::Destroy::operator()(SDL_Texture* texture) const {
    SDL_DestroyTexture(texture);
}

/// Mesa's software rasteriser draws an X11 window's back buffer in memory and swaps by copying all of it to the window,
/// which costs as much as rasterising a full-screen quad. Its GLX offers to copy a rectangle of the back buffer
/// instead, leaving that buffer as it was: so the back buffer itself keeps the last picture, is patched where the next
/// one differs, and only the patches are copied. A graphics card swaps for nearly nothing, and keeps its swap's pacing.
std::optional<Window::FrontCopy> Window::FindFrontCopy(SDL_Renderer* renderer) {
    constexpr unsigned GL_RENDERER = 0x1F01;
    constexpr int GLX_SCREEN = 0x800C;

    SDL_RendererInfo info{};
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver || std::string_view(driver) != "x11" || SDL_GetRendererInfo(renderer, &info) != 0 ||
        std::string_view(info.name) != "opengl" || !SDL_GL_GetCurrentContext()) {
        return {};
    }
    const auto function = [](const char* name) { return SDL_GL_GetProcAddress(name); };
    const auto glGetString = reinterpret_cast<const char* (*)(unsigned)>(function("glGetString"));
    const auto context = reinterpret_cast<void* (*)()>(function("glXGetCurrentContext"));
    const auto queryContext = reinterpret_cast<int (*)(void*, void*, int, int*)>(function("glXQueryContext"));
    const auto extensions = reinterpret_cast<const char* (*)(void*, int)>(function("glXQueryExtensionsString"));
    FrontCopy found{reinterpret_cast<decltype(FrontCopy::display)>(function("glXGetCurrentDisplay")),
                    reinterpret_cast<decltype(FrontCopy::drawable)>(function("glXGetCurrentDrawable")),
                    reinterpret_cast<decltype(FrontCopy::copy)>(function("glXCopySubBufferMESA"))};
    if (!glGetString || !context || !queryContext || !extensions || !found.display || !found.drawable || !found.copy) {
        return {};
    }
    const char* rasteriser = glGetString(GL_RENDERER);
    const std::string_view name = rasteriser ? rasteriser : "";
    if (!name.starts_with("llvmpipe") && !name.starts_with("softpipe")) return {};

    void* display = found.display();
    int screen = 0;
    if (!display || !found.drawable() || queryContext(display, context(), GLX_SCREEN, &screen) != 0) return {};
    const char* offered = extensions(display, screen);
    if (!offered || !HasWord(offered, "GLX_MESA_copy_sub_buffer")) return {};
    return found;
}

Window::Window(const std::string& title, std::optional<Vec2i> size, Kind kind) {
    StartVideo(kind);
    const Vec2i points = size ? *size : PhoneSizeForDesktop();
    _window.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, points.x, points.y,
                                   SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (_window) {
        Vec2i pixels = points;
        SDL_GetWindowSizeInPixels(_window.get(), &pixels.x, &pixels.y);
        const bool threadsChosen = ChooseRasteriserThreads(pixels);
        _renderer.reset(SDL_CreateRenderer(_window.get(), -1, 0));
        if (threadsChosen) unsetenv("LP_NUM_THREADS");  // not for the programs that the game opens
    }
    if (!_renderer) throw Error(fmt::format("the window cannot be opened: {}", SDL_GetError()));
    SDL_RendererInfo info{};
    _softwareRenderer = SDL_GetRendererInfo(_renderer.get(), &info) == 0 && std::string_view(info.name) == "software";
    _frontCopy = FindFrontCopy(_renderer.get());
    _frontCopySize = PixelSize();
    SDL_SetWindowMinimumSize(_window.get(), std::min(points.x, 180), std::min(points.y, 320));
    if (kind == Kind::Desktop) AnnounceDisplay(_window.get());
}

Window::~Window() {
    _residents.clear();
    _smallTarget.reset();
    _kept.reset();
    _capture.reset();
    _layer.reset();
    _renderer.reset();
    _window.reset();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Vec2i Window::PixelSize() const {
    Vec2i size(1);
    SDL_GetRendererOutputSize(_renderer.get(), &size.x, &size.y);
    return size;
}

Vec2i Window::PointSize() const {
    Vec2i size(1);
    SDL_GetWindowSize(_window.get(), &size.x, &size.y);
    return size;
}

void Window::SetIcon(const render::Bitmap& icon) {
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<render::Rgba*>(icon.pixels.data()), icon.size.x, icon.size.y, 32,
                                           icon.size.x * 4, SDL_PIXELFORMAT_RGBA32);
    if (surface) SDL_SetWindowIcon(_window.get(), surface);
    SDL_FreeSurface(surface);
}

void Window::SetVerticalSync(bool on) {
    SDL_RenderSetVSync(_renderer.get(), on);
}

void Window::SetRenderSize(std::optional<Vec2i> size) {
    _smallTarget.reset();
    _keptIsCurrent = false;
    if (!size || size->y >= PixelSize().y) return;
    _smallTarget.reset(
        SDL_CreateTexture(_renderer.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, size->x, size->y));
    SDL_SetTextureScaleMode(_smallTarget.get(), SDL_ScaleModeLinear);
}

void Window::RasteriseSmall(const render::DrawList& picture) {
    SDL_Renderer* renderer = _renderer.get();
    const Vec2 fullSize = PixelSize();
    SDL_SetRenderTarget(renderer, _smallTarget.get());
    const Vec2 share = Vec2(PixelSize()) / fullSize;
    SDL_RenderSetScale(renderer, share.x, share.y);
    Rasterise(picture);
    SDL_SetRenderTarget(renderer, nullptr);
    SDL_RenderCopy(renderer, _smallTarget.get(), nullptr, nullptr);
}

void Window::Show(const render::DrawList& picture) {
    const bool whole = std::exchange(_showWhole, false);
    // Mesa learns of a new size only from a swap, and a copy sized for the window it has not heard of kills the game
    // with an error from the display. A window once resized swaps its whole picture from then on.
    if (_frontCopy && PixelSize() != _frontCopySize) {
        _frontCopy.reset();
        _keptIsCurrent = false;
    }
    if (_smallTarget) {
        RasteriseSmall(picture);
    } else if (_frontCopy) {
        return ShowPatches(picture, whole);
    } else {
        RasteriseChanges(picture);
    }
    SDL_RenderPresent(_renderer.get());
}

render::Damage Window::DrawChanges(const render::DrawList& picture) {
    render::Damage damage{.whole = true};
    if (_keptIsCurrent) {
        const auto patched = [&](uint64_t id) {
            for (const render::DrawList::Batch& batch : picture.Batches()) {
                if (batch.texture.Id() == id) return batch.texture && !batch.texture->patches.empty();
            }
            return false;
        };
        damage = render::FindDamage(_keptPicture, picture, {Vec2(0), Vec2(_keptSize)}, patched,
                                    _hideCovered ? OpaqueTexels() : render::OpaqueTexels(NothingOpaque));
    }
    if (damage.whole) {
        Rasterise(picture);
    } else if (!damage.IsNone()) {
        Rasterise(picture, damage.areas);
    }
    // A texture dropped meanwhile is read again when next drawn; nothing is taken on trust after that.
    _keptIsCurrent = !std::exchange(_droppedTexture, false);
    _keptPicture = picture;
    return damage;
}

void Window::RasteriseChanges(const render::DrawList& picture) {
    SDL_Renderer* renderer = _renderer.get();
    const Vec2i size = PixelSize();
    if (!_kept || _keptSize != size) {
        _kept.reset(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, size.x, size.y));
        _keptSize = size;
        _keptIsCurrent = false;
    }
    if (!_kept) return Rasterise(picture);  // a renderer without targets draws it all each time

    SDL_SetRenderTarget(renderer, _kept.get());
    DrawChanges(picture);
    SDL_SetRenderTarget(renderer, nullptr);
    SDL_SetTextureBlendMode(_kept.get(), SDL_BLENDMODE_NONE);
    SDL_RenderCopy(renderer, _kept.get(), nullptr, nullptr);
}

void Window::ShowPatches(const render::DrawList& picture, bool whole) {
    const Vec2i size = PixelSize();
    if (_keptSize != size) {
        _keptSize = size;
        _keptIsCurrent = false;
    }
    const render::Damage damage = DrawChanges(picture);
    SDL_RenderFlush(_renderer.get());

    void* display = _frontCopy->display();
    const unsigned long drawable = _frontCopy->drawable();
    // A picture shown again as it was is shown whole: the window was uncovered, or its frame redrawn.
    if (whole || damage.whole || damage.IsNone()) return _frontCopy->copy(display, drawable, 0, 0, size.x, size.y);
    for (const Box& area : damage.areas) {
        // The copy counts rows from the bottom.
        _frontCopy->copy(display, drawable, static_cast<int>(area.min.x), size.y - static_cast<int>(area.max.y),
                         static_cast<int>(area.Width()), static_cast<int>(area.Height()));
    }
}

render::Bitmap Window::ReadShown() {
    if (_frontCopy) return _keptSize == Vec2i(0) ? render::Bitmap{} : ReadTarget();
    if (!_kept) return {};
    SDL_SetRenderTarget(_renderer.get(), _kept.get());
    render::Bitmap shown = ReadTarget();
    SDL_SetRenderTarget(_renderer.get(), nullptr);
    return shown;
}

render::Bitmap Window::Capture(const render::DrawList& picture) {
    // New pixels taken now would not be seen by the next comparison.
    for (const render::DrawList::Batch& batch : picture.Batches()) {
        if (batch.texture && !batch.texture->patches.empty()) ForgetShown();
    }
    // Drawn as the screen's picture is, into a texture: the window's own pixels can round an edge the other way.
    SDL_Renderer* renderer = _renderer.get();
    const Vec2i size = PixelSize();
    if (!_capture || _captureSize != size) {
        _capture.reset(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, size.x, size.y));
        _captureSize = size;
    }
    SDL_SetRenderTarget(renderer, _capture.get());
    Rasterise(picture, {}, Drawing::Anew);
    render::Bitmap shot = ReadTarget();
    SDL_SetRenderTarget(renderer, nullptr);
    return shot;
}

render::Bitmap Window::ReadTarget() {
    render::Bitmap bitmap{PixelSize(), {}};
    bitmap.pixels.resize(bitmap.size.x * bitmap.size.y);
    if (SDL_RenderReadPixels(_renderer.get(), nullptr, SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(),
                             bitmap.size.x * 4) != 0) {
        throw Error(fmt::format("the picture cannot be read back: {}", SDL_GetError()));
    }
    return bitmap;
}

namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

/// PNG files keep no alpha for a screenshot, which has none.
Surface RgbSurface(const render::Bitmap& shot) {
    Surface surface(SDL_CreateRGBSurfaceWithFormat(0, shot.size.x, shot.size.y, 24, SDL_PIXELFORMAT_RGB24),
                    SDL_FreeSurface);
    if (surface && SDL_ConvertPixels(shot.size.x, shot.size.y, SDL_PIXELFORMAT_RGBA32, shot.pixels.data(),
                                     shot.size.x * 4, SDL_PIXELFORMAT_RGB24, surface->pixels, surface->pitch) != 0) {
        surface.reset();
    }
    return surface;
}

/// Gathers what is written to it.
SDL_RWops* OpenSink(std::string& bytes) {
    SDL_RWops* sink = SDL_AllocRW();
    if (!sink) return nullptr;
    sink->hidden.unknown.data1 = &bytes;
    sink->size = [](SDL_RWops* context) {
        return static_cast<Sint64>(static_cast<std::string*>(context->hidden.unknown.data1)->size());
    };
    sink->seek = [](SDL_RWops*, Sint64, int) { return Sint64{-1}; };
    sink->read = [](SDL_RWops*, void*, size_t, size_t) { return size_t{0}; };
    sink->write = [](SDL_RWops* context, const void* data, size_t size, size_t count) {
        static_cast<std::string*>(context->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
        return count;
    };
    sink->close = [](SDL_RWops* context) {
        SDL_FreeRW(context);
        return 0;
    };
    return sink;
}

}  // namespace

void Window::SaveScreenshot(const render::DrawList& picture, const std::filesystem::path& file) {
    const Surface surface = RgbSurface(Capture(picture));
    if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0) {
        throw Error(fmt::format("{} cannot be written: {}", file.string(), SDL_GetError()));
    }
}

std::string Window::Screenshot(const render::DrawList& picture) {
    std::string bytes;
    const Surface surface = RgbSurface(Capture(picture));
    SDL_RWops* sink = surface ? OpenSink(bytes) : nullptr;
    if (!sink || IMG_SavePNG_RW(surface.get(), sink, 1) != 0) {
        throw Error(fmt::format("the picture cannot be encoded: {}", SDL_GetError()));
    }
    return bytes;
}

void Window::Rasterise(const render::DrawList& picture, std::span<const Box> areas, Drawing drawing) {
    SDL_Renderer* renderer = _renderer.get();
    ++_pictureCount;
    const auto batches = picture.Batches();

    // Seen before the textures take them.
    std::vector<bool> changed(batches.size());
    for (size_t i = 0; i < batches.size(); ++i) {
        const render::DrawList::Batch& batch = batches[i];
        changed[i] = batch.texture.Id() != 0 && (!batch.texture || !batch.texture->patches.empty());
    }
    // Every texture on the screen counts as drawn, and takes its new pixels, whether or not it is drawn again now.
    std::vector<SDL_Texture*>& textures = _batchTextures;
    textures.clear();
    for (const render::DrawList::Batch& batch : batches) {
        const bool gone = batch.texture.Id() != 0 && !batch.texture;  // its picture went with the scene
        textures.push_back(batch.texture && !gone ? Upload(*batch.texture) : nullptr);
    }

    const render::Cover cover = FindCover(picture);
    _coveredCount = std::ranges::count(cover.hidden, true);
    const bool shown = drawing == Drawing::Shown && _useBaseLayer;
    const size_t layered = shown ? FollowBaseLayer(picture, changed, cover.hidden) : 0;
    if (shown) _layeredCount = layered;

    Vec2 scale(1);
    SDL_RenderGetScale(renderer, &scale.x, &scale.y);
    const Box whole[] = {{Vec2(0), Vec2(PixelSize())}};
    for (const Box& area : areas.empty() ? std::span<const Box>(whole) : areas) {
        const SDL_Rect clip = PixelRect(area);
        if (layered == 0) {
            DrawBackground(picture, areas.empty() ? nullptr : &area);
        } else {
            // The same pixels, one for one, in place of all that they were drawn from.
            SDL_RenderSetClipRect(renderer, areas.empty() ? nullptr : &clip);
            if (scale != Vec2(1)) SDL_RenderSetScale(renderer, 1, 1);
            SDL_RenderCopy(renderer, _layer.get(), &clip, &clip);
            if (scale != Vec2(1)) SDL_RenderSetScale(renderer, scale.x, scale.y);
        }
        DrawBatches(picture, cover, layered, areas.empty() ? nullptr : &area);
    }
    SDL_RenderSetClipRect(renderer, nullptr);
    DropUnusedTextures();
}

render::Cover Window::FindCover(const render::DrawList& picture) {
    // What an opaque rectangle drawn later hides is not drawn at all, and an opaque batch is not blended.
    if (!_hideCovered) {
        return {std::vector<bool>(picture.Batches().size()), std::vector<bool>(picture.Batches().size())};
    }
    return render::FindCover(picture, {Vec2(0), LogicalSize()}, OpaqueTexels());
}

Vec2 Window::LogicalSize() {
    Vec2 scale(1);
    SDL_RenderGetScale(_renderer.get(), &scale.x, &scale.y);
    return Vec2(PixelSize()) / scale;
}

void Window::DrawBackground(const render::DrawList& picture, const Box* area) {
    SDL_Renderer* renderer = _renderer.get();
    SetDrawColor(renderer, picture.Background());
    if (!area) {
        SDL_RenderSetClipRect(renderer, nullptr);
        SDL_RenderClear(renderer);
    } else {
        const SDL_Rect clip = PixelRect(*area);
        SDL_RenderSetClipRect(renderer, &clip);
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
        SDL_RenderFillRect(renderer, &clip);
    }
    const Box viewport = screen::PixelViewport();
    if (viewport.min.x > 0) {
        const SDL_FRect bars[] = {{0, 0, viewport.min.x, viewport.max.y},
                                  {viewport.max.x, 0, viewport.min.x, viewport.max.y}};
        SetDrawColor(renderer, BAR_COLOR);
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
        SDL_RenderFillRectsF(renderer, bars, 2);
    }
}

void Window::DrawBatches(const render::DrawList& picture, const render::Cover& cover, size_t from, const Box* area) {
    const auto batches = picture.Batches();
    for (size_t i = from; i < batches.size(); ++i) {
        if ((batches[i].texture.Id() != 0 && !_batchTextures[i]) || cover.hidden[i]) continue;
        if (!area || batches[i].bounds.Overlaps(*area)) {
            DrawBatch(batches[i], _batchTextures[i], cover.opaque[i], area);
        }
    }
}

size_t Window::FollowBaseLayer(const render::DrawList& picture, const std::vector<bool>& changed,
                               const std::vector<bool>& hidden) {
    SDL_Renderer* renderer = _renderer.get();
    const render::BaseLayer::Plan plan = _base.Follow(
        picture, {Vec2(0), LogicalSize()}, [&](size_t batch) { return changed[batch]; }, hidden);
    if (plan.batches == 0 || _layerImpossible) return 0;

    SDL_Texture* target = SDL_GetRenderTarget(renderer);
    LayerFit fit{PixelSize(), Vec2(1), screen::PixelViewport()};
    SDL_RenderGetScale(renderer, &fit.scale.x, &fit.scale.y);
    if (!plan.redraw && fit == _layerFit) return plan.batches;

    if (!_layer || _layerFit.size != fit.size) {
        _layer.reset(
            SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, fit.size.x, fit.size.y));
        _layerFit = {};
        // Without targets, or where the screen keeps fewer bits than the layer, it would not show the same pixels.
        _layerImpossible = !_layer || !TargetKeepsEightBits();
        if (_layerImpossible) {
            _layer.reset();
            return 0;
        }
        SDL_SetTextureBlendMode(_layer.get(), SDL_BLENDMODE_NONE);
        SDL_SetTextureScaleMode(_layer.get(), SDL_ScaleModeNearest);
    }
    if (SDL_SetRenderTarget(renderer, _layer.get()) != 0) {
        _base.Forget();
        return 0;
    }
    SDL_RenderSetScale(renderer, fit.scale.x, fit.scale.y);
    // Drawn as if nothing were above: what hides a batch now may move away while the layer stays.
    const render::DrawList bottom = picture.Bottom(plan.batches);
    DrawBackground(bottom, nullptr);
    DrawBatches(bottom, FindCover(bottom), 0, nullptr);
    SDL_SetRenderTarget(renderer, target);
    SDL_RenderSetScale(renderer, fit.scale.x, fit.scale.y);
    _layerFit = fit;
    return plan.batches;
}

bool Window::TargetKeepsEightBits() {
    if (SDL_GetRenderTarget(_renderer.get())) return true;  // a texture of ours
    int bits = 0;
    Uint32 red = 0, green = 0, blue = 0, alpha = 0;
    if (!SDL_PixelFormatEnumToMasks(SDL_GetWindowPixelFormat(_window.get()), &bits, &red, &green, &blue, &alpha)) {
        return false;
    }
    return std::popcount(red) == 8 && std::popcount(green) == 8 && std::popcount(blue) == 8;
}

void Window::DrawBatch(const render::DrawList::Batch& batch, SDL_Texture* texture, bool opaque, const Box* area) {
    SDL_Renderer* renderer = _renderer.get();
    const SDL_BlendMode blend = opaque                                   ? SDL_BLENDMODE_NONE
                                : batch.blend == render::Blend::Additive ? SDL_BLENDMODE_ADD
                                                                         : SDL_BLENDMODE_BLEND;
    texture ? SDL_SetTextureBlendMode(texture, blend) : SDL_SetRenderDrawBlendMode(renderer, blend);
    const auto draw = [&](std::span<const render::Vertex> vertices) {
        SDL_RenderGeometry(renderer, texture, reinterpret_cast<const SDL_Vertex*>(vertices.data()),
                           static_cast<int>(vertices.size()), nullptr, 0);
    };

    // Drawn clipped to an area, a triangle wholly outside it touches no pixel: the rasteriser need not set it up.
    std::span<const render::Vertex> vertices = batch.vertices;
    if (area) {
        const Box near{area->min - 1.0f, area->max + 1.0f};
        _inArea.clear();
        for (size_t i = 0; i + 2 < vertices.size(); i += 3) {
            const Vec2 a = vertices[i].position, b = vertices[i + 1].position, c = vertices[i + 2].position;
            if (!near.Overlaps({glm::min(a, glm::min(b, c)), glm::max(a, glm::max(b, c))})) continue;
            _inArea.insert(_inArea.end(), vertices.begin() + static_cast<ptrdiff_t>(i),
                           vertices.begin() + static_cast<ptrdiff_t>(i + 3));
        }
        if (_inArea.empty()) return;
        if (_inArea.size() < vertices.size()) vertices = _inArea;
    }
    if (!_softwareRenderer) return draw(vertices);

    _smallTriangles.clear();
    const Vec2 texelsPerUv = batch.texture ? Vec2(batch.texture->size) : Vec2(1);
    for (size_t i = 0; i + 2 < vertices.size(); i += 3) {
        const render::Vertex corners[3] = {vertices[i], vertices[i + 1], vertices[i + 2]};
        AppendSmallEnoughTriangles(_smallTriangles, corners, texelsPerUv);
    }
    if (_smallTriangles.size() == vertices.size()) return draw(vertices);
    // One at a time: SDL takes two triangles in a call that look like halves of a rectangle for a rectangle.
    for (size_t i = 0; i < _smallTriangles.size(); i += 3) draw(std::span(_smallTriangles).subspan(i, 3));
}

render::OpaqueTexels Window::OpaqueTexels() const {
    return [this](const render::DrawList::Batch& batch, const Box& uv) {
        // A texture that went with its scene is not drawn.
        const auto found = _residents.find(batch.texture.Id());
        return batch.texture && found != _residents.end() && found->second.opacity.IsOpaque(uv);
    };
}

SDL_Texture* Window::Upload(render::Texture& texture) {
    Resident& resident = _residents[texture.InstanceId()];
    if (!resident.source) {
        resident.source = &texture;
        resident.opacity = render::Opacity(texture.size);
        resident.texture.reset(SDL_CreateTexture(_renderer.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                                 texture.size.x, texture.size.y));
        SDL_SetTextureScaleMode(resident.texture.get(), SDL_ScaleModeLinear);
        if (texture.load) texture.load([&](const auto& part) { resident.Write(part.at, part.bitmap); });
    }
    for (const auto& patch : std::exchange(texture.patches, {})) resident.Write(patch.at, patch.bitmap);
    resident.lastDrawn = _pictureCount;
    return resident.texture.get();
}

void Window::DropUnusedTextures() {
    if (std::erase_if(_residents, [](const auto& entry) { return !entry.second.source; }) > 0) _droppedTexture = true;

    const auto bytesOf = [](const Resident& resident) {
        return int64_t{4} * resident.source->size.x * resident.source->size.y;
    };
    int64_t bytes = 0;
    for (const auto& [id, resident] : _residents) bytes += bytesOf(resident);
    while (bytes > TEXTURE_BUDGET_BYTES) {
        const auto age = [&](const auto& entry) {
            return entry.second.source->load ? _pictureCount - entry.second.lastDrawn : 0;
        };
        const auto stalest = std::ranges::max_element(_residents, {}, age);
        if (age(*stalest) == 0) return;
        bytes -= bytesOf(stalest->second);
        _residents.erase(stalest);
        _droppedTexture = true;
    }
}

}  // namespace engine
