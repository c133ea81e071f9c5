// Preferences that SQLite finds damaged, and where in them the damage lies.
#pragma once

#include <map>
#include <optional>
#include <set>

#include "engine/base/random.h"
#include "life.h"

namespace soak {

constexpr const char* PREFERENCES = "preferences.db";

bool PassesIntegrityCheck(const std::filesystem::path& path);

/// Flips bytes of one page after another, each time of the sound file, until SQLite finds the file wrong and the game
/// would still open it. None when no flip does within the tries. It tries them in the folder given.
std::optional<std::string> Damaged(const std::string& sound, const std::filesystem::path& trial,
                                   engine::Random& random);

/// Where damage is aimed.
enum class Aim {
    /// A page of the index of the keys: a leaf's type byte, a byte inside a key, or two entries' rowids swapped.
    Index,
    /// A leaf or an interior page of the table: its type byte, or a few bits.
    Table,
};

struct Damage {
    std::string bytes;
    /// What was done, in words.
    std::string what;
};

/// Damage of the sound file that SQLite's check finds, wherever the game would find it. None when the file has no
/// such page.
std::optional<Damage> DamagedOnPurpose(const std::string& sound, Aim aim, const std::filesystem::path& trial,
                                       const std::filesystem::path& folder, engine::Random& random);

/// A key in a line: one that begins with the folder's path begins with "D" instead.
std::string Named(std::string_view key, const std::filesystem::path& folder);

/// A file of the preferences against the sound one that it was made of.
class Comparison {
public:
    /// Keys that begin with the folder's path are named from it.
    Comparison(const std::string& sound, const std::string& damaged, const std::filesystem::path& trial,
               const std::filesystem::path& folder);

    /// The keys of the sound file whose rows the damage reaches: a cell on a damaged page, or a damaged page of the
    /// table above it.
    const std::set<std::string>& Hit() const { return _hit; }
    /// Each damaged page, what it is and which keys it reaches.
    const std::vector<std::string>& Pages() const { return _pages; }
    /// The sound file, with each row that the damage reaches as the damaged table still holds it, read by its rowid,
    /// or without it where it cannot be read. The same as the sound file where the damage reaches no row.
    const std::string& Undamaged() const { return _undamaged; }

private:
    std::set<std::string> _hit;
    std::vector<std::string> _pages;
    std::string _undamaged;
};

/// Every key of a file of the preferences with its kind and value, read from the table's rows and never from the
/// index. None when the table cannot be read whole. The log goes along with the file, if there is one.
std::optional<std::map<std::string, std::string>> RowsOf(const Files& files, const std::filesystem::path& trial);

}  // namespace soak
