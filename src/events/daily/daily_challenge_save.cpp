#include "events/daily/daily_challenge_save.h"

#include <algorithm>

#include "data/config/data_table.h"
#include "data/defines.h"
#include "data/local_data.h"
#include "data/save_utils.h"
#include "engine/base/random.h"
#include "numberpair/board/model/game_defines_data.h"
#include "toolkit/util/text.h"

namespace {

using engine::Archive;
using engine::Json;

/// The member of the record's own text that lists its months, and tells the form kept in parts from the old one.
constexpr std::string_view MONTHS = "Months";

int MonthKey(int year, int month) {
    return year * 100 + month;
}

MonthYearChallenge EmptyMonth(int year, int month) {
    return {.DayMax = engine::DateTime::DaysInMonth(year, month), .Year = year, .Month = month};
}

/// The key of a month's figures.
std::string MonthPart(int key) {
    return fmt::format("{}/{:04}-{:02}", LocalData::KeyOf(DailyChallengeSave::TYPE_NAME), key / 100, key % 100);
}

std::string BoardsPart(int key, int day, int slot) {
    return fmt::format("{}-{:02}.{}", MonthPart(key), day, slot);
}

template <class Record, class Part>
Json Written(Record& record, Part part) {
    Json json = Json::Object();
    Archive archive = Archive::Writing(json);
    (record.*part)(archive);
    return json;
}

template <class Record, class Part>
void ReadInto(const Json& json, Record& record, Part part) {
    if (!json.IsObject()) throw engine::JsonError("expected an object");
    Archive archive = Archive::Reading(json);
    (record.*part)(archive);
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

DailyChallengeSave& DailyChallengeSave::Ins() {
    return LocalData::Get<DailyChallengeSave>();
}

std::string DailyChallengeSave::StoredText(const std::function<std::string(const std::string&)>& read) {
    const std::string text = read(LocalData::KeyOf(TYPE_NAME));
    const std::optional<Json> stored = Json::TryParse(text);
    if (!stored || !stored->Find(MONTHS)) return text;

    DailyChallengeSave whole;
    whole._read = read;
    whole.ReadMonths(*stored);
    return engine::ToJson(whole).Set("$type", TYPE_NAME).Dump();
}

std::string DailyChallengeSave::StoredText() {
    return StoredText(LocalData::PartText);
}

void DailyChallengeSave::Fields(engine::Archive& field) {
    if (!field.IsReading()) OpenAll();
    field("MonthYearChallenges", MonthYearChallenges);
    if (field.IsReading()) {
        for (const int key : std::views::keys(MonthYearChallenges)) _opened.insert(key);
    }
}

void DailyChallengeSave::Read(const engine::Json& stored) {
    if (!stored.Find(MONTHS)) {
        engine::FromJson(stored, *this);
        _isWhole = true;
        return;
    }
    ReadMonths(stored);
}

bool DailyChallengeSave::ReadPart(const std::string& key, const std::function<void(const engine::Json&)>& read) {
    if (!_read) return LocalData::ReadPart(key, read);
    try {
        const std::string text = _read(key);
        if (text.empty()) return false;
        read(Json::Parse(text));
        return true;
    } catch (const engine::Error&) {
        return false;
    }
}

void DailyChallengeSave::ReadMonths(const engine::Json& stored) {
    for (const Json& listed : stored.At(MONTHS).AsArray()) {
        const int key = engine::FromJson<int>(listed);
        // A month listed but never written was cut short by a kill before its first day was kept.
        ReadPart(MonthPart(key), [&](const Json& row) {
            MonthYearChallenge month;
            ReadInto(row, month, &MonthYearChallenge::Figures);
            std::map<int, StoredDay> days;
            for (const Json& pair : row.At("Days").AsArray()) {
                const int day = engine::FromJson<int>(pair.At("Key"));
                const Json& figures = pair.At("Value");
                ReadInto(figures, month.Data[day], &DailyChallengeData::Figures);
                if (const Json* slot = figures.Find("Boards")) days[day].slot = engine::FromJson<int>(*slot);
            }
            MonthYearChallenges[key] = std::move(month);
            _stored[key] = std::move(days);
        });
    }
}

void DailyChallengeSave::Open(int key) {
    MonthYearChallenge* month = MonthYearChallenges.Find(key);
    if (!month || !_opened.insert(key).second) return;

    for (auto& [day, stored] : _stored[key]) {
        DailyChallengeData* data = month->Data.Find(day);
        if (!data || !stored.slot) continue;
        const std::string part = BoardsPart(key, day, *stored.slot);
        if (!ReadPart(part, [&](const Json& boards) { ReadInto(boards, *data, &DailyChallengeData::Boards); })) {
            stored.slot.reset();  // so that the month stops naming what cannot be read
            continue;
        }
        stored.init = data->jDataInit;
        stored.current = data->jDataCurrent;
        // A kill between the month's write and the tidying after it leaves the old slot behind.
        const std::string other = BoardsPart(key, day, *stored.slot == 0 ? 1 : 0);
        if (!_read) LocalData::DeletePart(other);
    }
}

void DailyChallengeSave::OpenAll() {
    for (const int key : std::views::keys(MonthYearChallenges)) Open(key);
}

bool DailyChallengeSave::WriteBoards(int key, std::vector<std::string>& stale) {
    const MonthYearChallenge& month = *MonthYearChallenges.Find(key);
    std::map<int, StoredDay>& days = _stored[key];
    bool isWhole = true;
    for (const auto& [day, data] : month.Data) {
        StoredDay& stored = days[day];
        if (data.jDataInit == stored.init && data.jDataCurrent == stored.current) continue;

        const StoredDay before = stored;
        stored = {.init = data.jDataInit, .current = data.jDataCurrent};
        if (data.jDataInit || data.jDataCurrent) {
            stored.slot = before.slot == 0 ? 1 : 0;
            const std::string boards =
                Written(const_cast<DailyChallengeData&>(data), &DailyChallengeData::Boards).Dump();
            if (!LocalData::WritePart(BoardsPart(key, day, *stored.slot), boards)) {
                stored = before;  // tried again at the next save
                isWhole = false;
                continue;
            }
        }
        if (before.slot) stale.push_back(BoardsPart(key, day, *before.slot));
    }
    for (auto gone = days.begin(); gone != days.end();) {
        if (month.Data.Find(gone->first)) {
            ++gone;
            continue;
        }
        if (gone->second.slot) stale.push_back(BoardsPart(key, gone->first, *gone->second.slot));
        gone = days.erase(gone);
    }
    return isWhole;
}

Json DailyChallengeSave::MonthRow(int key) {
    MonthYearChallenge& month = *MonthYearChallenges.Find(key);
    const std::map<int, StoredDay>& days = _stored[key];
    Json::Array figures;
    figures.reserve(month.Data.size());
    for (const auto& [day, data] : month.Data) {
        Json value = Written(const_cast<DailyChallengeData&>(data), &DailyChallengeData::Figures);
        if (const auto stored = days.find(day); stored != days.end() && stored->second.slot) {
            value.Set("Boards", *stored->second.slot);
        }
        figures.push_back(Json::Object{{"Key", day}, {"Value", std::move(value)}});
    }
    return Json(Json::Object{{"Days", std::move(figures)}}).SetAll(Written(month, &MonthYearChallenge::Figures));
}

bool DailyChallengeSave::WriteMonth(int key, std::vector<std::string>& stale) {
    std::vector<std::string> replaced;
    const bool hasBoards = WriteBoards(key, replaced);
    // The month names its new boards only now, and the old go only once it does.
    if (!LocalData::WritePart(MonthPart(key), MonthRow(key).Dump())) return false;
    stale.insert(stale.end(), replaced.begin(), replaced.end());
    return hasBoards;
}

void DailyChallengeSave::Close(int key) {
    MonthYearChallenge& month = *MonthYearChallenges.Find(key);
    for (auto& [day, stored] : _stored[key]) {
        DailyChallengeData& data = *month.Data.Find(day);
        data.jDataInit = stored.init = std::nullopt;
        data.jDataCurrent = stored.current = std::nullopt;
    }
    _opened.erase(key);
}

void DailyChallengeSave::Write(const std::string& key) {
    std::vector<std::string> stale;
    bool isWhole = true;
    for (const int month : _opened) {
        if (MonthYearChallenges.Find(month)) isWhole = WriteMonth(month, stale) && isWhole;
    }
    for (auto gone = _stored.begin(); gone != _stored.end();) {
        if (MonthYearChallenges.Find(gone->first)) {
            ++gone;
            continue;
        }
        stale.push_back(MonthPart(gone->first));
        for (const auto& [day, stored] : gone->second) {
            if (stored.slot) stale.push_back(BoardsPart(gone->first, day, *stored.slot));
        }
        gone = _stored.erase(gone);
    }

    // Listing a month whose parts are not all kept would lose it; an old record is replaced only once all is.
    if (!isWhole) return;
    Json months = Json::Array();
    for (const int month : std::views::keys(MonthYearChallenges)) months.Push(month);
    const Json listing = Json::Object{{std::string(MONTHS), std::move(months)}, {"$type", TYPE_NAME}};
    if (!LocalData::WritePart(key, listing.Dump())) return;
    for (const std::string& part : stale) LocalData::DeletePart(part);
}

void DailyChallengeSave::OnLoad() {
    // A month is found by its key, so that is what its own figures must agree with.
    for (const int key : std::views::keys(MonthYearChallenges)) {
        if (!engine::DateTime::IsValid(key / 100, key % 100, 1)) continue;
        MonthYearChallenge& month = MonthYearChallenges[key];
        const MonthYearChallenge sound = EmptyMonth(key / 100, key % 100);
        Mend("Year", month.Year, sound.Year, sound.Year);
        Mend("Month", month.Month, sound.Month, sound.Month);
        Mend("DayMax", month.DayMax, sound.DayMax, sound.DayMax);
    }
    if (!std::exchange(_isWhole, false)) return;

    // Taken apart once, a month at a time, so that each month's boards leave memory as soon as the preferences have
    // them. Until the last write the old text stays, and a start after a kill takes it apart again.
    std::vector<std::string> none;
    for (const int month : std::vector(_opened.begin(), _opened.end())) {
        if (MonthYearChallenges.Find(month) && WriteMonth(month, none)) Close(month);
    }
    Write(LocalData::KeyOf(TYPE_NAME));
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
