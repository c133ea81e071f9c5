#include "platform/preferences.h"

#include <fcntl.h>
#include <linux/fs.h>
#include <sqlite3.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <limits>
#include <map>
#include <optional>
#include <ranges>
#include <set>
#include <span>
#include <utility>
#include <variant>
#include <vector>

#include "engine/base/log.h"
#include "platform/desktop/desktop.h"
#include "platform/desktop/leaf_pages.h"
#include "platform/files.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using Value = std::variant<int, float, std::string>;

/// With the system's reason when a file could not be opened, read, written or synced.
std::string Describe(sqlite3* connection) {
    const int code = sqlite3_errcode(connection), cause = sqlite3_system_errno(connection);
    const std::string message = sqlite3_errmsg(connection);
    if (sqlite3_extended_errcode(connection) == SQLITE_IOERR_FSYNC) {
        if (std::string failedSync = desktop::TakeFailedSqliteSync(); !failedSync.empty()) return failedSync;
    }
    if (cause == 0 || (code != SQLITE_CANTOPEN && code != SQLITE_IOERR)) return message;
    return fmt::format("{}: {}", message, std::strerror(cause));
}

struct DatabaseError : engine::Error {
    explicit DatabaseError(sqlite3* connection)
        : Error(Describe(connection)),
          code(sqlite3_errcode(connection)),
          extended(sqlite3_extended_errcode(connection)) {}
    /// Damage that the game finds itself, which SQLite would not report.
    explicit DatabaseError(const std::string& damage) : Error(damage), code(SQLITE_CORRUPT), extended(SQLITE_CORRUPT) {}

    /// The file is proven damaged. A file that cannot be opened may be whole, behind a passing fault.
    bool IsDamage() const { return code == SQLITE_CORRUPT || code == SQLITE_NOTADB; }

    int code, extended;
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

    int64_t Integer(int column) const { return sqlite3_column_int64(_statement.get(), column); }

    std::string Text(int column) const { return std::string(View(column)); }

    /// Valid until the next step.
    std::string_view View(int column) const {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(_statement.get(), column));
        return text ? std::string_view(text, sqlite3_column_bytes(_statement.get(), column)) : "";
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
    int Bind(int index, int64_t value) { return sqlite3_bind_int64(_statement.get(), index, value); }
    int Bind(int index, float value) { return sqlite3_bind_double(_statement.get(), index, value); }
    int Bind(int index, const std::string& text) {
        return sqlite3_bind_text64(_statement.get(), index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
    }
    int Bind(int index, const Value& value) {
        return std::visit([&](const auto& held) { return Bind(index, held); }, value);
    }

    sqlite3* _connection;
    std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> _statement{nullptr, &sqlite3_finalize};
};

using Connection = std::unique_ptr<sqlite3, decltype(&sqlite3_close)>;
using Values = std::map<std::string, Value, std::less<>>;

/// The data folder is ours alone. Not sharing spares the log its index file, for which a full disk has no room. What
/// is deleted is overwritten, so that a row read from the leaves past damage is never an earlier copy of itself.
constexpr const char* LASTING[] = {"PRAGMA locking_mode = EXCLUSIVE", "PRAGMA journal_mode = WAL",
                                   "PRAGMA synchronous = NORMAL", "PRAGMA secure_delete = ON"};
/// A draft that fails is thrown away, and one that is finished is made to last as a whole.
constexpr const char* DRAFT[] = {"PRAGMA journal_mode = OFF", "PRAGMA synchronous = OFF"};

/// Opened to be written, by this process alone. Closing it leaves the file as it was found, until that is turned off.
Connection ConnectOnce(const fs::path& path, std::span<const char* const> settings) {
    sqlite3* opened = nullptr;
    // A link would lead the database and its log out of the data folder.
    const int result = sqlite3_open_v2(path.c_str(), &opened,
                                       SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOFOLLOW, nullptr);
    Connection connection(opened, &sqlite3_close);
    if (result != SQLITE_OK) throw DatabaseError(opened);

    sqlite3_db_config(opened, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    // A setting's failure may show only after the row that answers it.
    for (const char* setting : settings) {
        for (Statement statement(opened, setting); statement.Step();) {
        }
    }
    Statement(opened, "CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY, value NOT NULL)").Step();
    // SQLite opens a file that it cannot write for reading only, and then no write would ever be kept.
    Statement(opened, "BEGIN IMMEDIATE").Step();
    Statement(opened, "ROLLBACK").Step();
    return connection;
}

/// SQLite marks a file for its log in a transaction through a journal of its own. Where a sync of that journal fails,
/// the connection goes on as if the file were marked, and a pause could never write its log into the file: a
/// connection of its own tries again, a few times, since a fault that does not pass leaves no write that could last.
Connection Connect(const fs::path& path, std::span<const char* const> settings) {
    constexpr int TRIES = 3;
    for (int tried = 1;; ++tried) {
        try {
            return ConnectOnce(path, settings);
        } catch (const DatabaseError& error) {
            if (error.extended != SQLITE_IOERR_FSYNC || tried == TRIES) throw;
            if (tried == 1) {
                engine::log::Error("Cannot write the preferences as they open: {}. They are opened again",
                                   error.what());
            }
        }
    }
}

void WriteDraft(const fs::path& draft, const Values& values) {
    if (NewFile file(draft); !file.Close()) {
        throw engine::Error(fmt::format("cannot make {}: {}", draft.string(), std::strerror(errno)));
    }
    const Connection connection = Connect(draft, DRAFT);
    Statement(connection.get(), "BEGIN").Step();
    for (const auto& [key, value] : values) {
        Statement(connection.get(), "INSERT INTO preferences VALUES (?, ?)", key, value).Step();
    }
    Statement(connection.get(), "COMMIT").Step();
}

bool Exists(const fs::path& path) {
    std::error_code absent;
    return fs::symlink_status(path, absent).type() != fs::file_type::not_found;
}

/// The log goes along with its database: it may hold the latest values, and it must not be played into a new one.
fs::path SetAsideWithLog(const fs::path& path) {
    const fs::path aside = SetAside(path);
    std::error_code absent;
    if (!aside.empty()) fs::rename(path.string() + "-wal", aside.string() + "-wal", absent);
    return aside;
}

/// The rows of a database by their size, which comes from each row's header: nothing more of a row is read.
struct Rows {
    std::vector<int64_t> fitting;
    /// Damage kept them from being measured, though a read may still find them whole.
    std::vector<int64_t> unmeasured;
    /// Larger than the game ever writes, and named by their key among the faults.
    std::vector<int64_t> refused;
    /// Every row that the walk of the table listed.
    std::vector<int64_t> listed;
    /// What is wrong with the file, naming a row's key where it can be found.
    std::vector<std::string> faults;
};

/// The lengths of the texts and blobs of one column.
class Lengths {
public:
    Lengths(sqlite3* connection, const char* column) : _connection(connection), _column(column) {}

    /// With the value's first letters, where asked. None when the table cannot find a row that its own scan listed,
    /// which only damage does.
    std::optional<uintmax_t> Of(int64_t row, std::string* opening = nullptr) {
        constexpr int OPENING_BYTES = 1024;

        // Moving a handle to another row costs far less than opening one.
        if (_blob && sqlite3_blob_reopen(_blob.get(), row) != SQLITE_OK) {
            const DatabaseError error(_connection);
            _blob.reset();
            if (error.code == SQLITE_ERROR) return std::nullopt;
            throw error;
        }
        if (!_blob) {
            sqlite3_blob* opened = nullptr;
            if (const int result = sqlite3_blob_open(_connection, "main", "preferences", _column, row, 0, &opened);
                result != SQLITE_OK) {
                if (result == SQLITE_ERROR) return std::nullopt;
                throw DatabaseError(_connection);
            }
            _blob.reset(opened);
        }
        const int length = sqlite3_blob_bytes(_blob.get());
        if (opening) {
            opening->resize(std::min(length, OPENING_BYTES));
            if (sqlite3_blob_read(_blob.get(), opening->data(), std::ssize(*opening), 0) != SQLITE_OK) {
                throw DatabaseError(_connection);
            }
            // Not in the middle of a letter.
            if (std::ssize(*opening) < length) {
                while (!opening->empty() && (opening->back() & 0xc0) == 0x80) opening->pop_back();
                if (!opening->empty() && (opening->back() & 0xc0) == 0xc0) opening->pop_back();
                *opening += "...";
            }
        }
        return length;
    }

private:
    sqlite3* _connection;
    const char* _column;
    std::unique_ptr<sqlite3_blob, decltype(&sqlite3_blob_close)> _blob{nullptr, &sqlite3_blob_close};
};

/// The first row from which a walk of the table (`sql`, from the row bound to it) gets past damage that stops one
/// from `stuck`: steps that double cross the damage, and steps that halve find where it ends. None where no walk
/// past it can start.
std::optional<int64_t> PastDamage(sqlite3* connection, const std::string& sql, int64_t stuck) {
    constexpr int64_t LAST = std::numeric_limits<int64_t>::max();
    const auto walks = [&](int64_t from) {
        try {
            Statement(connection, sql.c_str(), from).Step();
            return true;
        } catch (const DatabaseError& error) {
            if (!error.IsDamage()) throw;
            return false;
        }
    };
    int64_t walking = stuck;
    for (int64_t step = 1;; step = step > LAST / 2 ? LAST : 2 * step) {
        walking = step > LAST - stuck ? LAST : stuck + step;
        if (walks(walking)) break;
        if (walking == LAST) return std::nullopt;
        stuck = walking;
    }
    while (walking - stuck > 1) {
        const int64_t middle = stuck + (walking - stuck) / 2;
        (walks(middle) ? walking : stuck) = middle;
    }
    return walking;
}

/// A walk of the table's rows in their order, which never goes by the index. Where it meets a page that it cannot
/// read, it goes on at the first row past the damage that a look-up can reach, so that a damaged leaf costs only the
/// rows that it holds, and a damaged page above the leaves only the rows below it. `columns` follow the rowid.
template <class Visit>
void WalkTable(sqlite3* connection, std::string_view columns, std::vector<std::string>& faults, const Visit& visit) {
    const std::string sql =
        fmt::format("SELECT rowid, {} FROM preferences NOT INDEXED WHERE rowid >= ? ORDER BY rowid", columns);
    std::optional<int64_t> last;
    for (int64_t from = std::numeric_limits<int64_t>::min();;) {
        try {
            for (Statement row(connection, sql.c_str(), from); row.Step();) {
                last = row.Integer(0);
                visit(row);
            }
            return;
        } catch (const DatabaseError& error) {
            if (!error.IsDamage()) throw;
            // The game's rows begin at 1.
            const std::optional<int64_t> next = last == std::numeric_limits<int64_t>::max()
                                                    ? std::nullopt
                                                    : PastDamage(connection, sql, std::max(last ? *last + 1 : 1, from));
            std::string where = last ? fmt::format(" after row {}", *last) : "";
            if (next) where += fmt::format("{} before row {}", last ? " and" : "", *next);
            faults.push_back(fmt::format("the table cannot be read{}: {}", where, error.what()));
            if (!next) return;
            from = *next;
        }
    }
}

Rows Measure(sqlite3* connection) {
    Rows rows;
    Lengths keys(connection, "key"), values(connection, "value");
    WalkTable(connection, "typeof(key) IN ('text', 'blob'), typeof(value) IN ('text', 'blob')", rows.faults,
              [&](const Statement& row) {
                  const int64_t id = row.Integer(0);
                  rows.listed.push_back(id);
                  std::string key;
                  try {
                      const std::optional<uintmax_t> keyBytes =
                          row.Integer(1) != 0 ? keys.Of(id, &key) : sizeof(int64_t);
                      const std::optional<uintmax_t> valueBytes = row.Integer(2) != 0 ? values.Of(id) : sizeof(int64_t);
                      if (!keyBytes || !valueBytes) {
                          rows.faults.push_back(fmt::format("the table lists row {} and then cannot find it", id));
                      } else if (*keyBytes + *valueBytes <= most_bytes::PREFERENCE) {
                          rows.fitting.push_back(id);
                      } else {
                          rows.refused.push_back(id);
                          rows.faults.push_back(
                              fmt::format("the row of \"{}\" is larger than {}, which the game never writes", key,
                                          SizeText(most_bytes::PREFERENCE)));
                      }
                  } catch (const DatabaseError& error) {
                      if (!error.IsDamage()) throw;
                      rows.unmeasured.push_back(id);
                      rows.faults.push_back(fmt::format("row {} cannot be measured: {}", id, error.what()));
                  }
              });
    return rows;
}

/// Reads come from a copy in memory, which a write changes only once the database has taken it. Damage that shows
/// only at a write loses nothing: the file goes aside, and a new one takes the copy.
class Database {
public:
    /// Keys and values come from the table's rows alone. A row larger than the game ever writes is damage, and never
    /// read: the file goes aside with it, and a new one takes the rest, so that the next start does not meet it again.
    /// So does a file in which the reading meets damage, with all of it that can still be read, and one whose index
    /// does not lead each key to its own row.
    explicit Database(fs::path path) : _path(std::move(path)), _connection(Connect(_path, LASTING)) {
        Rows rows = Measure(_connection.get());
        RowKeys read;
        if (rows.faults.empty()) {
            ReadAll(read, rows.faults);
        } else {
            ReadEach(rows.fitting, read);
            ReadEach(rows.unmeasured, read);
        }
        CheckIndex(rows, read);
        sqlite3_db_config(_connection.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
        if (!rows.faults.empty()) Renew(fmt::format("{}", fmt::join(rows.faults, "; ")));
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
        if (WriteKey("INSERT OR REPLACE INTO preferences VALUES (?, ?)", key, value)) _values[key] = std::move(value);
    }

    std::vector<std::string> KeysStartingWith(std::string_view prefix) const {
        std::vector<std::string> keys;
        for (auto row = _values.lower_bound(prefix); row != _values.end() && row->first.starts_with(prefix); ++row) {
            keys.push_back(row->first);
        }
        return keys;
    }

    bool WasLost(std::string_view key) const { return _lost.contains(key); }

    bool HasKeyStartingWith(std::string_view prefix, const std::function<bool(std::string_view)>& isOne) const {
        for (auto row = _values.lower_bound(prefix); row != _values.end() && row->first.starts_with(prefix); ++row) {
            if (isOne(std::string_view(row->first).substr(prefix.size()))) return true;
        }
        return false;
    }

    /// One transaction, which SQLite keeps whole through a kill and a loss of power alike.
    bool Commit(const std::vector<prefs::Batch::Change>& changes) {
        // A key's last change is what the batch leaves it with.
        std::map<std::string_view, const prefs::Batch::Change*> last;
        for (const prefs::Batch::Change& change : changes) last[change.key] = &change;
        std::vector<const prefs::Batch::Change*> needed;
        for (const prefs::Batch::Change* change : std::views::values(last)) {
            const Value* stored = Find(change->key);
            const std::string* text = stored ? std::get_if<std::string>(stored) : nullptr;
            if (change->value ? !text || *text != *change->value : stored != nullptr) needed.push_back(change);
        }
        if (needed.empty()) return true;
        std::vector<std::string_view> keys;
        for (const prefs::Batch::Change* change : needed) {
            if (change->value) Storing()(change->key, *change->value);
            keys.push_back(change->key);
        }
        const bool kept = Attempt(keys, [&] {
            sqlite3* connection = _connection.get();
            Statement(connection, "BEGIN IMMEDIATE").Step();
            try {
                for (const prefs::Batch::Change* change : needed) {
                    ExpectIndexToLeadTo(change->key);
                    if (change->value) {
                        Statement(connection, "INSERT OR REPLACE INTO preferences VALUES (?, ?)", change->key,
                                  *change->value)
                            .Step();
                    } else {
                        Statement(connection, "DELETE FROM preferences WHERE key = ?", change->key).Step();
                    }
                }
                Statement(connection, "COMMIT").Step();
            } catch (const DatabaseError&) {
                // SQLite ends some failed transactions by itself.
                if (!sqlite3_get_autocommit(connection))
                    sqlite3_exec(connection, "ROLLBACK", nullptr, nullptr, nullptr);
                throw;
            }
        });
        if (!kept) return false;
        for (const prefs::Batch::Change* change : needed) {
            if (change->value) {
                _values[change->key] = *change->value;
            } else {
                _values.erase(change->key);
            }
        }
        return true;
    }

    void Delete(const std::string& key) {
        if (WriteKey("DELETE FROM preferences WHERE key = ?", key)) _values.erase(key);
    }

    void DeleteAll() {
        if (Write("DELETE FROM preferences")) _values.clear();
    }

    /// Also looks for damage that no write of the run has met, which would cost a start too much on a large file.
    void Checkpoint() {
        // Before the log goes into the file, so that a damaged file goes aside as it was found.
        if (const std::string damage = FindDamage(); !damage.empty()) Renew(damage);
        Write("PRAGMA wal_checkpoint(TRUNCATE)");
    }

    /// SQLite syncs its log only as it checkpoints. The log may have been made by this connection, or by a run that
    /// was killed, so its name is made to last as well, once a connection.
    bool Sync() {
        const fs::path log = _path.string() + "-wal";
        if (!_connection) return false;
        if (!Synchronise(log) && errno != ENOENT) {
            return Fail(fmt::format("cannot sync {}: {}", log.string(), std::strerror(errno)));
        }
        if (!_isLogNamed) _isLogNamed = SynchroniseFolder(_path.parent_path(), log);
        return _isLogNamed;
    }

private:
    /// The key of each row read, by its rowid.
    using RowKeys = std::map<int64_t, std::string_view>;

    void Keep(RowKeys& read, int64_t id, std::string key, Value value) {
        read.emplace(id, _values.emplace(std::move(key), std::move(value)).first->first);
    }

    /// Every row of a file in which the measuring found nothing wrong, in one walk.
    void ReadAll(RowKeys& read, std::vector<std::string>& faults) {
        // The game writes every key as text: damage to a row's header can make a number of one.
        WalkTable(_connection.get(), "typeof(key) = 'text', key, value", faults, [&](const Statement& row) {
            if (row.Integer(1) != 0) Keep(read, row.Integer(0), row.Text(2), row.Column(3));
        });
    }

    /// The rows of a damaged file that can still be read, one by one, so that as little as can be is lost with it.
    /// No value longer than the game ever writes is read, even where damage hid its size.
    void ReadEach(std::span<const int64_t> ids, RowKeys& read) {
        sqlite3* connection = _connection.get();
        const int usual = sqlite3_limit(connection, SQLITE_LIMIT_LENGTH, static_cast<int>(most_bytes::PREFERENCE));
        for (const int64_t id : ids) {
            try {
                Statement row(connection,
                              "SELECT key, value FROM preferences NOT INDEXED WHERE rowid = ? AND typeof(key) = 'text'",
                              id);
                if (row.Step()) Keep(read, id, row.Text(0), row.Column(1));
            } catch (const DatabaseError& error) {
                if (!error.IsDamage() && error.code != SQLITE_TOOBIG) throw;
            }
        }
        sqlite3_limit(connection, SQLITE_LIMIT_LENGTH, usual);
    }

    /// The index is only a way to find a row, and must lead each key to its own: where it does not, or cannot be
    /// read, the file is damaged, and is renewed from the rows. A row that the walk of the table could not reach is
    /// read where the index leads, and the index names the keys of those that cannot be read at all.
    void CheckIndex(Rows& rows, RowKeys& read) {
        std::vector<std::pair<std::string, int64_t>> astray;
        size_t led = 0;
        bool isWhole = true;
        try {
            for (Statement entry(_connection.get(),
                                 "SELECT key, rowid FROM preferences INDEXED BY sqlite_autoindex_preferences_1");
                 entry.Step();) {
                if (const auto row = read.find(entry.Integer(1)); row != read.end() && row->second == entry.View(0)) {
                    ++led;
                } else {
                    astray.emplace_back(entry.Text(0), entry.Integer(1));
                }
            }
        } catch (const DatabaseError& error) {
            if (!error.IsDamage()) throw;
            isWhole = false;
            rows.faults.push_back(fmt::format("the index cannot be read: {}", error.what()));
        }

        std::ranges::sort(rows.listed);
        std::vector<int64_t> unreached;
        for (const int64_t id : std::views::values(astray)) {
            if (!std::ranges::binary_search(rows.listed, id)) unreached.push_back(id);
        }
        // The index names rows that a walk of the table that met no damage did not list.
        if (!unreached.empty() && rows.faults.empty()) {
            rows.faults.push_back(
                fmt::format("a walk of the table misses {} of the rows that the index names", unreached.size()));
        }
        ReadEach(unreached, read);
        // Damage to a page above the leaves cuts short every look-up of the rows below it, which its leaves may still
        // hold whole. The index names them, and a row is taken from a leaf only under the key that it leads to.
        std::map<int64_t, std::string> wanted;
        for (const auto& [key, id] : astray) {
            if (!read.contains(id) && !_values.contains(key) &&
                std::ranges::find(rows.refused, id) == rows.refused.end())
                wanted.emplace(id, key);
        }
        for (auto& [id, row] : desktop::RowsInLeaves(_path, wanted, most_bytes::PREFERENCE)) {
            Keep(read, id, std::move(row.key), std::move(row.value));
        }

        std::set<std::string_view> lost;
        std::set<int64_t> misled;  // rows that the index leads another key to
        for (const auto& [key, id] : astray) {
            if (const auto row = read.find(id); row != read.end()) {
                if (row->second == key) {
                    ++led;
                } else {
                    misled.insert(id);
                    rows.faults.push_back(fmt::format("the index leads the key {} to the row of another", key));
                }
            } else if (!_values.contains(key) && std::ranges::find(rows.refused, id) == rows.refused.end()) {
                lost.insert(key);
            }
        }
        if (const size_t named = led + misled.size(); isWhole && named < read.size()) {
            rows.faults.push_back(fmt::format("the index lacks {} of the rows", read.size() - named));
        }
        _lost.insert(lost.begin(), lost.end());
        if (!lost.empty()) {
            std::string keys;
            for (const std::string_view key : lost) keys += fmt::format("{}\"{}\"", keys.empty() ? "" : ", ", key);
            rows.faults.push_back(fmt::format("the rows of {} cannot be read", keys));
        }
    }

    template <class... Values>
    bool Write(const char* sql, const Values&... values) {
        return Attempt({}, [&] { Statement(_connection.get(), sql, values...).Step(); });
    }

    /// A write of one key, whose first value is the key.
    template <class... Values>
    bool WriteKey(const char* sql, const std::string& key, const Values&... values) {
        const std::string_view keys[] = {key};
        return Attempt(keys, [&] {
            ExpectIndexToLeadTo(key);
            Statement(_connection.get(), sql, key, values...).Step();
        });
    }

    /// SQLite finds a key's row through the index. Where damage has the index lead it to another key's row, a write of
    /// the key would change or remove that row instead, and leave a file that its check passes. Found first, it is
    /// damage like any other: the file is renewed from the copy in memory before anything is written.
    void ExpectIndexToLeadTo(const std::string& key) {
        Statement row(_connection.get(),
                      "SELECT key FROM preferences WHERE rowid = (SELECT rowid FROM preferences WHERE key = ?)", key);
        if (row.Step() && row.Text(0) != key) {
            throw DatabaseError(fmt::format("the index leads the key {} to the row of another", key));
        }
    }

    /// Damage that a write meets loses nothing: the file is renewed from the copy in memory and the write tried again.
    /// The keys are those that the write changes.
    template <class Writing>
    bool Attempt(std::span<const std::string_view> keys, const Writing& write) {
        std::string damage = "they were left without a file";
        try {
            if (_connection) return write(), Landed(keys);
        } catch (const DatabaseError& error) {
            if (!error.IsDamage()) return Refused(keys, error.what());
            damage = error.what();
        }
        if (!Renew(damage)) return false;
        try {
            return write(), Landed(keys);
        } catch (const DatabaseError& error) {
            return Refused(keys, error.what());
        }
    }

    bool Landed(std::span<const std::string_view> keys) {
        for (const std::string_view key : keys) {
            if (const auto said = _refusedKeys.find(key); said != _refusedKeys.end()) _refusedKeys.erase(said);
        }
        return true;
    }

    /// A disk that stays full refuses every write, and a line for each would bury the ones that matter: a key is named
    /// once, until a write of it lands.
    bool Refused(std::span<const std::string_view> keys, std::string_view reason) {
        GiveBackRoom();
        if (keys.empty()) return Fail(reason);
        std::vector<std::string_view> unsaid;
        for (const std::string_view key : keys) {
            if (_refusedKeys.emplace(key).second) unsaid.push_back(key);
        }
        if (unsaid.empty()) return false;
        constexpr size_t NAMED = 3;
        const std::string named = fmt::format("\"{}\"", fmt::join(unsaid | std::views::take(NAMED), "\", \""));
        engine::log::Error(
            "Cannot write the preferences under {}: {}",
            unsaid.size() <= NAMED ? named : fmt::format("{} and {} other keys", named, unsaid.size() - NAMED), reason);
        return false;
    }

    /// A refused transaction leaves SQLite's log as long as it grew, which on a full disk is all the room there was,
    /// and later writes only fill it again: emptying it gives that room back to the game's other files.
    void GiveBackRoom() {
        sqlite3* connection = _connection.get();
        if (!connection || !sqlite3_get_autocommit(connection)) return;
        if (sqlite3_wal_checkpoint_v2(connection, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr) == SQLITE_OK ||
            std::exchange(_isRoomKept, true)) {
            return;
        }
        engine::log::Error("The preferences' log keeps the room that a refused write took: {}",
                           DatabaseError(connection).what());
    }

    /// Empty when SQLite finds nothing wrong. A quicker check would miss a key that its index lacks.
    std::string FindDamage() {
        if (!_connection) return "";
        std::vector<std::string> faults;
        try {
            for (Statement rows(_connection.get(), "PRAGMA integrity_check(3)"); rows.Step();) {
                faults.push_back(rows.Text(0));
            }
        } catch (const DatabaseError& error) {
            // Another fault shows again at the checkpoint, which says so.
            return error.IsDamage() ? error.what() : "";
        }
        return faults.size() == 1 && faults[0] == "ok" ? "" : fmt::format("{}", fmt::join(faults, "; "));
    }

    static bool Fail(std::string_view reason) {
        engine::log::Error("Cannot write the preferences: {}", reason);
        return false;
    }

    /// In this order a kill leaves the database, or the draft and no database, whole.
    bool Renew(std::string_view damage) {
        const fs::path draft = DraftOf(_path);
        try {
            WriteDraft(draft, _values);
        } catch (const engine::Error& error) {
            unlink(draft.c_str());
            return Fail(fmt::format("{}, and no new file can be made for them: {}", damage, error.what()));
        }
        if (_connection) sqlite3_db_config(_connection.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        _connection.reset();

        fs::path aside;
        if (Exists(_path) && (aside = SetAsideWithLog(_path)).empty()) {
            unlink(draft.c_str());
            Reopen();
            return Fail(fmt::format("{}, and they cannot be set aside", damage));
        }
        // A new file in place until a loss of power is the one to go on with all the same.
        if (!ReplaceFile(draft, _path) || !Reopen()) return false;
        constexpr std::string_view RENEWED = "a new file holds what the game had of them";
        engine::log::Error("The preferences are damaged ({}). {}", damage,
                           aside.empty() ? "A" + std::string(RENEWED.substr(1))
                                         : fmt::format("They are kept as {}, and {}", aside.string(), RENEWED));
        return true;
    }

    bool Reopen() {
        _isLogNamed = false;
        try {
            _connection = Connect(_path, LASTING);
            sqlite3_db_config(_connection.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
            return true;
        } catch (const DatabaseError& error) {
            return Fail(fmt::format("cannot open {} again: {}", _path.string(), error.what()));
        }
    }

    fs::path _path;
    Connection _connection{nullptr, &sqlite3_close};
    Values _values;
    bool _isLogNamed = false;
    /// The keys whose rows damage took as the file was opened, which the line of the damage named.
    std::set<std::string, std::less<>> _lost;
    /// Those whose refused write has been said.
    std::set<std::string, std::less<>> _refusedKeys;
    /// Whether a log that could not be emptied after a refused write has been said, which is once a run.
    bool _isRoomKept = false;
};

std::unique_ptr<Database> database;

Database& Store() {
    if (!database) detail::ThrowNoSession();
    return *database;
}

/// Why a file cannot be opened for writing, where the system's word alone would not make it plain.
std::string WhyUnwritable(const fs::path& file, int cause) {
    const int descriptor = open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    int flags = 0;
    const bool hasFlags = descriptor >= 0 && ioctl(descriptor, FS_IOC_GETFLAGS, &flags) == 0;
    if (descriptor >= 0) close(descriptor);
    const char* mark = !hasFlags                 ? nullptr
                       : flags & FS_IMMUTABLE_FL ? "it is marked immutable"
                       : flags & FS_APPEND_FL    ? "it is marked append-only"
                                                 : nullptr;
    return mark ? fmt::format("{} ({})", std::strerror(cause), mark) : std::strerror(cause);
}

/// Throws unless SQLite can take the files of this database, and each is absent or a regular file that can be written.
void CheckFiles(const fs::path& path) {
    const std::string log = path.string() + "-wal";
    // SQLite refuses a database whose path leaves too little room for its journal's, which is no damage.
    if (const int most = sqlite3_vfs_find(nullptr)->mxPathname - std::ssize(std::string_view("-journal"));
        std::ssize(path.native()) > most) {
        throw engine::Error(
            fmt::format("the data folder's path is too long: the preferences take paths of at most {} "
                        "characters, and {} has {}",
                        most, path.string(), path.native().size()));
    }
    for (const fs::path& file : {path, fs::path(log)}) {
        std::error_code absent;
        const fs::file_type type = fs::symlink_status(file, absent).type();
        if (type == fs::file_type::not_found) continue;
        if (type != fs::file_type::regular) {
            throw engine::Error(fmt::format("cannot open {}: {} is not a regular file", path.string(), file.string()));
        }
        // SQLite would open it for reading only, and give the reason for that as the first write fails.
        const int descriptor = open(file.c_str(), O_RDWR | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
        if (descriptor >= 0) {
            close(descriptor);
            continue;
        }
        const std::string reason = WhyUnwritable(file, errno);
        throw engine::Error(
            fmt::format("cannot open {}: {} cannot be written: {}", path.string(), file.string(), reason));
    }
}

/// A kill can cut a renewal short. The draft is whole once the damaged database has gone aside, and its log is that
/// database's. A draft that cannot take its place holds all there is: the start does not go on without it, and the next
/// one tries again.
void TakeUpDraft(const fs::path& path) {
    const fs::path draft = DraftOf(path), log = path.string() + "-wal";
    std::error_code absent;
    if (fs::symlink_status(draft, absent).type() != fs::file_type::regular) return;
    if (Exists(path)) {
        fs::remove(draft, absent);
        return;
    }
    if (fs::symlink_status(log, absent).type() == fs::file_type::regular) SetAside(log);
    if (!ReplaceFile(draft, path)) {
        throw engine::Error(
            fmt::format("cannot open {}: what the game had of the preferences is in {}, which cannot "
                        "take its place",
                        path.string(), draft.string()));
    }
}

}  // namespace

void desktop::OpenPreferences() {
    const fs::path path = DataFolder() / "preferences.db";
    TakeUpDraft(path);
    CheckFiles(path);
    for (bool firstTry = true; !database; firstTry = false) {
        try {
            database = std::make_unique<Database>(path);
        } catch (const DatabaseError& error) {
            if (firstTry && error.IsDamage()) {
                if (const fs::path aside = SetAsideWithLog(path); !aside.empty()) {
                    engine::log::Error("The preferences cannot be read ({}). Starting afresh; they are kept as {}",
                                       error.what(), aside.string());
                    continue;
                }
            }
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

std::vector<std::string> KeysStartingWith(std::string_view prefix) {
    return Store().KeysStartingWith(prefix);
}

bool WasLost(std::string_view key) {
    return Store().WasLost(key);
}

bool HasKeyStartingWith(std::string_view prefix) {
    return Store().HasKeyStartingWith(prefix, [](std::string_view) { return true; });
}

bool HasKeyStartingWith(std::string_view prefix, const std::function<bool(std::string_view rest)>& isOne) {
    return Store().HasKeyStartingWith(prefix, isOne);
}

void Batch::SetString(std::string_view key, std::string_view value) {
    _changes.push_back({.key = std::string(key), .value = std::string(value)});
}

void Batch::DeleteKey(std::string_view key) {
    _changes.push_back({.key = std::string(key), .value = std::nullopt});
}

bool Batch::Commit() {
    return Store().Commit(std::exchange(_changes, {}));
}

void Save() {
    Store().Checkpoint();
}

bool Sync() {
    return Store().Sync();
}

}  // namespace prefs
}  // namespace platform
