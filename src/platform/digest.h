#pragma once

#include <fmt/format.h>

#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

/// Sixteen hexadecimal digits that stand for a text (FNV-1a). They tell texts apart; they do not prove anything.
inline std::string Digest(std::string_view text) {
    uint64_t hash = 0xcbf29ce484222325;
    for (const unsigned char letter : text) hash = (hash ^ letter) * 0x100000001b3;
    return fmt::format("{:016x}", hash);
}

}  // namespace platform
