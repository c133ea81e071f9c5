#pragma once

#include <filesystem>
#include <functional>

/// The writes that SQLite makes to the files of a folder while one of these lives, through its own table of system
/// calls: each frame of its log, each page it moves into the database, each file it cuts short. Before each one,
/// `before` hears its number, from 0, so a test or a trial may kill the process between any two of the writes of a
/// transaction.
class SqliteWrites {
public:
    SqliteWrites(const std::filesystem::path& folder, std::function<void(int)> before);
    ~SqliteWrites();
    SqliteWrites(const SqliteWrites&) = delete;
    SqliteWrites& operator=(const SqliteWrites&) = delete;

    /// How many have been made.
    int Count() const { return _count; }

private:
    friend struct SqliteWriteHook;

    std::filesystem::path _folder;
    std::function<void(int)> _before;
    int _count = 0;
};
