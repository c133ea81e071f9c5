#include "events/daily/daily_challenge_save.h"

#include <algorithm>

#include "data/config/data_table.h"
#include "data/defines.h"
#include "data/local_data.h"
#include "data/save_utils.h"
#include "engine/base/random.h"
#include "numberpair/board/model/game_defines_data.h"
#include "toolkit/log/engine_log.h"
#include "toolkit/util/text.h"

namespace {

using engine::Archive;
using engine::Json;

/// The member of the record as one text that holds its months.
constexpr std::string_view WHOLE = "MonthYearChallenges";
/// The member of the list of months that the layout before this one kept under the record's key.
constexpr std::string_view LISTED = "Months";

int MonthKey(int year, int month) {
    return year * 100 + month;
}

MonthYearChallenge EmptyMonth(int year, int month) {
    return {.DayMax = engine::DateTime::DaysInMonth(year, month), .Year = year, .Month = month};
}

/// A month key that a row can be named after, as year and month of four and two digits.
bool HasName(int key) {
    return key >= 0 && key <= 9999'99;
}

std::string Rows() {
    return LocalData::KeyOf(DailyChallengeSave::TYPE_NAME) + "/";
}

/// The key of a month's row.
std::string MonthRow(int key) {
    return fmt::format("{}{:04}-{:02}", Rows(), key / 100, key % 100);
}

/// The key of a day's boards.
std::string DayRow(int key, int day) {
    return fmt::format("{}-{:02}", MonthRow(key), day);
}

/// The month whose row has this key under `Rows()`, if it is one: "2024-05".
std::optional<int> MonthOfRow(std::string_view name) {
    const auto isDigits = [&](size_t from, size_t count) {
        return std::ranges::all_of(name.substr(from, count), [](char c) { return c >= '0' && c <= '9'; });
    };
    if (name.size() != 7 || name[4] != '-' || !isDigits(0, 4) || !isDigits(5, 2)) return std::nullopt;
    return MonthKey(*toolkit::ParseInteger<int>(name.substr(0, 4)), *toolkit::ParseInteger<int>(name.substr(5, 2)));
}

/// Whether the name, of a row under `Rows()`, is a month's with a day of two digits after it: "2024-05-07".
bool IsDayRowName(std::string_view name) {
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    return name.size() == 10 && name[7] == '-' && isDigit(name[8]) && isDigit(name[9]) && MonthOfRow(name.substr(0, 7));
}

template <class Record, class Part>
Json Written(const Record& record, Part part) {
    Json json = Json::Object();
    Archive archive = Archive::Writing(json);
    (const_cast<Record&>(record).*part)(archive);  // writing only reads the fields
    return json;
}

template <class Record, class Part>
void ReadInto(const Json& json, Record& record, Part part) {
    if (!json.IsObject()) throw engine::JsonError("expected an object");
    Archive archive = Archive::Reading(json);
    (record.*part)(archive);
}

std::string DayOf(const DailyChallengeData& day) {
    return fmt::format("{:04}-{:02}-{:02}", day.Date.Year(), day.Date.Month(), day.Date.Day());
}

/// Fills the day's boards from the row there. When that cannot be done, the day is left without boards, and the fault
/// is given: empty for a row that is missing.
std::optional<std::string> ReadBoards(const std::string& key, DailyChallengeData& day) {
    try {
        const std::string text = LocalData::PartText(key);
        if (text.empty()) throw engine::Error("");
        ReadInto(LocalData::ParseStored(text), day, &DailyChallengeData::Boards);
        return std::nullopt;
    } catch (const engine::Error& error) {
        day.jDataInit = day.jDataCurrent = std::nullopt;
        return error.what();
    }
}

/// The target of the level made by hand for this day, if it has one.
std::optional<int> DesignedTarget(engine::DateTime date) {
    if (!GameDefinesData::IsUsingLevelManual(GamePlay::Daily, date)) return std::nullopt;

    const LevelDesign& design = GameDefinesData::Ins()->GetLevelDesignScore(GamePlay::Daily, date);
    const std::optional<int64_t> target = toolkit::ParseInteger<int64_t>(design.RuleWin);
    if (!target || !std::in_range<int>(*target)) return std::nullopt;
    return static_cast<int>(*target);
}

/// The target that a day was begun with.
std::optional<int> SettledTarget(const DailyChallengeData* day) {
    if (!day || day->IsNew()) return std::nullopt;
    return day->ScoreTarget;
}

}  // namespace

std::optional<engine::Json::Array> DailyChallengeData::GetBoardData(const std::optional<std::string>& data) {
    const std::optional<engine::Json> game = data ? SaveUtils::ParseToJObject(*data) : std::nullopt;
    const engine::Json* board = game ? game->Find(SaveUtils::KEY_BOARD) : nullptr;
    if (!board || !board->IsArray()) return std::nullopt;
    return board->AsArray();
}

bool DailyChallengeData::IsNew() const {
    const std::optional<engine::Json::Array> board = GetBoardData(jDataInit);
    return !board || board->empty();
}

bool DailyChallengeData::IsSaved() const {
    return jDataCurrent && !jDataCurrent->empty() && ScoreAchieved >= 0 && ScoreAchieved < ScoreTarget;
}

float DailyChallengeData::ProgressPercent() const {
    return ScoreTarget > 0 ? static_cast<float>(ScoreAchieved) / static_cast<float>(ScoreTarget) : 0;
}

void DailyChallengeData::Save(const std::string& jData, int scoreTarget, int scoreAchieved, int scoreMultiCoeff) {
    if (IsNew()) jDataInit = jData;
    jDataCurrent = jData;
    ScoreTarget = scoreTarget;
    ScoreAchieved = scoreAchieved;
    ScoreMultiCoeff = scoreMultiCoeff;
}

void DailyChallengeData::Init(const std::string& jData, int scoreTarget, int scoreAchieved, int scoreMultiCoeff) {
    jDataInit = jData;
    Save(jData, scoreTarget, scoreAchieved, scoreMultiCoeff);
}

void DailyChallengeData::Reset() {
    jDataCurrent.reset();
    IsEndGame = false;
    ScoreAchieved = 0;
    ScoreMultiCoeff = 1;
    DailyChallengeSave::Ins().Save();
}

void DailyChallengeData::Fields(engine::Archive& field) {
    Boards(field);
    Figures(field);
}

void DailyChallengeData::Boards(engine::Archive& field) {
    field("jDataInit", jDataInit);
    field("jDataCurrent", jDataCurrent);
}

void DailyChallengeData::Figures(engine::Archive& field) {
    field("ScoreTarget", ScoreTarget);
    field("ScoreAchieved", ScoreAchieved);
    field("ScoreMultiCoeff", ScoreMultiCoeff);
    field("Date", Date);
    field("IsEndGame", IsEndGame);
    field("IsCompleted", IsCompleted);
}

DailyChallengeData& MonthYearChallenge::GetOrCreateChallengeData(int day) {
    if (DailyChallengeData* existing = GetChallengeData(day)) return *existing;

    const engine::DateTime date(Year, Month, day);
    engine::log::Info("New daily challenge for {}", date.ToIso());
    return Data[day] = {.ScoreTarget = -1, .ScoreMultiCoeff = 1, .Date = date};
}

bool MonthYearChallenge::IsDayExistAndCompleted(int day) const {
    const DailyChallengeData* challenge = GetChallengeData(day);
    return challenge && challenge->IsCompleted;
}

int MonthYearChallenge::GetDaysCompletedChallenge() const {
    return static_cast<int>(std::ranges::count_if(
        Data, [&](const auto& day) { return day.first >= 1 && day.first <= DayMax && day.second.IsCompleted; }));
}

int MonthYearChallenge::GetLastDayNotCompleteChallenge() const {
    if (Data.empty() || DayMax == -1) return -1;

    const engine::DateTime today = engine::wall::Today();
    const bool isThisMonth = today.Year() == Year && today.Month() == Month;
    for (int day = isThisMonth ? today.Day() : DayMax; day >= 1; --day) {
        if (!IsDayExistAndCompleted(day)) return day;
    }
    return -1;
}

void MonthYearChallenge::Fields(engine::Archive& field) {
    field("Data", Data);
    Figures(field);
}

void MonthYearChallenge::Figures(engine::Archive& field) {
    field("DayMax", DayMax);
    field("Year", Year);
    field("Month", Month);
    field("IsShowAnimComplete", IsShowAnimComplete);
}

bool DailyChallengeSave::IsRowName(std::string_view name) {
    if (const size_t aside = name.find(LocalData::DAMAGED); aside != std::string_view::npos) {
        const std::string_view number = name.substr(aside + LocalData::DAMAGED.size());
        if (number.empty() || !std::ranges::all_of(number, [](char c) { return c >= '0' && c <= '9'; })) return false;
        name = name.substr(0, aside);
    }
    // The layout before this one kept a day's boards in one of two rows, "2024-05-07.0" and "2024-05-07.1".
    if (name.size() == 12 && name[10] == '.' && (name[11] == '0' || name[11] == '1')) name = name.substr(0, 10);
    return MonthOfRow(name) || IsDayRowName(name);
}

DailyChallengeSave& DailyChallengeSave::Ins() {
    return LocalData::Get<DailyChallengeSave>();
}

std::string DailyChallengeSave::StoredText() {
    // An old record before its first start is the text under the key as it stands, and so is a text there whose
    // damage the next start would set aside.
    DailyChallengeSave whole;
    whole._isQuiet = true;
    const Found found = whole.ReadAll(LocalData::KeyOf(TYPE_NAME));
    if (!found.damage.empty() || (found.isWholeText && found.fromRows == 0)) {
        return LocalData::PartText(LocalData::KeyOf(TYPE_NAME));
    }
    return whole.Text();
}

std::string DailyChallengeSave::Text() const {
    Json::Array months;
    months.reserve(MonthYearChallenges.size());
    for (const int key : std::views::keys(MonthYearChallenges)) {
        months.push_back(Json::Object{{"Key", key}, {"Value", engine::ToJson(WithBoards(key))}});
    }
    return Json(Json::Object{{std::string(WHOLE), std::move(months)}}).Set("$type", TYPE_NAME).Dump();
}

void DailyChallengeSave::Fields(engine::Archive& field) {
    if (!field.IsReading()) OpenAll();
    field(WHOLE, MonthYearChallenges);
    if (field.IsReading()) {
        for (const int key : std::views::keys(MonthYearChallenges)) _opened.insert(key);
    }
}

bool DailyChallengeSave::Read(const std::string& key) {
    ReadAll(key);
    return _isKeyHeld || !MonthYearChallenges.empty() || !_asides.empty();
}

DailyChallengeSave::Found DailyChallengeSave::ReadAll(const std::string& key) {
    Found found;
    std::optional<std::vector<int>> listed;
    try {
        // An old record can be tens of megabytes, so neither its text nor what it reads as outlives need.
        const std::optional<Json> own = [&]() -> std::optional<Json> {
            const std::string text = LocalData::PartText(key);
            if (text.empty()) return std::nullopt;
            _isKeyHeld = true;
            return LocalData::ParseStored(text);
        }();
        if (own && own->IsObject() && !own->Find(WHOLE)) {
            const Json* months = own->Find(LISTED);
            listed = months ? engine::FromJson<std::vector<int>>(*months) : std::vector<int>();
        } else if (own) {
            engine::FromJson(*own, *this);
            found.isWholeText = true;
            for (const int month : std::views::keys(MonthYearChallenges)) _stored[month].isToTakeOver = true;
        }
    } catch (const engine::Error& error) {
        found.damage = error.what();
        MonthYearChallenges.clear();
        _opened.clear();
        _stored.clear();
        _isKeyHeld = false;
    }

    const size_t had = MonthYearChallenges.size();
    bool isEarlierLayout = false;
    const std::set<int> rows = ReadMonths(key + "/", listed.value_or(std::vector<int>()), isEarlierLayout);
    found.fromRows = static_cast<int>(MonthYearChallenges.size() - had);

    if (!found.damage.empty()) {
        const std::string aside = SetAside(key);
        Complain(found.fromRows == 0
                     ? fmt::format("The saved record cannot be read ({}). Starting afresh; it is kept as {}",
                                   found.damage, aside)
                     : fmt::format("The saved record cannot be read ({}); it is kept as {}, and the record is rebuilt "
                                   "from the rows of its {} months",
                                   found.damage, aside, found.fromRows));
    } else if (listed && std::set(listed->begin(), listed->end()) != rows) {
        Complain(fmt::format("The saved record lists {} months: it is rebuilt from the rows of its {} months",
                             listed->size(), rows.size()));
    } else if (!listed && !found.isWholeText && isEarlierLayout) {
        Complain(fmt::format("The saved record has no list of its months: it is rebuilt from the rows of its {} months",
                             rows.size()));
    }
    return found;
}

std::set<int> DailyChallengeSave::ReadMonths(const std::string& prefix, const std::vector<int>& listed,
                                             bool& isEarlierLayout) {
    struct Month {
        /// Where it stands among the months: as it was written, else as the list had it.
        int64_t place;
        int key;
        MonthYearChallenge month;
        StoredMonth stored;
    };

    const std::vector<std::string> keys = LocalData::KeysStartingWith(prefix);
    // What the month's rows of days are, read or not.
    const auto daysOf = [&](const std::string& monthRow) {
        std::vector<std::string> days;
        const std::string head = monthRow + "-";
        for (auto day = std::ranges::lower_bound(keys, head); day != keys.end() && day->starts_with(head); ++day) {
            if (day->find(LocalData::DAMAGED) == std::string::npos) days.push_back(*day);
        }
        return days;
    };

    std::set<int> rows;
    std::vector<Month> months;
    for (const std::string& row : keys) {
        const std::optional<int> key = MonthOfRow(std::string_view(row).substr(prefix.size()));
        if (!key) continue;
        rows.insert(*key);
        // The record as one text is newer than any rows that it has months of.
        if (MonthYearChallenges.Find(*key)) {
            _stored[*key].leftovers = daysOf(row);
            continue;
        }
        try {
            const Json text = LocalData::ParseStored(LocalData::PartText(row));
            Month& read = months.emplace_back(Month{.place = INT64_MAX, .key = *key});
            ReadInto(text, read.month, &MonthYearChallenge::Figures);
            for (const Json& pair : text.At("Days").AsArray()) {
                const int day = engine::FromJson<int>(pair.At("Key"));
                const Json& figures = pair.At("Value");
                ReadInto(figures, read.month.Data[day], &DailyChallengeData::Figures);
                const Json* boards = figures.Find("Boards");
                if (!boards) continue;
                if (!boards->IsInteger()) {
                    if (boards->AsBool()) read.stored.days[day].key = DayRow(*key, day);
                    continue;
                }
                // The layout before this one kept a day's boards in one of two rows, and named which.
                read.stored.days[day].key = fmt::format("{}.{}", DayRow(*key, day), boards->AsInt64());
                read.stored.isToTakeOver = isEarlierLayout = true;
            }
            if (const Json* place = text.Find("Order"); place && place->IsInteger()) {
                read.place = place->AsInt64();
            } else if (const auto at = std::ranges::find(listed, *key); at != listed.end()) {
                read.place = at - listed.begin();
            }
            if (read.stored.isToTakeOver) {
                for (const std::string& day : daysOf(row)) {
                    const bool isNamed = std::ranges::any_of(
                        read.stored.days, [&](const auto& named) { return named.second.key == day; });
                    if (!isNamed) read.stored.leftovers.push_back(day);
                }
            }
        } catch (const engine::Error& error) {
            if (!months.empty() && months.back().key == *key) months.pop_back();
            const std::string aside = SetAside(row);
            for (const std::string& day : daysOf(row)) SetAside(day);
            Complain(
                fmt::format("The saved month {} of the daily challenges cannot be read ({}). Its days start afresh; "
                            "it is kept as {}, and its days' boards beside it",
                            row.substr(prefix.size()), error.what(), aside));
        }
    }

    std::ranges::stable_sort(months, {}, &Month::place);
    for (Month& read : months) {
        MonthYearChallenges[read.key] = std::move(read.month);
        _stored[read.key] = std::move(read.stored);
    }
    return rows;
}

std::string DailyChallengeSave::SetAside(const std::string& key) {
    std::string aside = LocalData::AsideKey(key);
    _asides.emplace_back(key, aside);
    return aside;
}

void DailyChallengeSave::Open(int key) {
    MonthYearChallenge* month = MonthYearChallenges.Find(key);
    if (!month || !_opened.insert(key).second) return;

    StoredMonth& stored = _stored[key];
    for (auto day = stored.days.begin(); day != stored.days.end();) {
        DailyChallengeData* data = month->Data.Find(day->first);
        const std::optional<std::string> fault = data ? ReadBoards(day->second.key, *data) : std::nullopt;
        if (!fault) {
            if (data) std::tie(day->second.init, day->second.current) = std::tie(data->jDataInit, data->jDataCurrent);
            ++day;
            continue;
        }
        // The month's next write says that the day has none, and a damaged row goes aside.
        if (fault->empty()) {
            Complain(fmt::format("The saved boards of the daily challenge of {} are missing", DayOf(*data)));
        } else {
            const std::string aside = SetAside(day->second.key);
            Complain(
                fmt::format("The saved boards of the daily challenge of {} cannot be read "
                            "({}). The day keeps its scores; they are kept as {}",
                            DayOf(*data), *fault, aside));
        }
        day = stored.days.erase(day);
    }
    stored.isRead = true;
}

void DailyChallengeSave::OpenAll() {
    for (const int key : std::views::keys(MonthYearChallenges)) Open(key);
}

MonthYearChallenge DailyChallengeSave::WithBoards(int key) const {
    MonthYearChallenge month = *MonthYearChallenges.Find(key);
    const auto stored = _stored.find(key);
    if (_opened.contains(key) || stored == _stored.end()) return month;
    for (const auto& [day, boards] : stored->second.days) {
        if (DailyChallengeData* data = month.Data.Find(day)) ReadBoards(boards.key, *data);
    }
    return month;
}

DailyChallengeSave::StoredMonth DailyChallengeSave::AddMonth(LocalData::Batch& batch, int key, int place) {
    const MonthYearChallenge& month = *MonthYearChallenges.Find(key);
    const StoredMonth& before = _stored[key];
    // First, so that a row which this version writes again in their place is written after they go.
    for (const std::string& leftover : before.leftovers) batch.DeleteKey(leftover);

    StoredMonth after{.isRead = true};
    Json::Array days;
    days.reserve(month.Data.size());
    for (const auto& [day, data] : month.Data) {
        Json figures = Written(data, &DailyChallengeData::Figures);
        const auto had = before.days.find(day);
        const StoredDay* stored = had == before.days.end() ? nullptr : &had->second;
        if (data.jDataInit || data.jDataCurrent) {
            const StoredDay& now =
                after.days[day] = {.key = DayRow(key, day), .init = data.jDataInit, .current = data.jDataCurrent};
            if (stored && stored->key != now.key) batch.DeleteKey(stored->key);
            const bool isKept = before.isRead && stored && stored->key == now.key && stored->init == now.init &&
                                stored->current == now.current;
            if (!isKept) batch.SetString(now.key, Written(data, &DailyChallengeData::Boards).Dump());
            figures.Set("Boards", true);
        } else if (stored) {
            batch.DeleteKey(stored->key);
        }
        days.push_back(Json::Object{{"Key", day}, {"Value", std::move(figures)}});
    }
    for (const auto& [day, stored] : before.days) {
        if (!month.Data.Find(day)) batch.DeleteKey(stored.key);
    }

    Json row = Json::Object{{"Days", std::move(days)}};
    row.SetAll(Written(month, &MonthYearChallenge::Figures)).Set("Order", place);
    batch.SetString(MonthRow(key), row.Dump());
    return after;
}

bool DailyChallengeSave::Store(const std::vector<int>& months) {
    LocalData::Batch batch;
    for (const auto& [key, aside] : _asides) {
        batch.SetString(aside, LocalData::PartText(key));
        batch.DeleteKey(key);
    }

    std::map<int, int> places;
    for (const int key : std::views::keys(MonthYearChallenges)) places.emplace(key, static_cast<int>(places.size()));
    std::map<int, StoredMonth> written;
    for (const int key : months) {
        if (places.contains(key) && HasName(key)) written[key] = AddMonth(batch, key, places.at(key));
    }

    std::vector<int> gone;
    for (const auto& [key, stored] : _stored) {
        if (places.contains(key)) continue;
        gone.push_back(key);
        for (const std::string& leftover : stored.leftovers) batch.DeleteKey(leftover);
        for (const StoredDay& day : std::views::values(stored.days)) batch.DeleteKey(day.key);
        batch.DeleteKey(MonthRow(key));
    }

    // The text under the key itself goes once every month that it held, or listed, is in rows of this version. One
    // written there behind the record's back since would outlive what this run holds.
    const bool isTakenOver = std::ranges::all_of(_stored, [&](const auto& month) {
        return !month.second.isToTakeOver || written.contains(month.first) || !places.contains(month.first) ||
               !HasName(month.first);
    });
    if (isTakenOver) batch.DeleteKey(LocalData::KeyOf(TYPE_NAME));

    if (!batch.Commit()) return false;
    for (auto& [key, stored] : written) _stored[key] = std::move(stored);
    for (const int key : gone) _stored.erase(key);
    _asides.clear();
    _isKeyHeld = _isKeyHeld && !isTakenOver;
    return true;
}

void DailyChallengeSave::Close(int key) {
    MonthYearChallenge& month = *MonthYearChallenges.Find(key);
    for (const int day : std::views::keys(month.Data)) {
        DailyChallengeData& data = *month.Data.Find(day);
        data.jDataInit = data.jDataCurrent = std::nullopt;
    }
    StoredMonth& stored = _stored[key];
    for (StoredDay& day : std::views::values(stored.days)) day.init = day.current = std::nullopt;
    stored.isRead = false;
    _opened.erase(key);
}

void DailyChallengeSave::Write(const std::string&) {
    Store(std::vector(_opened.begin(), _opened.end()));
}

void DailyChallengeSave::TakeOver() {
    std::vector<int> months;
    for (const auto& [key, stored] : _stored) {
        if (stored.isToTakeOver && MonthYearChallenges.Find(key)) months.push_back(key);
    }
    // Until the last batch the text under the key, if any, stays, and a start after a kill takes it over again.
    bool isWhole = true;
    for (const int key : months) {
        Open(key);
        if (Store({key})) {
            Close(key);
        } else {
            isWhole = false;
        }
    }
    if (isWhole && (_isKeyHeld || !_asides.empty())) Store({});
}

void DailyChallengeSave::Complain(const std::string& line) const {
    if (!_isQuiet) EngineLog::LogE(line);
}

void DailyChallengeSave::OnLoad() {
    // A month is found by its key, so that is what its own figures must agree with.
    for (const int key : std::views::keys(MonthYearChallenges)) {
        if (!HasName(key))
            Complain(fmt::format("The saved month {} names no month of a calendar, and is not kept", key));
        if (!engine::DateTime::IsValid(key / 100, key % 100, 1)) continue;
        MonthYearChallenge& month = MonthYearChallenges[key];
        const MonthYearChallenge sound = EmptyMonth(key / 100, key % 100);
        Mend("Year", month.Year, sound.Year, sound.Year);
        Mend("Month", month.Month, sound.Month, sound.Month);
        Mend("DayMax", month.DayMax, sound.DayMax, sound.DayMax);
    }
    TakeOver();
}

MonthYearChallenge* DailyChallengeSave::GetMonthYearChallenge(int year, int month) {
    Open(MonthKey(year, month));
    return MonthYearChallenges.Find(MonthKey(year, month));
}

MonthYearChallenge DailyChallengeSave::GetOrCreateMonthYearChallenge(int year, int month) const {
    const MonthYearChallenge* stored = MonthYearChallenges.Find(MonthKey(year, month));
    if (!stored) return EmptyMonth(year, month);

    MonthYearChallenge figures = *stored;
    for (const int day : std::views::keys(stored->Data)) {
        DailyChallengeData& copy = *figures.Data.Find(day);
        copy.jDataInit = copy.jDataCurrent = std::nullopt;
    }
    return figures;
}

DailyChallengeData* DailyChallengeSave::GetChallengeData(engine::DateTime date) {
    MonthYearChallenge* month = GetMonthYearChallenge(date.Year(), date.Month());
    return month ? month->GetChallengeData(date.Day()) : nullptr;
}

DailyChallengeData& DailyChallengeSave::GetOrCreateChallengeData(engine::DateTime date) {
    MonthYearChallenge* month = GetMonthYearChallenge(date.Year(), date.Month());
    if (!month) {
        const int key = MonthKey(date.Year(), date.Month());
        month = &(MonthYearChallenges[key] = EmptyMonth(date.Year(), date.Month()));
        _opened.insert(key);
    }

    DailyChallengeData& day = month->GetOrCreateChallengeData(date.Day());
    Save();
    return day;
}

int DailyChallengeSave::GetDailyTargetScore(engine::DateTime date, const std::vector<int>& targetScoresRef) {
    if (const std::optional<int> designed = DesignedTarget(date)) return *designed;
    if (const std::optional<int> settled = SettledTarget(GetChallengeData(date))) return *settled;

    std::vector<int> choices = targetScoresRef.empty() ? Defines::DailyTargetScoresCalendar : targetScoresRef;
    for (const int offset : {-1, 1}) {
        const auto taken =
            std::ranges::find(choices, SettledTarget(GetChallengeData(date.AddDays(offset))).value_or(-1));
        if (taken != choices.end() && choices.size() > 1) choices.erase(taken);
    }
    return choices[engine::GameRandom().Range(0, static_cast<int>(choices.size()))];
}
