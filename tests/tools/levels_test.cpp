/*
 * Tests the level design tools against the committed assets: the checks that find flaws in levels,
 * the parser of drawn figures, and the bot that plays levels without a scene. Most tests start
 * from copies of the committed levels, spoil or play them, and compare the outcome with an exact
 * message or state. The last one plays the bot's game and the real scene side by side from one
 * seed and compares them after each move.
 */
#include <gmock/gmock.h>

#include "blockpuzzle/play/game_controller.h"
#include "blockpuzzle/rules/board.h"
#include "events/journey/journey_test.h"
#include "levels/design/checks.h"
#include "levels/design/workshop.h"
#include "platform/files.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Loaded on first use and then shared by the tests, which is why it is handed out as constant. A
// test that needs changed assets builds a workshop of its own.
const levels::Workshop& Workshop() {
    static const levels::Workshop workshop(LUMBO_ASSETS);
    return workshop;
}

// Returns the levels by value, so a caller may spoil them without touching another test's. An
// index past the last plan throws.
std::vector<LevelData> LevelsOf(size_t plan) {
    return Workshop().Committed(Workshop().Plans().at(plan));
}

/// Writes cells into a layout, from this one on. Each takes a digit and a separator.
void Overwrite(LevelData& level, Vec2i cell, std::string_view values) {
    // A line break takes one character just like a comma, so each cell starts at twice its index:
    // with nine cells a row, {4, 4} is cell 40 and starts at character 80. A full row is 17
    // characters long and leaves its line break alone.
    level.MapMatrix.replace(2 * (cell.y * blockpuzzle::BOARD_SIZE + cell.x), values.size(), values);
}

TEST(LevelChecks, NameEachFlaw) {
    using Levels = std::vector<LevelData>;
    // Messages count levels from 1, so all[5] is level 6. Each edit must cause its own flaw and no
    // other, because the match below allows exactly one.
    const std::pair<void (*)(Levels&), const char*> cases[] = {
        {[](Levels& all) {
             // The centre cell is its own mirror image, so filling it does not make the layout
             // lopsided as well.
             Overwrite(all[0], {4, 4}, "1");
         },
         "level 1: its centre is not empty"},
        {[](Levels& all) {
             Overwrite(all[0], {0, 3}, "1");
         },
         "level 1: its layout is lopsided"},
        {[](Levels& all) {
             // A whole row mirrors itself, which leaves the full line as the only flaw.
             Overwrite(all[0], {0, 3}, "1,1,1,1,1,1,1,1,1");
         },
         "level 1: a line or a ring starts full"},
        {[](Levels& all) { all[2] = all[1]; }, "level 3: it looks like an earlier level"},
        {[](Levels& all) { all[1].FirstBlockSpawn[2] = 1; }, "level 2: an opening piece does not fit"},
        {[](Levels& all) { all[0].FirstBlockSpawn[2] = 42; }, "level 1: its FirstBlockSpawn holds 42"},
        {[](Levels& all) {
             all[0].Target.GemTargetList = {{0, 1}, {1, 1}, {2, 1}, {3, 1}};
         },
         "level 1: it asks for more than three kinds of gem"},
        {[](Levels& all) { ++all[5].Target.VaseTarget; }, "level 6: its layout holds fewer vases"},
        {[](Levels& all) { std::swap(all[1], all[10]); }, "level 2: its rocks come before any vase"},
        {[](Levels& all) { all[0].Mode = GameMode::Classic; }, "level 1: it has no number-pair goal"},
        {[](Levels& all) { all[0].hasBadge = true; }, "level 1: it has a badge out of turn"},
        {[](Levels& all) { all[19].hasBadge = false; }, "level 20: its badge is missing"},
        {[](Levels& all) { all[0].MapMatrix += "\n0,0,0,0,0,0,0,0,0"; }, "level 1: its MapMatrix is not nine lines"},
        {[](Levels& all) {
             // Only the digits change, so the layout keeps its form. The centre and the lines are
             // now filled too, yet the single flaw expected is that no piece fits.
             for (char& value : all[0].MapMatrix) value = value == '0' ? '1' : value;
         },
         "level 1: none of its opening pieces fits"},
    };
    for (const auto& [spoil, flaw] : cases) {
        // A fresh copy for each case, so that flaws do not pile up from one to the next.
        Levels harbour = LevelsOf(0);
        spoil(harbour);
        EXPECT_THAT(levels::FindFlaws(harbour, JourneyAsset::Of({}).gemSet, true), ElementsAre(HasSubstr(flaw)));
    }
}

// The committed journeys are held to what the game takes in, by the game's own check.
TEST(LevelChecks, HoldAJourneyToTheGamesLimits) {
    namespace fs = std::filesystem;
    const fs::path from = LUMBO_ASSETS, assets = fs::path(testing::TempDir()) / "limits";
    // Clears what an interrupted run may have left, since the copies below would fail on files
    // that already exist.
    fs::remove_all(assets);
    for (const char* file : {"designs", "config/remote_defaults.json", "config/priority_block.json", "levels/journeys",
                             "bundles/sample_journey", "bundles/sample_levels"}) {
        fs::create_directories((assets / file).parent_path());
        fs::copy(from / file, assets / file, fs::copy_options::recursive);
    }
    const auto change = [&](const std::string& file, const std::function<void(engine::Json&)>& edit) {
        engine::Json document = engine::Json::Parse(platform::ReadFile(assets / file).value());
        edit(document);
        platform::WriteFile(assets / file, document.Dump(1));
    };
    // Both edits go one past a limit: a title of 201 bytes where 200 are allowed, and 101 journeys
    // where 100 are.
    change("levels/journeys/harbour.json", [](engine::Json& journey) { journey.Set("title", std::string(201, 'W')); });
    change("bundles/sample_levels/collection.json", [](engine::Json& collection) {
        collection.Set("journeyLevelData", engine::Json::Array(101, collection.At("journeyLevelData").AsArray().at(0)));
    });

    // Built only after the edits, so that it sees the changed files whether it reads them now or
    // later.
    const levels::Workshop workshop(assets);
    EXPECT_THAT(workshop.Check(workshop.Plans().front()),
                ElementsAre("levels/journeys/harbour.json: its title is longer than 200 bytes"));
    EXPECT_THAT(workshop.Check(workshop.Plans().back()),
                ElementsAre("bundles/sample_levels/collection.json: it has more than 100 journeys"));
    fs::remove_all(assets);
}

TEST(LevelFigures, ABadDrawingIsRefusedByName) {
    // The first row has no r at its mirrored end, the second is symmetric but holds an unknown
    // letter, and the third is too short. The message must name both the figure and the fault.
    for (const auto& [row, fault] : {std::pair{"r........", "lopsided"}, {"....x....", "'x'"}, {"...", "nine cells"}}) {
        const auto parse = [row = row] { levels::ParseFigures(fmt::format("boat\n{}\n", row)); };
        EXPECT_THAT(parse, ThrowsMessage<engine::Error>(testing::AllOf(HasSubstr("boat"), HasSubstr(fault))));
    }
}

TEST(LevelBot, WinsTheLevelsUpToTheFirstBadge) {
    const std::vector<LevelData> harbour = LevelsOf(0);
    for (int index = 0; index < 5; ++index) {
        EXPECT_TRUE(levels::MovesToWin(harbour[index], Workshop().GetRules(), 1)) << "level " << index + 1;
    }
}

using LevelBotInScene = JourneyTest;

// Were the two to drift apart, the win rates in the docs would be those of some other game.
TEST_F(LevelBotInScene, PlaysTheSameGameAsTheDriver) {
    const LevelData level = LevelsOf(0).back();
    // Without both vases and rocks in the level, the comparison of progress would prove less than
    // it seems to.
    ASSERT_TRUE(level.Target.VaseTarget > 0 && !level.Target.RockTargetList.empty());
    UseEverywhere(level);
    Launch("journey-level");

    // Takes the seed that the scene was launched with. With another one the two games would be
    // dealt different pieces and part at once.
    levels::LevelGame game(level, Workshop().GetRules(), *options.seed);
    for (int move = 1; game.PlayOneMove(); ++move) {
        Drive("autoplay 1");
        // A won game is not compared any more; the scene's own win is confirmed by the wait for
        // "Next Level" at the end. The loop also ends when no move is left, which the check after
        // it tells apart from a win.
        if (game.IsWon()) break;
        ASSERT_TRUE(GameController::instance->boardMono->GetContent() == game.Board()) << "move " << move;
        ASSERT_EQ(Profile().TargetProgress, game.Progress()) << "move " << move;
    }
    EXPECT_TRUE(game.IsWon());
    Drive("until Next Level");
}

}  // namespace
