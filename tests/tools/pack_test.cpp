/*
 * Runs the real packer program on small drawings written to a temporary folder and inspects what
 * it leaves there: the page image, the JSON index and the error text. Each test first writes its
 * sources, then packs, then reads the results back from disk. Pixels are compared exactly, and
 * failed runs must name the file at fault. The last test checks what the packer does when its
 * index path is a pipe or a link.
 */
#include <SDL2/SDL_image.h>
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>

#include "engine/assets/assets.h"

namespace {

namespace fs = std::filesystem;

using Picture = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// Converts whatever format the file has to one layout, so that pixels of a page and of a raster
// can be compared as plain numbers. The loaded surface is freed on return and the caller owns the
// converted one.
Picture Load(const fs::path& file) {
    const Picture loaded(IMG_Load(file.c_str()), SDL_FreeSurface);
    return {SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA8888, 0), SDL_FreeSurface};
}

/// As 0xRRGGBBAA.
uint32_t PixelAt(const Picture& picture, int x, int y) {
    // The pitch is the length of a row in bytes, padding included, so it is divided by the four
    // bytes of a pixel.
    return static_cast<const uint32_t*>(picture->pixels)[y * picture->pitch / 4 + x];
}

// The folder is named after the process and removed after each test, so tests start empty and
// parallel runs do not meet. It is declared last but initialised before the constructor's body
// uses it.
struct PackTest : testing::Test {
    PackTest() { fs::create_directories(folder / "art"); }
    ~PackTest() override { fs::remove_all(folder); }

    // The stream is a temporary, so the text is flushed and the file closed before the packer can
    // run.
    void Write(const char* name, const std::string& text) { std::ofstream(folder / "art" / name) << text; }
    void Draw(const char* name, const char* attributes, const char* body) {
        // The body is an argument and not part of the format, so a placeholder such as {{ink}}
        // reaches the file with both pairs of braces.
        Write(name, fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" {}>{}</svg>)", attributes, body));
    }

    // True only when the packer exits with 0. Its error output goes to a file that tests read
    // afterwards, and the time limit turns a run that hangs, for instance on opening a pipe, into
    // a failure.
    bool Pack() {
        const fs::path packer = assets::Root() / "../../bin/lumbo-pack";
        return std::system(fmt::format("timeout 60 '{0}' '{1}/art' '{1}/art.json' '{1}' 2>'{1}/errors'",
                                       packer.string(), folder.string())
                               .c_str()) == 0;
    }
    nlohmann::json Index() { return nlohmann::json::parse(std::ifstream(folder / "art.json")); }

    const fs::path folder = fs::temp_directory_path() / fmt::format("lumbo-pack-test-{}", getpid());
};

TEST_F(PackTest, PagesHoldTheDrawingsPixelForPixel) {
    Write(
        "shades.svgi",
        R"(<linearGradient id="a"><stop stop-color="#f20"/><stop offset="1" stop-color="#04f" stop-opacity=".5"/></linearGradient>
                            <linearGradient id="b"><stop stop-color="#123"/><stop offset="1" stop-color="#9d4"/></linearGradient>)");
    Draw("busy.svg", R"(width="200" height="60")",
         R"svg(<!-- include shades.svgi --><rect width="200" height="60" fill="url(#a)"/><circle r="50" fill="url(#b)"/>
               <rect y="50" width="200" height="10" fill="url(#b)"/><rect y="20" width="150" height="4"/>)svg");
    ASSERT_TRUE(Pack());

    // There is a single drawing, so the first entry of the rasters folder is its raster.
    const Picture page = Load(folder / "art-0.qoi"), raster = Load(*fs::directory_iterator(folder / "rasters"));
    ASSERT_EQ(Index()["sprites"]["busy"]["rect"], nlohmann::json({2, 2, 200, 60}));
    for (int y = 0; y < page->h; ++y) {
        for (int x = 0; x < page->w; ++x) {
            // The sprite starts at 2, 2, and the pixels around it repeat its nearest edge: page
            // pixel 0, 0 equals raster pixel 0, 0, and page column 203 equals raster column 199.
            ASSERT_EQ(PixelAt(page, x, y), PixelAt(raster, std::clamp(x - 2, 0, 199), std::clamp(y - 2, 0, 59)));
        }
    }
}

TEST_F(PackTest, MakesVariantsAndBleedsTheirColourIntoClearPixels) {
    // Each row below the header makes one sprite, named after the drawing and the row, with
    // {{ink}} replaced by that row's colour.
    Write("inks.tsv", "name\tink\nred\t#f00\nblue\t#00f\n");
    Draw("dot.svg", R"(width="40" height="20" data-density="0.5" data-variants="inks.tsv")",
         R"(<rect width="20" height="20" fill="{{ink}}"/>)");
    ASSERT_TRUE(Pack());

    const Picture page = Load(folder / "art-0.qoi");
    for (const auto& [name, ink] : {std::pair{"dot_red", 0xff000000u}, {"dot_blue", 0x0000ff00u}}) {
        const nlohmann::json sprite = Index()["sprites"][name];
        const int left = sprite["rect"][0], top = sprite["rect"][1];
        EXPECT_EQ(sprite["size"], nlohmann::json({40, 20}));
        // At a density of 0.5 the 20 units of ink cover 10 pixels, so column 9 is the last opaque
        // one. Column 10 is clear but keeps the ink's colour with an alpha of 0, while the index
        // still gives the size as 40 by 20.
        EXPECT_EQ(PixelAt(page, left + 9, top), ink | 0xff);
        EXPECT_EQ(PixelAt(page, left + 10, top), ink);
    }
}

TEST_F(PackTest, NamesTheFileThatIsWrong) {
    // In turn: a missing height, a slice of two numbers, broken markup, a placeholder without a
    // value, and a file that includes itself, which must end in an error and not in endless
    // inclusion.
    for (const auto& [attributes, body] : {std::pair{R"(width="8")", ""},
                                           {R"(width="8" height="8" data-slice="1 2")", ""},
                                           {R"(width="8" height="8")", "<unclosed>"},
                                           {R"(width="8" height="8")", "{{nothing}}"},
                                           {R"(width="8" height="8")", "<!-- include bad.svg -->"}}) {
        Draw("bad.svg", attributes, body);
        EXPECT_FALSE(Pack()) << attributes << body;
        std::ifstream errors(folder / "errors");
        EXPECT_THAT(std::string(std::istreambuf_iterator<char>(errors), {}), testing::HasSubstr("art/bad.svg: "));
    }
}

// The rule of the game's own programs: only into a file, or the file that a link leads to.
TEST_F(PackTest, WritesOnlyIntoAFile) {
    const fs::path index = folder / "art.json", pipe = folder / "pipe";
    Draw("dot.svg", R"(width="8" height="8")", "");
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    const std::pair<const char*, std::function<void()>> oddities[] = {
        {"it is a pipe, not a file", [&] { ASSERT_EQ(mkfifo(index.c_str(), 0600), 0); }},
        {"it is a link to a pipe, not to a file", [&] { fs::create_symlink("pipe", index); }},
        {"it is a link that leads to no file", [&] { fs::create_symlink("absent", index); }},
    };
    for (const auto& [reason, plant] : oddities) {
        // Removes the link itself and not what it leads to, so the pipe is still there for the
        // check after the loop.
        fs::remove(index);
        plant();
        // Looks at the entry without following a link, so that the comparison below notices if the
        // packer replaced a link or a pipe with a file.
        const fs::file_type type = fs::symlink_status(index).type();
        EXPECT_FALSE(Pack()) << reason;
        std::ifstream errors(folder / "errors");
        EXPECT_THAT(std::string(std::istreambuf_iterator<char>(errors), {}),
                    testing::HasSubstr(fmt::format("art.json: {}", reason)));
        EXPECT_EQ(fs::symlink_status(index).type(), type) << reason;
    }
    EXPECT_TRUE(fs::is_fifo(pipe));

    fs::remove(index);
    std::ofstream(folder / "earlier.json") << "earlier";
    // A link to a real file is allowed: the packer must write through it, leaving the link in
    // place. The old text is not JSON, so parsing the index would throw if it had not been
    // replaced.
    fs::create_symlink("earlier.json", index);
    ASSERT_TRUE(Pack());
    EXPECT_TRUE(fs::is_symlink(index));
    EXPECT_TRUE(Index().contains("sprites"));
}

}  // namespace
