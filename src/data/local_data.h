#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "data/user_data.h"
#include "engine/base/clock.h"
#include "platform/files.h"
#include "platform/preferences.h"
#include "toolkit/singleton/component_singleton.h"

/// A kind of saved record, as the store keeps it.
struct RecordKind {
    std::string_view name;
    /// Whether a name, after the record's key and a slash, is one that the record gives the rows it keeps there. None
    /// for a record kept as one text.
    bool (*isRowName)(std::string_view name) = nullptr;
    /// Whether play keeps anything in it: no flow of the game loads the others.
    bool isKeptByPlay = true;
};

/// The record store. It keeps one instance of each kind of record for the run, as JSON text in the preferences, and
/// writes them all when the focus changes and when the game quits.
class LocalData : public SingletonMono<LocalData> {
public:
    /// Minutes between two looks for dirty records.
    static constexpr double FrequencySaveDataTime = 5;
    /// Records are stored as plain text, so the password plays no part in them.
    static constexpr bool useEncode = false;
    static std::string password();

    /// Loaded on first use, or made and written when none is stored. It stays valid until the process ends. Records
    /// that are kept under the path of a folder that this one was copied or moved from are taken over first.
    template <std::derived_from<UserData> T>
    static T& Get() {
        return static_cast<T&>(Load(T::TYPE_NAME, []() -> std::unique_ptr<UserData> { return std::make_unique<T>(); }));
    }

    static void Save(UserData& data);
    /// The dirty records, or when forced all that are loaded.
    static void SaveAll(bool forced);
    void ForceSave() { SaveAndRestartClock(true); }

    /// Stores this text as the record, and refills the loaded instance so that its next write does not undo that.
    /// Throws `engine::Error`, with nothing changed, for a text that the record cannot read.
    static void Replace(std::string_view typeName, std::string_view text);

    /// Every kind of record. The records of a folder that has moved follow it together, so `Load` takes no other kind.
    static std::span<const RecordKind> Kinds();
    /// None for a name that is not a kind of record.
    static const RecordKind* KindOf(std::string_view name);

    /// The preference that holds the record of this type name: under this data folder's path, unless the record could
    /// not be taken over from another's in this run.
    static std::string KeyOf(std::string_view typeName);
    /// The preference that holds the record of this type name, kept under the path of this data folder.
    static std::string KeyIn(std::string_view folder, std::string_view typeName);

    /// Reads the text under this key, as the store reads a whole record. False when nothing is stored there, or when
    /// `read` finds no sense in it (it throws `engine::Error`); such a text is kept aside as damaged, with a line.
    static bool ReadText(const std::string& key, const std::function<void(const engine::Json&)>& read);
    /// Writes a whole record's text under this key. A damaged text there that could not be kept aside goes aside in the
    /// same transaction, and where that fails, both stay as they were.
    static void WriteText(const std::string& key, std::string_view text);

    /// For a record kept in rows under its key and a slash: writes that last all together or not at all.
    using Batch = platform::prefs::Batch;
    /// The keys that begin with this text, in order.
    static std::vector<std::string> KeysStartingWith(const std::string& prefix);
    /// The text there, or an empty one.
    static std::string PartText(const std::string& key);
    /// A stored text as the store reads a record, with any count near the edge of `int` cut down. Throws
    /// `engine::Error` for one that is not JSON.
    static engine::Json ParseStored(std::string_view text);
    /// Where the row under this key is kept aside as damaged, as a damaged record is: its key and `.damaged-N`.
    static std::string AsideKey(const std::string& key);

    void LateUpdate() override;
    void OnApplicationFocus(bool) override { ForceSave(); }
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override { SaveAll(true); }

private:
    static UserData& Load(std::string_view typeName, std::unique_ptr<UserData> (*make)());

    void SaveAndRestartClock(bool forced);

    engine::DateTime _lastSaveDataTime = engine::wall::UtcNow();
};
