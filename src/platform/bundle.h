#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// Downloaded content: a zip archive of named pieces of data, unpacked in memory. A name is only ever a key.
class Bundle {
public:
    struct Asset {
        std::string name;
        std::string data;
    };

    static constexpr size_t MAX_UNPACKED_BYTES = 64 << 20, MAX_ASSETS = 4096;

    Bundle(std::string name, std::vector<Asset> assets) : _name(std::move(name)), _assets(std::move(assets)) {}

    /// Throws `engine::Error` for an archive that is damaged or too large.
    static Bundle Unpack(std::string name, std::string_view archive);
    /// These log why and answer null instead.
    static std::shared_ptr<Bundle> Load(std::string name, std::string_view archive);
    static std::shared_ptr<Bundle> LoadFile(const std::filesystem::path& path);

    /// The archive. The same assets always give the same bytes.
    std::string Pack() const;

    const std::string& Name() const { return _name; }
    /// In the archive's order.
    const std::vector<Asset>& Assets() const { return _assets; }
    /// An asset's data, or null.
    const std::string* Find(std::string_view name) const;

private:
    std::string _name;
    std::vector<Asset> _assets;
};

/// Archives kept in the data folder by address and version, so that they load again without the network.
/// A version is a number or a hash: letters and digits only.
namespace bundle_cache {

/// In the data folder, with a folder for each address.
constexpr const char* FOLDER = "bundles";

/// Null when that version is missing or damaged.
std::shared_ptr<Bundle> Load(std::string_view url, std::string_view version);
void Store(std::string_view url, std::string_view version, std::string_view archive);
/// Oldest first.
std::vector<std::string> Versions(std::string_view url);
void Remove(std::string_view url, std::string_view version);
/// Removes every other version of the address.
void KeepOnly(std::string_view url, std::string_view version);
/// Removes every version of the address.
void Forget(std::string_view url);

}  // namespace bundle_cache

}  // namespace platform
