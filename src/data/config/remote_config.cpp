/*
 * Forwards the free functions of `RemoteConfig` to the `FirebaseRemoteConfigManager` singleton, so
 * that callers need not include its header. The typed templates arrive through `detail::Record`
 * and `detail::DefaultRecord`; they pass a reader function along because the manager keeps records
 * as `std::any` and does not know their types.
 */
#include "data/config/remote_config.h"

#include "data/config/firebase_remote_config_manager.h"

namespace RemoteConfig {
namespace {

FirebaseRemoteConfigManager& Manager() {
    return *FirebaseRemoteConfigManager::Instance();
}

}  // namespace

int GetInt(std::string_view key) {
    return Manager().GetInt(key);
}

int GetUnsignedInt(std::string_view key) {
    return Manager().GetUnsignedInt(key);
}

int GetIntDefault(std::string_view key) {
    return Manager().GetIntDefault(key);
}

std::string GetString(std::string_view key) {
    return Manager().GetString(key);
}

bool GetBool(std::string_view key) {
    return Manager().GetBool(key);
}

bool IsForceUsingDefault() {
    return Manager().IsForceUsingRemoteDefault;
}

void FetchData() {
    Manager().FetchDataAsync();
}

void ShowLogs() {
    Manager().ShowLogs();
}

const std::any& detail::Record(std::string_view key, RecordReader read) {
    return Manager().GetValue(key, read);
}

const std::any& detail::DefaultRecord(std::string_view key, RecordReader read) {
    return Manager().GetValueDefault(key, read);
}

}  // namespace RemoteConfig
