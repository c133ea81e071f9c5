#include <gtest/gtest.h>

#include "engine/base/archive.h"
#include "engine/base/math.h"
#include "engine/base/random.h"
#include "engine/base/signal.h"

namespace {

using engine::DateTime;
using engine::Json;

TEST(Dates, FollowTheCalendarFromYearOne) {
    EXPECT_EQ(DateTime().ToIso(), "0001-01-01T00:00:00");
    EXPECT_EQ(DateTime().DayOfWeek(), engine::Weekday::Monday);
    EXPECT_EQ(DateTime(2024, 5, 1).DayOfWeek(), engine::Weekday::Wednesday);
    EXPECT_EQ(DateTime(2024, 12, 31).DayOfYear(), 366);
    EXPECT_EQ(DateTime(2024, 1, 31, 8).AddMonths(1), DateTime(2024, 2, 29, 8));
    EXPECT_EQ(DateTime().AddDays(-1), DateTime());
    EXPECT_THROW(DateTime(2023, 2, 29), engine::Error);
}

TEST(Dates, ReadOnlyWhatIsADate) {
    EXPECT_EQ(DateTime::Parse("2026-05-10T12:00:01.25+07:00")->ToIso(), "2026-05-10T12:00:01.25");
    for (const char* bad :
         {"", "2026", "2026-13-01", "2026/05/10", "2026-05-10T24:00:00", "2026-05-10T12:00", "2026-05-10T12:00:00x"}) {
        EXPECT_FALSE(DateTime::Parse(bad)) << bad;
    }
}

TEST(Random, ReplaysFromItsSeedAndCoversExactlyItsRange) {
    engine::Random first(7), second(7), other(8);
    std::set<int> seen;
    int differences = 0;
    for (int i = 0; i < 200; ++i) {
        const int draw = first.Range(-2, 3);
        EXPECT_EQ(draw, second.Range(-2, 3));
        differences += draw != other.Range(-2, 3);
        seen.insert(draw);
    }
    EXPECT_EQ(seen, (std::set{-2, -1, 0, 1, 2}));
    EXPECT_GT(differences, 100);
    EXPECT_EQ(first.Range(4, 4), 4);
}

TEST(Json, KeepsOrderAndSurvivesCbor) {
    const std::string text = R"({"z":1,"a":[true,null,0.5,"Ừ"],"m":{}})";
    EXPECT_EQ(Json::Parse(text).Dump(), text);
    EXPECT_EQ(Json::FromCbor(Json::Parse(text).ToCbor()).Dump(), text);
}

TEST(Json, RefusesWhatWouldOverflow) {
    EXPECT_FALSE(Json::TryParse(std::string(100'000, '[')));
    EXPECT_THROW(Json::FromCbor(std::string(100'000, '\x81')), engine::JsonError);
    EXPECT_THROW(Json::Parse("4294967296").AsInt(), engine::JsonError);
}

struct Record {
    int count = 3;
    std::optional<std::vector<int>> list;

    void Fields(engine::Archive& field) {
        field("count", count);
        field("list", list);
    }
};

TEST(Archive, KeepsDefaultsTellsNoneFromEmptyAndNamesABadField) {
    const Record read = engine::FromJson<Record>(Json::Parse(R"({"list":[]})"));
    EXPECT_EQ(engine::ToJson(read).Dump(), R"({"count":3,"list":[]})");
    EXPECT_EQ(engine::ToJson(Record()).Dump(), R"({"count":3,"list":null})");
    try {
        engine::FromJson<Record>(Json::Parse(R"({"list":["one"]})"));
        FAIL();
    } catch (const engine::JsonError& error) {
        EXPECT_STREQ(error.what(), "list: expected a whole number");
    }
}

TEST(Signal, SkipsAnOwnerThatDiesDuringTheRaise) {
    engine::Signal<> signal;
    auto doomed = std::make_unique<engine::Tracked>();
    std::string calls;
    signal.Connect(engine::TheRun(), [&] {
        calls += "first ";
        doomed.reset();
        signal.Connect(engine::TheRun(), [&] { calls += "late "; });
    });
    signal.Connect(doomed.get(), [&] { calls += "doomed "; });
    signal();
    EXPECT_EQ(calls, "first ");
}

}  // namespace
