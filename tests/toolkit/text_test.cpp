/*
 * Checks the helpers for text, clock, number, id and JSON handling by comparing their results with
 * literal expectations. Tests whose results depend on the time zone or the present moment first
 * set the shared wall clock and its offset from UTC, because the helpers read it. Input that
 * cannot be handled is expected to give a false answer, an empty optional or a thrown error,
 * depending on the helper.
 */
#include <gtest/gtest.h>

#include <climits>

#include "engine/base/clock.h"
#include "toolkit/util/json_helper.h"
#include "toolkit/util/renk_id.h"
#include "toolkit/util/string_converter.h"
#include "toolkit/util/time_utils.h"
#include "toolkit/util/value_utils.h"

namespace {

using namespace StringConverter;

TEST(StringConverter, Formats) {
    const engine::DateTime date(2024, 3, 12, 9, 5);
    // The offset shows in the second case below: 60'000 ms after the epoch is 00:01 UTC, which
    // reads 02h01' two hours ahead.
    engine::wall::Set(date, engine::TimeSpan::FromHours(2));

    // Among the edges held here: 3723.9 seconds lose their fraction, -61 divides towards zero into
    // -1 and -1, and the three dots count characters, not bytes, since ơ takes two bytes in UTF-8.
    const std::pair<std::string, std::string_view> cases[] = {
        {GetDateTimeString(date, false), "12/03/24 09h05'"},
        {GetDateTimeString2(60'000, true), "01/01/1970\n02h01'"},
        {GetDateHoursString(date), "09:05 12/03/2024"},
        {GetDateString3(GetDateString2(date)), "12-03-2024"},
        {GetDateString3("3-12"), "3-12"},
        {ConvertToTime(3723.9), "01:02:03"},
        {FormatTimeHours(3599), "59:59"},
        {FormatTimeHours(3600), "01:00:00"},
        {FormatTimeHours(-61), "-01:-01"},
        {KBMtoNumber(" 1.5K "), "15000"},
        {AddThreeDotAfter("Chơi lại", 8), "Chơi lại"},
        {AddThreeDotAfter("Chơi lại", 3), "Chơ..."},
        {UpperFirstChar("đèn"), "Đèn"},
        {FormatStringForJson(R"(a"b\)"), R"(a\"b\\)"},
        {MaskingEmailAddress("some.one@example.com"), "s******e@example.com"},
        {MaskingEmailAddress("to ab@c.d, -xyz@e.f"), "to ab@c.d, -x*z@e.f"},
        {Utils::FormatCurrency(1234567), "1,234,567"},
        {Utils::FormatCurrency(-123), "-123"},
        {GameUtils::ToLowerAndNoSpace(" Lantern  Harbour "), "lantern_harbour_"},
        {GameUtils::RemoveSpecialCharacters("Tết 2.0_!"), "Tt 2.0_"},
    };
    for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
}

TEST(StringConverter, ChecksWhatAPlayerTypes) {
    for (const char* valid : {"a@b.c", "First.o'Neil+x@mail-1.Example.org"}) EXPECT_TRUE(IsValidEmail(valid)) << valid;
    for (const char* invalid : {"", "a@b", "a..b@c.d", "a@-b.c", "a@b.c.", "a@b@c.d", "a b@c.d"}) {
        EXPECT_FALSE(IsValidEmail(invalid)) << invalid;
    }
    EXPECT_TRUE(IsOnlyCharOrNumberOrSpace("Đèn 9_@"));
    // A lone 0xFF byte is never valid UTF-8, so it must be refused rather than read as a letter.
    for (const char* invalid : {"", "a-b", "a\xFF"}) EXPECT_FALSE(IsOnlyCharOrNumberOrSpace(invalid)) << invalid;
}

TEST(TimeUtils, KeepsLocalAndTrueUnixTimeApart) {
    // Local midnight of 2 January is 24 hours after the epoch by the local clock, but 24 - 9 = 15
    // hours in true Unix time.
    engine::wall::Set({1970, 1, 2}, engine::TimeSpan::FromHours(9));

    EXPECT_EQ(Mirel::TimeUtils::GetCurrentUnixTimestamp(), 24 * 3600);
    EXPECT_EQ(Mirel::TimeUtils::GetUnixTime(), 15 * 3600);
    EXPECT_EQ(Mirel::TimeUtils::GetCurrentDayName(), "Friday");
    // The answer is seven hours ahead although the clock was set to nine: this conversion does not
    // follow the offset set above.
    EXPECT_EQ(Mirel::TimeUtils::GetDateTime(0), engine::DateTime(1970, 1, 1, 7));
}

TEST(ValueUtils, NumbersDoNotOverflow) {
    // INT_MAX - -1 does not fit an int, so a range check that multiplies or subtracts plain ints
    // would overflow here. The next line also gives the bounds in falling order.
    EXPECT_FALSE(RenkUtils::IsBetween(INT_MAX, -1, 0));
    EXPECT_TRUE(RenkUtils::IsBetween(0, INT_MAX, INT_MIN));
    // Digits are joined across whatever stands between them, so 1 and 2 make 12. A result too
    // large for an int throws instead of wrapping.
    EXPECT_EQ(Mirel::Utils::GetNumberInString("journey_1-2"), 12);
    EXPECT_THROW(Mirel::Utils::GetNumberInString("99999999999"), engine::Error);
}

TEST(RenkId, KnowsItsAncestorsAndItsName) {
    // Indexing an id gives its child, so sword is child 3 of child 2 of weapons.
    const RenkUtils::ID weapons = 1, sword = weapons[2][3];
    const RenkUtils::IDNames names{"Items", {{"All", weapons}}, {{"Weapons", {{"Sword", sword}}}}};

    EXPECT_TRUE(sword.isa(weapons));
    // The relation is strict: an id does not count as its own ancestor.
    EXPECT_FALSE(sword.isa(sword));
    EXPECT_EQ(RenkUtils::ToString(sword, names), "Items.Weapons.Sword");
    EXPECT_EQ(RenkUtils::ToString(weapons[9], names), std::nullopt);
    EXPECT_THROW(RenkUtils::ID(0), engine::Error);
}

TEST(JsonHelper, WrapsAListUnderItsKey) {
    const std::vector list{1, 2, 3};

    EXPECT_EQ(JsonHelper::ToJson(list), R"({"Items":[1,2,3]})");
    // The two readers differ in shape: this one expects the list under "array", the next one a
    // bare list.
    EXPECT_EQ(Mirel::JsonHelper::getJsonArrayPure<int>(R"({"array":[1,2,3]})"), list);
    EXPECT_EQ(Mirel::JsonHelper::getJsonArray<int>("[1,2,3]"), list);
    EXPECT_THROW(JsonHelper::FromJson<int>("{"), engine::JsonError);
}

}  // namespace
