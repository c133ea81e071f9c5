/*
 * Serves files from a fixed folder near the program, and hands out templates and data assets that
 * other code registers under a path. Files are read afresh on each call, while a data asset is
 * made at its first load and kept. Registration must come before lookup, which otherwise finds
 * nothing.
 */
#include "engine/assets/assets.h"

#include <SDL_filesystem.h>

#include <algorithm>
#include <fstream>
#include <map>

namespace assets {
namespace {

namespace fs = std::filesystem;

struct DataAsset {
    std::function<std::any()> make;
    std::any value;
};

std::map<std::string, engine::Template::Build, std::less<>> templates;
std::map<std::string, DataAsset, std::less<>> dataAssets;

/// A name may come from downloaded content, and must not lead out of the package.
bool StaysInside(const fs::path& path) {
    return path.is_relative() && std::ranges::count(path, "..") == 0;
}

}  // namespace

const fs::path& Root() {
    static const fs::path root = [] {
        // SDL hands over ownership of this string, which must be released with SDL_free.
        const std::unique_ptr<char, decltype(&SDL_free)> programFolder(SDL_GetBasePath(), SDL_free);
        return (fs::path(programFolder ? programFolder.get() : ".") / "../share/lumbo").lexically_normal();
    }();
    return root;
}

std::optional<std::string> Read(std::string_view path) {
    std::error_code error;
    const uintmax_t size = fs::file_size(Root() / path, error);
    if (error || !StaysInside(path)) return std::nullopt;

    std::string bytes(size, '\0');
    if (!std::ifstream(Root() / path, std::ios::binary).read(bytes.data(), static_cast<std::streamsize>(size)))
        return std::nullopt;
    return bytes;
}

std::vector<std::string> List(std::string_view folder) {
    std::vector<std::string> names;
    std::error_code error;
    // A missing folder only sets the error, so the list comes back empty.
    for (const auto& entry : fs::directory_iterator(Root() / folder, error)) {
        if (entry.is_regular_file()) names.push_back(entry.path().filename());
    }
    std::ranges::sort(names);
    return names;
}

void RegisterTemplate(std::string path, engine::Template::Build build) {
    templates[std::move(path)] = std::move(build);
}

engine::Template FindTemplate(std::string_view path) {
    const auto found = templates.find(path);
    // Without a slash rfind gives npos, and adding 1 wraps to 0, so the whole path becomes the
    // name.
    return {std::string(path.substr(path.rfind('/') + 1)), found == templates.end() ? nullptr : found->second};
}

void RegisterAny(std::string path, std::function<std::any()> make) {
    // Registering a path again also drops the value kept for it; pointers already handed out still
    // hold the old one.
    dataAssets[std::move(path)] = {std::move(make)};
}

std::any LoadAny(std::string_view path) {
    const auto found = dataAssets.find(path);
    if (found == dataAssets.end()) return {};
    DataAsset& asset = found->second;
    if (!asset.value.has_value()) asset.value = asset.make();
    return asset.value;
}

}  // namespace assets
