#include "platform/preferences.h"

#include <sqlite3.h>

#include <cstring>
#include <map>
#include <variant>

#include "engine/base/log.h"
#include "platform/desktop/desktop.h"
#include "platform/files.h"

namespace platform {
namespace {

using Value = std::variant<int, float, std::string>;

/// With the system's reason when a file could not be opened, read or written.
std::string Describe(sqlite3* connection) {
    const int code = sqlite3_errcode(connection), cause = sqlite3_system_errno(connection);
    const std::string message = sqlite3_errmsg(connection);
    if (cause == 0 || (code != SQLITE_CANTOPEN && code != SQLITE_IOERR)) return message;
    return fmt::format("{}: {}", message, std::strerror(cause));
}

struct DatabaseError : engine::Error {
    explicit DatabaseError(sqlite3* connection) : Error(Describe(connection)), code(sqlite3_errcode(connection)) {}

    /// The file is proven damaged. A file that cannot be opened may be whole, behind a passing fault.
    bool IsDamage() const { return code == SQLITE_CORRUPT || code == SQLITE_NOTADB; }

    int code;
};

/// One run of one SQL statement. The bound texts must outlive it.
class Statement {
public:
    template <class... Values>
    Statement(sqlite3* connection, const char* sql, const Values&... values) : _connection(connection) {
        sqlite3_stmt* statement = nullptr;
        Check(sqlite3_prepare_v2(connection, sql, -1, &statement, nullptr));
        _statement.reset(statement);
        [[maybe_unused]] int index = 0;
        (Check(Bind(++index, values)), ...);
    }

    /// False after the last row.
    bool Step() { return Check(sqlite3_step(_statement.get())) == SQLITE_ROW; }

    std::string Text(int column) const {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(_statement.get(), column));
        return text ? std::string(text, sqlite3_column_bytes(_statement.get(), column)) : "";
    }

    Value Column(int column) const {
        switch (sqlite3_column_type(_statement.get(), column)) {
            case SQLITE_INTEGER: return sqlite3_column_int(_statement.get(), column);
            case SQLITE_FLOAT: return static_cast<float>(sqlite3_column_double(_statement.get(), column));
            default: return Text(column);
        }
    }

private:
    int Check(int result) const {
        if (result != SQLITE_OK && result != SQLITE_ROW && result != SQLITE_DONE) throw DatabaseError(_connection);
        return result;
    }
    int Bind(int index, int value) { return sqlite3_bind_int(_statement.get(), index, value); }
    int Bind(int index, float value) { return sqlite3_bind_double(_statement.get(), index, value); }
    int Bind(int index, const std::string& text) {
        return sqlite3_bind_text64(_statement.get(), index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
    }

    sqlite3* _connection;
    std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> _statement{nullptr, &sqlite3_finalize};
};

/// Reads come from a copy in memory, which a write changes only once the database has taken it.
class Database {
public:
    explicit Database(const std::filesystem::path& path) {
        sqlite3* connection = nullptr;
        // A link would lead the database and its log out of the data folder.
        const int result = sqlite3_open_v2(path.c_str(), &connection,
                                           SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOFOLLOW, nullptr);
        _connection.reset(connection);
        if (result != SQLITE_OK) throw DatabaseError(connection);

        // Closing a file that turns out to be damaged must leave it as it was found.
        sqlite3_db_config(connection, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        // The data folder is ours alone. Not sharing spares the log its index file, for which a full disk has no room.
        Statement(connection, "PRAGMA locking_mode = EXCLUSIVE").Step();
        Statement(connection, "PRAGMA journal_mode = WAL").Step();
        Statement(connection, "PRAGMA synchronous = NORMAL").Step();
        Statement(connection, "CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY, value NOT NULL)").Step();
        // SQLite opens a file that it cannot write for reading only, and then no write would ever be kept.
        Statement(connection, "BEGIN IMMEDIATE").Step();
        Statement(connection, "ROLLBACK").Step();
        // Going by the index reads that too, so damage to either shows now and not at the first write.
        for (Statement rows(connection, "SELECT key, value FROM preferences ORDER BY key"); rows.Step();) {
            _values.emplace(rows.Text(0), rows.Column(1));
        }
        sqlite3_db_config(connection, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    }

    const Value* Find(std::string_view key) const {
        const auto found = _values.find(key);
        return found == _values.end() ? nullptr : &found->second;
    }

    template <class T>
    T Get(std::string_view key, T fallback) const {
        const T* value = std::get_if<T>(Find(key));
        return value ? *value : fallback;
    }

    template <class T>
    void Set(const std::string& key, T value) {
        if (const T* stored = std::get_if<T>(Find(key)); stored && *stored == value) return;
        Storing()(key, fmt::to_string(value));
        if (Write("INSERT OR REPLACE INTO preferences VALUES (?, ?)", key, value)) _values[key] = std::move(value);
    }

    void Delete(const std::string& key) {
        if (Write("DELETE FROM preferences WHERE key = ?", key)) _values.erase(key);
    }

    void DeleteAll() {
        if (Write("DELETE FROM preferences")) _values.clear();
    }

    void Checkpoint() { Write("PRAGMA wal_checkpoint(TRUNCATE)"); }

private:
    template <class... Values>
    bool Write(const char* sql, const Values&... values) {
        try {
            Statement(_connection.get(), sql, values...).Step();
            return true;
        } catch (const DatabaseError& error) {
            engine::log::Error("Cannot write the preferences: {}", error.what());
            return false;
        }
    }

    std::unique_ptr<sqlite3, decltype(&sqlite3_close)> _connection{nullptr, &sqlite3_close};
    std::map<std::string, Value, std::less<>> _values;
};

std::unique_ptr<Database> database;

Database& Store() {
    if (!database) detail::ThrowNoSession();
    return *database;
}

/// The log goes along with its database: it may hold the latest values, and it must not be played into a new one.
bool SetAsideWithLog(const std::filesystem::path& path, const DatabaseError& damage) {
    const std::filesystem::path aside = SetAside(path);
    if (aside.empty()) return false;
    std::error_code absent;
    std::filesystem::rename(path.string() + "-wal", aside.string() + "-wal", absent);
    engine::log::Error("The preferences cannot be read ({}). Starting afresh; they are kept as {}", damage.what(),
                       aside.string());
    return true;
}

/// Throws unless SQLite can take the files of this database, and each is a regular file or absent.
void CheckFiles(const std::filesystem::path& path) {
    const std::string log = path.string() + "-wal";
    // SQLite refuses a database whose path leaves too little room for its journal's, which is no damage.
    if (const int most = sqlite3_vfs_find(nullptr)->mxPathname - std::ssize(std::string_view("-journal"));
        std::ssize(path.native()) > most) {
        throw engine::Error(
            fmt::format("the data folder's path is too long: the preferences take paths of at most {} "
                        "characters, and {} has {}",
                        most, path.string(), path.native().size()));
    }
    for (const std::filesystem::path& file : {path, std::filesystem::path(log)}) {
        std::error_code absent;
        const std::filesystem::file_type type = std::filesystem::symlink_status(file, absent).type();
        if (type == std::filesystem::file_type::not_found || type == std::filesystem::file_type::regular) continue;
        throw engine::Error(fmt::format("cannot open {}: {} is not a regular file", path.string(), file.string()));
    }
}

}  // namespace

void desktop::OpenPreferences() {
    const std::filesystem::path path = DataFolder() / "preferences.db";
    CheckFiles(path);
    for (bool firstTry = true; !database; firstTry = false) {
        try {
            database = std::make_unique<Database>(path);
        } catch (const DatabaseError& error) {
            if (firstTry && error.IsDamage() && SetAsideWithLog(path, error)) continue;
            throw engine::Error(fmt::format("cannot open {}: {}", path.string(), error.what()));
        }
    }
}

void desktop::ClosePreferences() {
    database.reset();
}

namespace prefs {

bool HasKey(std::string_view key) {
    return Store().Find(key) != nullptr;
}

int GetInt(std::string_view key, int fallback) {
    return Store().Get(key, fallback);
}

float GetFloat(std::string_view key, float fallback) {
    return Store().Get(key, fallback);
}

std::string GetString(std::string_view key, std::string_view fallback) {
    return Store().Get(key, std::string(fallback));
}

void SetInt(std::string_view key, int value) {
    Store().Set(std::string(key), value);
}

void SetFloat(std::string_view key, float value) {
    Store().Set(std::string(key), value);
}

void SetString(std::string_view key, std::string_view value) {
    Store().Set(std::string(key), std::string(value));
}

void DeleteKey(std::string_view key) {
    Store().Delete(std::string(key));
}

void DeleteAll() {
    Store().DeleteAll();
}

void Save() {
    Store().Checkpoint();
}

}  // namespace prefs
}  // namespace platform
