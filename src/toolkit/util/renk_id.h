#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace RenkUtils {

/// A path in a hierarchy of identifiers, eight bits a level: `WEAPONS[SWORD]` is a kind of `WEAPONS`.
class ID {
public:
    static const ID none;

    constexpr explicit ID(uint32_t id) : _id(id) {}
    /// A top-level identifier. Throws `engine::Error` for 0.
    ID(int id);

    constexpr ID operator[](uint32_t childID) const { return ID(_id << LEVEL_BITS | childID); }
    constexpr ID super() const { return ID(_id >> LEVEL_BITS); }
    /// Whether this lies below `ancestor`, at any depth.
    bool isa(ID ancestor) const;

    constexpr uint32_t GetHashCode() const { return _id; }
    bool operator==(const ID&) const = default;

private:
    static constexpr int LEVEL_BITS = 8;

    uint32_t _id;
};

/// The identifiers that a type declares, and those of the types inside it.
struct IDNames {
    std::string_view type;
    std::vector<std::pair<std::string_view, ID>> constants;
    std::vector<IDNames> nested;
};

/// The identifier's dotted name, as in "Items.Weapons.Sword", or none when it is not declared there.
std::optional<std::string> ToString(ID id, const IDNames& names);

/// The same, for a type that lists its identifiers in a static `Names()`.
template <class Type>
std::optional<std::string> ToString(ID id) {
    return ToString(id, Type::Names());
}

}  // namespace RenkUtils

template <>
struct std::hash<RenkUtils::ID> {
    size_t operator()(RenkUtils::ID id) const { return id.GetHashCode(); }
};
