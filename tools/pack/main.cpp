// lumbo-pack: turns one folder of SVG files into an atlas, which is a JSON index and its QOI pages.

#include <fmt/format.h>

#include <map>
#include <nlohmann/json.hpp>
#include <set>

#include "drawing.h"
#include "files.h"
#include "layout.h"

namespace pack {
namespace {

namespace fs = std::filesystem;

// Every side gets it, so a sprite of 20 by 10 pixels takes 24 by 14 of its page.
constexpr int MARGIN = 2;

struct Sprite {
    Drawing drawing;
    Image image;
};

using Sprites = std::map<std::string, Sprite>;

// The try covers the whole body, so whatever fails for one drawing is rethrown with the file's
// path in front.
void AddSprites(const fs::path& file, const Row& atlas, const fs::path& cache, Sprites& sprites) try {
    for (const Drawing& drawing : ReadDrawings(file, atlas)) {
        // emplace would quietly keep the first of two sprites with one name, so a repeated name,
        // even from another file, ends the run.
        if (sprites.contains(drawing.name)) throw std::runtime_error("there already is a sprite " + drawing.name);
        Image image = Rasterise(drawing, cache);
        BleedColour(image);
        sprites.emplace(drawing.name, Sprite{drawing, std::move(image)});
    }
} catch (const std::exception& error) {
    throw std::runtime_error(fmt::format("{}: {}", file.string(), error.what()));
}

// Removes whatever in the cache is no raster of these sprites, so a cache folder can serve one
// atlas only. The paths match because both sides are the cache folder joined with a file name.
void ForgetUnusedRasters(const fs::path& cache, const Sprites& sprites) {
    std::set<fs::path> unused(fs::directory_iterator(cache), {});
    for (const auto& [name, sprite] : sprites) unused.erase(cache / CacheName(sprite.drawing));
    for (const fs::path& file : unused) fs::remove(file);
}

void WriteAtlas(const Sprites& sprites, const fs::path& indexFile) {
    std::vector<Size> sizes;
    for (const auto& [name, sprite] : sprites) {
        sizes.push_back({sprite.image.width + 2 * MARGIN, sprite.image.height + 2 * MARGIN});
    }
    const Layout layout = Arrange(sizes);
    std::vector<Image> pages;
    for (const Size size : layout.pages) pages.emplace_back(size.width, size.height);

    nlohmann::ordered_json index = {{"pages", nlohmann::json::array()}, {"sprites", nlohmann::json::object()}};
    // The places come in the order of `sizes`, which was filled from this same map, so one
    // iterator keeps step with the sprites.
    for (auto place = layout.places.begin(); const auto& [name, sprite] : sprites) {
        const auto& [drawing, image] = sprite;
        // The index names the sprite itself, without its margin: a place at left 0 gives a rect
        // that begins at 2.
        const int left = place->left + MARGIN, top = place->top + MARGIN;
        PasteExtruded(pages[place->page], image, left, top, MARGIN);
        index["sprites"][name] = {{"page", place->page},
                                  {"rect", {left, top, image.width, image.height}},
                                  {"size", {drawing.width, drawing.height}},
                                  {"ppu", drawing.pixelsPerUnit},
                                  {"pivot", drawing.pivot},
                                  {"slice", drawing.slice}};
        ++place;
    }

    const auto pageFile = [&indexFile](std::size_t page) {
        return indexFile.parent_path() / fmt::format("{}-{}.qoi", indexFile.stem().string(), page);
    };
    for (std::size_t page = 0; page < pages.size(); ++page) {
        WriteFile(pageFile(page), EncodeQoi(pages[page]));
        index["pages"].push_back(pageFile(page).filename().string());
    }
    // An earlier run may have made more pages: with two pages now, files 2, 3 and on go, up to the
    // first number that is absent.
    for (std::size_t stale = pages.size(); fs::exists(pageFile(stale)); ++stale) fs::remove(pageFile(stale));
    WriteFile(indexFile, index.dump());
}

/// The row of the folder's atlases.tsv that makes this atlas. Most folders have no such table.
Row RowFor(const fs::path& folder, const std::string& atlas) {
    if (!fs::exists(folder / "atlases.tsv")) return {};
    for (const Row& row : ReadTable(folder / "atlases.tsv")) {
        // For example, a row that begins with `icons` in the folder `ui` makes the atlas
        // `ui_icons`.
        if (folder.filename().string() + "_" + row.front().second == atlas) return row;
    }
    throw std::runtime_error(fmt::format("no row of {}/atlases.tsv makes {}", folder.string(), atlas));
}

void Pack(const fs::path& folder, const fs::path& indexFile, const fs::path& cache) {
    if (indexFile.has_parent_path()) fs::create_directories(indexFile.parent_path());
    fs::create_directories(cache);

    const Row atlas = RowFor(folder, indexFile.stem());
    Sprites sprites;
    // A folder lists its files in no set order; the set sorts them, so a repeated name is reported
    // against the same file each time.
    for (const fs::path& file : std::set<fs::path>(fs::directory_iterator(folder), {})) {
        if (file.extension() == ".svg") AddSprites(file, atlas, cache, sprites);
    }
    WriteAtlas(sprites, indexFile);
    // Comes last, so a run that fails earlier leaves the rasters in the cache for the next one.
    ForgetUnusedRasters(cache, sprites);
}

}  // namespace
}  // namespace pack

int main(int count, char** arguments) {
    if (count != 4) {
        fmt::print(stderr, "usage: lumbo-pack SVG_FOLDER ATLAS.json CACHE_FOLDER\n");
        return 2;
    }
    try {
        pack::Pack(arguments[1], std::filesystem::absolute(arguments[2]),
                   std::filesystem::path(arguments[3]) / "rasters");
    } catch (const std::exception& error) {
        fmt::print(stderr, "lumbo-pack: error: {}\n", error.what());
        return 1;
    }
}
