/*
 * Decides where a write to a chosen path lands, looking first at the path itself and then, for a
 * link, at what it leads to, and words the refusal.
 */
#include "platform/chosen_files.h"

#include <fmt/format.h>
#include <sys/stat.h>

namespace platform {

std::string_view KindOf(unsigned mode) {
    if (S_ISLNK(mode)) return "a link";
    if (S_ISDIR(mode)) return "a folder";
    if (S_ISFIFO(mode)) return "a pipe";
    if (S_ISSOCK(mode)) return "a socket";
    // Whatever is left counts as a device, a regular file too, so callers rule that out with
    // `S_ISREG` first.
    return "a device";
}

std::string NotAFile(unsigned mode) {
    return fmt::format("it is {}, not a file", KindOf(mode));
}

std::optional<std::filesystem::path> FileOrLinkedFile(const std::filesystem::path& path, std::string& failure) {
    struct stat status;
    // What is not there yet is made; what cannot be looked at says why when it is written.
    if (lstat(path.c_str(), &status) != 0 || S_ISREG(status.st_mode)) return path;
    if (!S_ISLNK(status.st_mode)) {
        failure = NotAFile(status.st_mode);
        return std::nullopt;
    }
    std::error_code error;
    std::filesystem::path file = std::filesystem::canonical(path, error);
    // `stat` overwrites the link's own mode with its target's, which the message below then names:
    // a link to a folder gives "it is a link to a folder, not to a file".
    if (!error && stat(file.c_str(), &status) == 0 && S_ISREG(status.st_mode)) return file;
    failure = error ? "it is a link that leads to no file"
                    : fmt::format("it is a link to {}, not to a file", KindOf(status.st_mode));
    return std::nullopt;
}

}  // namespace platform
