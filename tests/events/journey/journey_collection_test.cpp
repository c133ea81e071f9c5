/*
 * Checks journeys from the JSON they are parsed from to the screens that show them. The first
 * tests call the parser and the formatter directly and compare what comes back. The season tests
 * write a config file, start the services and read back the order of the journeys. The download
 * tests put a packed bundle and a config on a local web server, then start the services or launch
 * the game and drive its screens with written steps. Config and server have to be in place before
 * start-up, while the player's state in Profile() is set after it.
 */
#include "data/config/remote_records.h"
#include "events/journey/journey_display.h"
#include "events/journey/journey_test.h"
#include "platform/bundle.h"
#include "platform/files.h"
#include "support/console_capture.h"
#include "support/web_server.h"

namespace {

using engine::Json;
using engine::ToJson;

std::string SampleJourney() {
    return platform::ReadFile(std::filesystem::path(LUMBO_SAMPLES) / "sample_journey/journey.json").value();
}

// The asset becomes the single entry content.json of a bundle, which is the body that Offer
// serves.
std::string Packed(const Json& asset) {
    return platform::Bundle("content", {{"content.json", asset.Dump()}}).Pack();
}

// Lists the sprite names of a journey that the first test looks up. Art added to a journey is
// checked only once its field is listed here too.
std::vector<std::string> SpritesOf(const JourneyLevelData& data) {
    const JourneyAsset& art = data.journeyAsset;
    const GemCollector& gems = art.gemSet;
    std::vector<std::string> sprites = {
        art.BannerSprite,     gems.RockBackground, gems.VaseFull,         gems.VaseBreak,
        gems.SpriteHighlight, gems.SpriteHolder,   data.ribbonSet.ribbon, art.sprSetLevelIndicator.sprLevelNormal};
    for (const auto& list : {art.themeImages, art.props, art.sprBadgeEmpty, gems.ListGem, gems.RockSprites,
                             gems.GemRockSprites, art.gemSetOnBoard.ListGem}) {
        sprites.insert(sprites.end(), list.begin(), list.end());
    }
    return sprites;
}

TEST_F(JourneyTest, EveryJourneyHasItsLevelsBadgesTextsAndArt) {
    Boot();
    // The sample comes first and is held to the same rules as the journeys in the assets.
    std::vector<JourneyLevelData> journeys = {journey::ParseJourney(SampleJourney())};
    for (const std::string& file : assets::List("levels/journeys")) {
        journeys.push_back(journey::ParseJourney(*assets::Read("levels/journeys/" + file)));
    }

    std::map<std::string, int> levelCounts;
    for (const JourneyLevelData& data : journeys) {
        SCOPED_TRACE(data.theme.place);
        // Keyed by place, so the comparison at the end notices a missing journey, an extra one and
        // a changed level count alike.
        levelCounts[data.theme.place] = data.LevelCount();
        // Length decides the rest: 50 levels run for 14 days with a badge on levels 10, 20 up to
        // 50, and any other count runs for 7 days with a badge on every fifth level.
        const bool isLong = data.LevelCount() == 50;
        EXPECT_EQ(data.durationInDays, isLong ? 14 : 7);
        for (int number = 1; number <= data.LevelCount(); ++number) {
            EXPECT_EQ(data.levelDatas[number - 1].hasBadge, number % (isLong ? 10 : 5) == 0) << number;
        }
        EXPECT_EQ(data.levelDatas.back().BadgeEmpty, data.journeyAsset.sprBadgeEmpty.back());
        // A title that still starts with TXT_ is a key for which no text was found.
        EXPECT_THAT(data.ShownTitle(), testing::Not(testing::StartsWith("TXT_")));
        for (const std::string& quote : data.ListQuote) EXPECT_TRUE(terms::Has(quote)) << quote;
        for (const std::string& sprite : SpritesOf(data)) EXPECT_TRUE(render::Sprite::Find(sprite)) << sprite;
    }
    const std::map<std::string, int> expected = {{"harbour", 20}, {"grove", 50}, {"dunes", 50},
                                                 {"snow", 20},    {"fair", 20},  {"peaks", 20}};
    EXPECT_EQ(levelCounts, expected);
}

TEST(JourneyLimits, HoldAtTheirEdges) {
    using testing::HasSubstr;
    using testing::ThrowsMessage;

    const Json sample = Json::Parse(SampleJourney());
    const Json level = sample.At("levelDatas").AsArray().at(0);
    // Returns a call that is still to be made, so that a refusal is thrown inside the matcher and
    // not while the table is built. The inner lambda copies what it captures, as the arguments are
    // gone by the time it runs. Set works on a copy of the sample, which stays whole for the next
    // case.
    const auto reading = [&](const std::string& member, const Json& value) {
        return [=] { return journey::ParseJourney(Json(sample).Set(member, value).Dump()); };
    };
    const auto collection = [&](int journeys) {
        const Json entry = Json::Object{{"levelDatas", Json::Array{level}}};
        return [=] {
            return journey::ParseCollection(Json().Set("journeyLevelData", Json::Array(journeys, entry)).Dump());
        };
    };

    EXPECT_EQ(reading("title", std::string(200, 'W'))().title.size(), 200u);
    // Round brackets repeat one level 500 times; braces would make an array of the two values.
    EXPECT_EQ(reading("levelDatas", Json::Array(500, level))().LevelCount(), 500);
    EXPECT_EQ(collection(100)().journeyLevelData.size(), 100u);
    const Json theme = sample.At("theme");
    EXPECT_EQ(reading("theme", Json(theme).Set("badges", 5))().theme.badges, 5);

    // The sizes here are one past what is accepted, such as 201 bytes against 200 or 501 levels
    // against 500. The texts are matched as parts of the message.
    const std::pair<std::function<void()>, std::string> refusals[] = {
        {reading("title", std::string(201, 'W')), "its title is longer than 200 bytes"},
        {reading("levelDatas", Json::Array(501, level)), "it has more than 500 levels"},
        {reading("TitlesForLanguage", Json::Array{"Peaks", std::string(201, 'W')}), "its TitlesForLanguage"},
        {reading("ListQuote", Json::Array(101, "TXT_QUOTE")), "its ListQuote has more than 100 entries"},
        {reading("ListQuote", Json::Array{std::string(1001, 'W')}), "its ListQuote is longer than 1000 bytes"},
        {reading("theme", Json(sample.At("theme")).Set("gemColors", Json::Array(101, "#ffffff"))), "gemColors"},
        {collection(101), "it has more than 100 journeys"},
        {reading("theme", Json(theme).Set("badges", 99)), "its theme's badges are 99, not from 0 to 5"},
        {reading("theme", Json(theme).Set("badges", -1)), "its theme's badges are -1, not from 0 to 5"},
    };
    for (const auto& [read, refusal] : refusals) EXPECT_THAT(read, ThrowsMessage<engine::Error>(HasSubstr(refusal)));
}

TEST_F(JourneyTest, TimeLeftGetsFinerTowardsTheEnd) {
    Boot();
    // 29.9 hours are one day and 5.9 hours, and the fraction is cut off, not rounded to 6h.
    EXPECT_EQ(journey::FormatTimeLeft(engine::TimeSpan::FromHours(29.9)), "1d 5h");
    // 184 seconds are 3 minutes and 4 seconds, each padded to two digits after the hours.
    EXPECT_EQ(journey::FormatTimeLeft(engine::TimeSpan::FromSeconds(2 * 3600 + 184)), "2:03:04");
    EXPECT_EQ(journey::FormatTimeLeft(engine::TimeSpan::FromSeconds(59 * 60 + 9)), "59:09");
}

// One case: what the config says, what the profile holds beforehand, and the order of places
// expected afterwards. A negative decidedIndex means that nothing has been decided yet.
struct Season {
    std::string name;
    int remoteValue;
    bool isNewPlayer;
    int decidedIndex, decidedConfig;
    std::string places;
};

// GoogleTest finds this by argument type, so it must stay in the namespace of Season.
void PrintTo(const Season& season, std::ostream* out) {
    *out << season.name;
}

class JourneySeasonTest : public JourneyTest, public testing::WithParamInterface<Season> {};

TEST_P(JourneySeasonTest, TakesItsPlaceOnce) {
    const Season& season = GetParam();
    options.configFile = options.dataDir.parent_path() / "config.json";
    platform::WriteFile(options.configFile, Json().Set("SpecialJourneyXmas", season.remoteValue).Dump());
    StartServices();
    Profile().IsTutorial = season.isNewPlayer;
    Profile().currentJourneyEvent = season.isNewPlayer ? 0 : 1;
    Profile().XmasJourneyIndex = season.decidedIndex;
    Profile().XmasJourneyConfig = season.decidedConfig;

    // The second call must change nothing: a journey inserted twice would show up twice in the
    // places.
    JourneyController::ImportXmasJourney();
    JourneyController::ImportXmasJourney();

    std::string places;
    for (int i = 0; i < JourneyController::GetCountJourney(); ++i) {
        places += (i > 0 ? " " : "") + JourneyController::GetJourneyLevelData(i)->theme.place;
    }
    EXPECT_EQ(places, season.places);
    // An index is recorded for any config value but 0. In the Unknown case, 3 adds no journey, yet
    // the decision counts as made.
    EXPECT_EQ(Profile().XmasJourneyIndex < 0, season.remoteValue == 0 && season.decidedIndex < 0);
}

// With no journey begun, the season's goes to the front. In UnderWay the player is at index 1, so
// snow lands at index 2, right behind grove. DecidedEarlier keeps its stored config 2 although the
// remote value is 0, and its index 7, past the three built-in journeys, puts fair at the end.
INSTANTIATE_TEST_SUITE_P(Seasons, JourneySeasonTest,
                         testing::Values(Season{"None", 0, true, -1, -1, "harbour grove dunes"},
                                         Season{"Unknown", 3, true, -1, -1, "harbour grove dunes"},
                                         Season{"NewPlayer", 2, true, -1, -1, "fair harbour grove dunes"},
                                         Season{"UnderWay", 1, false, -1, -1, "harbour grove snow dunes"},
                                         Season{"DecidedEarlier", 0, false, 7, 2, "harbour grove dunes fair"}));

class JourneyDownloadTest : public JourneyTest {
protected:
    // Call this before StartServices or Launch, since it sets the address in the options they
    // start from.
    void Offer(const std::string& key, const Json& record, const Json& asset) {
        server.Serve("/content", {Packed(asset)});
        server.Serve("/config.json", {Json().Set(key, record).Dump()});
        options.services = server.Url();
    }

    WebServer server;
};

TEST_F(JourneyDownloadTest, TheSampleJourneyFollowsTheBuiltInOnesAndCanBePlayed) {
    JourneyMasterBundleConfig list;
    list.AndroidBundle = {{server.Url("/content"), 1}};
    Offer("JourneyBundleConfig", ToJson(list), Json::Parse(SampleJourney()));
    Launch("journey-coming-soon");
    Drive("until Coming soon\nwait 1.5");
    Settle();

    Drive("tap Home Tab\nuntil New journey\nwait 1\ntap PLAY\nuntil LEVEL 1\nuntil Blossom Peaks\nwait 1\ntap LEVEL 1");
    Settle();
    Drive("until Collect them all!\nautoplay 2");
    // The built-in journeys hold indexes 0 to 2, so the downloaded one is at 3.
    EXPECT_EQ(Profile().currentJourneyEvent, 3);
    EXPECT_EQ(Profile().CurrentJourneyTarget, journey::ParseJourney(SampleJourney()).levelDatas[0].Target);
}

TEST_F(JourneyDownloadTest, TheMapAsksForAMissingBundleAndGoesOnWhereThePlayerWas) {
    JourneyMasterBundleConfig list;
    list.AndroidBundle = {{server.Url("/content"), 1}};
    Offer("JourneyBundleConfig", ToJson(list), Json::Parse(SampleJourney()));
    Launch("home");
    Wait(1.5);
    Settle();
    // Set after the launch, this points the player at a journey whose bundle has not been loaded;
    // the assertion below makes sure of that.
    Profile().currentJourneyEvent = 3;
    Profile().journeyLevelToPlay = 2;
    ASSERT_FALSE(JourneyController::CurrentJourney());

    Drive("tap Journey Tab\nuntil Coming soon");
    Settle();
    // Coming back to the tab shows the journey, and LEVEL 2 proves that the player's progress was
    // kept.
    Drive("tap Score Tab\nwait 0.5\ntap Journey Tab\nuntil Blossom Peaks\nuntil LEVEL 2");
}

TEST_F(JourneyDownloadTest, ALevelCollectionReplacesOnlyTheLevelsThatCanBePlayed) {
    auto first = std::make_shared<JourneyLevelData>();
    first->durationInHours = 30;
    // Levels 1 and 5 stay playable, while the three between them are each spoiled in their own
    // way.
    first->levelDatas.assign(5, OneMoveLevel());
    first->levelDatas[1].MapMatrix = "not a layout";
    first->levelDatas[2].MapMatrix = "1,1,1,1,1,1,1,1,1";  // a full board, which no piece could ever be put on
    for (int row = 1; row < 9; ++row) first->levelDatas[2].MapMatrix += "\n1,1,1,1,1,1,1,1,1";
    first->levelDatas[3].MapMatrix += "\n0,0,0,0,0,0,0,0,0";  // a line past the board
    Offer("LevelCollection", ToJson(LevelRemoteConfig{{server.Url("/content"), 1}, true}), ToJson(Journey{{first}}));
    // Each is refused on a line that the production game prints.
    const ConsoleCapture errors(engine::log::Level::Error);
    // The capture above has to exist by now to catch the lines printed from here on.
    StartServices();
    const std::vector<LevelData> builtIn = JourneyController::CurrentJourney()->levelDatas;

    // Levels count from 1 and builtIn from 0, so level 2 is compared with builtIn[1].
    const auto level = [](int number) { return JourneyController::GetJourneyNodeByLevel(number)->LevelData; };
    EXPECT_EQ(level(1).MapMatrix, OneMoveLevel().MapMatrix);
    EXPECT_EQ(level(2).MapMatrix, builtIn[1].MapMatrix);
    EXPECT_EQ(level(3).MapMatrix, builtIn[2].MapMatrix);
    EXPECT_EQ(level(4).MapMatrix, builtIn[3].MapMatrix);
    // A refused level does not end the replacing: level 5 is taken over after three refusals.
    EXPECT_EQ(level(5).Target, OneMoveLevel().Target);
    EXPECT_TRUE(level(5).hasBadge);
    // The collection ends at level 5, so level 6 stays as built in.
    EXPECT_EQ(level(6).MapMatrix, builtIn[5].MapMatrix);
    // The 30 hours apply to the first journey alone; the second keeps its 14 days.
    EXPECT_EQ(Journey::GetTimSpan(0), engine::TimeSpan::FromHours(30));
    EXPECT_EQ(Journey::GetTimSpan(1), engine::TimeSpan::FromDays(14));
    std::vector<std::string> rejected;
    // Other errors may be printed as well, so only the refusals are kept, in the order of their
    // levels.
    std::ranges::copy_if(errors.lines, std::back_inserter(rejected),
                         [](const std::string& line) { return line.find("is rejected") != line.npos; });
    EXPECT_THAT(rejected, testing::ElementsAre("[LevelCollection] Level 2 is rejected: its MapMatrix is not nine lines "
                                               "of nine values",
                                               "[LevelCollection] Level 3 is rejected: none of its opening pieces fits "
                                               "on its layout",
                                               "[LevelCollection] Level 4 is rejected: its MapMatrix is not nine lines "
                                               "of nine values"));
}

}  // namespace
