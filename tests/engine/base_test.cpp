/*
 * Checks the engine's basic value types: dates, seeded random numbers, JSON, archives built on it,
 * and signals. The JSON tests mostly compare dumped text, so the order of members counts as well
 * as their values. One test measures how processor time grows with size, and the last changes a
 * signal's listeners while it is being raised.
 */
#include <gtest/gtest.h>

#include <ctime>
#include <functional>
#include <limits>
#include <map>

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
    // January 31 plus a month lands on the last day February has, the 29th in a leap year, and the
    // hour is kept. One day before the first date stays at the first date.
    EXPECT_EQ(DateTime(2024, 1, 31, 8).AddMonths(1), DateTime(2024, 2, 29, 8));
    EXPECT_EQ(DateTime().AddDays(-1), DateTime());
    EXPECT_THROW(DateTime(2023, 2, 29), engine::Error);
}

TEST(Dates, ReadOnlyWhatIsADate) {
    // The offset is accepted but not applied: 12:00:01.25 at +07:00 stays 12:00:01.25 and is not
    // moved to 05:00.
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
        // Every generator draws once per turn, which keeps first and second in step. The upper
        // bound is left out, so Range(-2, 3) yields -2 to 2, while the empty range 4 to 4 further
        // down gives 4.
        const int draw = first.Range(-2, 3);
        EXPECT_EQ(draw, second.Range(-2, 3));
        differences += draw != other.Range(-2, 3);
        seen.insert(draw);
    }
    EXPECT_EQ(seen, (std::set{-2, -1, 0, 1, 2}));
    // Two unrelated streams over five values agree about one time in five, so some 160 differences
    // are expected in 200 draws; 100 leaves ample room.
    EXPECT_GT(differences, 100);
    EXPECT_EQ(first.Range(4, 4), 4);
}

TEST(Json, KeepsOrderAndSurvivesCbor) {
    const std::string text = R"({"z":1,"a":[true,null,0.5,"Ừ"],"m":{}})";
    EXPECT_EQ(Json::Parse(text).Dump(), text);
    EXPECT_EQ(Json::FromCbor(Json::Parse(text).ToCbor()).Dump(), text);
}

TEST(Json, ARepeatedKeyKeepsItsFirstPlaceAndTakesTheLastValue) {
    const std::string repeated = R"({"a":1,"b":2,"a":3})", merged = R"({"a":3,"b":2})";
    EXPECT_EQ(Json::Parse(repeated).Dump(), merged);
    EXPECT_EQ(Json(Json::Object{{"a", 1}, {"b", 2}, {"a", 3}}).Dump(), merged);
    EXPECT_EQ(Json::FromCbor(Json::Parse(repeated).ToCbor()).Dump(), merged);
    // SetAll follows the same rule: a takes 4 in its old place, and the new key c goes to the end.
    EXPECT_EQ(Json::Parse(R"({"a":1,"b":2})").SetAll(Json::Parse(R"({"c":3,"a":4})")).Dump(), R"({"a":4,"b":2,"c":3})");
}

// Linear work grows four times with four times the members; work that looks each member up among the others grows
// sixteen times.
TEST(Json, LargeObjectsAndTablesTakeLinearTime) {
    // Processor time, which a busy machine disturbs far less than the clock on the wall.
    const auto threadSeconds = [] {
        timespec now{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
        return now.tv_sec + now.tv_nsec / 1e9;
    };
    // Interruptions can only add time, so the shortest of five runs is the closest to the true
    // cost.
    const auto bestSeconds = [&](const std::function<void()>& work) {
        double best = std::numeric_limits<double>::infinity();
        for (int run = 0; run < 5; ++run) {
            const double start = threadSeconds();
            work();
            best = std::min(best, threadSeconds() - start);
        }
        return best;
    };
    // The same members in each form that the jobs below need, built beforehand so that building
    // them is not timed.
    struct Sized {
        std::string text;
        Json object;
        std::map<std::string, int> table;
        Json pairs;
    };
    const auto make = [](int count) {
        Sized sized{.text = "{", .pairs = Json::Array()};
        for (int i = 0; i < count; ++i) {
            // The comma goes before every member but the first, so a count of 2 gives
            // {"key0":0,"key1":1}.
            sized.text += fmt::format("{}\"key{}\":{}", i ? "," : "", i, i);
            sized.table[fmt::format("key{}", i)] = i;
            sized.pairs.Push(Json::Object{{"Key", i}, {"Value", i}});
        }
        sized.text += "}";
        sized.object = Json::Parse(sized.text);
        return sized;
    };
    const Sized small = make(5'000), large = make(20'000);
    const std::pair<const char*, std::function<void(const Sized&)>> work[] = {
        {"parse", [](const Sized& sized) { Json::Parse(sized.text); }},
        {"CBOR", [](const Sized& sized) { Json::FromCbor(sized.object.ToCbor()); }},
        {"dump", [](const Sized& sized) { sized.object.Dump(); }},
        {"set all", [](const Sized& sized) { Json(Json::Object()).SetAll(sized.object); }},
        {"write a table", [](const Sized& sized) { engine::ToJson(sized.table); }},
        {"read a table", [](const Sized& sized) { engine::FromJson<engine::OrderedMap<int, int>>(sized.pairs); }},
    };
    for (const auto& [name, does] : work) {
        const double growth = bestSeconds([&] { does(large); }) / bestSeconds([&] { does(small); });
        // Eight is twice the growth of linear work and half that of quadratic work, which leaves
        // room for noise on either side.
        EXPECT_LT(growth, 8) << name;
    }
}

TEST(Json, RefusesWhatWouldOverflow) {
    // Nesting this deep must be refused and not exhaust the stack. In CBOR the byte 0x81 opens an
    // array of one item, so the next line nests as deeply as the brackets do. The last number is 2
    // to the 32nd, which would become 0 if cut to 32 bits.
    EXPECT_FALSE(Json::TryParse(std::string(100'000, '[')));
    EXPECT_THROW(Json::FromCbor(std::string(100'000, '\x81')), engine::JsonError);
    EXPECT_THROW(Json::Parse("4294967296").AsInt(), engine::JsonError);
}

struct Record {
    int count = 3;
    std::optional<std::vector<int>> list;

    // One function serves both reading and writing, and the order of its calls is the order of the
    // keys in the output.
    void Fields(engine::Archive& field) {
        field("count", count);
        field("list", list);
    }
};

TEST(Archive, KeepsDefaultsTellsNoneFromEmptyAndNamesABadField) {
    // The missing count keeps its default of 3, and the empty list stays present, unlike the null
    // written for a list that was never set.
    const Record read = engine::FromJson<Record>(Json::Parse(R"({"list":[]})"));
    EXPECT_EQ(engine::ToJson(read).Dump(), R"({"count":3,"list":[]})");
    EXPECT_EQ(engine::ToJson(Record()).Dump(), R"({"count":3,"list":null})");
    try {
        engine::FromJson<Record>(Json::Parse(R"({"list":["one"]})"));
        // Reached only if nothing was thrown; it records the failure and leaves the test.
        FAIL();
    } catch (const engine::JsonError& error) {
        EXPECT_STREQ(error.what(), "list: expected a whole number");
    }
}

TEST(Signal, SkipsAnOwnerThatDiesDuringTheRaise) {
    engine::Signal<> signal;
    auto doomed = std::make_unique<engine::Tracked>();
    std::string calls;
    // This handler runs first and changes the signal in the middle of its raise: it destroys the
    // owner of the second handler and connects a third. Neither may run in this raise, so only its
    // own word is recorded.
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
