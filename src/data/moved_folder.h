#pragma once

#include <map>
#include <string>
#include <string_view>

/// Records kept under the path of another data folder. A folder that is copied or moved keeps the keys of the place
/// where it was played, and its records follow it here.
namespace moved_folder {

/// Whether this folder has any of the record's keys: its own, a row that the record keeps under it, or a damaged copy
/// of either.
bool IsHere(std::string_view record);

/// Records by name, each with the data folder under whose path it stays for the run.
using Standing = std::map<std::string, std::string, std::less<>>;

/// For a record that this folder has no key of, once a run: takes over every record that this folder lacks from the
/// one other folder whose records are here, all in one transaction. Where that cannot be written, they stay where they
/// are, and the next start takes them over: answers those, which the run keeps there.
Standing TakeOverIfMissing(std::string_view record);

}  // namespace moved_folder
