/*
 * Answers remote values by key, from the service or else from the defaults table.
 * `FirebaseInitialised` probes the internet, then opens the service for reading, hands it the
 * defaults and starts a fetch; `FetchComplete` activates what came and raises
 * `OnRemoteFetchSuccess`. `IsReadingService` decides the source at each read, so values can change
 * once the probe succeeds. Records are parsed on demand and kept in one cache per source, so a
 * record already read from the service is not replaced by a later activation.
 */
#include "data/config/firebase_remote_config_manager.h"

#include "services/internet_connection_watcher.h"
#include "toolkit/log/engine_log.h"
#include "toolkit/util/text.h"

namespace {

using platform::RemoteValues;
using RemoteConfig::detail::RecordReader;

/// Empty for an empty text and for "null". Throws `engine::JsonError` for a text that is not the record.
std::any ParseRecord(const std::string& text, RecordReader read) {
    const engine::Json json = text.empty() ? engine::Json() : engine::Json::Parse(text);
    return json.IsNull() ? std::any() : read(json);
}

}  // namespace

void FirebaseRemoteConfigManager::FirebaseInitialised() {
    InternetConnectionWatcher::Instance()->CheckInternet(this, [this](bool online) {
        if (!online) return;
        platform::Later(this, [this] {
            // This switches reads from the table to the service, and must come before
            // `FetchDataAsync`, which returns at once while it is false.
            IsCheckFireBaseCompleted = true;
            SayWrongKinds();  // those kept from the last fetch, or given on the command line
            InitializeRemoteConfig();
            FetchDataAsync();
        });
    });
}

void FirebaseRemoteConfigManager::InitializeRemoteConfig() {
    RemoteValues::Get().SetDefaults(this, _remoteDataDefault.GetAllValue(), [](RemoteValues::Outcome, std::string) {
        EngineLog::LogC("MIREL: Set Default Value Success......");
        EngineLog::LogC("MIREL: Firebase is Initialized");
    });
}

void FirebaseRemoteConfigManager::FetchDataAsync() {
    // A fetch that fails or is cancelled leaves `_isFetchedNewData` false, so a later call may try
    // again.
    if (_isFetchedNewData || !IsCheckFireBaseCompleted) return;
    EngineLog::LogC("MIREL: Get RemoteConfig Data......");
    RemoteValues::Get().Fetch(this, std::bind_front(&FirebaseRemoteConfigManager::FetchComplete, this));
}

void FirebaseRemoteConfigManager::FetchComplete(RemoteValues::Outcome outcome, const std::string& failure) {
    using Info = RemoteValues::FetchInfo;

    switch (outcome) {
        case RemoteValues::Outcome::Cancelled: EngineLog::LogC("MIREL: Fetch canceled."); break;
        case RemoteValues::Outcome::Failed: EngineLog::LogC("MIREL: Fetch encountered an error."); break;
        case RemoteValues::Outcome::Completed:
            _isFetchedNewData = true;
            EngineLog::LogC("MIREL: Fetch completed successfully!");
            break;
    }

    // From here on the status of the last fetch decides, not `outcome`, which only chose the log
    // line and set the flag.
    const Info info = RemoteValues::Get().LastFetch();
    if (info.status == Info::Status::Success) {
        // `info` is captured by value, since the callback may run after this function has
        // returned.
        RemoteValues::Get().Activate(this, [this, info](RemoteValues::Outcome, std::string) {
            SayWrongKinds();
            EngineLog::LogW("MIREL: Remote data loaded and ready (last fetch time {}).", info.fetchTime.ToIso());
            OnRemoteFetchSuccess();
        });
    } else if (info.status == Info::Status::Pending) {
        EngineLog::LogW("MIREL: Latest Fetch call still pending.");
    } else if (info.reason == Info::Reason::Throttled) {
        EngineLog::LogE("MIREL: Fetch throttled until {}", info.throttledUntil.ToIso());
    } else if (info.reason == Info::Reason::Error) {
        EngineLog::LogE("MIREL: Fetch failed for unknown reason: {}", failure);
    }
}

// Remembers the last refused text of each key. For an integer key, "abc" is logged once and stays
// silent while it remains; "xyz" is logged as a new text. An accepted or absent value clears the
// memory, so a later "abc" is logged again.
void FirebaseRemoteConfigManager::SayWrongKinds() {
    for (const TableEntry& entry : _remoteDataDefault.entries) {
        const std::optional<std::string> value = RemoteValues::Get().Find(entry.key);
        const std::optional<std::string> refusal = value ? entry.Refusal(*value) : std::nullopt;
        if (!refusal) {
            _saidWrong.erase(entry.key);
        } else if (const auto said = _saidWrong.find(entry.key); said == _saidWrong.end() || said->second != *value) {
            engine::log::Warning("[remote] {} cannot be read ({}). Using default", entry.key, *refusal);
            _saidWrong.insert_or_assign(entry.key, *value);
        }
    }
}

// Nothing comes back both when the table is in force and when the service lacks the key; callers
// answer either case with the default.
std::optional<std::string> FirebaseRemoteConfigManager::ServiceValue(std::string_view key) const {
    if (IsReadingService()) return RemoteValues::Get().Find(key);
    EngineLog::LogC("Mirel: Get default value");
    return std::nullopt;
}

/// A number past 32 bits is of the wrong kind: cut to its low bits, it would be another, and a wrong one.
int FirebaseRemoteConfigManager::GetInt(std::string_view key) const {
    const std::optional<int> value = toolkit::ParseInteger<int>(ServiceValue(key).value_or(""));
    return value ? *value : GetIntDefault(key);
}

int FirebaseRemoteConfigManager::GetUnsignedInt(std::string_view key) const {
    const int value = GetInt(key);
    // With a default of 3, a service value of -5 gives 3, while 0 is kept. The default itself is
    // not checked, so a key missing from the table can still give -1.
    return value < 0 ? GetIntDefault(key) : value;
}

/// A record's text is answered as it is: its reader gives way to the default record.
std::string FirebaseRemoteConfigManager::GetString(std::string_view key) const {
    const std::optional<std::string> value = ServiceValue(key);
    const TableEntry* entry = _remoteDataDefault.Entry(key);
    // Only `String` keys are judged here. A key that the table lacks has no entry to judge by, so
    // the service's text passes.
    const bool isWrongText = value && entry && entry->type == TableEntry::ValueType::String && entry->Refusal(*value);
    return value && !isWrongText ? *value : _remoteDataDefault.GetString(key);
}

bool FirebaseRemoteConfigManager::GetBool(std::string_view key) const {
    const std::optional<bool> value = toolkit::ParseBool(ServiceValue(key).value_or(""));
    return value ? *value : _remoteDataDefault.GetBool(key);
}

const std::any& FirebaseRemoteConfigManager::GetValue(std::string_view key, RecordReader read) {
    // Both caches go by key alone, so callers of one key must agree on its record type: `any_cast`
    // gives null for any other.
    const Records& cache = IsReadingService() ? _dataCache : _dataDefaultCache;
    if (const auto cached = cache.find(key); cached != cache.end()) return cached->second;

    const std::string text = IsReadingService() ? GetString(key) : _remoteDataDefault.GetString(key);
    EngineLog::LogI("[remote] dataJson:{}", text);
    if (!IsReadingService()) return GetValueDefault(key, read);

    try {
        std::any record = ParseRecord(text, read);
        // Only a record that was read is cached, so a bad text is tried again at the next call.
        // `std::map` keeps its nodes in place, so the returned reference survives later
        // insertions.
        if (record.has_value()) return _dataCache.emplace(key, std::move(record)).first->second;
        EngineLog::LogE("[remote] data from key={} is null!!! Using default", key);
    } catch (const engine::JsonError&) {
        // said as it arrived
    }
    return GetValueDefault(key, read);
}

const std::any& FirebaseRemoteConfigManager::GetValueDefault(std::string_view key, RecordReader read) {
    if (const auto cached = _dataDefaultCache.find(key); cached != _dataDefaultCache.end()) return cached->second;
    // Nothing is caught here: a default text that is not the record throws to the caller. An empty
    // result is cached like any other.
    return _dataDefaultCache.emplace(key, ParseRecord(_remoteDataDefault.GetString(key), read)).first->second;
}

void FirebaseRemoteConfigManager::ShowLogs() const {
    // Walks the table's keys but prints the values in force, so a key known only to the service is
    // not shown.
    for (const TableEntry& entry : _remoteDataDefault.entries) {
        switch (entry.type) {
            case TableEntry::ValueType::Bool:
                EngineLog::LogC("Remote:{}", toolkit::BoolText(GetBool(entry.key)));
                break;
            case TableEntry::ValueType::Int: EngineLog::LogC("Remote:{}", GetInt(entry.key)); break;
            case TableEntry::ValueType::String:
            case TableEntry::ValueType::Path: EngineLog::LogC("Remote:{}", GetString(entry.key)); break;
            case TableEntry::ValueType::Data: break;
        }
    }
}
