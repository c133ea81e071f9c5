/*
 * Climbs identifier paths to test ancestry, and searches declared names downwards to build a
 * dotted name.
 */
#include "toolkit/util/renk_id.h"

#include <fmt/format.h>

#include "engine/base/error.h"

namespace RenkUtils {

// The u matters: a plain 0 would pick the int constructor, which throws.
constexpr ID ID::none{0u};

ID::ID(int id) : _id(id) {
    if (id == 0) throw engine::Error("top level id cannot be 0");
}

bool ID::isa(ID ancestor) const {
    // Climbs one level per call until nothing is left, so every identifier except none lies below
    // none.
    return *this != none && (super() == ancestor || super().isa(ancestor));
}

std::optional<std::string> ToString(ID id, const IDNames& names) {
    for (const auto& [name, value] : names.constants) {
        if (value == id) return fmt::format("{}.{}", names.type, name);
    }
    for (const IDNames& nested : names.nested) {
        if (const auto name = ToString(id, nested)) return fmt::format("{}.{}", names.type, *name);
    }
    return std::nullopt;
}

}  // namespace RenkUtils
