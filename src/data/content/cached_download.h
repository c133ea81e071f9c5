#pragma once

#include <cstdint>
#include <string>

#include "data/content/asset_bundle_manager.h"

namespace data {

/// One request for a bundle through the versioned cache.
struct CachedDownload {
    struct Result {
        /// Null after a transfer error, and when what arrived is of no use.
        AssetBundleManager::BundlePtr bundle;
        std::string transferError;
        /// Why what arrived is of no use.
        std::string refusal;

        /// Why there is no bundle.
        const std::string& Failure() const { return transferError.empty() ? refusal : transferError; }
    };

    std::string url;
    /// Empty: past the cache.
    std::string version;
    /// The archive's CRC-32, or 0 for any.
    uint32_t crc = 0;
    AssetBundleManager::Check check;
    std::function<void(float)> onProgress;

    /// Answers in a later frame.
    void Send(engine::Owner owner, std::function<void(const Result&)> done) const;
};

/// The bundle, or null with the reason logged when it fails the check.
AssetBundleManager::BundlePtr Checked(AssetBundleManager::BundlePtr bundle, const AssetBundleManager::Check& check);
/// The bundle in an archive that has arrived, once it passes the check; otherwise why not, which is also logged.
CachedDownload::Result Accept(const std::string& name, std::string_view archive,
                              const AssetBundleManager::Check& check);

}  // namespace data
