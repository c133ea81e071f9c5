// The preferences are damaged where the start does not look: SQLite finds them wrong, and the game opens them without
// a word. A run plays on them, and the next must find everything that the first held, in a sound file.

#include <sqlite3.h>

#include "engine/base/log.h"
#include "pick.h"
#include "platform/digest.h"
#include "platform/files.h"
#include "platform/preferences.h"
#include "player.h"
#include "saves.h"
#include "trials.h"

namespace soak {
namespace {

namespace fs = std::filesystem;

constexpr const char* PREFERENCES = "preferences.db";
constexpr Stage STAGES[] = {Stage::FirstJourney, Stage::BeforeBadge, Stage::SecondJourney, Stage::LastLevel};

/// An open database, closed at the end.
class Database {
public:
    explicit Database(const fs::path& path) {
        if (sqlite3_open_v2(path.c_str(), &_connection, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
            throw engine::Error(fmt::format("cannot open {}: {}", path.string(), sqlite3_errmsg(_connection)));
        }
    }
    ~Database() { sqlite3_close(_connection); }
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    /// The first column of every row, or none when SQLite fails.
    std::optional<std::vector<std::string>> Ask(const char* sql) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(_connection, sql, -1, &statement, nullptr) != SQLITE_OK) return std::nullopt;
        std::vector<std::string> rows;
        int result;
        while ((result = sqlite3_step(statement)) == SQLITE_ROW) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
            rows.emplace_back(text ? text : "");
        }
        sqlite3_finalize(statement);
        return result == SQLITE_DONE ? std::optional(rows) : std::nullopt;
    }

private:
    sqlite3* _connection = nullptr;
};

bool PassesIntegrityCheck(const fs::path& path) {
    return Database(path).Ask("PRAGMA integrity_check") == std::vector<std::string>{"ok"};
}

/// As the game opens its preferences and reads them, up to the first write.
bool OpensAsTheGameDoes(const fs::path& path) {
    constexpr const char* OPENING[] = {
        "PRAGMA locking_mode = EXCLUSIVE",
        "PRAGMA journal_mode = WAL",
        "PRAGMA synchronous = NORMAL",
        "CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY, value NOT NULL)",
        "BEGIN IMMEDIATE",
        "ROLLBACK",
        "SELECT key, value FROM preferences ORDER BY key",
    };
    Database database(path);
    return std::ranges::all_of(OPENING, [&](const char* sql) { return database.Ask(sql).has_value(); });
}

/// Flips bytes of one page after another, each time of the sound file, until SQLite finds the file wrong and the game
/// would still open it. None when no flip does within the tries.
std::optional<std::string> Damaged(const std::string& sound, const fs::path& trial, engine::Random& random) {
    constexpr int PAGE_BYTES = 4096, MOST_TRIES = 20'000, MOST_FLIPS = 3;

    const int pages = static_cast<int>(sound.size() / PAGE_BYTES);
    for (int tries = 0; tries < MOST_TRIES; ++tries) {
        std::string bytes = sound;
        const int page = (random.Range(0, pages) + tries) % pages;
        for (int flips = random.Range(1, MOST_FLIPS + 1); flips > 0; --flips) {
            bytes[page * PAGE_BYTES + random.Range(0, PAGE_BYTES)] ^= static_cast<char>(1 << random.Range(0, 8));
        }
        WriteFolder(trial, {{PREFERENCES, bytes}});
        if (PassesIntegrityCheck(trial / PREFERENCES)) continue;
        WriteFolder(trial, {{PREFERENCES, bytes}});
        if (OpensAsTheGameDoes(trial / PREFERENCES)) {
            Count("tries to damage the preferences", tries + 1);
            return bytes;
        }
    }
    return std::nullopt;
}

/// What the run holds of the player's: every key of the save, the records among them, and the progress file.
void RemarkOnHoldings(const Save& save) {
    namespace prefs = platform::prefs;
    for (const char* name : RECORDS) Remark(fmt::format("{} {}", name, platform::Digest(ReadStored(name))));
    Remark(fmt::format("{} {}", PROGRESS_FILE, platform::Digest(ReadStored(PROGRESS_FILE))));
    for (const std::string& key : save.keys) {
        Remark(fmt::format("{} {} {} {}", key, prefs::GetInt(key), prefs::GetFloat(key),
                           platform::Digest(prefs::GetString(key))));
    }
}

}  // namespace

void HiddenDamageTrial(int number, const fs::path& folder) {
    constexpr int MOVES = 40;

    engine::Random random(number);
    const Save& save = SaveAt(Pick(random, STAGES), folder);
    const std::optional<std::string> damaged =
        Damaged(save.files.at(PREFERENCES), folder.parent_path() / "damaged", random);
    if (!damaged) return Count("found no such damage");
    Files files = save.files;
    files[PREFERENCES] = *damaged;
    WriteFolder(folder, files);

    const Life first = Live([&] {
        Player player(OptionsFor(folder, number));
        player.Launch();
        player.GoHome();
        player.Enter(Player::Puzzle::Block);
        player.Play(MOVES);
        player.GoHome();
        player.Quit();
        RemarkOnHoldings(save);
    });
    first.ExpectSuccess();
    const auto says = [](const Life& life, std::string_view words) { return life.log.find(words) != life.log.npos; };
    if (says(first, "Cannot write")) throw engine::Error("a write was lost:\n" + first.log);
    if (says(first, "preferences cannot be read")) {
        throw engine::Error("the start saw the damage, which the trial took to be hidden:\n" + first.log);
    }
    const bool wasRenewed = says(first, "The preferences are damaged");
    if (!wasRenewed) {
        Count("mended by the run's own writes");
    } else if (says(first, "damaged (database disk image is malformed)") || says(first, "damaged (file is not a")) {
        Count("renewed on SQLite's error");
    } else {
        Count("renewed on the check's findings");
    }

    const Life second = Live([&] {
        Player player(OptionsFor(folder, number));
        RemarkOnHoldings(save);
        player.Launch();
        player.GoHome();
        player.Enter(Player::Puzzle::Block);
        player.Play(1);
        player.Quit();
    });
    second.ExpectSuccess();
    for (const char* complaint : {"The preferences", "preferences cannot", "Cannot write"}) {
        if (says(second, complaint)) throw engine::Error("the next run complains:\n" + second.log);
    }
    if (second.remarks != first.remarks) throw engine::Error("the next run does not find what the first held");
    if (!PassesIntegrityCheck(folder / PREFERENCES)) throw engine::Error("the preferences are still damaged");
    const std::optional<std::string> aside = platform::ReadFile(folder / "preferences.db.damaged-1");
    if (aside.has_value() != wasRenewed) throw engine::Error("the damaged preferences are not beside the new");
    if (aside) Count(aside == damaged ? "set aside as they were found" : "set aside with what the log put into them");
}

}  // namespace soak
