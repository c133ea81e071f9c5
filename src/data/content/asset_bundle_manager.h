#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/archive.h"
#include "engine/base/signal.h"
#include "platform/bundle.h"

/// Downloads content bundles. A download returns at once, outlives its scene, and ends in exactly one of its two
/// callbacks in a later frame. None is retried here.
namespace AssetBundleManager {

using BundlePtr = std::shared_ptr<const platform::Bundle>;
using OnBundle = std::function<void(BundlePtr)>;
/// Takes why: the transfer's error, or what is wrong with what arrived.
using OnFail = std::function<void(const std::string& reason)>;
/// Throws `engine::Error` when a new bundle's content is of no use. Such a bundle is never kept.
using Check = std::function<void(const platform::Bundle&)>;

/// Through the cache: an address and version that were fetched once load again without the network.
void DownloadBundle(const std::string& url, int version, OnBundle onDownloadSuccess, OnFail onFail, Check check = {});

/// The name under which the cache keeps that version.
std::string CacheVersion(int version);

/// Into a file of the data folder, which is replaced only once the new bundle has loaded.
void DownloadBundleToFile(const std::string& url, const std::string& fileName, int version, OnBundle onDownloadSuccess,
                          OnFail onFail, Check check = {});

/// One after another, through the cache.
void DownloadAllBundlesFromList(std::vector<std::string> urls, int version, OnBundle onEachDownloadSuccess,
                                engine::Action onEachFail);

// The registry: bundles by key.

/// `path` is a local file, which loads at once, or an address. `manifest` is the address of a text whose second line
/// may be "CRC: <the archive's CRC-32>" and whose sixth may be "Hash: <the version, in hexadecimal>".
void LoadAssetBundle(const std::string& path, const std::string& manifest, const std::string& bundleKey,
                     OnBundle onComplete, engine::Action onFailure, bool restartIfFailed = false);
void ReloadAssetBundle(const std::string& id, OnBundle onComplete, engine::Action onFailure);
/// Null, with a warning that says why, unless the bundle is loaded.
BundlePtr GetBundle(const std::string& id);
/// What was read from the bundle stays, being a copy.
void UnloadAssetBundle(const std::string& id);
/// Whether each key is loaded.
std::map<std::string, bool> GetBundleActivity();

/// An asset's data, or null with a warning.
const std::string* GetAssetData(const BundlePtr& bundle, std::string_view assetName);

/// An asset that holds a `T` as JSON. Throws `engine::JsonError` when it holds something else.
template <class T>
std::optional<T> GetAsset(const BundlePtr& bundle, std::string_view assetName) {
    const std::string* data = GetAssetData(bundle, assetName);
    if (!data) return std::nullopt;
    return engine::FromJson<T>(engine::Json::Parse(*data));
}

template <class T>
std::optional<T> GetAsset(const std::string& id, std::string_view assetName) {
    return GetAsset<T>(GetBundle(id), assetName);
}

// Sets: a master bundle, whose asset "AssetBundleManifest" is a JSON list of the names of the bundles beside it.

/// Falls back to the packaged master bundle, when one is named.
void DownloadAllWithManifest(const std::string& url, const std::string& streamingAssetsSubFolder = "");
/// Empties the registry, and loads the set whose master bundle is this packaged file.
void CheckStreamingAssets(const std::string& url);
/// The share of the current set that has loaded or failed; -1 before the first.
float Progress();
bool IsDone();

}  // namespace AssetBundleManager
