#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

/// A path that the user chose may lead through links, and only a file is written there: a pipe would hold the writer
/// until something read it, and a folder or a device is not the user's file to replace. The game's programs and the
/// tools of its build keep this one rule.
namespace platform {

/// "a link", "a folder", "a pipe", "a socket" or "a device": what stands at a path that is not a file, by the mode that
/// `lstat` gives.
std::string_view KindOf(unsigned mode);
/// "it is a pipe, not a file".
std::string NotAFile(unsigned mode);

/// The file that a write to a path that the user chose replaces: the path itself where nothing or a file stands there,
/// and the file that a link there leads to. None, with the reason in `failure` (as in "it is a pipe, not a file"),
/// where something else stands or the link leads.
std::optional<std::filesystem::path> FileOrLinkedFile(const std::filesystem::path& path, std::string& failure);

}  // namespace platform
