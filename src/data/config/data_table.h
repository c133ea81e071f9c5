// The defaults of the remote configuration.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/config/remote_records.h"
#include "platform/remote_values.h"

/// Holds the default of a key that carries a record.
class DataCustom {
public:
    virtual ~DataCustom() = default;
    virtual engine::Json GetData() const = 0;
    /// Throws `engine::JsonError` when the JSON is not a record of this asset's kind.
    virtual void Check(const engine::Json& json) const = 0;
};

template <class Record>
class RecordDefault : public DataCustom {
public:
    explicit RecordDefault(Record data) : Data(std::move(data)) {}
    engine::Json GetData() const override { return engine::ToJson(Data); }
    void Check(const engine::Json& json) const override { static_cast<void>(engine::FromJson<Record>(json)); }

    Record Data;
};

using JourneyManualRemote = RecordDefault<JourneyRemoteConfig>;
using JourneyMasterBundleRemote = RecordDefault<JourneyMasterBundleConfig>;
using LevelManualRemote = RecordDefault<LevelRemoteConfig>;
using MatchingPairsHighestStageSO = RecordDefault<PairOnHighestStageData>;
using MatchingPairsPerStageSO = RecordDefault<PairOnStageData>;
using SupportStageClassicSO = RecordDefault<SupportStageClassic>;

/// One key's default. A value that does not read as the kind asked for is logged, and gives 0, false or no text.
struct TableEntry {
    enum class ValueType { Bool = 0, Int = 1, String = 2, Path = 3, Data = 4 };

    std::string key;
    ValueType type = ValueType::String;
    /// For `Path`, the packaged file that holds the text.
    std::string value;
    std::shared_ptr<const DataCustom> CustomData;

    /// Throws `engine::Error` when the file of a `Path` is missing.
    std::string GetStringValue() const;
    bool GetBoolValue() const;
    int GetIntValue() const;
    const DataCustom* GetData() const { return CustomData.get(); }
    void ShowLog() const;
    /// Why a value of the service cannot stand for this key's, or nothing when it can. An empty or null record is
    /// no record, which its reader says as it meets it; the text of a `Path` is judged by the one who reads it.
    std::optional<std::string> Refusal(std::string_view text) const;
};

using TableEntryList = std::vector<TableEntry>;

/// Defaults by key. A key that is missing is logged, and gives -1, false or no text.
struct DataTable {
    TableEntryList entries;

    /// Reads an object whose members are booleans, integers, texts, {"path": FILE} or {"asset": TYPE, "data": RECORD}.
    static DataTable Parse(std::string_view text);

    int GetInt(std::string_view key) const;
    std::string GetString(std::string_view key) const;
    bool GetBool(std::string_view key) const;
    platform::RemoteValues::Values GetAllValue() const;
    /// Null for a key that the table lacks, which is not said.
    const TableEntry* Entry(std::string_view key) const;
};

/// The table that ships with the game, `config/remote_defaults.json`.
const DataTable& RemoteDefaultData();
