/*
 * Answers a request for a bundle from the versioned cache, or else from the network. A cached
 * bundle has to pass the caller's check. A downloaded archive goes through the checksum, the
 * unpacking and the check, in that order, and is stored when it has passed them and has a version.
 * Accept also serves downloads that do not use the cache.
 */
#include "data/content/cached_download.h"

#include <filesystem>

#include "engine/base/log.h"
#include "platform/files.h"
#include "platform/http.h"

namespace data {
namespace {

using AssetBundleManager::BundlePtr;

// Works bit by bit, lowest bit first, without a table. Empty input gives 0. The bytes are read as
// unsigned, since a negative char would also flip the upper bits of crc.
uint32_t Crc32(std::string_view bytes) {
    constexpr uint32_t POLYNOMIAL = 0xedb88320;

    uint32_t crc = ~0u;
    for (const unsigned char byte : bytes) {
        crc ^= byte;
        for (int bit = 0; bit < 8; ++bit) crc = crc >> 1 ^ (crc & 1 ? POLYNOMIAL : 0);
    }
    return ~crc;
}

using Result = CachedDownload::Result;

Result LoadAndCache(const CachedDownload& download, std::string_view archive) {
    const std::string name = std::filesystem::path(download.url).filename();
    if (download.crc != 0 && Crc32(archive) != download.crc) {
        engine::log::Warning("The bundle {} does not match its checksum", name);
        return {.refusal = "it does not match its checksum"};
    }

    const Result result = Accept(name, archive, download.check);
    // Stored after the check, so a refused archive does not come back from the cache.
    if (result.bundle && !download.version.empty()) {
        platform::bundle_cache::Store(download.url, download.version, archive);
    }
    return result;
}

/// Why the bundle fails the check, or none.
std::optional<std::string> FindRefusal(const platform::Bundle& bundle, const AssetBundleManager::Check& check) {
    try {
        // An empty check accepts the bundle.
        if (check) check(bundle);
        return std::nullopt;
    } catch (const std::exception& error) {
        engine::log::Warning("The bundle {} is of no use: {}", bundle.Name(), error.what());
        return error.what();
    }
}

}  // namespace

BundlePtr Checked(BundlePtr bundle, const AssetBundleManager::Check& check) {
    // A null bundle stays null, so Send treats a cached bundle that fails the check like one that
    // is missing, and downloads it.
    return bundle && !FindRefusal(*bundle, check) ? bundle : nullptr;
}

Result Accept(const std::string& name, std::string_view archive, const AssetBundleManager::Check& check) {
    BundlePtr bundle;
    try {
        bundle = std::make_shared<const platform::Bundle>(platform::Bundle::Unpack(name, archive));
    } catch (const engine::Error& error) {
        engine::log::Warning("Cannot load the bundle {}: {}", name, error.what());
        return {.refusal = error.what()};
    }
    if (std::optional<std::string> refusal = FindRefusal(*bundle, check)) return {.refusal = std::move(*refusal)};
    return {bundle};
}

void CachedDownload::Send(engine::Owner owner, std::function<void(const Result&)> done) const {
    if (const BundlePtr cached =
            version.empty() ? nullptr : Checked(platform::bundle_cache::Load(url, version), check)) {
        // Goes through Answer instead of calling done here, so that callers see the same order of
        // events as with a transfer.
        return platform::Answer(owner, std::move(done), Result{cached});
    }

    const auto report = [onProgress = onProgress](int64_t received, int64_t total) {
        // Without a known total there is no share to report, and the division is avoided.
        if (total > 0) engine::Invoke(onProgress, static_cast<float>(received) / static_cast<float>(total));
    };
    platform::Http::Get().Send(owner, {.url = url, .maxBytes = platform::most_bytes::BUNDLE, .onProgress = report},
                               [download = *this, done](const platform::HttpResponse& response) {
                                   done(response.Succeeded() ? LoadAndCache(download, response.body)
                                                             : Result{.transferError = response.error});
                               });
}

}  // namespace data
