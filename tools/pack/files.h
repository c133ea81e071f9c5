// Whole-file reading and writing that throws on failure.
#pragma once

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

namespace pack {

inline std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) throw std::runtime_error("cannot read " + file.string());
    return {std::istreambuf_iterator<char>(stream), {}};
}

inline void WriteFile(const std::filesystem::path& file, std::string_view bytes) {
    std::ofstream stream(file, std::ios::binary);
    if (!(stream << bytes << std::flush)) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace pack
