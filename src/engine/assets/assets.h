#pragma once

#include <any>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/object.h"

/// The packaged resources: files beside the program, and templates and data assets registered under a path.
namespace assets {

/// `../share/lumbo` from the program.
const std::filesystem::path& Root();

/// The bytes of a packaged file such as "config/defaults.json", or none.
std::optional<std::string> Read(std::string_view path);
/// The names of the files in a packaged folder, sorted.
std::vector<std::string> List(std::string_view folder);

/// The copies are named after the path's last segment.
void RegisterTemplate(std::string path, engine::Template::Build build);
/// Empty when there is none.
engine::Template FindTemplate(std::string_view path);

void RegisterAny(std::string path, std::function<std::any()> make);
std::any LoadAny(std::string_view path);

/// A data asset, made on its first `Load` and then kept.
template <class T>
void Register(std::string path, std::function<T()> make) {
    RegisterAny(std::move(path), [make] { return std::any(std::shared_ptr<T>(new T(make()))); });
}

/// Null when the path holds nothing, or something else.
template <class T>
std::shared_ptr<T> Load(std::string_view path) {
    const std::any asset = LoadAny(path);
    const auto* typed = std::any_cast<std::shared_ptr<T>>(&asset);
    return typed ? *typed : nullptr;
}

}  // namespace assets
