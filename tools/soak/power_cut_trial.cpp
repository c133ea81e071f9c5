// The power goes at any moment of a run that updates the level collection and a downloaded journey, saves the game in
// progress, and in every other case renews damaged preferences. Only what was synced lasts, and the start after the
// cut, offline, must find the last good data: what the game held when it last paused or quit, or something newer.
//
// Between two syncs nothing more becomes lasting, so every cut after a call that syncs nothing leaves the disk of the
// sync before it, and one start for each sync covers a cut after every call. SQLite's log alone may keep more: any of
// the transactions written to it since its last sync, up to the last that a cut leaves whole. A start after some of
// those tells a save of several rows that does not last all together or not at all.

#include "blockpuzzle/play/progress_data.h"
#include "damage.h"
#include "data/local_data.h"
#include "engine/base/clock.h"
#include "events/daily/daily_challenge_save.h"
#include "pick.h"
#include "platform/bundle.h"
#include "platform/digest.h"
#include "platform/files.h"
#include "platform/preferences.h"
#include "player.h"
#include "recorder.h"
#include "saves.h"
#include "trials.h"

namespace soak {
namespace {

namespace fs = std::filesystem;
using recorder::Event;

constexpr int OLD_VERSION = 2, NEW_VERSION = 3;  // the saved folder has version 1
constexpr std::string_view COLLECTION = "collection", JOURNEY = "journey";
constexpr const char* REMOTE_VALUES = "remote_values.json";
/// The marks of the recorded run: a pause, followed by what the game held then, and each write as it begins.
constexpr std::string_view PAUSED = "paused", HELD = "held ", WRITTEN = "written ";

/// By name, one version of what the player keeps: a digest, or the version of a download.
using Holdings = std::map<std::string, std::string>;

/// From inside a run: the records and the games in progress as a start has just loaded them, in the form in which the
/// game writes them. As it goes home, the start changes some records without saving them, and it may be led through the
/// first tutorial again, which adds its own seconds to the saved game; so it is judged by what it loaded.
Holdings HoldLoaded() {
    Holdings holdings;
    for (const std::string& name : Records()) holdings[name] = platform::Digest(HeldText(name));
    holdings[PROGRESS_FILE] = platform::Digest(engine::ToJson(ProgressData::GetSharedProgressData()).ToCbor());
    return holdings;
}

/// From inside a run, once the game has loaded the downloads: the files and the downloads.
Holdings HoldFiles() {
    Holdings holdings;
    for (const std::string name : {PROGRESS_FILE, REMOTE_VALUES}) {
        holdings[name] = platform::Digest(platform::ReadFile(platform::DataFolder() / name).value_or(""));
    }
    holdings[std::string(COLLECTION)] = Site::CollectionInUse();
    holdings[std::string(JOURNEY)] = Site::JourneyInUse();
    return holdings;
}

/// Of what a start holds, the versions of the downloads.
Holdings DownloadsOf(const Holdings& holdings) {
    Holdings downloads;
    for (const std::string_view name : {COLLECTION, JOURNEY}) downloads.emplace(name, holdings.at(std::string(name)));
    return downloads;
}

/// The same, and the records as stored, in the form of `HoldLoaded`.
Holdings Hold() {
    Holdings holdings = HoldFiles();
    for (const std::string& name : Records()) holdings[name] = platform::Digest(StoredWhole(name));
    return holdings;
}

/// Notes each version of the daily challenges that a save leaves, whole. A save writes one row of the record after
/// another, and is over once something else is written, the game pauses, or it writes one of its rows again.
class DailySaves {
public:
    /// Answers whether the key is one of the record's, before its row is written.
    bool Hear(std::string_view key) {
        static const std::string RECORD = LocalData::KeyOf(DAILY_STORE);
        const bool isRecord = key.starts_with(RECORD);
        if (!isRecord || _rows.contains(key)) End();
        if (isRecord) _rows.emplace(key);
        return isRecord;
    }

    void End() {
        if (std::exchange(_rows, {}).empty()) return;
        recorder::Mark(fmt::format("{}{} {}", WRITTEN, DAILY_STORE, platform::Digest(StoredWhole(DAILY_STORE))));
    }

private:
    std::set<std::string, std::less<>> _rows;
};

/// Of the recorded run.
DailySaves dailySaves;

void MarkPaused(const Holdings& holdings) {
    dailySaves.End();
    recorder::Mark(std::string(PAUSED));
    for (const auto& [name, version] : holdings) recorder::Mark(fmt::format("{}{} {}", HELD, name, version));
}

std::pair<std::string, std::string> Split(std::string_view text) {
    const size_t space = text.rfind(' ');
    return {std::string(text.substr(0, space)), std::string(text.substr(space + 1))};
}

/// What the folder holds besides a downloaded journey and a game under way, by the case's number.
enum class Start {
    /// Both downloads, which the run updates.
    Downloads,
    /// The journey alone: the cache of downloads has gone, and the run's download makes its folders anew.
    NoCache,
    /// Both downloads, and daily challenges of some months in the one text that the game kept before it kept them in
    /// parts, which the run's start takes apart.
    OldDaily,
};

const Files& StartingFolder(Start start, const fs::path& folder) {
    static std::map<Start, Files> starts;
    if (starts.empty()) {
        WriteFolder(folder, SaveAt(Stage::DownloadedJourney, folder).files);
        const Life life = Live([&] {
            app::Options options = OptionsFor(folder, 1);
            options.services = Site::ADDRESS;
            Player player(options);
            platform::Http::Install<Site>(Site::PagesAt(OLD_VERSION));
            player.Launch();
            player.GoHome();
            player.Await([] { return Site::JourneyInUse() == std::to_string(OLD_VERSION); });
            player.Quit();
        });
        life.ExpectSuccess();
        Files& files = starts[Start::Downloads] = ReadFolder(folder);
        files.erase("analytics.jsonl");

        std::erase_if(starts[Start::NoCache] = files,
                      [](const auto& file) { return file.first.starts_with(platform::bundle_cache::FOLDER); });

        // Written where the record is kept, before any start reads it.
        const Life old = Live([&] {
            const Player player(OptionsFor(folder, 1));
            platform::prefs::SetString(LocalData::KeyOf(DAILY_STORE), OldDailyText());
            platform::prefs::Save();
        });
        old.ExpectSuccess();
        starts[Start::OldDaily] = ReadFolder(folder);
    }
    return starts.at(start);
}

/// Pauses the game and notes what it holds while it is paused.
void Pause(Player& player) {
    player.Hands().SetInBackground(true);
    MarkPaused(Hold());
    player.Hands().SetInBackground(false);
}

/// The run whose calls are recorded: both downloads update, the block game is saved at one to three pauses, the daily
/// challenge is played and saved on two to four days, some of them in a new month, and the game is saved at the quit.
void RecordRun(int number, const fs::path& folder, const fs::path& log, const Holdings& before,
               const Holdings& hidden) {
    constexpr int MOST_PAUSES = 3, MOST_DAYS = 4, MOST_MOVES = 6;
    constexpr int DAYS_LATER[] = {1, 2, 9, 24};

    engine::Random random(number);
    recorder::Start(folder, log);
    app::Options options = OptionsFor(folder, number);
    options.services = Site::ADDRESS;
    Player player(options);
    MarkPaused(before);
    for (const auto& [name, version] : hidden) recorder::Mark(fmt::format("{}{} {}", HELD, name, version));
    platform::Http::Install<Site>(Site::PagesAt(NEW_VERSION));
    // Heard to the end, the quit's writes too.
    const engine::Tracked writes;
    platform::Storing().Connect(&writes, [](std::string_view name, std::string_view content) {
        if (dailySaves.Hear(name)) return;
        recorder::Mark(fmt::format("{}{} {}", WRITTEN, fs::path(name).filename().string(), platform::Digest(content)));
    });
    player.Launch();
    player.GoHome();
    const std::string updated = std::to_string(NEW_VERSION);
    player.Await([&] { return Site::CollectionInUse() == updated && Site::JourneyInUse() == updated; });
    player.Enter(Player::Puzzle::Block);
    for (int pauses = random.Range(1, MOST_PAUSES + 1); pauses > 0; --pauses) {
        player.Play(random.Range(1, MOST_MOVES + 1));
        Pause(player);
    }
    // The calendar stays on the month that it showed last, and is led to today's after the clock has moved on.
    int shownMonth = 0;
    for (int days = random.Range(2, MOST_DAYS + 1); days > 0; --days) {
        player.GoHome();
        const engine::DateTime today = engine::wall::Today();
        const int month = today.Year() * 12 + today.Month();
        for (player.Press("Daily Tab"); shownMonth != 0 && shownMonth < month; ++shownMonth) {
            player.Hands().Wait(1);
            player.Press("Next Month");
        }
        shownMonth = month;
        // A day that asks for an ad first is passed over.
        if (player.TryEnter(Player::Puzzle::Daily)) {
            player.Play(random.Range(1, MOST_MOVES + 1));
            Pause(player);
            player.LeaveNumberGame();
            Count("days of the daily played and saved");
        } else {
            Count("days of the daily that asked for an ad first");
        }
        engine::wall::Shift(engine::TimeSpan::FromDays(Pick(random, DAYS_LATER)));
    }
    player.GoHome();
    Holdings last = Hold();
    player.Quit();
    // The quit saves the records once more, and syncs them.
    for (const std::string& name : Records()) last[name] = platform::Digest(StoredWhole(name));
    MarkPaused(last);
}

/// What a start may find of each name after a cut: what the game held at the last pause before it, or anything that it
/// wrote or held since.
class Expectation {
public:
    explicit Expectation(const std::vector<Event>& events) {
        for (size_t index = 0; index < events.size(); ++index) {
            const std::string& text = events[index].what;
            if (events[index].kind != Event::Kind::Mark) continue;
            if (text == PAUSED) _pauses.push_back(index);
            for (const std::string_view kind : {HELD, WRITTEN}) {
                if (text.starts_with(kind)) _versions.push_back({index, Split(text.substr(kind.size()))});
            }
        }
    }

    /// The pause whose holdings a cut after this event must keep. A cut before the first keeps what was there.
    size_t PauseBefore(size_t cut) const {
        const auto after = std::upper_bound(_pauses.begin(), _pauses.end(), cut);
        return after == _pauses.begin() ? _pauses.front() : *std::prev(after);
    }

    /// What a start may not find after a cut after this event, of what it found.
    std::vector<std::string> Judge(size_t cut, const Holdings& found) const {
        const size_t pause = PauseBefore(cut);
        std::vector<std::string> faults;
        for (const auto& [name, version] : found) {
            const bool isAllowed = std::ranges::any_of(_versions, [&](const Entry& entry) {
                return entry.index > pause && entry.version == std::pair(name, version);
            });
            if (isAllowed) continue;
            faults.push_back(
                fmt::format("{} is neither as at the last pause nor as written since ({})", name, version));
            Count(fmt::format("starts after a cut that lost the {}", name));
        }
        return faults;
    }

private:
    struct Entry {
        size_t index;
        std::pair<std::string, std::string> version;
    };

    std::vector<size_t> _pauses;
    std::vector<Entry> _versions;
};

bool IsSync(const Event& event) {
    return event.kind == Event::Kind::FileSynced || event.kind == Event::Kind::FolderSynced;
}

/// The last call on the disk up to this event.
std::string CallAt(const std::vector<Event>& events, size_t cut) {
    for (size_t index = cut + 1; index-- > 0;) {
        if (events[index].kind == Event::Kind::Call) return events[index].what;
        if (IsSync(events[index])) return "sync " + events[index].what;
    }
    return "nothing";
}

/// What an offline start finds on the folder as it is, with the log of the start.
std::pair<Holdings, std::string> Look(int number, const fs::path& folder) {
    const Life life = Live([&] {
        app::Options options = OptionsFor(folder, number);
        options.services = "offline";
        Player player(options);
        player.Launch();
        Holdings found = HoldLoaded();
        player.GoHome();
        found.merge(HoldFiles());  // but the progress
        player.Quit();
        for (const auto& [name, version] : found) Remark(name + " " + version);
    });
    life.ExpectSuccess();
    Holdings found;
    for (const std::string& remark : life.remarks) found.insert(Split(remark));
    return {found, life.log};
}

/// Answers what a start on the disk as the cut left it lost, or nothing. Preferences still damaged answer what the
/// damage lets them, and then only the files are judged.
std::string StartAfterCut(int number, const fs::path& folder, const Expectation& expectation, size_t cut,
                          bool isDamaged) {
    std::pair<Holdings, std::string> look;
    try {
        look = Look(number, folder);
    } catch (const engine::Error& error) {
        return fmt::format("the start fails:\n{}", error.what());
    }
    if (isDamaged) {
        Count("starts after a cut on preferences still damaged, judged by the files alone");
        std::erase_if(look.first, [](const auto& holding) {
            return holding.first != PROGRESS_FILE && holding.first != REMOTE_VALUES;
        });
    }
    std::vector<std::string> faults = expectation.Judge(cut, look.first);
    constexpr std::string_view NO_COLLECTION = "Fail to download bundle backup";
    if (const size_t at = look.second.find(NO_COLLECTION); at != look.second.npos && !faults.empty()) {
        faults.push_back(look.second.substr(at, look.second.find('\n', at) - at));
    }
    return fmt::format("{}", fmt::join(faults, "; "));
}

/// Starts once on each disk that a cut can leave.
void TryEveryCut(int number, const fs::path& folder, const std::vector<Event>& events,
                 const std::optional<std::string>& damaged) {
    // A start costs as much as a run's worth of calls, and there are about as many transactions as syncs.
    constexpr int MOST_SHOWN = 8, ONE_TRANSACTION_IN = 3;

    engine::Random random(number);
    const Expectation expectation(events);
    recorder::Disk disk;
    std::set<std::pair<std::string, size_t>> tried;
    std::vector<std::string> losses;
    const auto cutAfter = [&](const recorder::Disk& left, size_t cut, std::string_view how) {
        if (!tried.insert({left.Digest(), expectation.PauseBefore(cut)}).second) return;
        left.WriteTo(folder);
        Count("starts after a cut");
        if (!how.empty()) Count("starts after a cut that left the log as written up to a transaction");
        const bool isDamaged = damaged && platform::ReadFile(folder / PREFERENCES) == damaged;
        const std::string loss = StartAfterCut(number, folder, expectation, cut, isDamaged);
        if (loss.empty()) return;
        Count("starts after a cut that lost something");
        losses.push_back(fmt::format("after {}{}: {}", CallAt(events, cut), how, loss));
    };

    size_t at = 0;
    for (; at < events.size() && events[at].kind != Event::Kind::Mark; ++at) disk.Apply(events[at]);
    for (; at < events.size(); ++at) {
        if (IsSync(events[at])) {
            cutAfter(disk, at - 1, "");
            Count("syncs");
        }
        if (events[at].kind == Event::Kind::Call || IsSync(events[at])) Count("calls that change the disk");
        disk.Apply(events[at]);
        if (!disk.EndsTransaction(events[at])) continue;
        Count("transactions that SQLite's log ended between syncs");
        if (random.Range(0, ONE_TRANSACTION_IN) == 0) {
            cutAfter(disk.WithLogUpTo(events[at]), at, ", with the log kept up to there");
        }
    }
    cutAfter(disk, events.size() - 1, "");
    if (losses.empty()) return;
    const size_t lost = losses.size();
    losses.resize(std::min<size_t>(lost, MOST_SHOWN));
    throw engine::Error(fmt::format("{} starts after a cut lost something:\n{}", lost, fmt::join(losses, "\n")));
}

}  // namespace

std::string OldDailyText() {
    constexpr int MONTHS = 2, WON_OF_FOUR = 3, TARGET = 400, REACHED = 250;

    DailyChallengeSave kept;
    engine::FromJson(engine::Json::Parse(DailyChallengeSave::StoredText()), kept);
    const DailyChallengeData* played = nullptr;
    for (const MonthYearChallenge& month : std::views::values(kept.MonthYearChallenges)) {
        for (const DailyChallengeData& day : std::views::values(month.Data)) {
            if (day.jDataCurrent && !day.IsNew()) played = &day;
        }
    }
    if (!played) throw engine::Error("the folder has no daily challenge under way");

    DailyChallengeSave old;
    const engine::DateTime today = engine::wall::Today();
    for (int back = MONTHS; back > 0; --back) {
        const int index = today.Year() * 12 + today.Month() - 1 - back, year = index / 12, number = index % 12 + 1;
        MonthYearChallenge& month = old.MonthYearChallenges[year * 100 + number];
        month = {.DayMax = engine::DateTime::DaysInMonth(year, number), .Year = year, .Month = number};
        for (int day = 1; day <= month.DayMax; ++day) {
            const bool isWon = day % 4 < WON_OF_FOUR;
            month.Data[day] = {.jDataInit = played->jDataInit,
                               .jDataCurrent = isWon ? std::nullopt : played->jDataCurrent,
                               .ScoreTarget = TARGET,
                               .ScoreAchieved = isWon ? 0 : REACHED,
                               .ScoreMultiCoeff = 1,
                               .Date = engine::DateTime(year, number, day),
                               .IsCompleted = isWon};
        }
    }
    for (const auto& [key, month] : kept.MonthYearChallenges) old.MonthYearChallenges[key] = month;
    return engine::ToJson(old).Set("$type", DailyChallengeSave::TYPE_NAME).Dump();
}

void PowerCutTrial(int number, const fs::path& folder) {
    constexpr int STARTS = 3;
    constexpr const char* NAMES[] = {"both downloads", "no cache of downloads", "daily challenges in the old form"};

    const auto start = static_cast<Start>(number / 2 % STARTS);
    Count(fmt::format("runs on a folder with {}", NAMES[static_cast<int>(start)]));
    Files files = StartingFolder(start, folder);
    engine::Random random(number);
    std::optional<std::string> damaged;
    // The downloads that the folder holds though its damaged preferences hide them from a start: a renewal of the
    // preferences before the first pause, which the first write that meets the damage makes, brings them back.
    Holdings hidden;
    if (number % 2 == 1) {
        damaged = Damaged(files.at(PREFERENCES), folder.parent_path() / "damaged", random);
        if (!damaged) return Count("found no such damage");
        WriteFolder(folder, files);
        hidden = DownloadsOf(Look(number, folder).first);
        files[PREFERENCES] = *damaged;
    }
    // What the folder gives before the run is the last good data until its first pause.
    WriteFolder(folder, files);
    const Holdings before = Look(number, folder).first;
    WriteFolder(folder, files);

    const fs::path log = folder.parent_path() / "power-cut.log";
    const Life run = Live([&] { RecordRun(number, folder, log, before, hidden); });
    run.ExpectSuccess();
    if (damaged) {
        const bool isRenewed = run.log.find("The preferences are damaged") != run.log.npos;
        Count(isRenewed ? "renewed the preferences" : "mended the damage by its own writes");
    }
    TryEveryCut(number, folder, recorder::ReadLog(log), damaged);
}

}  // namespace soak
