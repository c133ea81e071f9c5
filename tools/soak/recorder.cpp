/*
 * Records what a process does to one folder on the disk, and rebuilds from the record what a loss
 * of power would leave there. The functions at the end stand in front of the system's calls of the
 * same names and pass each call on. Once Start has set the recording and noted the folder as it
 * was, they also append events to a log, among which Mark puts the caller's own. ReadLog reads the
 * events back, and Disk applies them in order. File contents and new names enter a Disk only with
 * a sync, except that writes to SQLite's log are also kept apart, for cuts that leave some of
 * them.
 */
#include "recorder.h"

#include <dirent.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <linux/magic.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <sys/uio.h>
#include <unistd.h>

#include <charconv>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <optional>
#include <tuple>

#include "engine/base/error.h"
#include "platform/digest.h"
#include "platform/files.h"

namespace soak::recorder {
namespace {

namespace fs = std::filesystem;

/// What goes before the two texts of an event in the log.
struct Header {
    Event::Kind kind;
    // The sizes tell ReadLog where each text ends, so the texts may hold any bytes. The header
    // goes to the log as raw memory and must be read with the same layout.
    uint64_t inode, whatSize, contentSize;
};

/// Only a run that records has one.
struct Recording {
    // Without symbolic links, so that it compares with the paths that the system gives for
    // descriptors.
    std::string folder;
    int log;
    // Keeps the bytes of one event together when several threads make calls.
    std::mutex mutex;
};

// While it is null, the calls below only pass through. Once set it stays until the process ends,
// so the last calls of a run are noted too.
Recording* recording = nullptr;

/// The system's own function of this name, which the one below stands in front of.
template <class Function>
Function* Next(Function*, const char* name) {
    // RTLD_NEXT skips this program's own definition, which would otherwise call itself without
    // end. The first argument serves only to give the type.
    return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

bool IsInFolder(const std::string& path) {
    const std::string& folder = recording->folder;
    // For the folder /a/b this takes /a/b and /a/b/c but not /a/bc, which merely starts with the
    // same letters.
    return path.starts_with(folder) && (path.size() == folder.size() || path[folder.size()] == '/');
}

std::string PathOf(int descriptor) {
    char path[PATH_MAX];
    // The link's text comes without a closing zero, so its size is needed. If it cannot be read,
    // the path is empty, lies in no folder, and the event is dropped.
    const ssize_t size = readlink(fmt::format("/proc/self/fd/{}", descriptor).c_str(), path, sizeof path);
    return size > 0 ? std::string(path, size) : std::string();
}

std::string Absolute(const char* path) {
    std::error_code error;
    return path[0] == '/' ? std::string(path) : fs::absolute(path, error).string();
}

void Append(const Event& event) {
    // The system's own write, so that the recorder's output does not pass through the function
    // below and get noted in turn.
    static const auto write = Next(&::write, "write");
    const Header header{event.kind, event.inode, event.what.size(), event.content.size()};
    std::string bytes(reinterpret_cast<const char*>(&header), sizeof header);
    bytes += event.what + event.content;
    const std::scoped_lock lock(recording->mutex);
    for (std::string_view rest = bytes; !rest.empty();) {
        const ssize_t written = write(recording->log, rest.data(), rest.size());
        // A log with a gap would give a wrong disk, so the run ends here. Some callers are
        // noexcept and could not pass on an exception.
        if (written <= 0) std::abort();
        rest.remove_prefix(written);
    }
}

/// Through the process's own view of the descriptor, which reads even a file opened only for writing.
int Reopen(int descriptor, int flags) {
    // This gives a descriptor with a position of its own, so reading does not move the one that
    // the game writes at.
    return open(fmt::format("/proc/self/fd/{}", descriptor).c_str(), flags | O_RDONLY | O_CLOEXEC);
}

std::string Contents(int descriptor) {
    const int file = Reopen(descriptor, 0);
    std::string content;
    char piece[65536];
    for (ssize_t size; file >= 0 && (size = read(file, piece, sizeof piece)) > 0;) content.append(piece, size);
    if (file >= 0) close(file);
    return content;
}

/// Files and folders only: the game keeps nothing else.
std::string Names(int descriptor) {
    // Gives one line for each entry, its inode, kind and name, such as "12 d saves" or "15 f
    // game.db". Remove and WriteFolder take these lines apart again, so the form must stay the
    // same in all three.
    const int folder = Reopen(descriptor, O_DIRECTORY);
    DIR* entries = folder >= 0 ? fdopendir(folder) : nullptr;
    // An open DIR owns its descriptor and closes it in closedir. Only when fdopendir fails is it
    // still ours to close.
    if (!entries && folder >= 0) close(folder);
    std::string names;
    while (const dirent* entry = entries ? readdir(entries) : nullptr) {
        const std::string_view name = entry->d_name;
        if (name == "." || name == ".." || (entry->d_type != DT_DIR && entry->d_type != DT_REG)) continue;
        names += fmt::format("{} {} {}\n", entry->d_ino, entry->d_type == DT_DIR ? 'd' : 'f', name);
    }
    if (entries) closedir(entries);
    return names;
}

// Notes the whole content as it stands now, so it is called once a sync has succeeded. Snapshot
// calls it without one, which makes the starting folder count as lasting.
void NoteSync(int descriptor) {
    struct stat status;
    const std::string path = PathOf(descriptor);
    if (!IsInFolder(path) || fstat(descriptor, &status) != 0) return;
    const bool isFolder = S_ISDIR(status.st_mode);
    Append({isFolder ? Event::Kind::FolderSynced : Event::Kind::FileSynced, path, status.st_ino,
            isFolder ? Names(descriptor) : Contents(descriptor)});
}

void NoteCall(const char* call, const std::string& path, const std::string& other = {}) {
    // For a rename one of the two paths is enough, since a file may be moved into the folder or
    // out of it. Disk::Apply reads the text again, and relies on the call's name, a space and the
    // path.
    if (IsInFolder(path) || (!other.empty() && IsInFolder(other))) {
        Append({Event::Kind::Call,
                other.empty() ? fmt::format("{} {}", call, path) : fmt::format("{} {} {}", call, path, other)});
    }
}

void NoteWrite(const char* call, int descriptor) {
    NoteCall(call, PathOf(descriptor));
}

bool IsLog(const std::string& path) {
    return path.ends_with("-wal");
}

/// SQLite writes its log only through `pwrite64`.
void NoteLogWrite(int descriptor, const void* data, size_t size, off64_t offset) {
    struct stat status;
    const std::string path = PathOf(descriptor);
    if (!IsInFolder(path) || !IsLog(path) || fstat(descriptor, &status) != 0) return;
    // The offset goes in front as eight bytes, and LogWrite takes it off again.
    const uint64_t at = offset;
    std::string content(reinterpret_cast<const char*>(&at), sizeof at);
    content.append(static_cast<const char*>(data), size);
    Append({Event::Kind::LogWritten, path, status.st_ino, std::move(content)});
}

void Snapshot(const fs::path& folder) {
    const auto note = [](const fs::path& path) {
        // With O_NOFOLLOW a symbolic link to a file or folder makes the snapshot throw, and its
        // target is not noted under the link's path.
        const int descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
        if (descriptor < 0) throw engine::Error(fmt::format("cannot read {}", path.string()));
        NoteSync(descriptor);
        close(descriptor);
    };
    // The folder itself must come first, because Disk takes the first folder that it is given as
    // its root.
    note(folder);
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_directory() || entry.is_regular_file()) note(entry.path());
    }
}

/// The offset of a write to SQLite's log and its bytes.
std::pair<size_t, std::string_view> LogWrite(const Event& event) {
    // The bytes are a view into the event, so the event must outlive them.
    uint64_t offset;
    std::memcpy(&offset, event.content.data(), sizeof offset);
    return {offset, std::string_view(event.content).substr(sizeof offset)};
}

uint64_t TakeNumber(std::string_view& text) {
    uint64_t number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // Takes the character after the number away too: "12 d saves" gives 12 and leaves "d saves",
    // where the name starts at index 2.
    text.remove_prefix(end - text.data() + 1);
    return number;
}

}  // namespace

void Start(const fs::path& folder, const fs::path& log) {
    // The disk is told apart by inode numbers, which tmpfs never gives twice.
    if (struct statfs system; statfs(folder.c_str(), &system) != 0 || system.f_type != TMPFS_MAGIC) {
        throw engine::Error(fmt::format("{} must be on tmpfs, such as /dev/shm", folder.string()));
    }
    const int descriptor = open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_APPEND | O_CLOEXEC, 0600);
    if (descriptor < 0) throw engine::Error(fmt::format("cannot write {}", log.string()));
    recording = new Recording{fs::canonical(folder), descriptor, {}};
    // The recording must be set before this, as NoteSync compares each path with its folder.
    Snapshot(recording->folder);
    // The first mark ends the snapshot: events before it describe the folder at the start, and
    // cuts are tried only after it.
    Mark("recording");
}

// Needs a recording, so it may be called only after Start.
void Mark(const std::string& text) {
    Append({Event::Kind::Mark, text});
}

std::vector<Event> ReadLog(const fs::path& log) {
    // The log holds the full content of a file for each of its syncs and can grow large, so the
    // limit on size is lifted.
    const std::string bytes = platform::ReadFile(log, {.maxBytes = UINTMAX_MAX}).value();
    std::vector<Event> events;
    for (size_t at = 0; at + sizeof(Header) <= bytes.size();) {
        Header header;
        std::memcpy(&header, bytes.data() + at, sizeof header);
        at += sizeof header;
        // A process that ends in the middle of an event leaves part of it. That part is dropped,
        // and the events before it still count.
        if (at + header.whatSize + header.contentSize > bytes.size()) break;
        events.push_back({header.kind, bytes.substr(at, header.whatSize), header.inode,
                          bytes.substr(at + header.whatSize, header.contentSize)});
        at += header.whatSize + header.contentSize;
    }
    return events;
}

void Disk::Apply(const Event& event) {
    // The space at the end tells "unlink " from "unlinkat ", so a call matches just one of these.
    constexpr std::string_view REMOVALS[] = {"unlink ", "unlinkat ", "remove ", "rmdir "};

    if (event.kind == Event::Kind::FileSynced) {
        _files[event.inode] = event.content;
        // The sync has made the log's writes lasting, so the next write starts again from the
        // synced content.
        _written.erase(event.inode);
    }
    if (event.kind == Event::Kind::LogWritten) {
        const auto [offset, bytes] = LogWrite(event);
        // A write covers only part of the log, so the first one after a sync starts from a copy of
        // the synced content, or from nothing if there was no sync.
        const auto synced = _files.find(event.inode);
        std::string& log =
            _written.try_emplace(event.inode, synced == _files.end() ? "" : synced->second).first->second;
        // The log must reach the end of the write before the bytes are put in: with 56 bytes held,
        // a page of 4096 at offset 56 makes it 4152 long. A gap before the offset is filled with
        // zeros.
        if (log.size() < offset + bytes.size()) log.resize(offset + bytes.size());
        log.replace(offset, bytes.size(), bytes);
    }
    // A removal counts as lasting at once, without a sync of its folder. A new or renamed entry
    // appears only when its folder is synced.
    if (event.kind == Event::Kind::Call) {
        for (const std::string_view removal : REMOVALS) {
            if (event.what.starts_with(removal)) Remove(event.what.substr(removal.size()));
        }
    }
    if (event.kind != Event::Kind::FolderSynced) return;
    _folders[event.inode] = event.content;
    // An inode of 0 means that there is no root yet.
    if (_root == 0) std::tie(_root, _rootPath) = std::pair(event.inode, event.what);
}

void Disk::WriteTo(const fs::path& folder) const {
    // Whatever the folder held is deleted first, so that nothing but the cut's disk is left in it.
    fs::remove_all(folder);
    fs::create_directories(folder);
    WriteFolder(_root, folder);
}

// Writes to SQLite's log that were not synced are left out, so two disks that differ only in those
// have the same digest.
std::string Disk::Digest() const {
    std::string all;
    for (const auto& [inode, content] : _files) all += fmt::format("{} {}\n", inode, platform::Digest(content));
    for (const auto& [inode, names] : _folders) all += fmt::format("{}\n{}", inode, names);
    return platform::Digest(all);
}

bool Disk::EndsTransaction(const Event& event) const {
    // The log's header, then frames of a header and a page each; a frame whose header gives the size of the database
    // after it ends a transaction.
    constexpr size_t LOG_HEADER = 32, FRAME_HEADER = 24;

    if (event.kind != Event::Kind::LogWritten) return false;
    // The event must have been applied already, or the log may have no entry here.
    const std::string& log = _written.at(event.inode);
    const auto [offset, bytes] = LogWrite(event);
    const auto bigEndian = [&](size_t at) {
        uint32_t number = 0;
        for (size_t index = 0; index < 4; ++index) number = number << 8 | static_cast<unsigned char>(log[at + index]);
        return number;
    };
    if (log.size() < LOG_HEADER) return false;
    // The page size stands at byte 8 of the log's header. With pages of 4096 a frame has 4120
    // bytes and the first ends at 4152, where its size field is read at 4152 - 4120 + 4 = 36. A
    // write of the frame's header alone ends at 56, which is no whole frame.
    const size_t frame = FRAME_HEADER + bigEndian(8), end = offset + bytes.size();
    // The first test keeps the subtraction from going below zero, and with the second it makes
    // sure that a whole frame lies before the end.
    return end > LOG_HEADER && (end - LOG_HEADER) % frame == 0 && bigEndian(end - frame + 4) != 0;
}

Disk Disk::WithLogUpTo(const Event& event) const {
    Disk cut = *this;
    // Takes all that has been written so far, so it must be called right after the event is
    // applied, before a later write. Everything else stays as last synced.
    cut._files[event.inode] = _written.at(event.inode);
    return cut;
}

// Follows the path from the root through the lists of names and deletes the last part's line. The
// content stays under its inode but no longer has this name. A path outside the root, or one that
// no synced folder lists, changes nothing.
void Disk::Remove(const std::string& path) {
    const fs::path relative = fs::path(path).lexically_relative(_rootPath);
    if (relative.empty() || *relative.begin() == "..") return;
    uint64_t folder = _root;
    for (auto part = relative.begin(); part != relative.end(); ++part) {
        const auto names = _folders.find(folder);
        if (names == _folders.end()) return;
        std::string& lines = names->second;
        std::optional<uint64_t> inside;
        for (size_t line = 0; line < lines.size() && !inside;) {
            // One past the line break, so that erasing up to here removes the whole line and the
            // next one starts right after.
            const size_t end = lines.find('\n', line) + 1;
            std::string_view entry = std::string_view(lines).substr(line, end - 1 - line);
            const uint64_t inode = TakeNumber(entry);
            if (entry.substr(2) != part->native()) {
                line = end;
            } else if (std::next(part) == relative.end()) {
                return void(lines.erase(line, end - line));
            } else {
                // For saves/game.db the line "12 d saves" leads on to folder 12, whose own list is
                // searched for game.db.
                inside = inode;
            }
        }
        if (!inside) return;
        folder = *inside;
    }
}

void Disk::WriteFolder(uint64_t inode, const fs::path& into) const {
    const auto names = _folders.find(inode);
    // A folder that its parent lists but that was not synced itself is left empty.
    if (names == _folders.end()) return;
    for (std::string_view rest = names->second; !rest.empty();) {
        const uint64_t entry = TakeNumber(rest);
        const char kind = rest.at(0);
        const size_t end = rest.find('\n');
        const fs::path path = into / std::string(rest.substr(2, end - 2));
        rest.remove_prefix(end + 1);
        if (kind == 'd') {
            fs::create_directory(path);
            WriteFolder(entry, path);
        } else {
            const auto content = _files.find(entry);
            std::FILE* file = std::fopen(path.c_str(), "wb");
            // A name can last without its content: a file whose folder was synced but which was
            // not synced itself comes out empty.
            if (content != _files.end()) std::fwrite(content->second.data(), 1, content->second.size(), file);
            std::fclose(file);
        }
    }
}

}  // namespace soak::recorder

// The calls of the game, of SQLite and of the standard library that change the disk, and so could be the last before
// a loss of power. Each does what the system's does, and notes it while a run records.

extern "C" {

int fsync(int descriptor) {
    static const auto next = soak::recorder::Next(&fsync, "fsync");
    const int result = next(descriptor);
    // Noted after the call and only if it succeeded, as only then does the content last. After a
    // failure nothing more runs here that could change errno.
    if (soak::recorder::recording && result == 0) soak::recorder::NoteSync(descriptor);
    return result;
}

int fdatasync(int descriptor) {
    static const auto next = soak::recorder::Next(&fdatasync, "fdatasync");
    const int result = next(descriptor);
    // Counts the same as fsync, since the content and the size needed to read it are lasting after
    // either.
    if (soak::recorder::recording && result == 0) soak::recorder::NoteSync(descriptor);
    return result;
}

ssize_t write(int descriptor, const void* data, size_t size) {
    static const auto next = soak::recorder::Next(&write, "write");
    // Only the path is noted here, to name the last call before a cut. The content follows with
    // the next sync.
    if (soak::recorder::recording) soak::recorder::NoteWrite("write", descriptor);
    return next(descriptor, data, size);
}

ssize_t pwrite64(int descriptor, const void* data, size_t size, off64_t offset) {
    static const auto next = soak::recorder::Next(&pwrite64, "pwrite64");
    if (soak::recorder::recording) soak::recorder::NoteWrite("pwrite64", descriptor);
    const ssize_t written = next(descriptor, data, size, offset);
    // Passes on the count that was really written, so a short write adds no bytes that the file
    // does not have.
    if (soak::recorder::recording && written > 0) soak::recorder::NoteLogWrite(descriptor, data, written, offset);
    return written;
}

ssize_t writev(int descriptor, const iovec* pieces, int count) {
    static const auto next = soak::recorder::Next(&writev, "writev");
    if (soak::recorder::recording) soak::recorder::NoteWrite("writev", descriptor);
    return next(descriptor, pieces, count);
}

int ftruncate64(int descriptor, off64_t size) noexcept {
    static const auto next = soak::recorder::Next(&ftruncate64, "ftruncate64");
    if (soak::recorder::recording) soak::recorder::NoteWrite("ftruncate64", descriptor);
    return next(descriptor, size);
}

int rename(const char* from, const char* to) noexcept {
    static const auto next = soak::recorder::Next(&rename, "rename");
    // Contents are kept by inode, so a file that was synced under a temporary name has its content
    // under the new one once the folder is synced.
    if (soak::recorder::recording)
        soak::recorder::NoteCall("rename", soak::recorder::Absolute(from), soak::recorder::Absolute(to));
    return next(from, to);
}

int unlink(const char* path) noexcept {
    static const auto next = soak::recorder::Next(&unlink, "unlink");
    if (soak::recorder::recording) soak::recorder::NoteCall("unlink", soak::recorder::Absolute(path));
    return next(path);
}

int unlinkat(int folder, const char* path, int flags) noexcept {
    static const auto next = soak::recorder::Next(&unlinkat, "unlinkat");
    if (soak::recorder::recording) {
        // A relative path counts from the open folder: b in a folder open at /dev/shm/a is noted
        // as /dev/shm/a/b. An absolute path, or AT_FDCWD, leaves that folder out of it.
        soak::recorder::NoteCall("unlinkat", folder == AT_FDCWD || path[0] == '/'
                                                 ? soak::recorder::Absolute(path)
                                                 : soak::recorder::PathOf(folder) + '/' + path);
    }
    return next(folder, path, flags);
}

int remove(const char* path) noexcept {
    static const auto next = soak::recorder::Next(&remove, "remove");
    if (soak::recorder::recording) soak::recorder::NoteCall("remove", soak::recorder::Absolute(path));
    return next(path);
}

int mkdir(const char* path, mode_t mode) noexcept {
    static const auto next = soak::recorder::Next(&mkdir, "mkdir");
    // Disk does not act on this call. The new folder enters it with the next sync of the folder
    // around it.
    if (soak::recorder::recording) soak::recorder::NoteCall("mkdir", soak::recorder::Absolute(path));
    return next(path, mode);
}

int rmdir(const char* path) noexcept {
    static const auto next = soak::recorder::Next(&rmdir, "rmdir");
    if (soak::recorder::recording) soak::recorder::NoteCall("rmdir", soak::recorder::Absolute(path));
    return next(path);
}

}  // extern "C"
