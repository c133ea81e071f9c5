#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/render/base_layer.h"
#include "engine/render/damage.h"
#include "engine/render/draw_list.h"
#include "engine/render/opacity.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;

namespace engine {

/// Where pictures are rasterised: a window on the desktop, or one that needs no display.
class Window {
public:
    enum class Kind { Desktop, Offscreen };

    /// With no size, as large a phone as suits the desktop. Throws `Error` when there is no display to open it on.
    Window(const std::string& title, std::optional<Vec2i> size, Kind kind);
    Window(const Window&) = delete;
    ~Window();

    /// On a dense display, more than the size in the desktop's points.
    Vec2i PixelSize() const;
    Vec2i PointSize() const;
    void SetIcon(const render::Bitmap& icon);
    void SetVerticalSync(bool on);
    /// `Show` draws at this size and stretches the result. None, or a size that saves nothing, draws in full.
    void SetRenderSize(std::optional<Vec2i> size);

    /// Draws only where the picture differs from the one shown last, onto a copy of that, and shows the result.
    void Show(const render::DrawList& picture);
    /// Whether that copy is the window's own back buffer, of which `Show` puts only what it drew on the screen, rather
    /// than a texture copied whole to the screen each time.
    bool ShowsPatches() const { return _frontCopy.has_value(); }
    /// The next `Show` draws everything, as after the window's pictures were lost.
    void ForgetShown() {
        _keptIsCurrent = false;
        _base.Forget();
    }
    /// The next `Show` puts all of the picture on the screen, as after the window was uncovered.
    void ShowWholeNext() { _showWhole = true; }
    /// Whether what opaque rectangles cover is left out, as it is unless a comparison says otherwise; and how many
    /// batches were left out of the last picture.
    void SetHideCovered(bool hide) { _hideCovered = hide; }
    size_t CoveredCount() const { return _coveredCount; }
    /// Whether what stays at the bottom of the pictures shown is drawn from a layer that keeps it, as it is unless a
    /// comparison says otherwise; and how many batches of the last picture shown were.
    void SetUseBaseLayer(bool use) { _useBaseLayer = use; }
    size_t LayeredCount() const { return _layeredCount; }
    /// What `Show` showed last, at the full size; of no size before the first.
    render::Bitmap ReadShown();
    /// Draws the whole picture anew, off the screen, and gives its pixels.
    render::Bitmap Capture(const render::DrawList& picture);
    /// Writes a PNG file, or throws `Error`.
    void SaveScreenshot(const render::DrawList& picture, const std::filesystem::path& file);
    /// The bytes of that PNG file, or throws `Error`.
    std::string Screenshot(const render::DrawList& picture);

private:
    struct Destroy {
        void operator()(SDL_Window* window) const;
        void operator()(SDL_Renderer* renderer) const;
        void operator()(SDL_Texture* texture) const;
    };

    struct Resident {
        Ref<render::Texture> source;
        std::unique_ptr<SDL_Texture, Destroy> texture;
        int64_t lastDrawn = 0;
        render::Opacity opacity;

        void Write(Vec2i at, const render::Bitmap& bitmap);
    };

    /// What is shown may take the batches at its bottom from the base layer; a capture draws everything anew.
    enum class Drawing { Shown, Anew };
    /// What the base layer was drawn for: it holds pixels of this target's size, drawn at this scale.
    struct LayerFit {
        Vec2i size{0};
        Vec2 scale{1};
        Box viewport;

        bool operator==(const LayerFit&) const = default;
    };
    /// Shows rectangles of the window's back buffer without a swap, which leaves that buffer as it was.
    struct FrontCopy {
        void* (*display)() = nullptr;
        unsigned long (*drawable)() = nullptr;
        void (*copy)(void* display, unsigned long drawable, int x, int y, int width, int height) = nullptr;
    };
    static std::optional<FrontCopy> FindFrontCopy(SDL_Renderer* renderer);

    /// Within these areas only, in whole pixels; with none, everywhere.
    void Rasterise(const render::DrawList& picture, std::span<const Box> areas = {}, Drawing drawing = Drawing::Shown);
    /// Gives how many batches at the bottom of the picture to draw from the base layer, drawing them into it first
    /// where it does not hold them yet.
    size_t FollowBaseLayer(const render::DrawList& picture, const std::vector<bool>& changed,
                           const std::vector<bool>& hidden);
    bool TargetKeepsEightBits();
    render::Cover FindCover(const render::DrawList& picture);
    /// The size that the picture's coordinates fill on the target.
    Vec2 LogicalSize();
    void DrawBackground(const render::DrawList& picture, const Box* area);
    void DrawBatches(const render::DrawList& picture, const render::Cover& cover, size_t from, const Box* area);
    void RasteriseSmall(const render::DrawList& picture);
    void RasteriseChanges(const render::DrawList& picture);
    void ShowPatches(const render::DrawList& picture, bool whole);
    render::Damage DrawChanges(const render::DrawList& picture);
    /// Clipped to `area` if there is one.
    void DrawBatch(const render::DrawList::Batch& batch, SDL_Texture* texture, bool opaque, const Box* area = nullptr);
    render::Bitmap ReadTarget();
    SDL_Texture* Upload(render::Texture& texture);
    render::OpaqueTexels OpaqueTexels() const;
    void DropUnusedTextures();

    std::unique_ptr<SDL_Window, Destroy> _window;
    std::unique_ptr<SDL_Renderer, Destroy> _renderer;
    std::unique_ptr<SDL_Texture, Destroy> _smallTarget;
    std::optional<FrontCopy> _frontCopy;
    Vec2i _frontCopySize{0};
    /// The picture on the screen, and what was drawn to make it: in this texture, or in the back buffer.
    std::unique_ptr<SDL_Texture, Destroy> _kept;
    Vec2i _keptSize{0};
    render::DrawList _keptPicture;
    bool _keptIsCurrent = false;
    bool _showWhole = false;
    std::unique_ptr<SDL_Texture, Destroy> _capture;
    Vec2i _captureSize{0};
    std::map<uint64_t, Resident> _residents;
    bool _softwareRenderer = false;
    std::vector<render::Vertex> _smallTriangles, _inArea;
    std::vector<SDL_Texture*> _batchTextures;
    bool _droppedTexture = false;
    bool _hideCovered = true;
    size_t _coveredCount = 0;
    render::BaseLayer _base;
    std::unique_ptr<SDL_Texture, Destroy> _layer;
    LayerFit _layerFit;
    bool _layerImpossible = false, _useBaseLayer = true;
    size_t _layeredCount = 0;
    int64_t _pictureCount = 0;
};

}  // namespace engine
