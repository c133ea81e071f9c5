#include "platform/files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "engine/base/log.h"
#include "platform/bundle.h"
#include "platform/chosen_files.h"
#include "platform/desktop/desktop.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

fs::path dataFolder;

/// The base directory rules pass over a data home that is empty or relative, and so does a home.
fs::path UsersFolder() {
    const auto absolute = [](const char* variable) {
        const char* value = std::getenv(variable);
        return value && fs::path(value).is_absolute() ? fs::path(value) : fs::path();
    };
    if (const fs::path dataHome = absolute("XDG_DATA_HOME"); !dataHome.empty()) return dataHome / "lumbo";
    if (const fs::path home = absolute("HOME"); !home.empty()) return home / ".local/share/lumbo";
    return {};
}

constexpr std::string_view PROBE_PREFIX = ".probe-", DRAFT_SUFFIX = ".new";

bool CanCreateFileIn(const fs::path& folder) {
    std::string name = folder / fmt::format("{}XXXXXX", PROBE_PREFIX);
    const int descriptor = mkstemp(name.data());
    if (descriptor < 0) return false;
    close(descriptor);
    unlink(name.c_str());
    return true;
}

/// Removes the drafts, and where asked the probes, that a run cut short left in the folder.
int RemoveLeftoversIn(const fs::path& folder, bool withProbes) {
    int removed = 0;
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
        const std::string name = entry.path().filename();
        const bool isLeftOver = name.ends_with(DRAFT_SUFFIX) || (withProbes && name.starts_with(PROBE_PREFIX));
        if (isLeftOver && entry.symlink_status(error).type() == fs::file_type::regular &&
            unlink(entry.path().c_str()) == 0) {
            ++removed;
        }
    }
    return removed;
}

}  // namespace

/// Only in the folders that the game makes, so that what was set aside stays as it was.
void desktop::RemoveLeftovers() {
    const fs::path& folder = DataFolder();
    int removed = RemoveLeftoversIn(folder, true);
    std::error_code error;
    const fs::path cache = folder / bundle_cache::FOLDER;
    if (fs::symlink_status(cache, error).type() == fs::file_type::directory) {
        for (const fs::directory_entry& entry : fs::directory_iterator(cache, error)) {
            if (entry.symlink_status(error).type() == fs::file_type::directory) {
                removed += RemoveLeftoversIn(entry.path(), false);
            }
        }
    }
    if (removed > 0) engine::log::Info("Removed {} drafts left by an earlier run", removed);
}

namespace {

/// Closes the file it holds.
class Descriptor {
public:
    explicit Descriptor(int descriptor) : _descriptor(descriptor) {}
    ~Descriptor() {
        if (_descriptor >= 0) close(_descriptor);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int Get() const { return _descriptor; }

private:
    int _descriptor;
};

bool IsInDataFolder(const fs::path& path) {
    if (dataFolder.empty()) return false;
    const fs::path normal = path.lexically_normal();
    return std::mismatch(dataFolder.begin(), dataFolder.end(), normal.begin(), normal.end()).first == dataFolder.end();
}

/// The folders between the data folder and this path, outermost first.
std::vector<fs::path> FoldersOnTheWay(const fs::path& path) {
    std::vector<fs::path> folders;
    const fs::path relative = path.lexically_normal().lexically_relative(dataFolder);
    fs::path folder = dataFolder;
    for (auto part = relative.begin(); part != relative.end() && std::next(part) != relative.end(); ++part) {
        folders.push_back(folder /= *part);
    }
    return folders;
}

/// Makes room in the data folder for a file or a folder of the game. Something else in its place is set aside.
bool Clear(const fs::path& path, bool isFolder) {
    struct stat status;
    if (lstat(path.c_str(), &status) != 0) return errno == ENOENT;
    if (isFolder ? S_ISDIR(status.st_mode) : S_ISREG(status.st_mode)) return true;

    const std::string what = S_ISREG(status.st_mode) ? "a file" : std::string(KindOf(status.st_mode));
    return SetAsideAsDamaged(path, fmt::format("is {}, not a {}", what, isFolder ? "folder" : "file"));
}

fs::path FolderHolding(const fs::path& path) {
    return path.has_parent_path() ? path.parent_path() : fs::path(".");
}

/// The folders from the first of the path to the path itself.
std::vector<fs::path> StepsTo(const fs::path& folder) {
    std::vector<fs::path> steps;
    fs::path step;
    for (const fs::path& part : folder.lexically_normal()) {
        if (!part.empty()) steps.push_back(step /= part);
    }
    return steps;
}

/// Until its parent is synced, a loss of power can take a new folder back, with all that was put in it. A sync that
/// fails says so, and the folder is there to be used all the same.
bool MakeOne(const fs::path& folder) {
    struct stat status;
    if (stat(folder.c_str(), &status) == 0 && S_ISDIR(status.st_mode)) return true;
    if (mkdir(folder.c_str(), 0777) == 0) {
        SynchroniseFolder(FolderHolding(folder), folder);
        return true;
    }
    if (errno == EEXIST) errno = ENOTDIR;
    return false;
}

bool WriteAll(int descriptor, std::string_view data) {
    while (!data.empty()) {
        const ssize_t written = write(descriptor, data.data(), data.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        data.remove_prefix(written);
    }
    return true;
}

/// Answers where reading starts, or none when the file is not to be read because of its size.
std::optional<uintmax_t> StartFor(const fs::path& path, uintmax_t size, const Reading& reading, bool isOwn,
                                  std::string& failure) {
    if (size <= reading.maxBytes) return 0;
    if (reading.larger == Reading::Larger::EndRead) return size - reading.maxBytes;
    const std::string fault = "is larger than " + SizeText(reading.maxBytes);
    if (reading.larger == Reading::Larger::SetAside && isOwn) {
        SetAsideAsDamaged(path, fault + ", which the game never writes");
    } else {
        failure = "it " + fault;
    }
    return std::nullopt;
}

/// None with `failure` empty when the file is absent, or has been set aside.
std::optional<std::string> Read(const fs::path& path, const Reading& reading, std::string& failure) {
    const bool isOwn = IsInDataFolder(path);
    if (isOwn) {
        for (const fs::path& folder : FoldersOnTheWay(path)) {
            std::error_code absent;
            if (fs::is_symlink(folder, absent)) {
                failure = folder.string() + " is a link";
                return std::nullopt;
            }
        }
    }

    const Descriptor file(open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | (isOwn ? O_NOFOLLOW : 0)));
    struct stat status;
    if (file.Get() < 0 || fstat(file.Get(), &status) != 0) {
        const int cause = errno;
        // A socket, or a device without its driver, cannot be opened at all, and the system's word for that names
        // neither.
        if (cause == ELOOP && isOwn)
            failure = "it is a link";
        else if ((isOwn ? lstat : stat)(path.c_str(), &status) == 0 && !S_ISREG(status.st_mode))
            failure = NotAFile(status.st_mode);
        else if (cause != ENOENT)
            failure = std::strerror(cause);
        return std::nullopt;
    }
    if (!S_ISREG(status.st_mode)) {
        failure = NotAFile(status.st_mode);
        return std::nullopt;
    }

    const std::optional<uintmax_t> start = StartFor(path, status.st_size, reading, isOwn, failure);
    if (!start) return std::nullopt;
    if (*start > 0 && lseek(file.Get(), static_cast<off_t>(*start), SEEK_SET) < 0) {
        failure = std::strerror(errno);
        return std::nullopt;
    }

    std::string content;
    char piece[16384];
    for (ssize_t size; (size = read(file.Get(), piece, sizeof piece)) != 0;) {
        if (size < 0 && errno == EINTR) continue;
        if (size < 0) {
            failure = std::strerror(errno);
            return std::nullopt;
        }
        // The file has grown meanwhile, or is one of those that give no size.
        if (content.size() + size > reading.maxBytes) {
            if (reading.larger == Reading::Larger::EndRead) break;
            failure = "it is larger than " + SizeText(reading.maxBytes);
            return std::nullopt;
        }
        content.append(piece, size);
    }
    return content;
}

/// Why a path that the user chose may not be written, where it leads into the data folder or to it. The folders are
/// compared as the system knows them, so that neither a link, `..` nor a second mount of the folder leads past it.
std::optional<std::string> IntoTheDataFolder(const fs::path& path) {
    struct stat own, status;
    if (dataFolder.empty() || stat(dataFolder.c_str(), &own) != 0) return std::nullopt;
    std::error_code error;
    const fs::path resolved = fs::weakly_canonical(fs::absolute(path, error), error);
    if (error) return fmt::format("it cannot be followed: {}", error.message());
    for (fs::path step = resolved;; step = step.parent_path()) {
        if (stat(step.c_str(), &status) == 0 && status.st_dev == own.st_dev && status.st_ino == own.st_ino) {
            return step == resolved ? "it is the game's data folder" : "it is in the game's data folder";
        }
        if (step == step.parent_path()) return std::nullopt;
    }
}

Replaced Fail(const fs::path& path, std::string_view reason) {
    engine::log::Error("Cannot write {}: {}", path.string(), reason);
    return Replaced::No;
}

Replaced Fail(const fs::path& path) {
    return Fail(path, std::strerror(errno));
}

fs::path ChosenFolder(fs::path folder) {
    if (folder.empty()) folder = UsersFolder();
    if (folder.empty()) throw engine::Error("this user has no data folder; name one with --data-dir");
    return folder;
}

engine::Error Unwritable(const fs::path& folder, std::string_view reason) {
    return engine::Error(fmt::format("cannot write to the data folder {}: {}", folder.string(), reason));
}

}  // namespace

void desktop::CheckDataFolder(fs::path folder) {
    folder = fs::absolute(ChosenFolder(std::move(folder)));
    // The folder, or the nearest on its way that is there, is where the first one would be made.
    fs::path nearest = folder;
    std::error_code absent;
    while (!fs::exists(nearest, absent) && nearest.has_relative_path()) nearest = nearest.parent_path();
    if (!fs::is_directory(nearest, absent)) throw Unwritable(folder, std::strerror(ENOTDIR));
    if (access(nearest.c_str(), W_OK | X_OK) != 0) throw Unwritable(folder, std::strerror(errno));
}

desktop::DataFolderLock::DataFolderLock(fs::path folder) {
    folder = ChosenFolder(std::move(folder));
    CheckDataFolder(folder);
    const auto unwritable = [&](const std::string& reason) { return Unwritable(folder, reason); };
    if (!MakeFolder(folder)) throw unwritable(std::strerror(errno));
    std::error_code error;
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

engine::Json desktop::ReadJsonObject(const fs::path& path, uintmax_t maxBytes) {
    std::string failure;
    const std::optional<std::string> text = ReadFile(path, {.maxBytes = maxBytes, .failure = &failure});
    if (!text) {
        throw engine::Error(
            fmt::format("cannot read {}: {}", path.string(), failure.empty() ? "there is no such file" : failure));
    }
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

std::optional<std::string> ReadFile(const fs::path& path, const Reading& reading) {
    std::string failure;
    std::optional<std::string> content = Read(path, reading, failure);
    if (reading.failure) {
        *reading.failure = failure;
    } else if (!failure.empty()) {
        engine::log::Warning("Cannot read {}: {}", path.string(), failure);
    }
    return content;
}

fs::path DraftOf(const fs::path& path) {
    return path.string() + std::string(DRAFT_SUFFIX);
}

std::optional<fs::path> FileToReplace(const fs::path& path, std::string& failure) {
    return IsInDataFolder(path) ? path : FileOrLinkedFile(path, failure);
}

std::optional<fs::path> ChosenFileToReplace(const fs::path& path, std::string& failure) {
    if (const std::optional<std::string> refusal = IntoTheDataFolder(path)) {
        failure = *refusal;
        return std::nullopt;
    }
    return FileToReplace(path, failure);
}

Replaced WriteFile(const fs::path& path, std::string_view content) {
    Storing()(path.native(), content);
    std::string failure;
    const std::optional<fs::path> target = FileToReplace(path, failure);
    if (!target) return Fail(path, failure);
    // Beside the file itself, so that the rename stays on its file system.
    const fs::path draft = DraftOf(*target);
    NewFile file(draft);
    const Replaced replaced = file.Write(content) && file.Close() ? ReplaceFile(draft, *target) : Fail(path);
    if (!replaced) unlink(draft.c_str());
    return replaced;
}

Replaced ReplaceFile(const fs::path& source, const fs::path& target) {
    std::string failure;
    const std::optional<fs::path> file = FileToReplace(target, failure);
    if (!file) return Fail(target, failure);
    // Without the first step, a loss of power could leave the new name on an empty file.
    if (!Synchronise(source) || (IsInDataFolder(target) && !Clear(target, false))) return Fail(target);
    if (rename(source.c_str(), file->c_str()) != 0) return Fail(target);
    // Until its folder is synced, a loss of power can undo the rename, even once what relies on it has gone.
    return SynchroniseFolder(FolderHolding(*file), *file) ? Replaced::ForGood : Replaced::UntilAPowerCut;
}

bool Synchronise(const fs::path& path) {
    const Descriptor file(
        open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | (IsInDataFolder(path) ? O_NOFOLLOW : 0)));
    return file.Get() >= 0 && fsync(file.Get()) == 0;
}

bool SynchroniseFolder(const fs::path& folder, const fs::path& written) {
    // A file system that cannot sync a folder keeps its names in order by itself, or not at all.
    if (Synchronise(folder) || errno == EINVAL) return true;
    const int cause = errno;
    engine::log::Error("Cannot sync {}: {}, so {} may not last a loss of power", folder.string(), std::strerror(cause),
                       written.string());
    errno = cause;
    return false;
}

std::optional<uintmax_t> AppendToFile(const fs::path& path, std::string_view content) {
    if (!MakeFolder(path.parent_path()) || (IsInDataFolder(path) && !Clear(path, false))) return std::nullopt;
    const Descriptor file(
        open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0666));
    struct stat status;
    if (file.Get() < 0 || !WriteAll(file.Get(), content) || fstat(file.Get(), &status) != 0) return std::nullopt;
    return status.st_size;
}

bool RemoveFile(const fs::path& path) {
    struct stat status;
    if (lstat(path.c_str(), &status) != 0) return errno == ENOENT;
    // Not the game's: it is passed over when read, and set aside when written. It is still there, all the same.
    const std::string reason = !S_ISREG(status.st_mode)    ? NotAFile(status.st_mode)
                               : unlink(path.c_str()) != 0 ? std::strerror(errno)
                                                           : "";
    if (!reason.empty()) engine::log::Error("Cannot remove {}: {}", path.string(), reason);
    return reason.empty();
}

bool MakeFolder(const fs::path& folder) {
    if (folder.empty()) return true;  // the working folder, of a bare file name
    const bool isOwn = IsInDataFolder(folder);
    for (const fs::path& step : isOwn ? FoldersOnTheWay(folder / "file") : StepsTo(folder)) {
        if ((isOwn && !Clear(step, true)) || !MakeOne(step)) return false;
    }
    return true;
}

std::string SizeText(uintmax_t bytes) {
    constexpr uintmax_t KB = 1 << 10, MB = 1 << 20;
    if (bytes >= MB && bytes % MB == 0) return fmt::format("{} MB", bytes / MB);
    if (bytes >= KB && bytes % KB == 0) return fmt::format("{} kB", bytes / KB);
    return fmt::format("{} bytes", bytes);
}

bool SetAsideAsDamaged(const fs::path& path, std::string_view fault) {
    const fs::path aside = SetAside(path);
    if (aside.empty()) {
        engine::log::Error("{} {}, and cannot be set aside", path.string(), fault);
        return false;
    }
    engine::log::Error("{} {}. It is set aside as {}", path.string(), fault, aside.string());
    return true;
}

std::optional<std::string_view> FoundUnder(std::string_view name) {
    const size_t mark = name.rfind(DAMAGED);
    if (mark == std::string_view::npos) return std::nullopt;
    const std::string_view number = name.substr(mark + DAMAGED.size());
    if (number.empty() || !std::ranges::all_of(number, [](char digit) { return digit >= '0' && digit <= '9'; })) {
        return std::nullopt;
    }
    return name.substr(0, mark);
}

fs::path SetAside(const fs::path& path) {
    std::error_code error;
    for (int number = 1;; ++number) {
        const fs::path aside = fmt::format("{}{}{}", path.string(), DAMAGED, number);
        if (fs::exists(fs::symlink_status(aside, error))) continue;
        fs::rename(path, aside, error);
        return error ? fs::path() : aside;
    }
}

NewFile::NewFile(const fs::path& path) {
    if (!MakeFolder(path.parent_path()) || (IsInDataFolder(path) && !Clear(path, false)) ||
        (unlink(path.c_str()) != 0 && errno != ENOENT)) {
        _failed = true;
        return;
    }
    _descriptor = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
    _failed = _descriptor < 0;
}

NewFile::~NewFile() {
    if (_descriptor >= 0) close(_descriptor);
}

bool NewFile::Write(std::string_view data) {
    if (!_failed && !WriteAll(_descriptor, data)) _failed = true;
    return !_failed;
}

bool NewFile::Close() {
    if (_descriptor < 0) return false;
    const int descriptor = std::exchange(_descriptor, -1);
    if (close(descriptor) != 0) _failed = true;
    return !_failed;
}

}  // namespace platform
