#include "data/content/cached_download.h"

#include <filesystem>

#include "engine/base/log.h"
#include "platform/http.h"

namespace data {
namespace {

using AssetBundleManager::BundlePtr;

uint32_t Crc32(std::string_view bytes) {
    constexpr uint32_t POLYNOMIAL = 0xedb88320;

    uint32_t crc = ~0u;
    for (const unsigned char byte : bytes) {
        crc ^= byte;
        for (int bit = 0; bit < 8; ++bit) crc = crc >> 1 ^ (crc & 1 ? POLYNOMIAL : 0);
    }
    return ~crc;
}

BundlePtr LoadAndCache(const CachedDownload& download, std::string_view archive) {
    const std::string name = std::filesystem::path(download.url).filename();
    if (download.crc != 0 && Crc32(archive) != download.crc) {
        engine::log::Warning("The bundle {} does not match its checksum", name);
        return nullptr;
    }

    const BundlePtr bundle = Checked(platform::Bundle::Load(name, archive), download.check);
    if (bundle && !download.version.empty()) platform::bundle_cache::Store(download.url, download.version, archive);
    return bundle;
}

}  // namespace

BundlePtr Checked(BundlePtr bundle, const AssetBundleManager::Check& check) {
    try {
        if (bundle && check) check(*bundle);
        return bundle;
    } catch (const std::exception& error) {
        engine::log::Warning("The bundle {} is of no use: {}", bundle->Name(), error.what());
        return nullptr;
    }
}

void CachedDownload::Send(engine::Owner owner, std::function<void(const Result&)> done) const {
    if (const BundlePtr cached =
            version.empty() ? nullptr : Checked(platform::bundle_cache::Load(url, version), check)) {
        return platform::Answer(owner, std::move(done), Result{cached});
    }

    const auto report = [onProgress = onProgress](int64_t received, int64_t total) {
        if (total > 0) engine::Invoke(onProgress, static_cast<float>(received) / static_cast<float>(total));
    };
    platform::Http::Get().Send(
        owner, {.url = url, .onProgress = report}, [download = *this, done](const platform::HttpResponse& response) {
            done({response.Succeeded() ? LoadAndCache(download, response.body) : nullptr, response.error});
        });
}

}  // namespace data
