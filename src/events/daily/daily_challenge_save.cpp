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

/// What follows `Rows()` in a row's key. Only this part tells what the row is: the data folder's path may hold
/// anything.
std::string_view NameOf(std::string_view row) {
    return row.substr(std::min(row.size(), Rows().size()));
}

/// The name of a month's row: "2024-05".
std::string MonthName(int key) {
    return fmt::format("{:04}-{:02}", key / 100, key % 100);
}

/// The key of a month's row.
std::string MonthRow(int key) {
    return Rows() + MonthName(key);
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

/// The month whose day's boards the row with this name under `Rows()` holds, if it is one: "2024-05-07", or
/// "2024-05-07.0" and "2024-05-07.1", the two rows that the layout before this one kept them in.
std::optional<int> MonthOfDayRow(std::string_view name) {
    if (name.size() == 12 && name[10] == '.' && (name[11] == '0' || name[11] == '1')) name = name.substr(0, 10);
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    if (name.size() != 10 || name[7] != '-' || !isDigit(name[8]) || !isDigit(name[9])) return std::nullopt;
    return MonthOfRow(name.substr(0, 7));
}

/// Whether the row with this name under `Rows()` is one kept aside as damaged.
bool IsAside(std::string_view name) {
    return platform::FoundUnder(name).has_value();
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

/// What became of a day's boards at a read.
struct BoardsRead {
    enum class Outcome { Read, Missing, Damaged };

    Outcome outcome = Outcome::Read;
    /// Why they cannot be read.
    std::string fault;
};

/// Fills the day's boards from the row there. When that cannot be done, the day is left without boards.
BoardsRead ReadBoards(const std::string& key, DailyChallengeData& day) {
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
        if (!LocalData::IsDamagedMark(name.substr(aside))) return false;
        name = name.substr(0, aside);
    }
    return MonthOfRow(name) || MonthOfDayRow(name);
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
            for (const int month : std::views::keys(MonthYearChallenges)) _stored[month].isToRewrite = true;
        }
    } catch (const engine::Error& error) {
        found.damage = error.what();
        MonthYearChallenges.clear();
        _opened.clear();
        _stored.clear();
        _isKeyHeld = false;
    }

    const size_t had = MonthYearChallenges.size();
    const MonthRows rows = ReadMonths(listed.value_or(std::vector<int>()));
    found.fromRows = static_cast<int>(MonthYearChallenges.size() - had);

    if (!found.damage.empty()) {
        const std::string aside = SetAside(key);
        Complain(found.fromRows == 0
                     ? fmt::format("The saved record cannot be read ({}). Starting afresh; it is kept as {}",
                                   found.damage, aside)
                     : fmt::format("The saved record cannot be read ({}); it is kept as {}, and the record is rebuilt "
                                   "from the rows of its {} months",
                                   found.damage, aside, found.fromRows));
    } else if (listed && std::set(listed->begin(), listed->end()) != rows.months) {
        Complain(fmt::format("The saved record lists {} months: it is rebuilt from the rows of its {} months",
                             listed->size(), rows.months.size()));
    } else if (!listed && !found.isWholeText && rows.isEarlierLayout) {
        Complain(fmt::format("The saved record has no list of its months: it is rebuilt from the rows of its {} months",
                             rows.months.size()));
    }
    return found;
}

DailyChallengeSave::MonthRows DailyChallengeSave::ReadMonths(const std::vector<int>& listed) {
    /// The rows of one month, but those kept aside.
    struct MonthsRows {
        bool hasOwn = false;
        std::vector<std::string> days;
    };
    std::map<int, MonthsRows> found;
    for (std::string& row : LocalData::KeysStartingWith(Rows())) {
        const std::string_view name = NameOf(row);
        if (IsAside(name)) continue;
        if (const std::optional<int> key = MonthOfRow(name)) {
            found[*key].hasOwn = true;
        } else if (const std::optional<int> month = MonthOfDayRow(name)) {
            found[*month].days.push_back(std::move(row));
        }
    }

    MonthRows rows;
    std::vector<std::pair<int, MonthRead>> months;
    for (const auto& [key, own] : found) {
        if (own.hasOwn) rows.months.insert(key);
        // The record as one text is newer than any rows that it has months of.
        if (MonthYearChallenges.Find(key)) {
            _stored[key].leftovers = own.days;
            continue;
        }
        if (!own.hasOwn) {
            // Boards without their day's target, score and win cannot make a day again: they go aside.
            std::vector<std::string> asides;
            for (const std::string& day : own.days) asides.push_back(SetAside(day));
            Complain(
                fmt::format("The saved month {} of the daily challenges is missing. Its days start afresh, and "
                            "the boards of {} of them are kept as {} and beside it",
                            MonthName(key), asides.size(), asides.front()));
            continue;
        }
        try {
            MonthRead read = ReadMonth(key, own.days, listed);
            for (const std::string& day : read.unnamed) {
                read.mended.push_back(
                    fmt::format("The saved boards {} of the daily challenges belong to no day of "
                                "their month, and are kept as {}",
                                NameOf(day), SetAside(day)));
            }
            for (const std::string& line : read.mended) Complain(line);
            read.stored.isToRewrite = read.stored.isToRewrite || !read.mended.empty();
            rows.isEarlierLayout = rows.isEarlierLayout || read.isEarlierLayout;
            months.emplace_back(key, std::move(read));
        } catch (const engine::Error& error) {
            const std::string aside = SetAside(MonthRow(key));
            for (const std::string& day : own.days) SetAside(day);
            Complain(
                fmt::format("The saved month {} of the daily challenges cannot be read ({}). Its days start afresh; "
                            "it is kept as {}, and its days' boards beside it",
                            MonthName(key), error.what(), aside));
        }
    }

    std::ranges::stable_sort(months, {}, [](const auto& month) { return month.second.place; });
    for (auto& [key, read] : months) {
        MonthYearChallenges[key] = std::move(read.month);
        _stored[key] = std::move(read.stored);
    }
    return rows;
}

DailyChallengeSave::MonthRead DailyChallengeSave::ReadMonth(int key, const std::vector<std::string>& days,
                                                            const std::vector<int>& listed) {
    const std::string name = MonthName(key);
    const Json text = LocalData::ParseStored(LocalData::PartText(MonthRow(key)));
    MonthRead read;
    ReadInto(text, read.month, &MonthYearChallenge::Figures);
    for (const Json& pair : text.At("Days").AsArray()) {
        const int day = engine::FromJson<int>(pair.At("Key"));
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
        if (boards->IsBool() && boards->AsBool()) {
            read.stored.days[day].key = own;
        } else if (boards->IsInteger() && (boards->AsInt64() == 0 || boards->AsInt64() == 1)) {
            // The layout before this one kept a day's boards in one of two rows, and named which.
            read.stored.days[day].key = fmt::format("{}.{}", own, boards->AsInt64());
            read.stored.isToRewrite = read.isEarlierLayout = true;
        } else if (std::ranges::find(days, own) != days.end()) {
            read.stored.days[day].key = own;
            read.mended.push_back(
                fmt::format("The saved month {} of the daily challenges marks the boards of day {} "
                            "with {}: they are read from their row {}",
                            name, day, boards->Dump(), NameOf(own)));
        } else {
            read.mended.push_back(
                fmt::format("The saved month {} of the daily challenges marks the boards of day {} "
                            "with {}, and there is no row {} of them: the day has none",
                            name, day, boards->Dump(), NameOf(own)));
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
        // The layout before this one left a stale copy in the row of the two that it did not name.
        if (!isNamed) (read.isEarlierLayout ? read.stored.leftovers : read.unnamed).push_back(day);
    }
    return read;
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
        const BoardsRead read = data ? ReadBoards(day->second.key, *data) : BoardsRead();
        const std::string_view name = NameOf(day->second.key);
        // The month's next write says that the day has none, and a damaged row goes aside.
        switch (read.outcome) {
            case BoardsRead::Outcome::Read:
                if (data)
                    std::tie(day->second.init, day->second.current) = std::tie(data->jDataInit, data->jDataCurrent);
                ++day;
                continue;
            case BoardsRead::Outcome::Missing:
                Complain(fmt::format("The saved boards of the daily challenge of {} are missing", name));
                break;
            case BoardsRead::Outcome::Damaged:
                Complain(
                    fmt::format("The saved boards of the daily challenge of {} cannot be read ({}). The day keeps "
                                "its scores; they are kept as {}",
                                name, read.fault, SetAside(day->second.key)));
                break;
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
    const bool isRewritten = std::ranges::all_of(_stored, [&](const auto& month) {
        return !month.second.isToRewrite || written.contains(month.first) || !places.contains(month.first) ||
               !HasName(month.first);
    });
    if (isRewritten) batch.DeleteKey(LocalData::KeyOf(TYPE_NAME));

    if (!batch.Commit()) return false;
    for (auto& [key, stored] : written) _stored[key] = std::move(stored);
    for (const int key : gone) _stored.erase(key);
    _asides.clear();
    _isKeyHeld = _isKeyHeld && !isRewritten;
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

void DailyChallengeSave::Rewrite() {
    std::vector<int> months;
    for (const auto& [key, stored] : _stored) {
        if (stored.isToRewrite && MonthYearChallenges.Find(key)) months.push_back(key);
    }
    // Until the last batch the text under the key, if any, stays, and a start after a kill rewrites it again.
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
        const auto mend = [&](std::string_view name, int& value, int soundValue) {
            if (value == soundValue) return;
            Complain(fmt::format("The saved month {} of the daily challenges has {} {}, and now {}", MonthName(key),
                                 name, std::exchange(value, soundValue), soundValue));
            _stored[key].isToRewrite = true;
        };
        mend("Year", month.Year, sound.Year);
        mend("Month", month.Month, sound.Month);
        mend("DayMax", month.DayMax, sound.DayMax);
    }
    Rewrite();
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
