/*
 * Records, and on request fails, the file calls that reach one folder. The link sends fsync,
 * rename, mkdir and unlink to the wrappers here, and fdatasync is defined outright; each hands its
 * real call to Take, which asks the live recorder what to do. Announced stores join the same list
 * through a signal, so the order between the kinds is kept. ExpectEachLasts then reads such a list
 * and checks that renames and new folders are followed by the syncs that make them last.
 */
#include "support/disk_calls.h"

#include <dlfcn.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>

namespace {

namespace fs = std::filesystem;
using Kind = DiskCalls::Kind;

// Set by the constructor and cleared by the destructor, so only one recorder may live at a time.
// While it is null, calls go straight through.
DiskCalls* recorder = nullptr;

/// None for a path outside the folder.
std::optional<std::string> Relative(const fs::path& path) {
    // Needs a recorder. The weak form resolves links yet accepts a path whose end does not exist,
    // such as a folder about to be made.
    std::error_code error;
    const fs::path relative =
        fs::weakly_canonical(fs::absolute(path, error), error).lexically_relative(recorder->folder);
    // With the folder /t/a, the path /t/a/b gives "b", /t/a itself gives ".", and /t/x gives
    // "../x", which is outside.
    if (relative.empty() || *relative.begin() == "..") return std::nullopt;
    return relative.string();
}

std::string PathOf(int descriptor) {
    char path[PATH_MAX];
    // A sync knows only its descriptor, so the name comes from the link in /proc. readlink adds no
    // final zero, hence the explicit length.
    const ssize_t length = readlink(("/proc/self/fd/" + std::to_string(descriptor)).c_str(), path, sizeof path);
    return length > 0 ? std::string(path, length) : std::string();
}

/// Makes the call, unless it is to fail, and takes it where it succeeds.
template <class Make>
int Take(Kind kind, const char* path, const char* to, Make make) {
    if (!recorder) return make();
    // Without a second path this is an empty string rather than none, as none would mean outside
    // the folder and leave the call unrecorded.
    const std::optional<std::string> relative = Relative(path), relativeTo = to ? Relative(to) : std::string();
    if (!relative || !relativeTo) return make();

    const DiskCalls::Call call{kind, *relative, *relativeTo};
    // A failing call is neither made nor recorded; the caller sees -1 and errno, as from the
    // system.
    if (recorder->fails && recorder->fails(call)) {
        errno = recorder->error;
        return -1;
    }
    const int result = make();
    if (result == 0) recorder->calls.push_back(call);
    return result;
}

}  // namespace

extern "C" {

// The linker's wrap option binds these names to the original functions, and calls to the plain
// names to the __wrap_ ones.
int __real_fsync(int descriptor);
int __real_rename(const char* from, const char* to);
int __real_mkdir(const char* path, mode_t mode);
int __real_unlink(const char* path);

int __wrap_fsync(int descriptor) {
    const std::string path = recorder ? PathOf(descriptor) : "";
    return Take(Kind::Sync, path.c_str(), nullptr, [&] { return __real_fsync(descriptor); });
}

// SQLite syncs its own files with this call, from its library, which a wrap at the link does not reach.
int fdatasync(int descriptor) {
    // Finds the next definition after this one, the library's own. A call by plain name would come
    // back here without end.
    static const auto next = reinterpret_cast<int (*)(int)>(dlsym(RTLD_NEXT, "fdatasync"));
    const std::string path = recorder ? PathOf(descriptor) : "";
    return Take(Kind::Sync, path.c_str(), nullptr, [&] { return next(descriptor); });
}

int __wrap_rename(const char* from, const char* to) {
    return Take(Kind::Rename, from, to, [&] { return __real_rename(from, to); });
}

int __wrap_mkdir(const char* path, mode_t mode) {
    return Take(Kind::MakeFolder, path, nullptr, [&] { return __real_mkdir(path, mode); });
}

int __wrap_unlink(const char* path) {
    return Take(Kind::Remove, path, nullptr, [&] { return __real_unlink(path); });
}
}

// The folder is resolved just as Relative resolves paths; otherwise a folder reached through a
// symbolic link would share no beginning with them.
DiskCalls::DiskCalls(const fs::path& folder) : folder(fs::weakly_canonical(fs::absolute(folder))) {
    recorder = this;
    platform::Storing().Connect(this, [this](std::string_view pathOrKey, std::string_view) {
        const std::optional<std::string> path = Relative(pathOrKey);
        calls.push_back({Kind::Store, path.value_or(std::string(pathOrKey))});
    });
}

DiskCalls::~DiskCalls() {
    recorder = nullptr;
}

size_t DiskCalls::Find(const Call& call, size_t from) const {
    const auto found = std::find(calls.begin() + std::min(from, calls.size()), calls.end(), call);
    return found == calls.end() ? std::string::npos : found - calls.begin();
}

void PrintTo(const DiskCalls::Call& call, std::ostream* stream) {
    // Indexed by the value of Kind, so the names must keep its order.
    constexpr const char* NAMES[] = {"store", "sync", "rename", "make folder", "remove"};
    *stream << NAMES[static_cast<int>(call.kind)] << ' ' << call.path;
    if (!call.to.empty()) *stream << " to " << call.to;
}

void platform::PrintTo(const Replaced& replaced, std::ostream* stream) {
    constexpr const char* NAMES[] = {"not replaced", "replaced until a loss of power", "replaced for good"};
    *stream << NAMES[replaced.outcome];
}

void ExpectEachLasts(const std::vector<DiskCalls::Call>& calls) {
    // A sync of the recorded folder itself appears as ".", so a file directly in it, whose parent
    // is empty, must map to the same: "a" gives "." and "b/a" gives "b".
    const auto folderOf = [](const std::string& path) {
        const fs::path parent = fs::path(path).parent_path();
        return parent.empty() ? std::string(".") : parent.string();
    };
    for (size_t index = 0; index < calls.size(); ++index) {
        const DiskCalls::Call& call = calls[index];
        const DiskCalls::Call* next = index + 1 < calls.size() ? &calls[index + 1] : nullptr;
        if (call.kind == Kind::Rename) {
            const DiskCalls::Call fileSync{Kind::Sync, call.path};
            // Searches only before the rename, under the old name. Sync "a.tmp", rename "a.tmp" to
            // "a", sync "." passes; without the last step, the next check fails.
            const auto synced = std::find(calls.begin(), calls.begin() + index, fileSync);
            EXPECT_NE(synced, calls.begin() + index) << testing::PrintToString(call) << " of what was never synced";
            const DiskCalls::Call folderSync{Kind::Sync, folderOf(call.to)};
            EXPECT_TRUE(next && *next == folderSync)
                << testing::PrintToString(call) << " with no sync of its folder after it";
        } else if (call.kind == Kind::MakeFolder) {
            const DiskCalls::Call parentSync{Kind::Sync, folderOf(call.path)};
            EXPECT_TRUE(next && *next == parentSync)
                << testing::PrintToString(call) << " with no sync of its parent after it";
        }
    }
}
