#include "damage.h"

#include <sqlite3.h>

#include "engine/base/error.h"

namespace soak {
namespace {

namespace fs = std::filesystem;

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

    /// As the game measures each row before it reads any: by a walk of the table, each text's size from its header,
    /// and a key's first letters.
    bool MeasuresEachText() {
        constexpr int OPENING_BYTES = 1024;
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(_connection,
                               "SELECT rowid, typeof(key) IN ('text', 'blob'), typeof(value) IN ('text', 'blob') "
                               "FROM preferences NOT INDEXED",
                               -1, &statement, nullptr) != SQLITE_OK) {
            return false;
        }
        bool whole = true;
        int result = SQLITE_DONE;
        while (whole && (result = sqlite3_step(statement)) == SQLITE_ROW) {
            for (const auto& [column, name] : {std::pair{1, "key"}, std::pair{2, "value"}}) {
                if (sqlite3_column_int(statement, column) == 0) continue;
                sqlite3_blob* blob = nullptr;
                whole = whole && sqlite3_blob_open(_connection, "main", "preferences", name,
                                                   sqlite3_column_int64(statement, 0), 0, &blob) == SQLITE_OK;
                std::string opening(whole && column == 1 ? std::min(sqlite3_blob_bytes(blob), OPENING_BYTES) : 0, 0);
                whole = whole && sqlite3_blob_read(blob, opening.data(), std::ssize(opening), 0) == SQLITE_OK;
                sqlite3_blob_close(blob);
            }
        }
        sqlite3_finalize(statement);
        return whole && result == SQLITE_DONE;
    }

private:
    sqlite3* _connection = nullptr;
};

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
    return std::ranges::all_of(OPENING, [&](const char* sql) { return database.Ask(sql).has_value(); }) &&
           database.MeasuresEachText();
}

}  // namespace

bool PassesIntegrityCheck(const fs::path& path) {
    return Database(path).Ask("PRAGMA integrity_check") == std::vector<std::string>{"ok"};
}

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

}  // namespace soak
