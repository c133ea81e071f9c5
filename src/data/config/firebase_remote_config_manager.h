#pragma once

#include <any>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "data/config/data_table.h"
#include "data/config/remote_config.h"
#include "engine/base/signal.h"
#include "toolkit/singleton/singleton.h"

/// Fetches the remote values once in a run, and answers each by key. It is on the defaults table until a probe has
/// found the internet, and stays there for the run when the probe does not.
class FirebaseRemoteConfigManager : public Singleton<FirebaseRemoteConfigManager>, public engine::Tracked {
public:
    /// Raised when the fetched values have been activated.
    static inline engine::Signal<> OnRemoteFetchSuccess;

    void SetRemoteData(DataTable table) { _remoteDataDefault = std::move(table); }

    /// Probes the internet and, if it is there, fetches.
    void FirebaseInitialised();
    /// Does nothing before the probe has succeeded or after a fetch has.
    void FetchDataAsync();

    int GetInt(std::string_view key) const;
    int GetUnsignedInt(std::string_view key) const;
    int GetIntDefault(std::string_view key) const { return _remoteDataDefault.GetInt(key); }
    std::string GetString(std::string_view key) const;
    bool GetBool(std::string_view key) const;

    /// Empty when the key has no record. The first record read from each source answers for the rest of the run.
    const std::any& GetValue(std::string_view key, RemoteConfig::detail::RecordReader read);
    const std::any& GetValueDefault(std::string_view key, RemoteConfig::detail::RecordReader read);

    void ShowLogs() const;

    /// Every read answers from the table, although the values are still fetched.
    bool IsForceUsingRemoteDefault = false;
    bool IsCheckFireBaseCompleted = false;

private:
    using Records = std::map<std::string, std::any, std::less<>>;

    bool IsReadingService() const { return IsCheckFireBaseCompleted && !IsForceUsingRemoteDefault; }
    std::optional<std::string> ServiceValue(std::string_view key) const;
    /// A value of the wrong kind gives way to its default at every read, so it is said once, as it arrives.
    void SayWrongKinds();

    void InitializeRemoteConfig();
    /// `failure` says why a fetch failed.
    void FetchComplete(platform::RemoteValues::Outcome outcome, const std::string& failure);

    DataTable _remoteDataDefault = RemoteDefaultData();
    Records _dataDefaultCache;
    Records _dataCache;
    /// The values of the wrong kind that have been said, by key.
    std::map<std::string, std::string, std::less<>> _saidWrong;
    bool _isFetchedNewData = false;
};
