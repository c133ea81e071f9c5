/*
 * Keeps the daily challenges by month, in memory and in the preferences, where a month has one row
 * of figures and one more for each day with boards. ReadAll takes the months from the text under
 * the record's key and from the rows; OnLoad mends them to their keys, and Rewrite puts earlier
 * forms into the present rows. Boards enter memory a month at a time through Open: `_opened` names
 * the months that have theirs, `_stored` what the preferences hold, `_damage` what the next write
 * sets aside. Store writes in one batch and updates these after the commit. A month must be open
 * before it is stored.
 */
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

using daily_rows::DayRow;
using daily_rows::MonthKey;
using daily_rows::MonthName;
using daily_rows::MonthOfDayRow;
using daily_rows::MonthOfRow;
using daily_rows::MonthRow;
using daily_rows::NameOf;
using daily_rows::Rows;
using daily_rows::StoredDay;
using daily_rows::StoredMonth;

MonthYearChallenge EmptyMonth(int year, int month) {
    return {.DayMax = engine::DateTime::DaysInMonth(year, month), .Year = year, .Month = month};
}

/// A month key that a row can be named after, as year and month of four and two digits.
bool HasName(int key) {
    // The bound is 999999, so 202405 passes as 2024 and 05. The month part is not checked: 202413
    // passes too, and OnLoad tests for a real month separately.
    return key >= 0 && key <= 9999'99;
}

/// Whether the row with this name under `Rows()` is one kept aside as damaged.
bool IsAside(std::string_view name) {
    return platform::FoundUnder(name).has_value();
}

// `part` picks the group of fields to write, Boards or Figures, so that one record can be split
// over two rows.
template <class Record, class Part>
Json Written(const Record& record, Part part) {
    Json json = Json::Object();
    Archive archive = Archive::Writing(json);
    (const_cast<Record&>(record).*part)(archive);  // writing only reads the fields
    return json;
}

/// The target of the level made by hand for this day, if it has one.
std::optional<int> DesignedTarget(engine::DateTime date) {
    if (!GameDefinesData::IsUsingLevelManual(GamePlay::Daily, date)) return std::nullopt;

    const LevelDesign& design = GameDefinesData::Ins()->GetLevelDesignScore(GamePlay::Daily, date);
    // The text is parsed as 64 bits and then checked against int, so a number too large for a
    // target counts as no design instead of being cut short.
    const std::optional<int64_t> target = toolkit::ParseInteger<int64_t>(design.RuleWin);
    if (!target || !std::in_range<int>(*target)) return std::nullopt;
    return static_cast<int>(*target);
}

/// The target that a day was begun with.
std::optional<int> SettledTarget(const DailyChallengeData* day) {
    // A day that exists but was not begun still has the placeholder target -1, which must not pass
    // for a settled one.
    if (!day || day->IsNew()) return std::nullopt;
    return day->ScoreTarget;
}

}  // namespace

// Nothing comes back for absent data, unreadable text or a board that is not an array; an empty
// array comes back as such. IsNew treats both alike.
std::optional<engine::Json::Array> DailyChallengeData::GetBoardData(const std::optional<std::string>& data) {
    const std::optional<engine::Json> game = data ? SaveUtils::ParseToJObject(*data) : std::nullopt;
    const engine::Json* board = game ? game->Find(SaveUtils::KEY_BOARD) : nullptr;
    if (!board || !board->IsArray()) return std::nullopt;
    return board->AsArray();
}

// Judged by the initial boards alone, so a day stays begun after Reset. Boards that are not in
// memory also make it look new, so its month has to be open.
bool DailyChallengeData::IsNew() const {
    const std::optional<engine::Json::Array> board = GetBoardData(jDataInit);
    return !board || board->empty();
}

bool DailyChallengeData::IsSaved() const {
    // A game can be resumed only short of its target: 50 of 200 counts, 200 of 200 does not, and
    // neither does any score while the target is -1.
    return jDataCurrent && !jDataCurrent->empty() && ScoreAchieved >= 0 && ScoreAchieved < ScoreTarget;
}

// A fraction, not a number out of a hundred: 50 of 200 gives 0.25. It is not capped, so a score
// past the target gives more than 1, and a target of 0 or -1 gives 0.
float DailyChallengeData::ProgressPercent() const {
    return ScoreTarget > 0 ? static_cast<float>(ScoreAchieved) / static_cast<float>(ScoreTarget) : 0;
}

void DailyChallengeData::Save(const std::string& jData, int scoreTarget, int scoreAchieved, int scoreMultiCoeff) {
    // Must come before the other fields are set from the same text: the first save of a day is
    // also its starting position, and later ones leave that as it is.
    if (IsNew()) jDataInit = jData;
    jDataCurrent = jData;
    ScoreTarget = scoreTarget;
    ScoreAchieved = scoreAchieved;
    ScoreMultiCoeff = scoreMultiCoeff;
}

void DailyChallengeData::Init(const std::string& jData, int scoreTarget, int scoreAchieved, int scoreMultiCoeff) {
    // Replaces the starting position even of a day already begun, which Save alone would keep.
    jDataInit = jData;
    Save(jData, scoreTarget, scoreAchieved, scoreMultiCoeff);
}

// Drops the game in progress but keeps the initial boards, the target and IsCompleted, so a replay
// has the same target and a day once won stays won. It saves the shared record, so it has an
// effect there only for a day that lives in it, not for a copy.
void DailyChallengeData::Reset() {
    jDataCurrent.reset();
    IsEndGame = false;
    ScoreAchieved = 0;
    ScoreMultiCoeff = 1;
    DailyChallengeSave::Ins().Save();
}

// The whole form of a day, as the single text holds it. In rows the two halves are written apart,
// so that a change of figures need not write the boards again.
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
    // The target of -1 marks a day that is not begun: it keeps IsSaved false and ProgressPercent
    // at 0 until Save gives a real one.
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

// Counts back from today in the current month and from the last day in another. If today is the
// 10th, and the 10th and 9th are completed, the answer is 8. It is -1 when every day counted is
// completed, and also for a month with no days in it yet.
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
    // A row kept aside is recognised by the name it was found under, so it belongs to the record
    // as well.
    const std::string_view row = platform::FoundUnder(name).value_or(name);
    return MonthOfRow(row) || MonthOfDayRow(row);
}

DailyChallengeSave& DailyChallengeSave::Ins() {
    return LocalData::Get<DailyChallengeSave>();
}

std::string DailyChallengeSave::StoredText() {
    // An old record before its first start is the text under the key as it stands, and so is a text there whose
    // damage the next start would set aside.
    DailyChallengeSave whole;
    // A separate record does the reading, so the months in play are untouched. Store is not called
    // on it, so what it notes as damaged is not moved, and being quiet it logs nothing.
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
        // WithBoards reads the boards of a closed month into a copy, so that making the text
        // neither opens months nor keeps all their boards in memory.
        months.push_back(Json::Object{{"Key", key}, {"Value", engine::ToJson(WithBoards(key))}});
    }
    return Json(Json::Object{{std::string(WHOLE), std::move(months)}}).Set("$type", TYPE_NAME).Dump();
}

void DailyChallengeSave::Fields(engine::Archive& field) {
    // Writing needs the boards of every month, so all are opened first. A text that is read brings
    // its boards along, so its months are marked open, and Open will not fill them from rows over
    // what was read.
    if (!field.IsReading()) OpenAll();
    field(WHOLE, MonthYearChallenges);
    if (field.IsReading()) {
        for (const int key : std::views::keys(MonthYearChallenges)) _opened.insert(key);
    }
}

bool DailyChallengeSave::Read(const std::string& key) {
    ReadAll(key);
    // True also when only damaged rows were found, since these still have to be moved aside by a
    // write.
    return _isKeyHeld || !MonthYearChallenges.empty() || !_damage.asides.empty();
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
        // An object without the member of the whole text is the layout with a list. If the list is
        // missing too, it counts as empty, and the months come from their rows.
        if (own && own->IsObject() && !own->Find(WHOLE)) {
            const Json* months = own->Find(LISTED);
            listed = months ? engine::FromJson<std::vector<int>>(*months) : std::vector<int>();
        } else if (own) {
            engine::FromJson(*own, *this);
            found.isWholeText = true;
            for (const int month : std::views::keys(MonthYearChallenges)) _stored[month].isToRewrite = true;
        }
    } catch (const engine::Error& error) {
        // Reading may fail halfway, so the months read so far are dropped and the rows alone
        // decide. The key no longer counts as held because SetAside below takes over its text: the
        // next Store copies it and deletes the key.
        found.damage = error.what();
        MonthYearChallenges.clear();
        _opened.clear();
        _stored.clear();
        _isKeyHeld = false;
    }

    // Months from a whole text come first and win over rows of the same month. Only those that the
    // rows add are counted: with 3 from the text and 5 afterwards, `fromRows` is 2.
    const size_t had = MonthYearChallenges.size();
    const daily_rows::MonthsFound rows = ReadMonths(listed.value_or(std::vector<int>()));
    found.fromRows = static_cast<int>(MonthYearChallenges.size() - had);

    if (!found.damage.empty()) {
        const std::string aside = _damage.SetAside(key);
        // Compared as sets, so a different order or a month listed twice is no reason to complain,
        // while a month missing on either side is.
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

// Groups the rows by month before any is read, as a month's own row and those of its days can come
// in any order. Rows kept aside are passed over, or damage already dealt with would be found again
// at each start.
daily_rows::MonthsFound DailyChallengeSave::ReadMonths(const std::vector<int>& listed) {
    std::map<int, daily_rows::RowsOfMonth> found;
    for (std::string& row : LocalData::KeysStartingWith(Rows())) {
        const std::string_view name = NameOf(row);
        if (IsAside(name)) continue;
        if (const std::optional<int> key = MonthOfRow(name)) {
            found[*key].hasOwn = true;
        } else if (const std::optional<int> month = MonthOfDayRow(name)) {
            // `name` looks into `row`, so the month is worked out before the row is moved away,
            // and `name` must not be used after this.
            found[*month].days.push_back(std::move(row));
        }
    }
    const daily_rows::MonthsFound months = daily_rows::ReadMonths(found, listed, MonthYearChallenges, _stored, _damage);
    Tell();
    return months;
}

// Reads a month's boards once; later calls do nothing, so changes in memory are not overwritten. A
// month that the record lacks is not marked, and can still be opened once it exists.
void DailyChallengeSave::Open(int key) {
    MonthYearChallenge* month = MonthYearChallenges.Find(key);
    if (!month || !_opened.insert(key).second) return;
    daily_rows::ReadBoardsOf(*month, _stored[key], _damage);
    Tell();
}

void DailyChallengeSave::OpenAll() {
    for (const int key : std::views::keys(MonthYearChallenges)) Open(key);
}

// The month must exist. An open month is copied as it is, because its boards may be newer than the
// rows; only a closed one has them read in.
MonthYearChallenge DailyChallengeSave::WithBoards(int key) const {
    MonthYearChallenge month = *MonthYearChallenges.Find(key);
    const auto stored = _stored.find(key);
    if (_opened.contains(key) || stored == _stored.end()) return month;
    for (const auto& [day, boards] : stored->second.days) {
        if (DailyChallengeData* data = month.Data.Find(day)) daily_rows::ReadBoards(boards.key, *data);
    }
    return month;
}

// Only fills the batch and answers the month's new state, which Store takes over after the commit.
// The month must be open: a day without boards in memory is taken to have lost them, and its row
// is deleted.
daily_rows::StoredMonth DailyChallengeSave::AddMonth(LocalData::Batch& batch, int key, int place) {
    const MonthYearChallenge& month = *MonthYearChallenges.Find(key);
    const StoredMonth& before = _stored[key];
    // First, so that a row which this version writes again in their place is written after they go.
    for (const std::string& leftover : before.leftovers) batch.DeleteKey(leftover);
    if (const auto& [aside, text] = before.asFound; !aside.empty()) batch.SetString(aside, text);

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
            // An unchanged day is not written again. The comparison counts only if the boards were
            // read; otherwise the stored copies are empty and prove nothing.
            const bool isKept = before.isRead && stored && stored->key == now.key && stored->init == now.init &&
                                stored->current == now.current;
            if (!isKept) batch.SetString(now.key, Written(data, &DailyChallengeData::Boards).Dump());
            // Tells a later read that this day has a row of boards, so that a missing one can be
            // told from a day that never had any.
            figures.Set("Boards", true);
        } else if (stored) {
            batch.DeleteKey(stored->key);
        }
        days.push_back(Json::Object{{"Key", day}, {"Value", std::move(figures)}});
    }
    // Days that have left the month, such as those a mend took out, would otherwise leave their
    // rows behind.
    for (const auto& [day, stored] : before.days) {
        if (!month.Data.Find(day)) batch.DeleteKey(stored.key);
    }

    Json row = Json::Object{{"Days", std::move(days)}};
    // Rows carry no order of their own, so each has its month's place among all months, even when
    // only one is written.
    row.SetAll(Written(month, &MonthYearChallenge::Figures)).Set("Order", place);
    batch.SetString(MonthRow(key), row.Dump());
    return after;
}

bool DailyChallengeSave::Store(const std::vector<int>& months) {
    LocalData::Batch batch;
    // Damaged rows are copied and deleted before any month is added, as a month may write a good
    // row under the same key later in the batch.
    for (const auto& [key, aside] : _damage.asides) {
        batch.SetString(aside, LocalData::PartText(key));
        batch.DeleteKey(key);
    }

    std::map<int, int> places;
    for (const int key : std::views::keys(MonthYearChallenges)) places.emplace(key, static_cast<int>(places.size()));
    std::map<int, StoredMonth> written;
    for (const int key : months) {
        // A month without a name cannot have a row, so it is skipped here and does not hold up the
        // removal of the old text below.
        if (places.contains(key) && HasName(key)) written[key] = AddMonth(batch, key, places.at(key));
    }

    std::vector<int> gone;
    // Months that the preferences hold but the record no longer has: all their rows go, and their
    // entries are forgotten after the commit.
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
    // The copy has to be taken before the key is deleted in the same batch.
    if (isRewritten && !_textAside.empty())
        batch.SetString(_textAside, LocalData::PartText(LocalData::KeyOf(TYPE_NAME)));
    if (isRewritten) batch.DeleteKey(LocalData::KeyOf(TYPE_NAME));

    // On failure the asides, the held key and the months' stored states stay as they were, so the
    // next Store tries the same work again.
    if (!batch.Commit()) return false;
    for (auto& [key, stored] : written) _stored[key] = std::move(stored);
    for (const int key : gone) _stored.erase(key);
    _damage.asides.clear();
    _isKeyHeld = _isKeyHeld && !isRewritten;
    if (isRewritten) _textAside.clear();
    return true;
}

// Frees the boards of a month, and with them any change not yet stored, so Rewrite calls it only
// after a successful Store. The row keys stay in `_stored`, from which Open can read the boards
// again.
void DailyChallengeSave::Close(int key) {
    MonthYearChallenge& month = *MonthYearChallenges.Find(key);
    for (const int day : std::views::keys(month.Data)) {
        DailyChallengeData& data = *month.Data.Find(day);
        data.jDataInit = data.jDataCurrent = std::nullopt;
    }
    StoredMonth& stored = _stored[key];
    for (StoredDay& day : std::views::values(stored.days)) day.init = day.current = std::nullopt;
    // With the copies gone, a later save must not compare against them.
    stored.isRead = false;
    _opened.erase(key);
}

void DailyChallengeSave::Write(const std::string&) {
    // Closed months are left out, as AddMonth would delete the rows of their boards.
    Store(std::vector(_opened.begin(), _opened.end()));
}

void DailyChallengeSave::Rewrite() {
    // Collected first, because Store changes `_stored` while the months are being written.
    std::vector<int> months;
    for (const auto& [key, stored] : _stored) {
        if (stored.isToRewrite && MonthYearChallenges.Find(key)) months.push_back(key);
    }
    // Until the last batch the text under the key, if any, stays, and a start after a kill rewrites it again.
    bool isWhole = true;
    // One month at a time is opened, stored and closed, so a large old record does not need the
    // boards of all its rows in memory together. A failed month stays open and still marked for
    // rewriting.
    for (const int key : months) {
        Open(key);
        if (Store({key})) {
            Close(key);
        } else {
            isWhole = false;
        }
    }
    // Covers what no month's batch has cleared: a text under the key with no month left to
    // rewrite, or damaged rows alone. After a failure it is left to a later write.
    if (isWhole && (_isKeyHeld || !_damage.asides.empty())) Store({});
}

void DailyChallengeSave::Complain(const std::string& line) const {
    if (!_isQuiet) EngineLog::LogE(line);
}

void DailyChallengeSave::Tell() {
    for (const std::string& line : _damage.lines) Complain(line);
    // Cleared even when quiet, so that each line is told once although Tell runs after every read
    // and mend.
    _damage.lines.clear();
}

void DailyChallengeSave::OnLoad() {
    // A month is found by its key, so that is what its own figures must agree with.
    for (const int key : std::views::keys(MonthYearChallenges)) {
        if (!HasName(key)) {
            // Only a text read whole holds such a month, and the text goes once the others are in rows.
            if (_isKeyHeld && _textAside.empty()) _textAside = LocalData::AsideKey(LocalData::KeyOf(TYPE_NAME));
            Complain(_isKeyHeld ? fmt::format("The saved month {} names no month of a calendar: the record goes on "
                                              "without it, and its text is kept as {}",
                                              key, _textAside)
                                : fmt::format("The saved month {} names no month of a calendar, and is not kept", key));
        }
        // 202405 splits into 2024 and 5. A key such as 202413 is no real month and has no figures
        // to be mended to, so it is left as read.
        if (!engine::DateTime::IsValid(key / 100, key % 100, 1)) continue;
        daily_rows::MendToKey(key, MonthYearChallenges[key], _stored[key], _damage);
        Tell();
    }
    // Comes after the mending, which marks the months it changed for this rewrite.
    Rewrite();
}

// Opens the month, so its boards are in memory for the caller; null if the record has no such
// month.
MonthYearChallenge* DailyChallengeSave::GetMonthYearChallenge(int year, int month) {
    Open(MonthKey(year, month));
    return MonthYearChallenges.Find(MonthKey(year, month));
}

// Adds nothing to the record: the caller gets a copy, or an empty month. The copy has no boards,
// so IsNew is true for each of its days, and changes to it are not saved.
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
        // A new month has no rows to read, and it must count as open because Write stores open
        // months only.
        _opened.insert(key);
    }

    DailyChallengeData& day = month->GetOrCreateChallengeData(date.Day());
    Save();
    return day;
}

// A designed level comes first, then the target the day was begun with, then a random choice. The
// choice is not remembered here: until the day is begun, another call may give another target.
int DailyChallengeSave::GetDailyTargetScore(engine::DateTime date, const std::vector<int>& targetScoresRef) {
    if (const std::optional<int> designed = DesignedTarget(date)) return *designed;
    if (const std::optional<int> settled = SettledTarget(GetChallengeData(date))) return *settled;

    std::vector<int> choices = targetScoresRef.empty() ? Defines::DailyTargetScoresCalendar : targetScoresRef;
    // Avoids the targets of the days before and after. From 100, 200 and 300 with 100 settled
    // yesterday, 200 and 300 remain. The last choice is never removed, so a list of one still
    // gives its target. At a month's edge this opens the neighbouring month too.
    for (const int offset : {-1, 1}) {
        const auto taken =
            std::ranges::find(choices, SettledTarget(GetChallengeData(date.AddDays(offset))).value_or(-1));
        if (taken != choices.end() && choices.size() > 1) choices.erase(taken);
    }
    return choices[engine::GameRandom().Range(0, static_cast<int>(choices.size()))];
}
