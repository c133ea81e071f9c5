#include "events/daily/daily_challenge_rows.h"

#include <algorithm>

#include "data/local_data.h"
#include "events/daily/daily_challenge_save.h"
#include "toolkit/util/text.h"

namespace daily_rows {
namespace {

using engine::Json;

/// The day that an entry of a month's days is kept under, if it can be one: a whole number from 1 to the month's
/// length.
std::optional<int> DayOf(const Json& entry, int key) {
    const Json* day = entry.IsObject() ? entry.Find("Key") : nullptr;
    if (!day || !day->IsInteger()) return std::nullopt;
    const int64_t number = day->AsInt64();
    const int year = key / 100, month = key % 100;
    // A month that no calendar has is not mended, and keeps what days it has.
    if (!engine::DateTime::IsValid(year, month, 1)) {
        return std::in_range<int>(number) ? std::optional(static_cast<int>(number)) : std::nullopt;
    }
    if (number < 1 || number > engine::DateTime::DaysInMonth(year, month)) return std::nullopt;
    return static_cast<int>(number);
}

std::string NoDayLine(int key, std::string_view day, std::string_view aside) {
    return fmt::format(
        "The saved month {} of the daily challenges holds day {}, which is no day of that month: the "
        "month goes on without it, and is kept as {} as it was found",
        MonthName(key), day, aside);
}

template <class Record, class Part>
void ReadInto(const Json& json, Record& record, Part part) {
    if (!json.IsObject()) throw engine::JsonError("expected an object");
    engine::Archive archive = engine::Archive::Reading(json);
    (record.*part)(archive);
}

/// What became of a day's boards at a read.
struct BoardsRead {
    enum class Outcome { Read, Missing, Damaged };

    Outcome outcome = Outcome::Read;
    /// Why they cannot be read.
    std::string fault;
};

/// Fills the day's boards from the row there. When that cannot be done, the day is left without boards.
BoardsRead FillBoards(const std::string& key, DailyChallengeData& day) {
    const auto lost = [&](BoardsRead::Outcome outcome, std::string fault) {
        day.jDataInit = day.jDataCurrent = std::nullopt;
        return BoardsRead{outcome, std::move(fault)};
    };
    const std::string text = LocalData::PartText(key);
    if (text.empty()) return lost(BoardsRead::Outcome::Missing, "");
    try {
        const Json boards = LocalData::ParseStored(text);
        // Both are always written, so a row that lacks one has lost it.
        for (const std::string_view member : {"jDataInit", "jDataCurrent"}) {
            if (boards.IsObject() && !boards.Find(member)) {
                return lost(BoardsRead::Outcome::Damaged, fmt::format("{} is missing", member));
            }
        }
        ReadInto(boards, day, &DailyChallengeData::Boards);
        return {};
    } catch (const engine::Error& error) {
        return lost(BoardsRead::Outcome::Damaged, error.what());
    }
}

/// A month as its row has it.
struct MonthRead {
    /// Where it stands among the months: as it was written, else as the list had it.
    int64_t place = INT64_MAX;
    MonthYearChallenge month;
    StoredMonth stored;
    bool isEarlierLayout = false;
    /// The rows of boards that no day of the month names.
    std::vector<std::string> unnamed;
    /// What was mended in the row, a line each.
    std::vector<std::string> mended;
};

/// The month of this row, whose days' rows of boards are `days`. Throws `engine::Error` for a row that cannot be read.
MonthRead ReadMonth(int key, const std::vector<std::string>& days, const std::vector<int>& listed) {
    const std::string name = MonthName(key);
    const std::string found = LocalData::PartText(MonthRow(key));
    const Json text = LocalData::ParseStored(found);
    MonthRead read;
    ReadInto(text, read.month, &MonthYearChallenge::Figures);
    const auto isThere = [&](const std::string& row) { return std::ranges::find(days, row) != days.end(); };
    // The rows of the layout before this one that a day's boards are not read from, but its twin is.
    std::set<std::string> stale;
    for (const Json& pair : text.At("Days").AsArray()) {
        const std::optional<int> number = DayOf(pair, key);
        if (!number) {
            // Kept aside whole, as it was found, in the batch that writes the month without it.
            if (read.stored.asFound.first.empty()) read.stored.asFound = {LocalData::AsideKey(MonthRow(key)), found};
            const Json* named = pair.IsObject() ? pair.Find("Key") : nullptr;
            read.mended.push_back(NoDayLine(key, named ? named->Dump() : "without a key", read.stored.asFound.first));
            continue;
        }
        const int day = *number;
        const Json& figures = pair.At("Value");
        DailyChallengeData data;
        ReadInto(figures, data, &DailyChallengeData::Figures);
        // A won day stays won, whatever else the row says of it.
        if (const DailyChallengeData* had = read.month.Data.Find(day)) {
            const bool isOneWon = data.IsCompleted != had->IsCompleted;
            read.mended.push_back(
                fmt::format("The saved month {} of the daily challenges holds day {} twice, and "
                            "keeps the {} of them",
                            name, day, isOneWon ? "won one" : "first"));
            if (!isOneWon || had->IsCompleted) continue;
            read.stored.days.erase(day);
        }
        read.month.Data[day] = data;

        const Json* boards = figures.Find("Boards");
        if (!boards) continue;
        const std::string own = DayRow(key, day);
        // The layout before this one kept a day's boards in one of two rows, and named which. Only where that row is
        // there is a 0 or a 1 its name: else it is damage, like any other value that this version does not write.
        const bool isEarlierMark = boards->IsInteger() && (boards->AsInt64() == 0 || boards->AsInt64() == 1);
        const std::string earlier = isEarlierMark ? fmt::format("{}.{}", own, boards->AsInt64()) : "";
        if (boards->IsBool() && boards->AsBool()) {
            read.stored.days[day].key = own;
        } else if (isEarlierMark && isThere(earlier)) {
            read.stored.days[day].key = earlier;
            stale.insert(fmt::format("{}.{}", own, 1 - boards->AsInt64()));
            read.stored.isToRewrite = read.isEarlierLayout = true;
        } else if (isThere(own)) {
            read.stored.days[day].key = own;
            read.mended.push_back(
                fmt::format("The saved month {} of the daily challenges marks the boards of day {} "
                            "with {}: they are read from their row {}",
                            name, day, boards->Dump(), NameOf(own)));
        } else {
            read.mended.push_back(fmt::format(
                "The saved month {} of the daily challenges marks the boards of day {} "
                "with {}, and there is no row {} of them: the day has none",
                name, day, boards->Dump(),
                isEarlierMark ? fmt::format("{} or {}", NameOf(earlier), NameOf(own)) : std::string(NameOf(own))));
        }
    }
    if (const Json* place = text.Find("Order"); place && place->IsInteger()) {
        read.place = place->AsInt64();
    } else if (const auto at = std::ranges::find(listed, key); at != listed.end()) {
        read.place = at - listed.begin();
    }

    for (const std::string& day : days) {
        const bool isNamed =
            std::ranges::any_of(read.stored.days, [&](const auto& named) { return named.second.key == day; });
        // The layout before this one left a stale copy in the row of the two that it did not name. Any other row that
        // no day names is kept.
        if (!isNamed) (stale.contains(day) ? read.stored.leftovers : read.unnamed).push_back(day);
    }
    return read;
}

/// Leaves out of the month the days that it cannot have, as they came from a text read whole, keeping the month aside
/// as it was.
void LeaveOutNoDays(int key, MonthYearChallenge& month, StoredMonth& stored, Damage& damage) {
    const auto isDay = [&](int day) { return day >= 1 && day <= month.DayMax; };
    if (std::ranges::all_of(std::views::keys(month.Data), isDay)) return;

    // A text read whole holds the month's boards too. The rows' reader has left out what they held.
    stored.asFound = {LocalData::AsideKey(MonthRow(key)), engine::ToJson(month).Dump()};
    stored.isToRewrite = true;
    engine::OrderedMap<int, DailyChallengeData> days;
    for (const auto& [day, data] : month.Data) {
        if (isDay(day)) {
            days[day] = data;
        } else {
            damage.lines.push_back(NoDayLine(key, std::to_string(day), stored.asFound.first));
        }
    }
    month.Data = std::move(days);
}

}  // namespace

int MonthKey(int year, int month) {
    return year * 100 + month;
}

std::string Rows() {
    return LocalData::KeyOf(DailyChallengeSave::TYPE_NAME) + "/";
}

std::string_view NameOf(std::string_view row) {
    return row.substr(std::min(row.size(), Rows().size()));
}

std::string MonthName(int key) {
    return fmt::format("{:04}-{:02}", key / 100, key % 100);
}

std::string MonthRow(int key) {
    return Rows() + MonthName(key);
}

std::string DayRow(int key, int day) {
    return fmt::format("{}-{:02}", MonthRow(key), day);
}

std::optional<int> MonthOfRow(std::string_view name) {
    const auto isDigits = [&](size_t from, size_t count) {
        return std::ranges::all_of(name.substr(from, count), [](char c) { return c >= '0' && c <= '9'; });
    };
    if (name.size() != 7 || name[4] != '-' || !isDigits(0, 4) || !isDigits(5, 2)) return std::nullopt;
    return MonthKey(*toolkit::ParseInteger<int>(name.substr(0, 4)), *toolkit::ParseInteger<int>(name.substr(5, 2)));
}

std::optional<int> MonthOfDayRow(std::string_view name) {
    if (name.size() == 12 && name[10] == '.' && (name[11] == '0' || name[11] == '1')) name = name.substr(0, 10);
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    if (name.size() != 10 || name[7] != '-' || !isDigit(name[8]) || !isDigit(name[9])) return std::nullopt;
    return MonthOfRow(name.substr(0, 7));
}

std::string Damage::SetAside(const std::string& key) {
    std::string aside = LocalData::AsideKey(key);
    asides.emplace_back(key, aside);
    return aside;
}

MonthsFound ReadMonths(const std::map<int, RowsOfMonth>& rows, const std::vector<int>& listed,
                       engine::OrderedMap<int, MonthYearChallenge>& months, std::map<int, StoredMonth>& stored,
                       Damage& damage) {
    MonthsFound found;
    std::vector<std::pair<int, MonthRead>> read;
    for (const auto& [key, own] : rows) {
        if (own.hasOwn) found.months.insert(key);
        // The record as one text is newer than any rows that it has months of.
        if (months.Find(key)) {
            stored[key].leftovers = own.days;
            continue;
        }
        if (!own.hasOwn) {
            // Boards without their day's target, score and win cannot make a day again: they go aside.
            std::vector<std::string> asides;
            for (const std::string& day : own.days) asides.push_back(damage.SetAside(day));
            damage.lines.push_back(
                fmt::format("The saved month {} of the daily challenges is missing. Its days start afresh, and "
                            "the boards of {} of them are kept as {} and beside it",
                            MonthName(key), asides.size(), asides.front()));
            continue;
        }
        try {
            MonthRead month = ReadMonth(key, own.days, listed);
            for (const std::string& day : month.unnamed) {
                month.mended.push_back(
                    fmt::format("The saved boards {} of the daily challenges belong to no day of "
                                "their month, and are kept as {}",
                                NameOf(day), damage.SetAside(day)));
            }
            damage.lines.insert(damage.lines.end(), month.mended.begin(), month.mended.end());
            month.stored.isToRewrite = month.stored.isToRewrite || !month.mended.empty();
            found.isEarlierLayout = found.isEarlierLayout || month.isEarlierLayout;
            read.emplace_back(key, std::move(month));
        } catch (const engine::Error& error) {
            const std::string aside = damage.SetAside(MonthRow(key));
            for (const std::string& day : own.days) damage.SetAside(day);
            damage.lines.push_back(
                fmt::format("The saved month {} of the daily challenges cannot be read ({}). Its days start afresh; "
                            "it is kept as {}, and its days' boards beside it",
                            MonthName(key), error.what(), aside));
        }
    }

    std::ranges::stable_sort(read, {}, [](const auto& month) { return month.second.place; });
    for (auto& [key, month] : read) {
        months[key] = std::move(month.month);
        stored[key] = std::move(month.stored);
    }
    return found;
}

void ReadBoards(const std::string& key, DailyChallengeData& day) {
    FillBoards(key, day);
}

void ReadBoardsOf(MonthYearChallenge& month, StoredMonth& stored, Damage& damage) {
    for (auto day = stored.days.begin(); day != stored.days.end();) {
        DailyChallengeData* data = month.Data.Find(day->first);
        const BoardsRead read = data ? FillBoards(day->second.key, *data) : BoardsRead();
        const std::string_view name = NameOf(day->second.key);
        // The month's next write says that the day has none, and a damaged row goes aside.
        switch (read.outcome) {
            case BoardsRead::Outcome::Read:
                if (data)
                    std::tie(day->second.init, day->second.current) = std::tie(data->jDataInit, data->jDataCurrent);
                ++day;
                continue;
            case BoardsRead::Outcome::Missing:
                damage.lines.push_back(fmt::format("The saved boards of the daily challenge of {} are missing", name));
                break;
            case BoardsRead::Outcome::Damaged:
                damage.lines.push_back(
                    fmt::format("The saved boards of the daily challenge of {} cannot be read ({}). The day keeps "
                                "its scores; they are kept as {}",
                                name, read.fault, damage.SetAside(day->second.key)));
                break;
        }
        day = stored.days.erase(day);
    }
    stored.isRead = true;
}

void MendToKey(int key, MonthYearChallenge& month, StoredMonth& stored, Damage& damage) {
    const MonthYearChallenge sound{
        .DayMax = engine::DateTime::DaysInMonth(key / 100, key % 100), .Year = key / 100, .Month = key % 100};
    const auto mend = [&](std::string_view name, int& value, int soundValue) {
        if (value == soundValue) return;
        damage.lines.push_back(fmt::format("The saved month {} of the daily challenges has {} {}, and now {}",
                                           MonthName(key), name, std::exchange(value, soundValue), soundValue));
        stored.isToRewrite = true;
    };
    mend("Year", month.Year, sound.Year);
    mend("Month", month.Month, sound.Month);
    mend("DayMax", month.DayMax, sound.DayMax);
    LeaveOutNoDays(key, month, stored, damage);
}

}  // namespace daily_rows
