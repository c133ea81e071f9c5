/*
 * Turns the JSON table of defaults into typed entries and answers lookups by key from them.
 * `Parse` hands each member to `ReadEntry`, which picks the kind from the shape of the JSON.
 * Booleans and integers are kept as text and parsed again at each read, while records are built
 * once, during `Parse`. The getters look keys up through `FindEntry`, which logs a missing one.
 * `GetAllValue` flattens the table to texts for the remote service, and `Refusal` judges the texts
 * that come back by the same kinds.
 */
#include "data/config/data_table.h"

#include <algorithm>

#include "engine/assets/assets.h"
#include "toolkit/log/engine_log.h"
#include "toolkit/util/text.h"

namespace {

using ValueType = TableEntry::ValueType;

std::string ReadPackaged(std::string_view path) {
    std::optional<std::string> text = assets::Read(path);
    if (!text) throw engine::Error(fmt::format("the packaged file {} is missing", path));
    return std::move(*text);
}

// `Asset::Data` has the record's type, so naming the asset is enough to choose both how the JSON
// is read and what holds it.
template <class Asset>
std::shared_ptr<const DataCustom> ReadAsset(const engine::Json& record) {
    return std::make_shared<Asset>(engine::FromJson<decltype(Asset::Data)>(record));
}

std::shared_ptr<const DataCustom> ReadAssetOfType(std::string_view type, const engine::Json& record) {
    // The names are matched exactly against the "asset" member. A new kind of record needs a row
    // here, or the throw below ends the parsing of the whole table.
    constexpr std::pair<std::string_view, std::shared_ptr<const DataCustom> (*)(const engine::Json&)> READERS[] = {
        {"JourneyManualRemote", &ReadAsset<JourneyManualRemote>},
        {"JourneyMasterBundleRemote", &ReadAsset<JourneyMasterBundleRemote>},
        {"LevelManualRemote", &ReadAsset<LevelManualRemote>},
        {"MatchingPairsHighestStageSO", &ReadAsset<MatchingPairsHighestStageSO>},
        {"MatchingPairsPerStageSO", &ReadAsset<MatchingPairsPerStageSO>},
        {"SupportStageClassicSO", &ReadAsset<SupportStageClassicSO>},
    };
    for (const auto& [name, read] : READERS) {
        if (name == type) return read(record);
    }
    throw engine::JsonError(fmt::format("there is no asset type {}", type));
}

TableEntry ReadEntry(const std::string& key, const engine::Json& value) {
    if (value.IsBool()) return {key, ValueType::Bool, value.Dump()};
    if (value.IsInteger()) return {key, ValueType::Int, value.Dump()};
    if (value.IsString()) return {key, ValueType::String, value.AsString()};
    // "path" is looked for first, so an object that also has "asset" still becomes a `Path`.
    if (const engine::Json* path = value.Find("path")) return {key, ValueType::Path, path->AsString()};
    return {key, ValueType::Data, "", ReadAssetOfType(value.At("asset").AsString(), value.At("data"))};
}

const TableEntry* FindEntry(const DataTable& table, std::string_view key) {
    const TableEntry* entry = table.Entry(key);
    if (!entry) EngineLog::LogE("Mirel: Your key is not inited");
    return entry;
}

/// The JSON of a record or of a list.
bool IsRecordText(std::string_view text) {
    const std::optional<engine::Json> json = engine::Json::TryParse(text);
    // A bare number is valid JSON too, but no record: "5" gives false, "[5]" gives true.
    return json && (json->IsObject() || json->IsArray());
}

/// The default as the service would give it.
std::string TextOf(const TableEntry& entry) {
    // Booleans and integers are parsed and written out again, so a text that does not parse goes
    // out as false or 0. A `Path` gives the content of its file, not its name.
    switch (entry.type) {
        case ValueType::Bool: return toolkit::BoolText(entry.GetBoolValue());
        case ValueType::Int: return std::to_string(entry.GetIntValue());
        default: return entry.GetStringValue();
    }
}

}  // namespace

std::string TableEntry::GetStringValue() const {
    if (type == ValueType::Path) return ReadPackaged(value);
    if (type != ValueType::Data) return value;
    if (CustomData) return CustomData->GetData().Dump();
    EngineLog::LogE("SOS: Custom data is null");
    return "";
}

bool TableEntry::GetBoolValue() const {
    const std::optional<bool> parsed = toolkit::ParseBool(value);
    if (!parsed) EngineLog::LogE("Mirel: Your key is not bool");
    return parsed.value_or(false);
}

int TableEntry::GetIntValue() const {
    const std::optional<int> parsed = toolkit::ParseInteger(value);
    if (!parsed) EngineLog::LogE("Mirel: Your key is not integer");
    return parsed.value_or(0);
}

void TableEntry::ShowLog() const {
    if (type != ValueType::Data) EngineLog::LogC("Remote:{}", TextOf(*this));
}

std::optional<std::string> TableEntry::Refusal(std::string_view text) const {
    switch (type) {
        case ValueType::Bool:
            if (!toolkit::ParseBool(text)) return "not true or false";
            break;
        case ValueType::Int:
            if (!toolkit::ParseInteger<int>(text)) return "not a whole number within 32 bits";
            break;
        case ValueType::String:
            // The default decides what is wanted: with the default "A" the text "[1]" is refused,
            // but with the default "[]" it passes.
            if (IsRecordText(text) && !IsRecordText(value)) return "a record where a text is wanted";
            break;
        case ValueType::Path: break;
        case ValueType::Data:
            try {
                // An empty text is taken as null, and null skips the check. Neither is refused
                // here; `FirebaseRemoteConfigManager::GetValue` turns to the default record for
                // both.
                const engine::Json json = text.empty() ? engine::Json() : engine::Json::Parse(text);
                // `Check` reads the whole record and drops it; its only result is the exception,
                // whose message becomes the reason.
                if (CustomData && !json.IsNull()) CustomData->Check(json);
            } catch (const engine::JsonError& error) {
                return error.what();
            }
            break;
    }
    return std::nullopt;
}

DataTable DataTable::Parse(std::string_view text) {
    DataTable table;
    const engine::Json json = engine::Json::Parse(text);
    for (const auto& [key, value] : json.AsObject()) table.entries.push_back(ReadEntry(key, value));
    return table;
}

int DataTable::GetInt(std::string_view key) const {
    const TableEntry* entry = FindEntry(*this, key);
    return entry ? entry->GetIntValue() : -1;
}

std::string DataTable::GetString(std::string_view key) const {
    const TableEntry* entry = FindEntry(*this, key);
    return entry ? entry->GetStringValue() : "";
}

bool DataTable::GetBool(std::string_view key) const {
    const TableEntry* entry = FindEntry(*this, key);
    return entry && entry->GetBoolValue();
}

platform::RemoteValues::Values DataTable::GetAllValue() const {
    platform::RemoteValues::Values values;
    for (const TableEntry& entry : entries) {
        // The try stands inside the loop, so a `Path` whose file is missing costs only its own key
        // and the other defaults are still returned.
        try {
            values.insert_or_assign(entry.key, TextOf(entry));
        } catch (const engine::Error& error) {
            EngineLog::LogE("Load data entry path id: {} value:{} with~ exception: {}", entry.key, entry.value,
                            error.what());
        }
    }
    return values;
}

// The pointer leads into `entries`, so it holds only until that vector is changed or the table is
// gone.
const TableEntry* DataTable::Entry(std::string_view key) const {
    const auto entry = std::ranges::find(entries, key, &TableEntry::key);
    return entry != entries.end() ? &*entry : nullptr;
}

const DataTable& RemoteDefaultData() {
    // Parsed at the first call and kept from then on. If the parsing throws, the static stays
    // uninitialised and the next call tries again.
    static const DataTable table = DataTable::Parse(ReadPackaged("config/remote_defaults.json"));
    return table;
}
