#include "platform/files.h"

#include <SDL_filesystem.h>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>

#include "engine/base/log.h"
#include "platform/desktop/desktop.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

fs::path dataFolder;

fs::path UsersFolder() {
    const std::unique_ptr<char, decltype(&SDL_free)> path(SDL_GetPrefPath("", "lumbo"), &SDL_free);
    return path ? path.get() : "";
}

bool CanCreateFileIn(const fs::path& folder) {
    std::string name = folder / ".probe-XXXXXX";
    const int descriptor = mkstemp(name.data());
    if (descriptor < 0) return false;
    close(descriptor);
    unlink(name.c_str());
    return true;
}

bool Synchronise(const fs::path& path) {
    const int descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) return false;
    const bool succeeded = fsync(descriptor) == 0;
    close(descriptor);
    return succeeded;
}

bool Fail(const fs::path& path) {
    engine::log::Error("Cannot write {}: {}", path.string(), std::strerror(errno));
    return false;
}

}  // namespace

desktop::DataFolderLock::DataFolderLock(fs::path folder) {
    if (folder.empty()) folder = UsersFolder();
    if (folder.empty()) throw engine::Error("this user has no data folder; name one with --data-dir");

    const auto unwritable = [&](const std::string& reason) {
        return engine::Error(fmt::format("cannot write to the data folder {}: {}", folder.string(), reason));
    };
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) throw unwritable(error.message());
    const fs::path canonical = fs::canonical(folder, error);
    if (error) throw unwritable(error.message());

    // The lock is on the folder itself, and the system lifts it when the process ends, however it ends.
    _folder.reset(opendir(canonical.c_str()));
    if (!_folder) throw unwritable(std::strerror(errno));
    if (flock(dirfd(_folder.get()), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        throw engine::Error(fmt::format("the game is already running on the data folder {}", canonical.string()));
    }
    if (!CanCreateFileIn(canonical)) throw unwritable(std::strerror(errno));
    dataFolder = canonical;
}

desktop::DataFolderLock::~DataFolderLock() {
    dataFolder.clear();
}

engine::Json desktop::ReadJsonObject(const fs::path& path) {
    const std::optional<std::string> text = ReadFile(path);
    if (!text) throw engine::Error(fmt::format("cannot read {}", path.string()));
    std::optional<engine::Json> json = engine::Json::TryParse(*text);
    if (!json || !json->IsObject()) throw engine::Error(fmt::format("{} must hold one JSON object", path.string()));
    return std::move(*json);
}

engine::Signal<std::string_view, std::string_view>& Storing() {
    static engine::Signal<std::string_view, std::string_view> storing;
    return storing;
}

const fs::path& DataFolder() {
    if (dataFolder.empty()) detail::ThrowNoSession();
    return dataFolder;
}

std::optional<std::string> ReadFile(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::string content;
    for (char piece[16384]; file.read(piece, sizeof piece) || file.gcount() > 0;) content.append(piece, file.gcount());
    if (!file.eof() || file.bad()) return std::nullopt;
    return content;
}

bool WriteFile(const fs::path& path, std::string_view content) {
    Storing()(path.native(), content);
    const fs::path draft = path.string() + ".new";
    std::error_code ignored;  // whatever is wrong with the folder shows when the file is written
    fs::create_directories(path.parent_path(), ignored);

    std::ofstream file(draft, std::ios::binary);
    file << content;
    file.close();
    const bool written = file ? ReplaceFile(draft, path) : Fail(path);
    if (!written) unlink(draft.c_str());
    return written;
}

bool ReplaceFile(const fs::path& source, const fs::path& target) {
    // Without the first step, a loss of power could leave the new name on an empty file.
    return (Synchronise(source) && rename(source.c_str(), target.c_str()) == 0) || Fail(target);
}

fs::path SetAside(const fs::path& path) {
    std::error_code error;
    for (int number = 1;; ++number) {
        const fs::path aside = fmt::format("{}.damaged-{}", path.string(), number);
        if (fs::exists(aside, error)) continue;
        fs::rename(path, aside, error);
        return error ? fs::path() : aside;
    }
}

}  // namespace platform
