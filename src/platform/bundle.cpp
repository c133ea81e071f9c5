/*
 * Turns zip archives into named assets in memory and back, and keeps archives on disk by URL and
 * version. Unpack and Pack throw engine::Error, while Load and LoadFile turn that into a warning
 * and a null pointer. The cache stores the archive as it came, one file for each version in a
 * folder for each URL, and its Load runs the file through the same unpacking and limits.
 */
#include "platform/bundle.h"

#include <unistd.h>
#include <zip.h>

#include <algorithm>
#include <cctype>

#include "engine/base/log.h"
#include "platform/digest.h"
#include "platform/files.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

using Source = std::unique_ptr<zip_source_t, decltype(&zip_source_free)>;
using Zip = std::unique_ptr<zip_t, decltype(&zip_discard)>;

// The 0 tells libzip not to free the bytes, and it makes no copy of them, so they must outlive the
// source.
Source SourceOf(std::string_view bytes) {
    return {zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr), &zip_source_free};
}

Zip Open(const Source& source, int flags) {
    zip_error_t error;
    zip_error_init(&error);
    Zip zip(zip_open_from_source(source.get(), flags, &error), &zip_discard);
    // Copied before zip_error_fini, which frees the text. When opening fails the source is still
    // the caller's, so the extra reference below is taken only after the check.
    const std::string reason = zip_error_strerror(&error);
    zip_error_fini(&error);
    if (!zip) throw engine::Error(reason);

    zip_source_keep(source.get());  // the archive frees its source, and so do we
    return zip;
}

/// Counts what really comes out, since an archive can lie about its sizes. Reading to the end checks the checksum.
std::string ReadEntry(zip_t* zip, zip_uint64_t index, size_t maxBytes) {
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen_index(zip, index, 0), &zip_fclose);
    if (!file) throw engine::Error(zip_strerror(zip));

    std::string data;
    char piece[16384];
    // Zero ends the loop, but a negative size counts as true and gets in, where it must be caught
    // before it is added to the unsigned total.
    while (const zip_int64_t size = zip_fread(file.get(), piece, sizeof piece)) {
        if (size < 0) throw engine::Error(zip_file_strerror(file.get()));
        if (data.size() + size > maxBytes) throw engine::Error("Too large when unpacked");
        data.append(piece, size);
    }
    return data;
}

void AddEntry(zip_t* zip, const Bundle::Asset& asset) {
    // An entry's time is stored as local time: this one reads the same in every zone.
    std::tm fixedTime{.tm_mday = 1, .tm_year = 100, .tm_isdst = -1};

    // libzip reads the data only when the archive is closed, so the asset has to stay unchanged
    // until then. Pack closes it while its assets are still in place.
    Source source = SourceOf(asset.data);
    const zip_int64_t index = zip_file_add(zip, asset.name.c_str(), source.get(), ZIP_FL_ENC_UTF_8);
    if (index < 0) throw engine::Error(fmt::format("{}: {}", asset.name, zip_strerror(zip)));
    zip_source_keep(source.get());
    // tm_year counts from 1900, so this is 1 January 2000 at midnight, which mktime takes as local
    // time.
    zip_file_set_mtime(zip, index, std::mktime(&fixedTime), 0);
}

fs::path CacheFolder(std::string_view url) {
    // A URL contains slashes, so its digest stands in as a single folder name.
    return DataFolder() / bundle_cache::FOLDER / Digest(url);
}

// Without dots or separators a version always names a file directly in its folder. The letter is
// unsigned because isalnum is undefined for negative values.
bool IsVersion(std::string_view version) {
    return !version.empty() && std::ranges::all_of(version, [](unsigned char letter) { return std::isalnum(letter); });
}

fs::path CacheFile(std::string_view url, std::string_view version) {
    if (!IsVersion(version)) throw engine::Error("a bundle's version is letters and digits only");
    return CacheFolder(url) / version;
}

}  // namespace

Bundle Bundle::Unpack(std::string name, std::string_view archive) {
    if (archive.empty()) throw engine::Error("Not a zip archive");
    const Source source = SourceOf(archive);
    const Zip zip = Open(source, ZIP_RDONLY);
    const size_t count = zip_get_num_entries(zip.get(), 0);
    if (count > MAX_ASSETS) throw engine::Error("Too many entries");

    std::vector<Asset> assets;
    // One allowance for the whole archive: with 10 bytes of room, an entry of 7 leaves 3 for the
    // next. ReadEntry throws before going over, so the subtraction cannot wrap.
    size_t room = MAX_UNPACKED_BYTES;
    for (size_t index = 0; index < count; ++index) {
        const char* entry = zip_get_name(zip.get(), index, 0);
        if (!entry) throw engine::Error(zip_strerror(zip.get()));
        // Folder entries give no asset, yet they count towards MAX_ASSETS above.
        if (std::string_view(entry).ends_with('/')) continue;
        assets.push_back({entry, ReadEntry(zip.get(), index, room)});
        room -= assets.back().data.size();
    }
    return {std::move(name), std::move(assets)};
}

std::shared_ptr<Bundle> Bundle::Load(std::string name, std::string_view archive) {
    try {
        // The name is copied, not moved, because the warning below still needs it.
        return std::make_shared<Bundle>(Unpack(name, archive));
    } catch (const engine::Error& error) {
        engine::log::Warning("Cannot load the bundle {}: {}", name, error.what());
        return nullptr;
    }
}

std::shared_ptr<Bundle> Bundle::LoadFile(const fs::path& path) {
    std::string failure;
    const std::optional<std::string> archive =
        ReadFile(path, {.maxBytes = most_bytes::BUNDLE, .larger = Reading::Larger::SetAside, .failure = &failure});
    if (archive) return Load(path.filename(), *archive);
    // No archive and no failure text means that the file does not exist.
    engine::log::Warning("Cannot read the bundle {}: {}", path.string(), failure.empty() ? "it is absent" : failure);
    return nullptr;
}

std::string Bundle::Pack() const {
    if (_assets.empty()) throw engine::Error("A bundle needs at least one asset");
    const Source target = SourceOf({});
    Zip zip = Open(target, ZIP_TRUNCATE);
    for (const Asset& asset : _assets) AddEntry(zip.get(), asset);
    // A failed close leaves the archive open, so the Zip still discards it; release applies only
    // to success.
    if (zip_close(zip.get()) != 0) throw engine::Error(zip_strerror(zip.get()));
    zip.release();  // closing has freed it

    zip_stat_t written;
    zip_source_stat(target.get(), &written);
    std::string archive(written.size, '\0');
    zip_source_open(target.get());
    zip_source_read(target.get(), archive.data(), archive.size());
    zip_source_close(target.get());
    return archive;
}

// Gives the first match if names repeat. The pointer is into the bundle and lasts no longer than
// its assets.
const std::string* Bundle::Find(std::string_view name) const {
    const auto found = std::ranges::find(_assets, name, &Asset::name);
    return found == _assets.end() ? nullptr : &found->data;
}

namespace bundle_cache {

// An absent file gives null without a warning, but a malformed version throws, since CacheFile
// runs outside Bundle::Load's try.
std::shared_ptr<Bundle> Load(std::string_view url, std::string_view version) {
    const std::optional<std::string> archive =
        ReadFile(CacheFile(url, version), {.maxBytes = most_bytes::BUNDLE, .larger = Reading::Larger::SetAside});
    return archive ? Bundle::Load(fs::path(url).filename(), *archive) : nullptr;
}

void Store(std::string_view url, std::string_view version, std::string_view archive) {
    WriteFile(CacheFile(url, version), archive);
}

std::vector<std::string> Versions(std::string_view url) {
    std::error_code absent;
    std::vector<std::pair<fs::file_time_type, std::string>> stored;
    if (!MakeFolder(CacheFolder(url))) return {};
    for (const fs::directory_entry& file : fs::directory_iterator(CacheFolder(url), absent)) {
        stored.emplace_back(file.last_write_time(absent), file.path().filename());
    }
    // Oldest first; equal times fall back to the order of the names.
    std::ranges::sort(stored);

    std::vector<std::string> versions;
    for (const auto& [time, version] : stored) {
        if (IsVersion(version)) versions.push_back(version);
    }
    return versions;
}

void Remove(std::string_view url, std::string_view version) {
    if (MakeFolder(CacheFolder(url))) unlink(CacheFile(url, version).c_str());
}

void KeepOnly(std::string_view url, std::string_view version) {
    // Versions returns a finished list, so removing files does not disturb the loop.
    for (const std::string& other : Versions(url)) {
        if (other != version) Remove(url, other);
    }
}

void Forget(std::string_view url) {
    KeepOnly(url, "");
    std::error_code notEmpty;
    fs::remove(CacheFolder(url), notEmpty);  // what is not a version stays, and the folder with it
}

}  // namespace bundle_cache
}  // namespace platform
