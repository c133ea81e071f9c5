/*
 * Builds the data folders that trials start from by playing the game in runs of its own, and looks
 * at such a folder afterwards. Each run goes on from what the one before left in the folder, and
 * the files and keys are gathered into a `Save` that is kept by stage for the rest of the process.
 * The other half puts odd things where the game keeps its files, and reads records back, as stored
 * or as the game holds them, in one JSON form so that the two can be compared. `Belongings` notes
 * figures when it is made and compares them later, so it must be made before whatever might do
 * harm.
 */
#include "saves.h"

#include <sys/stat.h>

#include <fstream>

#include "data/journey_profile_data.h"
#include "data/local_data.h"
#include "data/moved_folder.h"
#include "data/user_profile_data.h"
#include "engine/base/clock.h"
#include "events/daily/daily_challenge_save.h"
#include "platform/files.h"
#include "platform/preferences.h"
#include "player.h"

namespace soak {
namespace {

namespace fs = std::filesystem;
using engine::Json;

struct Visit {
    const char* destination;
    int moves;
};

/// Where the game keeps its files, their drafts and its folders.
constexpr const char* ODD_PLACES[] = {"progress.gd", "progress.gd.new", "analytics.jsonl", "remote_values.json",
                                      "journey4",    "journey4.new",    "bundles",         "preferences.db.new"};
// Written to whatever stands in for a file of the game's or lies behind a link, and compared
// later, so a single changed byte shows.
constexpr std::string_view UNTOUCHED = "nothing of the game's";

// Each visit is a run of its own, played in this order in the same folder.
constexpr Visit FIRST_VISITS[] = {{"number-classic", 6}, {"number-daily", 4}, {"block", 8}};
/// By `Stage`.
constexpr const char* JOURNEY_LEVELS[] = {"journey-level", "journey-badge-level", "journey-late-level",
                                          "journey-last-level"};

/// Plays one run, and adds the keys that it writes.
void Extend(Save& save, const app::Options& options, const std::function<void(Player&)>& play) {
    // The handler is connected before the player exists, so keys written during launch are noted
    // too. Names that start with a slash are the records' own, which hold the folder's path, and
    // are left out.
    const Life life = Live([&] {
        platform::Storing().Connect(engine::TheRun(), [](std::string_view name, std::string_view) {
            if (!name.starts_with('/')) Remark(std::string(name));
        });
        Player player(options);
        player.Launch();
        play(player);
        player.Quit();
    });
    // Must come before the folder is read, or a run that failed would end up in the save.
    life.ExpectSuccess();
    // Keys add up over the runs of a save, each held once, while the files below are replaced by
    // the folder's latest state.
    for (const std::string& key : life.remarks) {
        if (std::ranges::count(save.keys, key) == 0) save.keys.push_back(key);
    }
    save.files = ReadFolder(options.dataDir);
    save.files.erase("analytics.jsonl");
}

// Starts from an empty folder. The daily challenge is won with the clock a day back, so it is the
// day before's; the options are then made anew, which puts the clock right for the visits that
// follow.
Save PlayFirstGames(const fs::path& folder) {
    Save save;
    WriteFolder(folder, {});
    app::Options options = OptionsFor(folder, 1);
    options.open = "number-daily-won";
    options.clock = options.clock->AddDays(-1);
    Extend(save, options, [](Player& player) { player.GoHome(); });
    for (const Visit& visit : FIRST_VISITS) {
        options = OptionsFor(folder, 1);
        options.open = visit.destination;
        Extend(save, options, [&](Player& player) { player.Play(visit.moves); });
    }
    return save;
}

// The first games are played once and shared by the stages. Each stage writes them back into the
// folder, so nothing of a stage played earlier is carried over.
Save PlayUpTo(Stage stage, const fs::path& folder) {
    static const Save firstGames = PlayFirstGames(folder);

    Save save = firstGames;
    WriteFolder(folder, save.files);
    app::Options options = OptionsFor(folder, 1);
    // The downloaded journey has no entry in `JOURNEY_LEVELS`: its index would be 4 and the last
    // entry's is 3. The services' address set here also stays for the closing run below.
    if (stage == Stage::DownloadedJourney) {
        options.services = Site::ADDRESS;
        options.open = "journey-coming-soon";
        Extend(save, options, [](Player& player) { player.GoHome(); });
    } else {
        options.open = JOURNEY_LEVELS[static_cast<int>(stage)];
        Extend(save, options, [](Player&) {});
    }
    options.open.clear();
    Extend(save, options, [](Player& player) {
        player.LookAround();
        player.Enter(Player::Puzzle::Journey);
        player.Play(2);
    });
    return save;
}

// Counts in the dumped text, at whatever depth the flag stands, and so relies on `Dump` putting no
// space after the colon. A store with one month of three days, two of them completed, gives 2.
int64_t CountWonDays(const Json& store) {
    const std::string text = store.Dump();
    int64_t days = 0;
    for (size_t at = 0; (at = text.find("\"IsCompleted\":true", at + 1)) != text.npos;) ++days;
    return days;
}

/// Figures of a record that play can only raise.
std::vector<int64_t> Achievements(const std::string& name, const Json& record) {
    if (name == DAILY_STORE) return {CountWonDays(record)};
    if (name != PROFILE) return {record.At("LevelDesignScore").AsInt64(), record.At("LevelDesignGem").AsInt64()};

    // The order of the figures matters, since `ExpectIntact` compares them place by place. `Score`
    // must have an entry, as its last one is taken.
    const Json& awards = record.At("awardsInfo");
    return {record.At("totalWinDaily").AsInt64(), record.At("Score").AsArray().back().AsInt64(),
            record.At("currentJourneyEvent").AsInt64(), awards.IsArray() ? std::ssize(awards.AsArray()) : 0};
}

}  // namespace

// Kept by stage alone, so callers must pass the same folder throughout. The reference stays good
// as more stages are added, since a map doesn't move its entries. If playing throws, no entry is
// made and the next call plays again.
const Save& SaveAt(Stage stage, const fs::path& folder) {
    static std::map<Stage, Save> saves;
    if (!saves.contains(stage)) saves[stage] = PlayUpTo(stage, folder);
    return saves[stage];
}

Oddity::Oddity(int number, fs::path folder) : _folder(std::move(folder)) {
    constexpr int CASES_PER_ODDITY = 5, KINDS = 3;
    constexpr const char* NAMES[] = {"", "a pipe", "a link out of the folder",
                                     "a folder for a file, or a file for a folder"};

    // Each place meets each kind in turn.
    if (number % CASES_PER_ODDITY != 0) return;
    // With 8 places and 3 kinds the pattern repeats after 120 numbers. Number 45 is turn 9: place
    // 9 % 8 = 1, "progress.gd.new", and kind 1 + 9 / 8 % 3 = 2, a link.
    const int turn = number / CASES_PER_ODDITY;
    _place = ODD_PLACES[turn % std::size(ODD_PLACES)];
    _kind = static_cast<Kind>(1 + turn / std::size(ODD_PLACES) % KINDS);
    Count(fmt::format("{} at {}", NAMES[static_cast<int>(_kind)], _place));
}

void Oddity::Plant() const {
    const fs::path path = _folder / _place, outside = _folder.parent_path() / "outside";
    const bool isFolder = _place == "bundles";
    // Has to come before the removals: with no oddity the place is empty, and `path` is then the
    // data folder itself.
    if (_kind == Kind::None) return;
    fs::remove_all(path);
    // Clears what an earlier link led to, so that the check afterwards sees only what was written
    // since.
    fs::remove_all(outside);
    switch (_kind) {
        case Kind::None: return;
        case Kind::Pipe: mkfifo(path.c_str(), 0600); return;
        case Kind::Link:
            if (isFolder) {
                fs::create_directory(outside);
            } else {
                std::ofstream(outside) << UNTOUCHED;
            }
            fs::create_symlink(outside, path);
            return;
        case Kind::Other:
            if (isFolder) {
                std::ofstream(path) << UNTOUCHED;
            } else {
                // The folder isn't empty, so a plain remove of it fails.
                fs::create_directories(path / "inside");
            }
            return;
    }
}

void Oddity::ExpectNothingWrittenOutside() const {
    if (_kind != Kind::Link) return;
    const fs::path outside = _folder.parent_path() / "outside";
    // A target file that has vanished reads as empty text and so counts as written to.
    const bool isUntouched =
        _place == "bundles" ? fs::is_empty(outside) : platform::ReadFile(outside).value_or("") == UNTOUCHED;
    if (!isUntouched) throw engine::Error(fmt::format("the game wrote through the link at {}", _place));
}

const std::vector<std::string>& Records() {
    static const std::vector<std::string> RECORDS = [] {
        std::vector<std::string> records;
        for (const RecordKind& kind : LocalData::Kinds()) {
            if (kind.isKeptByPlay) records.emplace_back(kind.name);
        }
        return records;
    }();
    return RECORDS;
}

// The progress file is the only one read from the data folder directly. A name that is neither it
// nor the daily store is looked up in the preferences, which is how `ExpectIntact` finds copies
// set aside.
std::string ReadStored(const std::string& name) {
    if (name == PROGRESS_FILE) return platform::ReadFile(platform::DataFolder() / name).value_or("");
    if (name == DAILY_STORE) return DailyChallengeSave::StoredText();
    return platform::prefs::GetString(LocalData::KeyOf(name));
}

namespace {

// Held and stored records both pass through here, so their texts differ only where the records do.
std::string Whole(UserData& record) {
    return engine::ToJson(record).Set("$type", record.TypeName()).Dump();
}

/// The text that a start finds for a record that has no key here: that of the one other data folder that has the
/// record, which the start takes over. Damage to the folder's part of a key leaves such a one.
std::string TakenOver(std::string_view typeName) {
    // The slash keeps a type whose name merely ends in this one from matching.
    const std::string ending = fmt::format("/{}", typeName);
    if (moved_folder::IsHere(typeName)) return "";
    std::vector<std::string> others = LocalData::KeysStartingWith("/");
    std::erase_if(others, [&](const std::string& key) { return !key.ends_with(ending); });
    // With two or more candidates there is no telling which to take over, so the answer is empty,
    // as with none.
    return others.size() == 1 ? LocalData::PartText(others.front()) : "";
}

/// Read as a start reads it, into a record of its own: one that it cannot read, or does not find, it begins afresh.
template <class Record>
std::string ReadAsLoaded() {
    auto record = std::make_unique<Record>();
    try {
        const std::string own = LocalData::PartText(LocalData::KeyOf(Record::TYPE_NAME));
        const std::string text = own.empty() ? TakenOver(Record::TYPE_NAME) : own;
        // Thrown only to reach the fresh start below, which a missing record shares with an
        // unreadable one.
        if (text.empty()) throw engine::Error("nothing is stored");
        engine::FromJson(LocalData::ParseStored(text), *record);
    } catch (const engine::Error&) {
        // A new object, because reading may have filled some fields before it failed.
        record = std::make_unique<Record>();
        record->OnInit();
    }
    record->OnLoad();
    return Whole(*record);
}

}  // namespace

std::string HeldText(const std::string& name) {
    if (name == PROFILE) return Whole(LocalData::Get<UserProfileData>());
    if (name == DAILY_STORE) return Whole(DailyChallengeSave::Ins());
    return Whole(LocalData::Get<JourneyProfileData>());
}

std::string StoredWhole(const std::string& name) {
    if (name == PROFILE) return ReadAsLoaded<UserProfileData>();
    if (name == DAILY_STORE) {
        const std::string text = DailyChallengeSave::StoredText();
        DailyChallengeSave whole;
        try {
            if (!text.empty()) engine::FromJson(LocalData::ParseStored(text), whole);
        } catch (const engine::Error&) {
            return text;  // damage that the start sets aside
        }
        // As the start's load has it, a month's own figures follow its key.
        for (const int key : std::views::keys(whole.MonthYearChallenges)) {
            // Key 202402 gives year 2024, month 2 and 29 days. A key such as 202413 is no month
            // and is left as read.
            const int year = key / 100, number = key % 100;
            if (!engine::DateTime::IsValid(year, number, 1)) continue;
            MonthYearChallenge& month = whole.MonthYearChallenges[key];
            std::tie(month.Year, month.Month, month.DayMax) =
                std::tuple(year, number, engine::DateTime::DaysInMonth(year, number));
        }
        return Whole(whole);
    }
    return ReadAsLoaded<JourneyProfileData>();
}

Belongings::Belongings() {
    for (const std::string& name : Records()) {
        // A record with nothing stored gets no entry, so `ExpectIntact` asks nothing of it later.
        const std::string text = ReadStored(name);
        if (!text.empty()) _achievements[name] = Achievements(name, Json::Parse(text));
    }
}

void Belongings::ExpectIntact(std::string_view except) const {
    for (const auto& [name, then] : _achievements) {
        if (name == except) continue;
        if (!ReadStored(fmt::format("{}{}1", name, platform::DAMAGED)).empty()) {
            throw engine::Error(name + " was set aside");
        }
        const auto now = Achievements(name, Json::Parse(ReadStored(name)));
        // No figure may fall, and their number must match: {3, 50} then and {4, 50} now passes,
        // {4, 40} throws.
        if (!std::ranges::equal(then, now, std::less_equal())) throw engine::Error(name + " has lost something");
    }
}

}  // namespace soak
