// Whole-file reading and writing that throws on failure.
#pragma once

#include <filesystem>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <string>

#include "platform/chosen_files.h"

namespace pack {

inline std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) throw std::runtime_error("cannot read " + file.string());
    return {std::istreambuf_iterator<char>(stream), {}};
}

/// Only into a file, or the file that a link leads to: a pipe would hold the build until something read it.
inline void WriteFile(const std::filesystem::path& file, std::string_view bytes) {
    std::string failure;
    const std::optional<std::filesystem::path> target = platform::FileOrLinkedFile(file, failure);
    if (!target) throw std::runtime_error("cannot write " + file.string() + ": " + failure);
    std::ofstream stream(*target, std::ios::binary);
    if (!(stream << bytes << std::flush)) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace pack
