// The rows that the leaves of a database's tables hold, read from its pages where no look-up can reach them.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <variant>

namespace platform::desktop {

/// A key and a value as the preferences hold them.
struct LeafRow {
    std::string key;
    std::variant<int, float, std::string> value;
};

/// Of the rows `wanted` names by rowid and key, those that a leaf of a table holds whole, read from the database's
/// pages as its log leaves them, whatever the pages above the leaves hold: damage there cuts every look-up short,
/// while the leaves below may be whole. A row is taken only where its key is the one wanted, its value is no longer
/// than `mostBytes` and no other leaf holds it too. Pages that cannot be read are passed over.
std::map<int64_t, LeafRow> RowsInLeaves(const std::filesystem::path& database,
                                        const std::map<int64_t, std::string>& wanted, uintmax_t mostBytes);

}  // namespace platform::desktop
