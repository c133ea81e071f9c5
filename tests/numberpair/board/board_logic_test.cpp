/*
 * Checks the model of the number game's board: joining pairs, clearing lines, adding numbers,
 * saving and loading, dealing blocks and gems, and the tutorial script. Many tests lay a board
 * from a picture, act on logic and compare the result as a picture again. In a picture a digit is
 * a number in play, a dot a cleared one, # a block and _ a cell not yet used. Adds, stage, gem
 * progress and designs live in shared objects outside logic, so a test sets them before the call
 * that reads them.
 */
#include <set>

#include "data/game_config.h"
#include "data/journey_profile_data.h"
#include "data/user_profile_data.h"
#include "events/journey/journey_asset.h"
#include "numberpair/board/board_picture.h"
#include "numberpair/board/game_in_play.h"
#include "numberpair/board/model/board_fillers.h"
#include "numberpair/board/model/game_defines_data.h"
#include "numberpair/board/model/zq_game_board_logic.h"
#include "numberpair/board/model/zq_tutorial_controller.h"
#include "support/fixtures.h"

namespace numberpair {
namespace {

using engine::Json;

class BoardLogic : public GameTest {
protected:
    BoardLogic() {
        Boot();
        logic.Init(GameMode::Classic, LINE_WIDTH, false);
    }

    // Pads the picture with unused lines up to the height of the view. Shown() leaves such lines
    // out, so a board that is ten lines high can come back as two.
    void Lay(Picture picture) {
        while (std::ssize(picture) < ZqGameBoardLogic::FULL_LINE_IN_VIEW()) picture.push_back("_________");
        logic.SetBoardByDynamicArray(BoardOf(picture));
    }
    bool Pair(Vec2i a, Vec2i b) {
        // The last argument false carries the move out; with true, as in the first test, Combine()
        // tells the result and leaves the board alone. The rows of the lines that went are put
        // into removed.
        return logic.Combine(a.x, a.y, b.x, b.y, removed, false) != NumberCombineResult::WRONG_COMBINE;
    }
    Picture Shown() const { return PictureOf(logic.Board()); }
    template <class Test>
    int Count(Test test) const {
        return static_cast<int>(logic.Board().ToList(test).size());
    }

    ZqGameBoardLogic logic;
    std::vector<int> removed;
};

TEST_F(BoardLogic, EmptiedLinesGoWithTheirBlocksAndTheViewStaysFull) {
    Lay({"123456789", "..#..3...", ".....7...", "987654321"});
    EXPECT_EQ(logic.Combine(5, 2, 5, 1, removed, true), NumberCombineResult::ADDITIONAL);
    EXPECT_EQ(Shown().size(), 4u);

    // 3 + 7 = 10 makes the pair and leaves two lines without a number; the block does not hold its
    // line back. The cells below move up, so each must also learn its new position, which the last
    // check compares.
    ASSERT_TRUE(Pair({5, 2}, {5, 1}));
    EXPECT_EQ(removed, (std::vector{1, 2}));
    EXPECT_EQ(Shown(), (Picture{"123456789", "987654321"}));
    EXPECT_EQ(logic.Board().Height(), 10);
    logic.Board().ForEach([](const ZqBoardItemData& cell, int x, int y) { EXPECT_EQ(cell.Position(), Vec2i(x, y)); });
}

TEST_F(BoardLogic, ALongBoardShrinks) {
    Picture picture(12, "123412341");
    picture[0] = "55.......";
    Lay(picture);
    ASSERT_TRUE(Pair({0, 0}, {1, 0}));
    // Twelve lines less one are still more than the view needs, so no unused line is put back,
    // unlike in the test before.
    EXPECT_EQ(logic.Board().Height(), 11);
}

TEST_F(BoardLogic, AddAppendsWhatIsLeftAfterTheLastNumberClearedOrNot) {
    Lay({"1.2#3.4.5", "6..______"});
    // The six numbers in play are copied in order, starting behind the two cleared cells that
    // follow the 6. In the second case the cleared cells use up the tenth line, so the ten ones go
    // on below as nine and one.
    EXPECT_EQ(logic.Fill(false).size(), 6u);
    EXPECT_EQ(Shown(), (Picture{"1.2#3.4.5", "6..123456"}));

    Picture full(10, "1........");
    Lay(full);
    logic.Fill(false);
    full.insert(full.end(), {"111111111", "1________"});
    EXPECT_EQ(Shown(), full);
}

TEST_F(BoardLogic, IsLostOnlyWithNoPairAndNoAdd) {
    const struct {
        Picture picture;
        int adds;
        bool isLost;
    } cases[] = {
        {{"12......."}, 0, true}, {{"12......."}, 1, false}, {{"1.......9"}, 0, false}, {{"..#......"}, 0, false}};
    // 1 and 2 are neither equal nor add up to ten, so without an add the game is lost. 1 and 9
    // join across the cleared cells between them. A board without numbers is cleared, not lost.
    for (const auto& test : cases) {
        Lay(test.picture);
        Counters().NumAdds = test.adds;
        EXPECT_EQ(logic.IsLose(), test.isLost) << test.picture.front();
    }
}

TEST_F(BoardLogic, ASaveReplacesALongerBoardCellForCell) {
    Lay({"1.2#3.4.5", "67_______"});
    Counters().NumAdds = 2;
    const Grid saved = logic.Board();
    const std::string text = logic.GetDataToSave().Dump();
    EXPECT_TRUE(text.starts_with(
        R"({"board":[{"x":0,"y":0,"value":1,"active":true,"colorId":0,"tileType":"Undefined","tileTypeSuffix":0},)"));
    EXPECT_TRUE(text.ends_with(R"(],"NumAdd":2})"));

    Lay(Picture(14, "123412341"));
    Counters().NumAdds = 0;
    logic.LoadGame(Json::Parse(text));
    EXPECT_EQ(logic.Board(), saved);
    EXPECT_EQ(Counters().NumAdds, 2);
}

TEST_F(BoardLogic, AnInvalidSaveIsNoSave) {
    Lay({"12_______"});
    Counters().NumAdds = 1;
    const std::string good = logic.GetDataToSave().Dump();
    // Each entry damages one piece of a good save. After it nothing of the save is kept: a new
    // opening of three lines, 27 numbers, is dealt, and the adds go back to their starting count
    // even if the saved count was valid.
    const std::pair<std::string, std::string> damages[] = {
        {R"("x":1,)", R"("x":7,)"},          {R"("y":0,)", R"("y":-4,)"}, {R"("value":2)", R"("value":12)"},
        {R"("value":2)", R"("value":0)"},    {"Undefined", "Rock"},       {R"("active":true,)", ""},
        {R"("NumAdd":1)", R"("NumAdd":"1")"}};

    for (const auto& [part, damaged] : damages) {
        std::string text = good;
        logic.LoadGame(Json::Parse(text.replace(text.find(part), part.size(), damaged)));
        EXPECT_EQ(Count(&ZqBoardItemData::IsInPlay), 27) << damaged;
        EXPECT_EQ(Counters().NumAdds, GameConfig::GetNumOfPlus()) << damaged;
    }
}

TEST_F(BoardLogic, AClearedSaveIsDealtAfreshAndKeepsItsAdds) {
    Lay({"..#......"});
    Counters().NumAdds = 2;
    logic.LoadGame(logic.GetDataToSave());
    EXPECT_EQ(Count(&ZqBoardItemData::IsInPlay), 27);
    EXPECT_EQ(Counters().NumAdds, 2);
}

TEST_F(BoardLogic, OpeningBlocksTakeALineEachAndSpareThePairs) {
    logic.Init(GameMode::Block, LINE_WIDTH, false);
    // The places of the blocks are random, so the rounds repeat: each stage from 1 to 3 comes up
    // 20 times, and the stage is also the number of blocks.
    for (int round = 0; round < 60; ++round) {
        const int stage = round % 3 + 1;
        UserProfileData::Ins().SetStage(GameMode::Block, stage);
        logic.Clear();
        logic.Fill(false);

        Numbers numbers;
        for (int index = 0; index < 27; ++index) numbers.push_back(logic.Board().Get(index).value);
        const Cells blocks = logic.Board().ToList(&ZqBoardItemData::IsBlock);
        ASSERT_EQ(std::ssize(blocks), stage);
        for (size_t index = 0; index < blocks.size(); ++index) {
            // A block covers a number, so it must not take one that could be paired. The list is
            // indexed along the lines: column 4 of row 2 is 2 * 9 + 4 = 22.
            EXPECT_FALSE(GetMatchedIndicesList(numbers)[blocks[index].y * LINE_WIDTH + blocks[index].x]);
            if (index == 0) continue;
            EXPECT_GT(blocks[index].y, blocks[index - 1].y);
            EXPECT_FALSE(Touches(blocks[index].Position(), blocks[index - 1].Position()));
        }
    }
}

TEST_F(BoardLogic, BlocksWithNoRoomAreLeftOut) {
    // Among equal numbers each one has a partner, so none can be spared and the answer is empty
    // although three places were asked for.
    EXPECT_TRUE(BoardLogicBlockMode::GetRandomBlockTileIndex({}, 0, 3, false, Numbers(27, 5)).empty());

    const Grid board = BoardOf({"123412341", "12#______"});
    EXPECT_EQ(BoardLogicBlockMode::GetRandomBlockTileIndex(board, 11, 1, true), (Places{{2, 1}}));
}

TEST_F(BoardLogic, SpecialTilesOfAnAddNeverCostANumber) {
    UserProfileData& profile = UserProfileData::Ins();
    profile.gemRemain = GemLevelData::GetLevelData({0, 4, 0, 2});
    // With the last sprite index a kind wraps round to the one before it: of four gems, kind 1
    // becomes (1 + 3) % 4 = 0 and kind 3 becomes (3 + 3) % 4 = 2.
    profile.currentGemSpriteIndex = JourneyGemSet().GemCount() - 1;

    for (const GameMode mode : {GameMode::Block, GameMode::Gem}) {
        logic.Init(mode, LINE_WIDTH, false);
        Lay(Picture(7, "123456789"));
        logic.Fill(true);

        const Cells numbers = logic.Board().ToList(&ZqBoardItemData::IsInPlay);
        // The add doubles 7 * 9 = 63 numbers to 126. Their values must still run from 1 to 9
        // without a break, so a number lost to a block or a gem would show.
        ASSERT_EQ(numbers.size(), 126u);
        for (int index = 0; index < 126; ++index) ASSERT_EQ(numbers[index].value, index % 9 + 1);

        const Cells gems = logic.Board().ToList(&ZqBoardItemData::IsGem);
        const int blocks = Count(&ZqBoardItemData::IsBlock);
        if (mode == GameMode::Block) {
            EXPECT_TRUE(gems.empty() && (blocks == 2 || blocks == 3)) << blocks;
        } else {
            ASSERT_TRUE(gems.size() == 1 && blocks == 0);
            EXPECT_TRUE(gems[0].tileTypeSuffix == 0 || gems[0].tileTypeSuffix == 2) << "kinds 1 and 3, wrapped";
        }
    }
}

TEST_F(BoardLogic, GemsAreWonKindByKind) {
    UserProfileData& profile = UserProfileData::Ins();
    Grid board;
    BoardLogicGemMode::FillNumberIntoEmptyBoard(board, Numbers(27, 1), GemLevelData::GetLevelData({1, 0, 2}));
    EXPECT_EQ(board.ToList(&ZqBoardItemData::IsGem).size(), 2u);

    // Two gems of kind 2 are wanted, and the third does not stand in for the missing kind 0. The
    // level is won with the last gem of the list.
    for (const int kind : {2, 2, 2, 0}) {
        EXPECT_FALSE(logic.IsWinGemMode());
        profile.CollectGem(kind);
    }
    EXPECT_TRUE(logic.IsWinGemMode());
}

TEST_F(BoardLogic, AJourneyWithoutGemsDealsNumbersAndNoGem) {
    UserProfileData& profile = UserProfileData::Ins();
    // Without a journey the gem set is empty, so there is no count to wrap a kind round. Numbers
    // must still be dealt: 27 at the opening, and 27 doubled to 54 by the add.
    profile.currentJourneyEvent = -1;
    ASSERT_EQ(JourneyGemSet().GemCount(), 0);
    const GemLevelData targets = GemLevelData::GetLevelData({2, 2, 2});

    Grid board;
    BoardLogicGemMode::FillNumberIntoFromLeveDesign(board, targets);
    EXPECT_EQ(board.ToList(&ZqBoardItemData::IsInPlay).size(), 27u);
    EXPECT_TRUE(board.ToList(&ZqBoardItemData::IsGem).empty());

    logic.Init(GameMode::Gem, LINE_WIDTH, false);
    Lay(Picture(3, "123456789"));
    logic.Fill(true);
    EXPECT_EQ(Count(&ZqBoardItemData::IsInPlay), 54);
    EXPECT_EQ(Count(&ZqBoardItemData::IsGem), 0);
}

TEST_F(BoardLogic, DesignsAreLaidOutAsWrittenAndBrokenOnesAreGenerated) {
    LevelDesignCollection& designs = GameDefinesData::Ins()->JourneyBlockCollection;
    designs = LevelDesignCollection::Parse(R"([
        {"numbers": ["1 2 3 4 5 6 7 8 9", "9 8 7 6 5 4 3 2 1", "1 1 1 1 1 1 1 1 1", "2 2 2 2 2 2 2 2 2"],
         "tiles": ["0 -1 7 0 0 0 0 0 0"]},
        {"numbers": ["1 2 3 4 5 6 7 8 9"]},
        {}])");
    const auto fill = [](int design) {
        JourneyProfileData::Ins().LevelDesignBlock = design;
        Grid board;
        BoardLogicBlockMode::FillNumberIntoFromLevelDesign(board, false);
        return board;
    };

    // Index 3 wraps round to the first of the three designs. In its tiles 0 keeps the number, -1
    // makes a block and 7 replaces the 3. The other two designs are too short, and after Clear()
    // there is none, so an opening of 27 cells is generated in which a block takes one.
    EXPECT_EQ(PictureOf(fill(3)), (Picture{"1#7456789", "987654321", "111111111", "222222222"}));
    EXPECT_EQ(fill(1).ToList(&ZqBoardItemData::IsInPlay).size(), 26u);
    EXPECT_EQ(fill(2).ToList(&ZqBoardItemData::IsInPlay).size(), 26u);
    designs.Clear();
    EXPECT_EQ(fill(0).ToList(&ZqBoardItemData::IsInPlay).size(), 26u);
}

TEST_F(BoardLogic, PackagedDesignsFitTheViewAndCanBeBegun) {
    const auto defines = GameDefinesData::Ins();
    for (const auto* collection :
         {&defines->JourneyScoreCollection, &defines->JourneyGemCollection, &defines->JourneyBlockCollection}) {
        ASSERT_GE(collection->ListLevelDesign.size(), 3u);
        for (const LevelDesign& design : collection->ListLevelDesign) {
            SCOPED_TRACE(design.LevelName);
            Numbers numbers;
            for (const LevelCell& cell : design.GetListLevelFixNumber()) numbers.push_back(cell.Number);
            // Three to ten lines of nine.
            EXPECT_TRUE(numbers.size() >= 27 && numbers.size() <= 90);
            EXPECT_GT(CountPairs(numbers), 0);
            EXPECT_EQ(design.GetListLevelFixGem().size(),
                      collection == &defines->JourneyScoreCollection ? 0 : numbers.size());
        }
    }
}

TEST_F(BoardLogic, ADailyDesignDependsOnTheDayOfTheYearAlone) {
    const auto nameOn = [](engine::DateTime date) {
        return GameDefinesData::Ins()->GetLevelDesignScore(GamePlay::Daily, date).LevelName;
    };
    // Both dates are day 60 of their year: 31 + 28 + 1 in 2025, and 31 + 29 in the leap year 2024.
    EXPECT_EQ(nameOn({2025, 3, 1}), nameOn({2024, 2, 29}));

    std::set<std::string> names;
    for (int day = 1; day <= 28; ++day) names.insert(nameOn({2025, 2, day}));
    EXPECT_GE(names.size(), 4u);
}

TEST_F(BoardLogic, TheTutorialScriptCanBePlayedToItsEnd) {
    ZqTutorialController::IsTutorialPlaying = true;
    logic.Init(GameMode::Classic, 5, true);
    ZqTutorialController tutorial(assets::Read(ZqTutorialController::SCRIPT_PATH).value());

    std::vector<std::string> actions;
    Hint hinted;
    tutorial.OnPhaseChanged.Connect(&tutorial, [&](const TutorialPhase& phase) {
        logic.SetBoardByDynamicArray(ZqGameBoardLogic::CreateTutorialBoard(phase.board));
    });
    tutorial.TutorialPair.Connect(&tutorial, [&](const TutorialPhase::Step& step, const TutorialMessage& message) {
        EXPECT_TRUE(terms::Has(message.header) && terms::Has(message.msg)) << message.msg;
        EXPECT_FALSE(tutorial.IsValidChoose(1, 1));
        // The hint is found when the script asks for the action, but its two cells are checked at
        // the next pair, when the script lets them be chosen. The exchange clears the flag, so a
        // hint is checked once.
        if (std::exchange(hinted.found, false)) {
            EXPECT_TRUE(tutorial.IsValidChoose(hinted.from.x, hinted.from.y));
            EXPECT_TRUE(tutorial.IsValidChoose(hinted.to.x, hinted.to.y));
        }
        EXPECT_TRUE(Pair({step[0], step[1]}, {step[2], step[3]})) << message.msg;
    });
    tutorial.TutorialAction.Connect(&tutorial, [&](const std::string& action, const TutorialMessage&) {
        actions.push_back(action);
        hinted = logic.FindHint();
        EXPECT_EQ(hinted.found, action == "Hint");
        if (action == "Add") logic.Fill(false);
    });

    tutorial.StartTutorial();
    for (int step = 0; step < 10; ++step) tutorial.CompleteOne();
    EXPECT_TRUE(ZqTutorialController::IsTutorialPlaying);
    tutorial.CompleteOne();
    EXPECT_FALSE(ZqTutorialController::IsTutorialPlaying);
    EXPECT_EQ(actions, (std::vector<std::string>{"Hint", "Add"}));
}

TEST(TutorialScript, SkipsAMissingPhaseAndRefusesAnUnnamedAction) {
    ZqTutorialController tutorial(R"({"numberOfPhase": 3, "hintInterval": 1,
        "phase1": {"board": [1], "pairs": []}, "phase3": {"board": [3], "pairs": [[-1, -1, -1, -1]]}})");
    tutorial.StartTutorial();
    // Phase 2 is missing, so this goes from phase 1 to phase 3, and phase 1 counts as the previous
    // one. Four times -1 marks an action instead of a pair. As the script names none, the next
    // CompleteOne() throws, not the one that enters the phase.
    tutorial.CompleteOne();
    EXPECT_EQ(tutorial.GetCurrentPhase().board, std::vector{3});
    EXPECT_EQ(tutorial.GetPreviousPhase().board, std::vector{1});
    EXPECT_THROW(tutorial.CompleteOne(), engine::Error);
}

}  // namespace
}  // namespace numberpair
