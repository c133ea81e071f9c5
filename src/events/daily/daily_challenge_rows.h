#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/ordered_map.h"

struct DailyChallengeData;
struct MonthYearChallenge;

/// The rows that the daily challenges are kept in, under the record's key and a slash: what each is named, and how
/// they are read as they are found, damaged or in the layout before this one. Whatever can still be read is kept; what
/// cannot goes aside, and each thing lost or mended has a line, which the record says.
namespace daily_rows {

/// The month key of a calendar's month.
int MonthKey(int year, int month);
/// What the key of every row begins with: the record's key and a slash.
std::string Rows();
/// What follows `Rows()` in a row's key. Only this part tells what the row is: the data folder's path may hold
/// anything.
std::string_view NameOf(std::string_view row);
/// The name of a month's row: "2024-05".
std::string MonthName(int key);
/// The key of a month's row.
std::string MonthRow(int key);
/// The key of a day's boards.
std::string DayRow(int key, int day);
/// The month whose row has this name under `Rows()`, if it is one: "2024-05".
std::optional<int> MonthOfRow(std::string_view name);
/// The month whose day's boards the row with this name under `Rows()` holds, if it is one: "2024-05-07", or
/// "2024-05-07.0" and "2024-05-07.1", the two rows that the layout before this one kept them in.
std::optional<int> MonthOfDayRow(std::string_view name);

/// What the preferences hold of a day's boards.
struct StoredDay {
    /// The row that holds them.
    std::string key;
    /// As they were last read or written, while the month's boards are in memory.
    std::optional<std::string> init, current;
};

/// What the preferences hold of a month.
struct StoredMonth {
    /// The days that have boards.
    std::map<int, StoredDay> days;
    /// `days` holds the boards as stored, so that a save can tell which changed.
    bool isRead = false;
    /// Its rows are in an earlier form, or were mended as they were read, and the start rewrites them.
    bool isToRewrite = false;
    /// Rows of the month that this version does not use, which the month's next write removes.
    std::vector<std::string> leftovers;
    /// Where its row is kept aside with the month's next write, and the text that it was found with, for damage
    /// that the month is mended of by leaving something out.
    std::pair<std::string, std::string> asFound;
};

/// What a read found damaged: the rows to keep aside, and a line for each thing lost or mended, in the order found.
struct Damage {
    /// By the key that each is found under, with the one that it is kept aside under at the next write.
    std::vector<std::pair<std::string, std::string>> asides;
    std::vector<std::string> lines;

    /// Keeps the row aside as damaged at the next write, and answers where.
    std::string SetAside(const std::string& key);
};

/// The rows of one month that are not kept aside.
struct RowsOfMonth {
    bool hasOwn = false;
    /// Those of its days' boards.
    std::vector<std::string> days;
};

/// What the rows of months held, beside the months read from them.
struct MonthsFound {
    /// The months that have a row of their own.
    std::set<int> months;
    /// A day names its boards as the layout before this one did.
    bool isEarlierLayout = false;
};

/// Adds to `months` and `stored` the months that these rows hold, in their order, but for those that `months` has
/// already, whose rows are left over. `listed` gives the order of those in the layout before this one, which kept it in
/// a list. A month whose row cannot be read, or is missing, goes aside with its days' boards.
MonthsFound ReadMonths(const std::map<int, RowsOfMonth>& rows, const std::vector<int>& listed,
                       engine::OrderedMap<int, MonthYearChallenge>& months, std::map<int, StoredMonth>& stored,
                       Damage& damage);

/// Fills the day's boards from the row there, or leaves the day without boards where they cannot be read.
void ReadBoards(const std::string& key, DailyChallengeData& day);
/// Reads the boards of every day of the month that has them. A day whose boards are missing or damaged is left without
/// them, and no longer stored with any: its month's next write says so.
void ReadBoardsOf(MonthYearChallenge& month, StoredMonth& stored, Damage& damage);

/// Gives the month of this key the figures of its key, and leaves out the days that it cannot have, keeping it aside as
/// it was; its next write is to rewrite it. For a month that a calendar has.
void MendToKey(int key, MonthYearChallenge& month, StoredMonth& stored, Damage& damage);

}  // namespace daily_rows
