// The registry and the sets of `AssetBundleManager`.

#include <algorithm>
#include <cctype>

#include "data/content/asset_bundle_manager.h"
#include "data/content/cached_download.h"
#include "engine/assets/assets.h"
#include "engine/base/log.h"
#include "platform/http.h"
#include "toolkit/util/text.h"

namespace AssetBundleManager {
namespace {

namespace cache = platform::bundle_cache;

/// One entry of the registry. It owns its download, which ends when the entry is replaced.
struct AssetConfig : engine::Tracked {
    // An entry starts as Loading, and Finish makes it Loaded or Failed. UnloadAssetBundle turns
    // Loaded into Unloaded, and Load takes a Failed or Unloaded entry back to Loading.
    enum class State { Loading, Loaded, Failed, Unloaded };

    std::string name;
    std::string path;
    std::string manifest;
    // From the manifest; 0 means that the archive is not compared with a checksum.
    uint32_t crc = 0;
    // From the manifest; when not empty it serves as the version under which the archive is
    // cached.
    std::string hash;
    State state = State::Loading;
    // Moved by a transfer whose total size is known; a load from a file or from the cache leaves
    // it as it was.
    float progress = 0;
    // Set while the state is Loaded and null in the other states, which GetBundle relies on.
    BundlePtr bundle;
    // Both signals gather the callbacks of the requests that wait for the current load. Finish
    // empties them.
    engine::Signal<BundlePtr> onComplete;
    engine::Signal<> onFailure;
};

constexpr const char* MASTER_KEY = "AssetBundles";

// Held by pointer so that an entry keeps its address: the callbacks of its downloads capture a
// reference to it, and it is their owner.
std::map<std::string, std::unique_ptr<AssetConfig>> configs;
// The two counts describe the current set, the master bundle included. A total of 0 means that no
// set has been started.
int done = 0;
int total = 0;

AssetConfig* FindConfig(const std::string& id) {
    const auto found = configs.find(id);
    return found == configs.end() ? nullptr : found->second.get();
}

void AddCallbacks(AssetConfig& config, OnBundle onComplete, engine::Action onFailure) {
    config.onComplete.Connect(engine::TheRun(), std::move(onComplete));
    config.onFailure.Connect(engine::TheRun(), std::move(onFailure));
}

/// The callbacks may replace the entry, so it is not touched after them.
void Finish(AssetConfig& config, const BundlePtr& bundle) {
    config.bundle = bundle;
    config.state = bundle ? AssetConfig::State::Loaded : AssetConfig::State::Failed;
    // Moved into locals for two reasons: a later reload must not call these callbacks again, and
    // the signals have to survive if a callback destroys the entry.
    const auto onComplete = std::exchange(config.onComplete, {});
    const auto onFailure = std::exchange(config.onFailure, {});
    if (!bundle) return onFailure();

    engine::log::Info("Bundle {} loaded", config.name);
    onComplete(bundle);
}

// Runs to the end at once, so the callbacks are called before LoadAssetBundle or ReloadAssetBundle
// returns.
void LoadFromFile(AssetConfig& config) {
    const BundlePtr bundle = platform::Bundle::LoadFile(config.path);
    if (!bundle) engine::log::Info("Bundle {} was not local or failed to download", config.name);
    Finish(config, bundle);
}

/// What follows the label on that line, counted from 1; empty when the line or the label is missing.
std::string ManifestValue(const std::string& manifest, size_t lineNumber, std::string_view label) {
    const std::vector<std::string_view> lines = toolkit::Split(manifest, '\n');
    // The number must be at least 1, since 0 would wrap round in the index. For the line "CRC: 42"
    // and the label "CRC:", what remains is " 42", which is trimmed to "42".
    const std::string_view line = lineNumber <= lines.size() ? lines[lineNumber - 1] : "";
    const size_t start = line.find(label);
    return start == line.npos ? "" : std::string(toolkit::Trim(line.substr(start + label.size())));
}

void ReadManifest(AssetConfig& config, const std::string& manifest) {
    constexpr size_t CRC_LINE = 2, HASH_LINE = 6, MAX_HASH_DIGITS = 32;

    // A missing or unreadable number becomes 0, which turns the comparison off instead of failing
    // the load.
    config.crc = toolkit::ParseInteger<uint32_t>(ManifestValue(manifest, CRC_LINE, "CRC:")).value_or(0);
    if (config.crc != 0) engine::log::Info("Bundle {1} CRC: {0}", config.crc, config.name);

    const std::string hash = ManifestValue(manifest, HASH_LINE, "Hash:");
    // Takes 1 to 32 hexadecimal digits: "1f3a" passes, "latest" does not. The parameter is an
    // unsigned char because std::isxdigit is undefined for negative values.
    const bool isHash = !hash.empty() && hash.size() <= MAX_HASH_DIGITS &&
                        std::ranges::all_of(hash, [](unsigned char digit) { return std::isxdigit(digit); });
    if (isHash) {
        config.hash = hash;
        engine::log::Info("Bundle {1} Hash: {0}", config.hash, config.name);
    } else if (config.crc != 0) {
        // Without a hash, nothing tells a cached version from the one that the manifest describes.
        for (const std::string& version : cache::Versions(config.path)) cache::Remove(config.path, version);
    }
}

// Picks the cache version in order of preference: the manifest's hash, then "0" when there is just
// a checksum, then the last cached version. An empty result goes past the cache, so that download
// is not stored either.
std::string ChooseVersion(const AssetConfig& config) {
    const std::vector<std::string> cached = cache::Versions(config.path);
    if (!config.hash.empty()) {
        engine::log::Info("{} is cached : {}", config.name,
                          toolkit::BoolText(std::ranges::count(cached, config.hash) > 0));
        return config.hash;
    }
    // ReadManifest has just removed the cached versions of this address, so "0" is not found
    // there. The archive is fetched anew and compared with the checksum, a step that a cached
    // bundle does not go through.
    if (config.crc != 0) return "0";
    if (cached.empty()) {
        engine::log::Info("{} did not have a hash key and no previous versions found", config.name);
        return "";
    }
    engine::log::Info("{} did not have a hash key, attempting to use most recent version {}", config.name,
                      cached.back());
    // This and RemoveOldestVersion both take the list of versions to run from oldest to newest.
    return cached.back();
}

// Removes at most one version, and none unless the one in use is itself in the cache. With a, b
// and c cached and c in use, a goes and b stays.
void RemoveOldestVersion(const std::string& url, const std::string& inUse) {
    std::vector<std::string> others = cache::Versions(url);
    if (std::erase(others, inUse) > 0 && !others.empty()) cache::Remove(url, others.front());
}

void DownloadArchive(AssetConfig& config) {
    const auto onProgress = [&config](float progress) {
        config.progress = progress;
        engine::log::Info("Bundle {} progress {}", config.name, config.progress);
    };
    // The version is chosen once and captured below, so that the clean-up spares the very version
    // that this download used.
    const data::CachedDownload download{
        .url = config.path, .version = ChooseVersion(config), .crc = config.crc, .onProgress = onProgress};
    download.Send(&config, [&config, version = download.version](const data::CachedDownload::Result& result) {
        if (result.bundle) {
            engine::log::Info("Bundle {} downloaded", config.name);
            RemoveOldestVersion(config.path, version);
        } else {
            engine::log::Error("Failed to download bundle {0} from URL '{2}' :\n\t{1}", config.name, result.Failure(),
                               config.path);
        }
        // Comes last, because a callback may destroy the entry that config refers to.
        Finish(config, result.bundle);
    });
}

void Download(AssetConfig& config) {
    platform::Http::Get().Send(&config, {.url = config.manifest}, [&config](const platform::HttpResponse& response) {
        // A reload may get a different manifest or none, so values from an earlier pass must not
        // linger. When the manifest fails, the archive is still requested, and ChooseVersion can
        // fall back on the last cached version.
        config.crc = 0;
        config.hash.clear();
        if (response.Succeeded()) {
            ReadManifest(config, response.body);
        } else {
            engine::log::Warning("Failed to download manifest file for {0} from URL '{2}' :\n\t{1}", config.name,
                                 response.error, config.manifest);
        }
        DownloadArchive(config);
    });
}

void Load(AssetConfig& config) {
    config.state = AssetConfig::State::Loading;
    // An address is not a regular file, so it takes the other branch. The error_code overload
    // keeps a path that cannot be examined from throwing.
    if (std::error_code absent; std::filesystem::is_regular_file(config.path, absent)) {
        engine::log::Info("Bundle {} is local", config.name);
        LoadFromFile(config);
    } else {
        engine::log::Info("Downloading bundle {}", config.name);
        Download(config);
    }
}

// Success and failure count alike, so a set with failed bundles still reaches its end.
void OnCompleteEach(BundlePtr) {
    ++done;
}

void OnFailureEach() {
    ++done;
}

std::vector<std::string> ListedBundles(const BundlePtr& master) {
    try {
        return GetAsset<std::vector<std::string>>(master, "AssetBundleManifest").value_or(std::vector<std::string>());
    } catch (const engine::JsonError& error) {
        engine::log::Warning("The list of bundles in {} cannot be read: {}", master->Name(), error.what());
        return {};
    }
}

void OnCompleteManifest(const std::string& masterPath, const BundlePtr& master) {
    const std::vector<std::string> names = ListedBundles(master);
    ++done;
    // Raised before the loop, since local bundles finish inside LoadAssetBundle and raise done
    // there. With three names, done is 1 and total 4 at this point, so Progress gives 0.25.
    total += static_cast<int>(names.size());

    // Encoded, a name cannot lead out of the master's folder.
    const std::string folder = masterPath.substr(0, masterPath.rfind('/') + 1);
    std::string quoted;
    for (const std::string& name : names) {
        // The key is the plain name, not the encoded one. A name that is already in the registry
        // counts too: if loaded or failed, it answers at once.
        LoadAssetBundle(folder + platform::UrlEncode(name), "", name, &OnCompleteEach, &OnFailureEach);
        quoted += fmt::format("'{}'", name);
    }
    engine::log::Info("bundles :{}", quoted);
}

void LoadSet(const std::string& masterPath, const engine::Action& onFailure) {
    done = 0;
    // The master bundle itself is the first item; OnCompleteManifest adds the bundles that it
    // lists.
    total = 1;
    // With OnFailureEach as the callback, an empty path gives 1 of 1 done, so nobody waits for a
    // set that cannot start.
    if (masterPath.empty()) return onFailure();
    LoadAssetBundle(masterPath, "", MASTER_KEY, std::bind_front(&OnCompleteManifest, masterPath), onFailure);
}

}  // namespace

void LoadAssetBundle(const std::string& path, const std::string& manifest, const std::string& bundleKey,
                     OnBundle onComplete, engine::Action onFailure, bool restartIfFailed) {
    if (const AssetConfig* known = FindConfig(bundleKey)) {
        // Without a success callback, a request for a known key has no effect, and onFailure is
        // not called either.
        if (!onComplete) return;
        // A known entry keeps its first path and manifest; the ones passed now are ignored.
        if (known->state != AssetConfig::State::Failed) return ReloadAssetBundle(bundleKey, onComplete, onFailure);
        if (!restartIfFailed) {
            engine::log::Info("Bundle {} Already Failed", known->name);
            return engine::Invoke(onFailure);
        }
    }

    // Replacing a failed entry destroys it, so known must not be used from here on.
    AssetConfig& config = *(configs[bundleKey] = std::make_unique<AssetConfig>());
    config.name = std::filesystem::path(path).filename();
    config.path = path;
    config.manifest = manifest;
    // Has to precede Load, which may finish at once and call whatever is connected by then.
    AddCallbacks(config, std::move(onComplete), std::move(onFailure));
    Load(config);
}

void ReloadAssetBundle(const std::string& id, OnBundle onComplete, engine::Action onFailure) {
    AssetConfig* config = FindConfig(id);
    if (!config) return engine::Invoke(onFailure);
    if (config->state == AssetConfig::State::Loaded) {
        engine::log::Info("Bundle {} Already Loaded", config->name);
        return engine::Invoke(onComplete, config->bundle);
    }

    AddCallbacks(*config, std::move(onComplete), std::move(onFailure));
    // A request made during a load just joins it; a second Load would start another transfer for
    // the same entry.
    if (config->state != AssetConfig::State::Loading) Load(*config);
}

BundlePtr GetBundle(const std::string& id) {
    const AssetConfig* config = FindConfig(id);
    if (!config) {
        engine::log::Warning("Bundle {} not loading", id);
        return nullptr;
    }
    switch (config->state) {
        case AssetConfig::State::Loading: engine::log::Warning("Bundle {} is still loading", id); break;
        case AssetConfig::State::Failed: engine::log::Warning("Bundle {} Failed to load", id); break;
        case AssetConfig::State::Unloaded: engine::log::Warning("Bundle {} has been unloaded", id); break;
        case AssetConfig::State::Loaded: break;
    }
    return config->bundle;
}

void UnloadAssetBundle(const std::string& id) {
    if (!GetBundle(id)) return;
    AssetConfig& config = *FindConfig(id);
    config.state = AssetConfig::State::Unloaded;
    // Releases the registry's share alone; others who hold the pointer keep the bundle. The entry
    // stays with its path and manifest, so ReloadAssetBundle can load it again.
    config.bundle = nullptr;
    engine::log::Info("Bundle with key {} is unloaded", id);
}

std::map<std::string, bool> GetBundleActivity() {
    std::map<std::string, bool> activity;
    for (const auto& [id, config] : configs) activity[id] = config->state == AssetConfig::State::Loaded;
    return activity;
}

const std::string* GetAssetData(const BundlePtr& bundle, std::string_view assetName) {
    if (!bundle) {
        engine::log::Warning("Bundle is null");
        return nullptr;
    }
    const std::string* data = bundle->Find(assetName);
    if (!data) engine::log::Warning("Bundle {} does not contain asset {}", bundle->Name(), assetName);
    return data;
}

void DownloadAllWithManifest(const std::string& url, const std::string& streamingAssetsSubFolder) {
    if (streamingAssetsSubFolder.empty()) return LoadSet(url, &OnFailureEach);
    // The fallback follows a failure of the master bundle, not of a bundle that it lists. It
    // starts the counts afresh.
    LoadSet(url, [streamingAssetsSubFolder] { CheckStreamingAssets(streamingAssetsSubFolder); });
}

void CheckStreamingAssets(const std::string& url) {
    // Also ends the downloads of the entries. After a failed master the clearing is needed: its
    // key would still be known as Failed, and LoadSet would fail at once.
    configs.clear();
    LoadSet(url.empty() ? "" : (assets::Root() / url).string(), &OnFailureEach);
}

float Progress() {
    return total == 0 ? -1 : static_cast<float>(done) / static_cast<float>(total);
}

bool IsDone() {
    // Without the first condition, 0 of 0 would pass for done before a set has started.
    return total > 0 && done == total;
}

}  // namespace AssetBundleManager
