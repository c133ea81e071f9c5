/*
 * Tests the small parts around the board: text parsers, skins, menus, sharing, game adverts,
 * rolling digits and the cheat panel. Most tests open a scene, tap through it by a Drive script
 * and then read the preferences, the scene or a fake platform service. Those that need a setting,
 * a stored time or a web server prepare it before Open, so that the scene finds it when it starts.
 */
#include "blockpuzzle/play/debug/cheat_component.h"
#include "blockpuzzle/play/game_data.h"
#include "blockpuzzle/play/menu/daily_mode.h"
#include "blockpuzzle/play/services/stored_time.h"
#include "blockpuzzle/play/theme/theme_mode_controller.h"
#include "blockpuzzle/play/utilities.h"
#include "blockpuzzle/play/widgets/labels.h"
#include "blockpuzzle/play/widgets/more_games.h"
#include "platform/preferences.h"
#include "presentation_fixture.h"
#include "support/web_server.h"

namespace {

using testing::ElementsAre;
using BlockWidgets = PresentationTest;

TEST(BlockUtilities, ReadsColoursAndGemListsAndRefusesAnythingElse) {
    EXPECT_EQ(Utilities::hexToColor("#DADADA"), Color::Hex(0xdadada));
    // The last two of eight digits are the alpha: 80 in hexadecimal is 128, out of 255.
    EXPECT_EQ(Utilities::hexToColor("0x29d5b180"), Color::Hex(0x29d5b1, 128 / 255.0f));
    // The bad texts include some of the right length, such as "-9d5b1", where a lenient number
    // parser would accept the sign.
    for (const char* text : {"", "#fff", "29d5bz", "-9d5b1", "29d5b1xx"}) {
        EXPECT_THROW(Utilities::hexToColor(text), engine::Error) << text;
    }

    EXPECT_THAT(Utilities::ParseGemString("[ 1 : 2, 3:4 ]"), ElementsAre(KeyValueClass{1, 2}, KeyValueClass{3, 4}));
    // The last one is well formed, but its number is beyond the 2147483647 that a 32-bit int can
    // hold.
    for (const char* text : {"", "[]", "1", "1:x", "1:2,", "1:99999999999"}) {
        EXPECT_THROW(Utilities::ParseGemString(text), engine::Error) << text;
    }
}

TEST(BlockUtilities, HexagonsOutsideTheGridAreNeitherReadNorWritten) {
    std::vector grid(3, std::vector(3, 0));
    EXPECT_TRUE(Utilities::SetHexMatrixValue(grid, 1, {1, 0, -1}, 7));
    EXPECT_EQ(grid[0][1], 7);
    // A 3 by 3 grid reaches one step from its centre, and these hexagons lie two steps away.
    // Writing reports false and reading gives a null pointer.
    EXPECT_FALSE(Utilities::SetHexMatrixValue(grid, 1, {0, 2, -2}, 7));
    EXPECT_EQ(Utilities::GetHexMatrixValue(grid, 1, {2, -2, 0}), nullptr);
}

TEST_F(BlockWidgets, AChosenSkinIsPlayedWithAndAnUnknownOneIsTheFirst) {
    Open("block-skins", 0.5);
    Drive("tap Skin 2\ntap Back\nwait 0.1\ntap Play\nwait 2\nplace 0 0 0");
    EXPECT_EQ(ThemeModeController::GetSpriteBlockObject(3).Name(), "block/square1_3");
    // The skin has no sprite for 12, so its first one is used.
    EXPECT_EQ(ThemeModeController::GetSpriteBlockObject(12).Name(), "block/square1_0");

    // Skin 2 has index 1, and the next one after it is index 0 again. The default of -1 below
    // tells a stored 0 from a missing value.
    ThemeModeController::ToNextSkin();
    EXPECT_EQ(platform::prefs::GetInt("key_skin_index", -1), 0);
    for (const int unknown : {7, -1}) {
        // Written past the controller, as a preference might be found at launch. Neither number
        // names a skin, so the first is taken.
        platform::prefs::SetInt("key_skin_index", unknown);
        ThemeModeController::InitCurrentSkin();
        EXPECT_EQ(ThemeModeController::GetSpriteBlockObject(-1).Name(), "block/square0_0");
    }
}

TEST_F(BlockWidgets, TheOlderMenuStartsAGameOnlyWhenAModeIsChosen) {
    Open("block-menu", 0.5);
    Drive("tap Day Night");
    EXPECT_EQ(render::Camera::Main()->Background(), Color::White());

    // The locked daily mode only shows its notice, and closing the choice of modes leaves the menu
    // scene active.
    Drive("tap Daily Mode\nuntil still locked\ntap Hexagons\nwait 0.5\ntap Close\nwait 0.5");
    EXPECT_EQ(scenes::ActiveName(), "MainMenuScene");
    Drive("tap Hexagons\nwait 0.5\ntap Classic\nwait 2\nplace 0 0 0");
    EXPECT_EQ(ThemeModeController::GetSpriteInPlay(0).Name(), "block/hex0_0");
}

TEST_F(BlockWidgets, TheDailyModeCountsDownToAStoredTimeOfAnyKind) {
    // The top bit of a stored time holds its kind and not part of its ticks. Setting it makes the
    // number negative, so the reader has to remove it before it can count down.
    constexpr int64_t LOCAL_KIND = INT64_MIN;

    Boot();
    platform::prefs::SetInt(DailyModeButton::keyUnlocked, 1);
    const int64_t due = engine::wall::Now().AddHours(1).AddSeconds(10).Ticks();
    platform::prefs::SetString(DailyModeButton::keyTime, std::to_string(due | LOCAL_KIND));
    Open("block-menu", 0.5);
    // The countdown starts at about 1:00:10. Once it shows 01:00:05, moving the clock on by an
    // hour leaves less than 5 s, which the wait of 7 s outlasts. Only then does the mode offer OK.
    Drive("until 01:00:05\ntap Daily Mode\nwait 0.5\nabsent OK\nclock +1\nwait 7\ntap Daily Mode\nuntil OK");
}

TEST_F(BlockWidgets, EveryShareGoesOutButItsMarkerReturnsOnlyTheNextDay) {
    Open("block-menu-settings", 0.5);
    auto& sharing = platform::Sharing::Install<FakeSharing>();
    const auto marker = engine::FindObject("Facebook")->FindChild("Marker");
    ASSERT_TRUE(marker->IsActive());

    Drive("tap Facebook\ntap Facebook\ntap Twitter");
    EXPECT_FALSE(marker->IsActive());
    // Shared on 10 May, so the marker is due at the start of 11 May.
    EXPECT_EQ(blockpuzzle::stored_time::Read("share_fb_time"), engine::DateTime(2026, 5, 11));
    // The second tap on Facebook is sent too, although its marker is already hidden.
    ASSERT_EQ(sharing.sent.size(), 3);
    EXPECT_EQ(sharing.sent[2].first, "com.twitter.android");
    EXPECT_THAT(sharing.sent[2].second, testing::EndsWith("&hashtags=oakshadesplank"));

    // Thirteen hours bring the clock past midnight. The panel is closed and opened again so that
    // its markers are worked out anew.
    Drive("tap Close\nclock +13\ntap More Settings\nwait 0.5");
    EXPECT_TRUE(engine::FindObject("Facebook")->FindChild("Marker")->IsActive());
}

TEST_F(BlockWidgets, AnotherGameIsAdvertisedOnlyOnceItsPictureHasArrived) {
    using namespace std::string_literals;
    // The s suffix keeps the zero bytes, at which a plain C string would end.
    const std::string onePixel = "qoif\0\0\0\1\0\0\0\1\4\0\xfe\x10\x20\x30\0\0\0\0\0\0\0\1"s;

    WebServer server;
    server.Serve("/good", {onePixel});
    // Sends the very picture that is accepted elsewhere, so only the status can be the reason to
    // refuse it.
    server.Serve("/refused", {.body = onePixel, .status = 500});
    server.Serve("/text", {"hello"});
    options.services = server.Url();
    std::filesystem::create_directories(options.dataDir);
    std::ofstream(options.dataDir / "settings.json") << R"({"storePageUrl": "https://store.test/details"})";
    Open("block-menu", 0);
    auto& links = platform::Links::Install<FakeLinks>();

    for (const std::string path : {"/refused", "/text", "/good"}) {
        const auto picture = ui::AddImage(engine::Object::Create("Promotion"), "Picture", {});
        const auto button = ui::AddRect(picture, "Button")->AddComponent<ui::Button>();
        const auto promotion =
            picture->AddComponent<ButtonShowNewGame>(ButtonMoreGames::Refs{picture->AddComponent<WWWImage>(), button});
        // The text after the & is the game's id and is not requested from the server. In the store
        // link it is escaped: "other game#1" becomes "other%20game%231".
        ASSERT_TRUE(promotion->LoadData(server.Url(path) + "&other game#1"));
        Wait(3);
        // A failed picture is not asked for again within the 3 s.
        EXPECT_EQ(server.Requests(path).size(), 1);
        EXPECT_EQ(button->IsActive(), path == "/good") << path;
        EXPECT_EQ(picture->Alpha(), path == "/good" ? 1 : 0) << path;
        promotion->ShowGame();
    }
    EXPECT_THAT(links.opened, testing::Each("https://store.test/details?id=other%20game%231"));
}

TEST_F(BlockWidgets, DigitsRollTheWayTheirValueGoes) {
    Boot();
    std::vector<engine::Ref<AnimationLabel>> wheels;
    std::vector<engine::Ref<ui::Label>> digits;
    for (int place = 0; place < 3; ++place) {
        const auto wheel = ui::AddRect(engine::Object::Create("Number"), "Wheel", ui::At(ui::CENTER, {0, 0}, {50, 80}));
        digits.push_back(ui::AddLabel(wheel, "Digit", "", {}));
        wheels.push_back(wheel->AddComponent<AnimationLabel>(
            AnimationLabel::Refs{digits.back(), ui::AddLabel(wheel, "Old", "", {})}));
    }
    const auto score = wheels[0]->AddComponent<ScoreLabel>(wheels);
    score->SetNumber(307, false);
    score->SetNumber(324, true);

    // From 307 to 324 the units fall from 7 to 4, the tens rise from 0 to 2 and the hundreds stay.
    // Wheels run from the units up. No time has passed since SetNumber, so these are starting
    // positions, one wheel height of 80 away on the side the roll comes from.
    const std::pair<const char*, float> expected[] = {{"4", 80}, {"2", -80}, {"3", 0}};
    for (int place = 0; place < 3; ++place) {
        EXPECT_EQ(digits[place]->Text(), expected[place].first);
        EXPECT_EQ(digits[place]->LocalPosition().y, expected[place].second);
    }
}

TEST_F(BlockWidgets, ProductionHasNoCheatPanel) {
    Open("block-cheats");
    const auto cheats = engine::FindComponent<CheatComponent>(engine::Search::IncludeInactive);
    // Switching the panel on does not last in production: it is inactive again as soon as the call
    // returns.
    cheats->SetActive(true);
    EXPECT_FALSE(cheats->IsActive());
}

TEST_F(BlockWidgets, CheatsTakeOnlyWholeNumbersAndStoreTheirOptions) {
    options.production = false;
    Open("block-cheats");
    const auto field = engine::FindObject("Score Field")->RequireComponent<ui::InputField>();
    // The refused texts come first, while the score is still 0, so a score set from "12x" would
    // show.
    for (const auto& [text, score] : {std::pair{"12x", 0}, {"", 0}, {"1234", 1234}}) {
        field->SetText(text);
        Drive("tap Set Score");
        EXPECT_EQ(Game().pointsScored, score);
    }
    // Choosing an option closes the panel. When it is opened again, the button offers the opposite
    // choice.
    Drive("tap Remove Rotate\nabsent Cheats\ntap Cheat\nuntil Add Rotate\ntap Combo\nuntil +20");
    EXPECT_FALSE(GameData::Load().isCanRotate);
}

}  // namespace
