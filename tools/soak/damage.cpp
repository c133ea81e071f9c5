/*
 * Damages the game's SQLite preferences and works out what the damage may do to their rows.
 * Damaged flips random bits until a file fails SQLite's check and still opens as in the game;
 * DamagedOnPurpose finds its targets through Layout, which parses the sound file's b-trees.
 * Comparison takes the changed pages back to the rows that they reach and builds the file that
 * results when those rows are read from the damaged one. SQLite works on copies in the trial
 * folder, which are written before they are opened, since an opening may change them.
 */
#include "damage.h"

#include <sqlite3.h>

#include "engine/base/error.h"
#include "pick.h"
#include "platform/files.h"

namespace soak {
namespace {

namespace fs = std::filesystem;

/// An open database, closed at the end.
class Database {
public:
    explicit Database(const fs::path& path) {
        // Without SQLITE_OPEN_CREATE a missing file is an error, not a new empty database. Damage
        // within the file shows later, when a statement first reads it.
        if (sqlite3_open_v2(path.c_str(), &_connection, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
            throw engine::Error(fmt::format("cannot open {}: {}", path.string(), sqlite3_errmsg(_connection)));
        }
        // As the game, which reads no row longer than it ever keeps.
        sqlite3_limit(_connection, SQLITE_LIMIT_LENGTH, static_cast<int>(platform::most_bytes::PREFERENCE));
    }
    ~Database() { sqlite3_close(_connection); }
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    /// Calls `row` with the columns of each row, as texts, up to the last or to where SQLite fails; false then.
    bool Each(const std::string& sql, const std::function<void(const std::vector<std::string>&)>& row) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(_connection, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK) return false;
        int result;
        std::vector<std::string> columns(sqlite3_column_count(statement));
        while ((result = sqlite3_step(statement)) == SQLITE_ROW) {
            for (int column = 0; column < std::ssize(columns); ++column) {
                const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
                // NULL becomes an empty text. The length comes from SQLite, so a text with a zero
                // byte inside stays whole.
                columns[column].assign(text ? text : "", text ? sqlite3_column_bytes(statement, column) : 0);
            }
            row(columns);
        }
        sqlite3_finalize(statement);
        return result == SQLITE_DONE;
    }

    /// The first column of every row, or none when SQLite fails.
    std::optional<std::vector<std::string>> Ask(const char* sql) {
        std::vector<std::string> rows;
        // A statement without rows answers an empty vector, which still counts as success; rows
        // read before a failure are dropped.
        if (!Each(sql, [&](const std::vector<std::string>& columns) { rows.push_back(columns.at(0)); })) {
            return std::nullopt;
        }
        return rows;
    }

    /// As the game measures each row before it reads any: by a walk of the table, each text's size from its header,
    /// and a key's first letters.
    bool MeasuresEachText() {
        constexpr int OPENING_BYTES = 1024;
        sqlite3_stmt* statement = nullptr;
        // NOT INDEXED keeps SQLite to the table itself, so damage in the index cannot change which
        // rows are measured.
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
                // A blob handle opens only on a text or a blob; a number or NULL has nothing to
                // measure.
                if (sqlite3_column_int(statement, column) == 0) continue;
                sqlite3_blob* blob = nullptr;
                // After a first failure `whole` skips every later open and read, the handle stays
                // null and closing it does nothing.
                whole = whole && sqlite3_blob_open(_connection, "main", "preferences", name,
                                                   sqlite3_column_int64(statement, 0), 0, &blob) == SQLITE_OK;
                // Of a key of 3000 bytes 1024 are read, of one of 40 all; of a value none, as
                // opening it is the measure.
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
    // The order counts: exclusive locking before the first use of WAL spares SQLite the
    // shared-memory file. BEGIN IMMEDIATE takes the write lock as a first write would, and
    // ROLLBACK lets go without a change. The run through them stops at the first that fails.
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

/// The b-trees of a sound file, page by page, as SQLite's file format lays them out.
class Layout {
public:
    /// A row of the table.
    struct Row {
        int64_t rowid;
        std::string key;
        /// Those that a read of it goes through: the interior pages above it, its leaf, and those its value overflows
        /// into.
        std::vector<int> pages;
    };

    /// An entry of the index, a key and a rowid, where they lie in the file.
    struct Entry {
        int page;
        // Offsets count from the start of the file, so DamageIndex can write through them
        // directly. `rowidBytes` can be 0, where the record's type alone gives the number.
        size_t keyAt, keyBytes, rowidAt, rowidBytes;
    };

    enum PageKind : uint8_t { IndexInterior = 2, TableInterior = 5, IndexLeaf = 10, TableLeaf = 13 };

    /// Of a file whose copy is at this path.
    Layout(const std::string& bytes, const fs::path& path) : _bytes(bytes) {
        // The size lies in two bytes, where 65536 does not fit and is written as 1; 0x10 0x00 is
        // 4096. Byte 20 counts the bytes that each page reserves at its end.
        _pageBytes = Big(16, 2) == 1 ? 65536 : static_cast<int>(Big(16, 2));
        _usable = _pageBytes - Byte(20);
        std::map<std::string, int> roots;
        // SQLite names the root pages, so the schema's own tree needs no walk here. The autoindex
        // is the one behind the key's PRIMARY KEY.
        Database(path).Each("SELECT name, rootpage FROM sqlite_schema",
                            [&](const std::vector<std::string>& row) { roots[row.at(0)] = std::stoi(row.at(1)); });
        WalkTable(roots.at("preferences"), {});
        WalkIndex(roots.at("sqlite_autoindex_preferences_1"));
    }

    int PageBytes() const { return _pageBytes; }
    /// Where a page begins in the file, and where its header does.
    size_t Start(int page) const { return static_cast<size_t>(page - 1) * _pageBytes; }
    // Pages count from 1, and the first opens with the file's own header of 100 bytes. With pages
    // of 4096 bytes, page 3 has its header at 8192 and page 1 at 100.
    size_t HeaderAt(int page) const { return Start(page) + (page == 1 ? 100 : 0); }

    const std::vector<Row>& Rows() const { return _rows; }
    const std::vector<Entry>& Entries() const { return _entries; }
    /// Each page of either tree, by its kind.
    const std::map<int, PageKind>& Kinds() const { return _kinds; }

    std::vector<int> PagesOf(std::initializer_list<PageKind> kinds) const {
        std::vector<int> pages;
        for (const auto& [page, kind] : _kinds) {
            if (std::ranges::count(kinds, kind) != 0) pages.push_back(page);
        }
        return pages;
    }

    /// The key of an entry.
    std::string KeyOf(const Entry& entry) const { return _bytes.substr(entry.keyAt, entry.keyBytes); }

private:
    // Through unsigned, since a plain char may be negative and would spoil the shifts; `at` throws
    // past the end of the file.
    uint8_t Byte(size_t at) const { return static_cast<uint8_t>(_bytes.at(at)); }

    uint32_t Big(size_t at, int bytes) const {
        uint32_t value = 0;
        for (int byte = 0; byte < bytes; ++byte) value = value << 8 | Byte(at + byte);
        return value;
    }

    /// A varint's value, and where it ends.
    std::pair<int64_t, size_t> Varint(size_t at) const {
        // Each byte gives seven bits and its top bit says whether another follows; a ninth byte
        // gives all eight. 0x81 0x48 is 1 * 128 + 72 = 200 and ends two bytes on.
        uint64_t value = 0;
        for (int byte = 0; byte < 8; ++byte) {
            value = value << 7 | (Byte(at + byte) & 0x7f);
            if ((Byte(at + byte) & 0x80) == 0) return {static_cast<int64_t>(value), at + byte + 1};
        }
        return {static_cast<int64_t>(value << 8 | Byte(at + 8)), at + 9};
    }

    /// How much of a payload the cell itself holds; the rest overflows.
    size_t Local(int64_t payload, bool isTable) const {
        // With 4096 usable bytes a table's cell holds up to 4061, and at least 489 once it
        // overflows. Of a payload of 5000 it keeps 489 + 4511 % 4092 = 908, and the other 4092
        // fill one overflow page. For 4500 the sum is 4500, more than fits, so it keeps 489.
        const int64_t most = isTable ? _usable - 35 : (_usable - 12) * 64 / 255 - 23;
        const int64_t least = (_usable - 12) * 32 / 255 - 23;
        if (payload <= most) return payload;
        const int64_t kept = least + (payload - least) % (_usable - 4);
        return kept <= most ? kept : least;
    }

    /// Where each cell of a page begins.
    std::vector<size_t> Cells(int page) const {
        const size_t header = HeaderAt(page);
        const bool isInterior = Byte(header) == IndexInterior || Byte(header) == TableInterior;
        std::vector<size_t> cells;
        for (uint32_t cell = 0; cell < Big(header + 3, 2); ++cell) {
            // An interior page's header is four bytes longer, for its last child. Each pointer
            // counts from the page's start, not from its header, which matters on page 1.
            cells.push_back(Start(page) + Big(header + (isInterior ? 12 : 8) + 2 * cell, 2));
        }
        return cells;
    }

    /// The pages that a payload overflows into, in order.
    std::vector<int> Overflow(size_t payloadAt, int64_t payload, bool isTable) const {
        std::vector<int> pages;
        const size_t local = Local(payload, isTable);
        if (static_cast<int64_t>(local) == payload) return pages;
        // The four bytes after the local part name the first overflow page, and each such page
        // begins with the number of the next; 0 ends the chain. This needs a sound file, where no
        // chain runs in a circle.
        for (auto page = static_cast<int>(Big(payloadAt + local, 4)); page != 0;
             page = static_cast<int>(Big(Start(page), 4))) {
            pages.push_back(page);
        }
        return pages;
    }

    /// The text at the start of a record, with the position and length of the field that follows it.
    std::tuple<size_t, size_t, size_t, size_t> FirstTwoFields(size_t record) const {
        // A record starts with its header's length and a type for each field, and the values
        // follow. A text of n bytes has the type 13 + 2n, so type 23 is 5 bytes. The halving for
        // the second field suits texts and blobs alike, as (23 - 12) / 2 is 5 as well.
        const auto [headerBytes, typesAt] = Varint(record);
        const auto [firstType, secondAt] = Varint(typesAt);
        const auto [secondType, end] = Varint(secondAt);
        constexpr size_t WIDTHS[] = {0, 1, 2, 3, 4, 6, 8, 8, 0, 0};
        const size_t firstAt = record + headerBytes, firstBytes = (firstType - 13) / 2;
        const size_t secondBytes = secondType < 10 ? WIDTHS[secondType] : (secondType - 12) / 2;
        return {firstAt, firstBytes, firstAt + firstBytes, secondBytes};
    }

    // `above` is a copy for each call, so sibling pages do not enter one another's path.
    void WalkTable(int page, std::vector<int> above) {
        const auto kind = static_cast<PageKind>(Byte(HeaderAt(page)));
        _kinds[page] = kind;
        if (kind == TableInterior) {
            above.push_back(page);
            for (const size_t cell : Cells(page)) WalkTable(static_cast<int>(Big(cell, 4)), above);
            // The last child stands in the header, not in a cell; without this line its rows would
            // be missed.
            return WalkTable(static_cast<int>(Big(HeaderAt(page) + 8, 4)), above);
        }
        for (const size_t cell : Cells(page)) {
            const auto [payload, rowidAt] = Varint(cell);
            const auto [rowid, payloadAt] = Varint(rowidAt);
            [[maybe_unused]] const auto [keyAt, keyBytes, valueAt, valueBytes] = FirstTwoFields(payloadAt);
            Row row{.rowid = rowid, .key = _bytes.substr(keyAt, keyBytes), .pages = above};
            row.pages.push_back(page);
            std::ranges::copy(Overflow(payloadAt, payload, true), std::back_inserter(row.pages));
            _rows.push_back(std::move(row));
        }
    }

    void WalkIndex(int page) {
        const auto kind = static_cast<PageKind>(Byte(HeaderAt(page)));
        _kinds[page] = kind;
        for (const size_t cell : Cells(page)) {
            // Unlike the table's, an interior cell of the index carries an entry of its own,
            // behind the child's four bytes. Its child comes first, so the entries end up in the
            // order of the keys.
            if (kind == IndexInterior) WalkIndex(static_cast<int>(Big(cell, 4)));
            const auto [payload, payloadAt] = Varint(kind == IndexInterior ? cell + 4 : cell);
            const auto [keyAt, keyBytes, rowidAt, rowidBytes] = FirstTwoFields(payloadAt);
            _entries.push_back({page, keyAt, keyBytes, rowidAt, rowidBytes});
        }
        if (kind == IndexInterior) WalkIndex(static_cast<int>(Big(HeaderAt(page) + 8, 4)));
    }

    // Not a copy: the string must outlive the Layout.
    const std::string& _bytes;
    int _pageBytes = 0, _usable = 0;
    std::vector<Row> _rows;
    std::vector<Entry> _entries;
    std::map<int, PageKind> _kinds;
};

const char* NameOf(Layout::PageKind kind) {
    switch (kind) {
        case Layout::IndexInterior: return "an interior page of the index";
        case Layout::TableInterior: return "an interior page of the table";
        case Layout::IndexLeaf: return "a leaf of the index";
        case Layout::TableLeaf: return "a leaf of the table";
    }
    return "a page of another kind";
}

/// The damaged file, where SQLite's check finds it wrong.
std::optional<Damage> Checked(Damage damage, const fs::path& trial) {
    WriteFolder(trial, {{PREFERENCES, damage.bytes}});
    // Damage that falls into unused space or cancels itself can pass the check; the answer is none
    // then, and DamagedOnPurpose tries again.
    if (PassesIntegrityCheck(trial / PREFERENCES)) return std::nullopt;
    return damage;
}

std::optional<Damage> DamageIndex(const std::string& sound, const Layout& layout, const fs::path& trial,
                                  const fs::path& folder, engine::Random& random) {
    constexpr int KINDS = 3;

    const std::vector<Layout::Entry>& entries = layout.Entries();
    Damage damage{.bytes = sound};
    switch (random.Range(0, KINDS)) {
        case 0: {
            const int page = Pick(random, layout.PagesOf({Layout::IndexLeaf}));
            damage.bytes[layout.HeaderAt(page)] = 0;
            damage.what = fmt::format("the type byte of page {}, a leaf of the index, set to 0", page);
            break;
        }
        case 1: {
            const Layout::Entry& entry = Pick(random, entries);
            const size_t at = entry.keyAt + random.Range(0, static_cast<int>(entry.keyBytes));
            const char was = damage.bytes[at];
            while (damage.bytes[at] == was) damage.bytes[at] = static_cast<char>('a' + random.Range(0, 26));
            damage.what = fmt::format("'{}' of the index's key {} made '{}', on page {}", was,
                                      Named(layout.KeyOf(entry), folder), damage.bytes[at], entry.page);
            break;
        }
        default: {
            const Layout::Entry& one = Pick(random, entries);
            std::vector<Layout::Entry> others;
            // Swapping numbers of equal length keeps each record well formed: each key just points
            // to the other's row. A number that takes no bytes has nothing to swap, and without a
            // partner this try gives up.
            std::ranges::copy_if(entries, std::back_inserter(others), [&](const Layout::Entry& entry) {
                return entry.rowidBytes == one.rowidBytes && entry.rowidBytes > 0 && entry.rowidAt != one.rowidAt;
            });
            if (others.empty()) return std::nullopt;
            const Layout::Entry& other = Pick(random, others);
            for (size_t byte = 0; byte < one.rowidBytes; ++byte) {
                std::swap(damage.bytes[one.rowidAt + byte], damage.bytes[other.rowidAt + byte]);
            }
            damage.what =
                fmt::format("the rowids of the index's entries of {} and {} swapped, on pages {} and {}",
                            Named(layout.KeyOf(one), folder), Named(layout.KeyOf(other), folder), one.page, other.page);
        }
    }
    return Checked(std::move(damage), trial);
}

std::optional<Damage> DamageTable(const std::string& sound, const Layout& layout, const fs::path& trial,
                                  engine::Random& random) {
    constexpr int MOST_FLIPS = 3;

    const int page = Pick(random, layout.PagesOf({Layout::TableLeaf, Layout::TableInterior}));
    const char* kind = NameOf(layout.Kinds().at(page));
    Damage damage{.bytes = sound};
    if (random.Value() < 0.5f) {
        damage.bytes[layout.HeaderAt(page)] = 0;
        damage.what = fmt::format("the type byte of page {}, {}, set to 0", page, kind);
        return Checked(std::move(damage), trial);
    }
    const int flips = random.Range(1, MOST_FLIPS + 1);
    for (int flip = 0; flip < flips; ++flip) {
        damage.bytes[layout.Start(page) + random.Range(0, layout.PageBytes())] ^=
            static_cast<char>(1 << random.Range(0, 8));
    }
    damage.what = fmt::format("{} bits of page {}, {}, flipped", flips, page, kind);
    return Checked(std::move(damage), trial);
}

}  // namespace

bool PassesIntegrityCheck(const fs::path& path) {
    // A sound file answers the one row `ok`. Complaints and a failed statement, which gives none,
    // both compare unequal.
    return Database(path).Ask("PRAGMA integrity_check") == std::vector<std::string>{"ok"};
}

std::optional<std::string> Damaged(const std::string& sound, const fs::path& trial, engine::Random& random) {
    constexpr int PAGE_BYTES = 4096, MOST_TRIES = 20'000, MOST_FLIPS = 3;

    const int pages = static_cast<int>(sound.size() / PAGE_BYTES);
    for (int tries = 0; tries < MOST_TRIES; ++tries) {
        std::string bytes = sound;
        // The file must hold at least one full page, or there is nothing to divide by.
        const int page = (random.Range(0, pages) + tries) % pages;
        for (int flips = random.Range(1, MOST_FLIPS + 1); flips > 0; --flips) {
            bytes[page * PAGE_BYTES + random.Range(0, PAGE_BYTES)] ^= static_cast<char>(1 << random.Range(0, 8));
        }
        WriteFolder(trial, {{PREFERENCES, bytes}});
        if (PassesIntegrityCheck(trial / PREFERENCES)) continue;
        // The check had the file open for writing, so the second opening gets the damaged bytes
        // afresh. Only damage that the check sees and this opening lets through is accepted.
        WriteFolder(trial, {{PREFERENCES, bytes}});
        if (OpensAsTheGameDoes(trial / PREFERENCES)) {
            Count("tries to damage the preferences", tries + 1);
            return bytes;
        }
    }
    return std::nullopt;
}

std::optional<Damage> DamagedOnPurpose(const std::string& sound, Aim aim, const fs::path& trial, const fs::path& folder,
                                       engine::Random& random) {
    constexpr int MOST_TRIES = 100;

    WriteFolder(trial, {{PREFERENCES, sound}});
    // One Layout serves every try, since each damages a new copy of `sound`. Unlike Damaged,
    // nothing here asks that the file still opens as in the game.
    const Layout layout(sound, trial / PREFERENCES);
    for (int tries = 0; tries < MOST_TRIES; ++tries) {
        std::optional<Damage> damage = aim == Aim::Index ? DamageIndex(sound, layout, trial, folder, random)
                                                         : DamageTable(sound, layout, trial, random);
        if (damage) return damage;
    }
    return std::nullopt;
}

std::string Named(std::string_view key, const fs::path& folder) {
    return key.starts_with(folder.native()) ? fmt::format("D{}", key.substr(folder.native().size())) : std::string(key);
}

Comparison::Comparison(const std::string& sound, const std::string& damaged, const fs::path& trial,
                       const fs::path& folder) {
    WriteFolder(trial, {{PREFERENCES, sound}});
    const Layout layout(sound, trial / PREFERENCES);
    std::set<int> pages;
    for (int page = 1; static_cast<size_t>(page) * layout.PageBytes() <= sound.size(); ++page) {
        const size_t start = layout.Start(page);
        if (sound.compare(start, layout.PageBytes(), damaged, start, layout.PageBytes()) != 0) pages.insert(page);
    }
    // The game reads the rows below a damaged page of the table above its leaves from the leaves, under the keys that
    // the index gives them: such a page reaches a row only where the index is damaged too.
    const auto isOf = [&](int page, std::initializer_list<Layout::PageKind> kinds) {
        const auto kind = layout.Kinds().find(page);
        return kind != layout.Kinds().end() && std::ranges::count(kinds, kind->second) != 0;
    };
    // If the only changed page is an interior one of the table, no row is reached and the sound
    // file stays the expectation.
    const bool isIndexWhole = std::ranges::none_of(pages, [&](int page) {
        return isOf(page, {Layout::IndexInterior, Layout::IndexLeaf});
    });
    const auto reaches = [&](int page) {
        return pages.contains(page) && !(isIndexWhole && isOf(page, {Layout::TableInterior}));
    };
    std::vector<int64_t> hit;
    for (const Layout::Row& row : layout.Rows()) {
        if (std::ranges::none_of(row.pages, reaches)) continue;
        _hit.insert(row.key);
        // The rowids serve the SQL below, since a damaged key would not find its row.
        hit.push_back(row.rowid);
    }
    for (const int page : pages) {
        const auto kind = layout.Kinds().find(page);
        std::vector<std::string> keys;
        for (const Layout::Row& row : layout.Rows()) {
            if (std::ranges::count(row.pages, page) != 0 && reaches(page)) keys.push_back(Named(row.key, folder));
        }
        const char* what = kind != layout.Kinds().end() ? NameOf(kind->second)
                           : !keys.empty()              ? "a page that a value overflows into"
                           : page == 1                  ? "the first page, with the schema"
                                                        : "a page of neither tree";
        _pages.push_back(
            fmt::format("page {}, {}{}{}", page, what, keys.empty() ? "" : ", reaching ", fmt::join(keys, ", ")));
    }

    if (hit.empty()) {
        _undamaged = sound;
        return;
    }
    const fs::path copy = trial / "damaged.db";
    WriteFolder(trial, {{PREFERENCES, sound}, {copy.filename(), damaged}});
    {
        // The scope closes the connection before the file is read back, so nothing stays behind in
        // SQLite's cache or log.
        Database database(trial / PREFERENCES);
        const auto run = [&](const std::string& sql) { database.Each(sql, [](const std::vector<std::string>&) {}); };
        run(fmt::format("ATTACH '{}' AS damaged", copy.string()));
        // Each hit row gives way to what the damaged file yields for its rowid. A statement that
        // fails is passed over, so a row that cannot be read there stays deleted.
        for (const int64_t rowid : hit) {
            run(fmt::format("DELETE FROM main.preferences WHERE rowid = {}", rowid));
            // As the game reads a row by its rowid: a number that damage made of a key is no key.
            const std::string row = fmt::format(
                "FROM damaged.preferences NOT INDEXED WHERE rowid = {} AND "
                "typeof(key) = 'text'",
                rowid);
            // Where damage turned the key into one that another row holds, OR IGNORE lets that row
            // stay.
            run(fmt::format("INSERT OR IGNORE INTO main.preferences SELECT key, value {}", row));
            // Whatever key damage made of it is the row's too.
            database.Each(fmt::format("SELECT key {}", row),
                          [&](const std::vector<std::string>& columns) { _hit.insert(columns.at(0)); });
        }
    }
    _undamaged = ReadFolder(trial).at(PREFERENCES);
}

std::optional<std::map<std::string, std::string>> RowsOf(const Files& files, const fs::path& trial) {
    Files copy;
    // Rows not yet moved into the database lie in the write-ahead log, so it must come along under
    // its own name.
    for (const std::string name : {PREFERENCES, "preferences.db-wal"}) {
        if (files.contains(name)) copy[name] = files.at(name);
    }
    WriteFolder(trial, copy);
    std::map<std::string, std::string> rows;
    // The type goes in front so that the text 1 and the integer 1 differ, as `text 1` and `integer
    // 1`. If two rows share a key, the later rowid wins; a failure on the way drops them all.
    if (!Database(trial / PREFERENCES)
             .Each("SELECT key, typeof(value) || ' ' || value FROM preferences NOT INDEXED ORDER BY rowid",
                   [&](const std::vector<std::string>& row) { rows[row.at(0)] = row.at(1); })) {
        return std::nullopt;
    }
    return rows;
}

}  // namespace soak
