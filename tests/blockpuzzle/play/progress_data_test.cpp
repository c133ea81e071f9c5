/*
 * Checks what the game keeps on disk between launches: saved games in progress.gd and settings in
 * the preferences. The tests fill the shared ProgressData, save it, spoil either the data, the
 * file or the disk calls, and load again. Data that cannot be used comes back as a default
 * ProgressData.
 */
#include "blockpuzzle/play/progress_data.h"

#include <gmock/gmock.h>

#include <limits>

#include "blockpuzzle/play/block_game_fixture.h"
#include "blockpuzzle/play/game_data.h"
#include "platform/files.h"
#include "platform/preferences.h"
#include "support/console_capture.h"
#include "support/disk_calls.h"

using namespace blockpuzzle;

namespace {

namespace fs = std::filesystem;
using BlockSaves = BlockGameTest;

// The state text printed before quitting is compared whole with the one printed after a relaunch.
// Rotating `#../###` once clockwise gives `##/#./#.`, so the slot text shows that the turned piece
// is kept and not the one first dealt.
TEST_F(BlockSaves, ARelaunchFindsTheSameBoardScoreSlotsAndRotation) {
    Resume(Drawn("##./.##"), {"#", "#../###", "##"}, 70);
    const std::string before = Drive("place 0 8 8\nwait 0.3\ntap Rotate 1\nwait 0.3\nstate");
    ASSERT_NE(before.find("slot 0: empty\nslot 1: ##/#./#. "), std::string::npos) << before;
    Quit();

    // The first launch goes away again before play has started.
    DriveAnotherLaunch("--open block", "background");
    // This launch follows one that went to the background at once, so it also shows that such an
    // early exit leaves the saved game as it was.
    EXPECT_EQ(DriveAnotherLaunch("--open block", "wait 0.5\nstate"), before);
}

// The undamaged game is first saved and loaded back equal, so each later refusal can only come
// from the one damage done to it.
TEST_F(BlockSaves, AFileThatCannotBePlayedReadsAsEmpty) {
    Boot();
    app::StageBlockGame(Drawn("#"), {"#", "##"}, 5);
    ProgressData& store = ProgressData::GetSharedProgressData();
    store.ProgressJourney = store.progressClassic;
    store.ProgressJourney->blockListIndex = {0, 2};
    const ProgressData sound = store;
    SaveLoadProgress::SaveGame();
    EXPECT_EQ(SaveLoadProgress::LoadGame2(), sound);

    // Each entry breaks a single rule of a playable game, such as a 9 by 9 board, at most three
    // pieces, pieces no wider than the board and one slot index for each piece.
    const std::function<void(GameProgressRavo&)> damages[] = {
        [](auto& game) { game.matrix = BoardContent(9, 8); },
        [](auto& game) { game.matrix(0, 0) = TileData(static_cast<TileType>(9), 0); },
        [](auto& game) { game.matrix(0, 0) = TileData(TileType::Gem, -1); },
        [](auto& game) { game.blockList.resize(4); },
        [](auto& game) { game.blockList[0].matrix = Shape(10, 1, CELL); },
        [](auto& game) { game.blockListIndex = {0}; },
        [](auto& game) {
            // Slots are numbered 0 to 2, so 3 names none of them.
            game.blockListIndex = {1, 3};
        },
        [](auto& game) {
            // Both pieces would share slot 1.
            game.blockListIndex = {1, 1};
        },
        [](auto& game) { game.countRotate = std::numeric_limits<int>::max(); },
    };
    for (const auto& damage : damages) {
        // Starts again from the sound copy, so that damages do not add up from one round to the
        // next.
        store = sound;
        damage(*store.ProgressJourney);
        SaveLoadProgress::SaveGame();
        // Only the journey game was damaged, yet the classic one is dropped with it: the file is
        // taken whole or not at all. The pointer difference prints the index of the failing entry.
        EXPECT_EQ(SaveLoadProgress::LoadGame2(), ProgressData()) << "damage " << &damage - damages;
    }

    const std::string whole = engine::ToJson(sound).ToCbor();
    const std::string shortGrid = R"({"progressClassic": {"matrix": {"width": 9, "height": 9, "values": [null]}}})";
    // One file is cut off halfway. The other is well-formed CBOR whose grid claims 9 by 9 cells
    // but lists one value instead of 81. Both are written straight to disk, as SaveGame would not
    // produce them.
    for (const std::string& bytes : {whole.substr(0, whole.size() / 2), engine::Json::Parse(shortGrid).ToCbor()}) {
        platform::WriteFile(platform::DataFolder() / "progress.gd", bytes);
        EXPECT_EQ(SaveLoadProgress::LoadGame2(), ProgressData());
    }
}

TEST_F(BlockSaves, AFileLargerThanTheGameWritesIsSetAsideUnread) {
    constexpr uintmax_t LIMIT = platform::most_bytes::PROGRESS;
    Boot();
    // The most that play can leave: both boards full, and three of the largest pieces in each tray.
    BoardContent full(BOARD_SIZE, BOARD_SIZE);
    for (std::optional<TileData>& cell : full) cell = TileData(TileType::Rock, 23);
    ProgressData& store = ProgressData::GetSharedProgressData();
    store.progressClassic = GameProgressRavo{.matrix = full, .pointsScored = std::numeric_limits<int>::max()};
    store.progressClassic->blockList.assign(TRAY_SLOTS, BlockData(Shape(5, 5, GEM_CELL), 1'000'000, 1'000'000));
    store.progressClassic->blockListIndex = {0, 1, 2};
    store.ProgressJourney = store.progressClassic;
    SaveLoadProgress::SaveGame();
    const fs::path file = platform::DataFolder() / "progress.gd";
    // Even the fullest game takes less than a fiftieth of the limit, so the limit cannot turn away
    // a real save.
    EXPECT_LT(fs::file_size(file) * 50, LIMIT);

    const ConsoleCapture errors(engine::log::Level::Error);
    // At its limit the file is read, and found damaged; past it, it is not read at all.
    fs::resize_file(file, LIMIT);
    EXPECT_EQ(SaveLoadProgress::LoadGame2(), ProgressData());
    EXPECT_THAT(errors.lines, testing::IsEmpty());
    EXPECT_FALSE(fs::exists(file.string() + ".damaged-1"));

    // The load above left the file in place. One byte more crosses the limit, and now the file is
    // renamed and an error is logged.
    fs::resize_file(file, LIMIT + 1);
    EXPECT_EQ(SaveLoadProgress::LoadGame2(), ProgressData());
    EXPECT_THAT(errors.lines, testing::ElementsAre(file.string() +
                                                   " is larger than 1 MB, which the game never writes. "
                                                   "It is set aside as " +
                                                   file.string() + ".damaged-1"));
    EXPECT_FALSE(fs::exists(file));
}

// A game in place is saved, though its folder cannot be synced, and that is said once; a game that cannot take the
// place of the earlier one is a failure, and the earlier one stays.
TEST_F(BlockSaves, ASaveIsAFailureOnlyWhereTheEarlierGameStands) {
    using Call = DiskCalls::Call;
    Boot();
    const fs::path file = platform::DataFolder() / "progress.gd";
    ProgressData& store = ProgressData::GetSharedProgressData();
    const struct {
        Call fails;
        bool isSaved;
        std::string line;
    } cases[] = {
        {{DiskCalls::Kind::Sync, "."},
         true,
         fmt::format("Cannot sync {}: Input/output error, so {} may not last a loss of power",
                     file.parent_path().string(), file.string())},
        {{DiskCalls::Kind::Rename, "progress.gd.new", "progress.gd"},
         false,
         fmt::format("Cannot write {}: Input/output error", file.string())},
    };
    // Each round first saves an empty game as the earlier one, then stages a new game and lets one
    // disk call fail while that is saved. What loads afterwards tells which of the two is on disk.
    for (const auto& [fails, isSaved, line] : cases) {
        store = {};
        SaveLoadProgress::SaveGame();
        app::StageBlockGame(Drawn("#"), {"#", "##"}, 5);
        store.ProgressJourney = store.progressClassic;
        // Made only after the earlier game is saved, so that the failure strikes the second save
        // alone.
        DiskCalls disk(platform::DataFolder());
        // A save goes to progress.gd.new and is then renamed over progress.gd. Failing the rename
        // leaves the earlier file untouched, while failing the sync of the folder comes when the
        // new one is already in place.
        disk.fails = [&](const Call& call) { return call == fails; };
        const std::vector<std::string> errors = ConsoleCapture::During(engine::log::Level::Error, [&] {
            if (isSaved) {
                EXPECT_NO_THROW(SaveLoadProgress::SaveGame());
            } else {
                EXPECT_THROW(SaveLoadProgress::SaveGame(), engine::Error);
            }
        });
        EXPECT_THAT(errors, testing::ElementsAre(line));
        EXPECT_EQ(SaveLoadProgress::LoadGame2(), isSaved ? store : ProgressData());
    }
}

TEST_F(BlockSaves, MusicIsOffUntilSwitchedOnAndTheRatingPromptRestsForTheDay) {
    Boot();
    GameData settings = GameData::Load();
    EXPECT_TRUE(settings.isMusicOff && settings.isCanRotate && settings.isHaveDeadBlock);

    settings.isMusicOff = false;
    settings.DateRating = GameData::Today();
    settings.Save();
    // A false flag is stored as -1, not as 0.
    EXPECT_EQ(platform::prefs::GetInt("isMusicOff"), -1);
    EXPECT_EQ(platform::prefs::GetString("dateRating"), "2026-05-10");
    EXPECT_FALSE(GameData::Load().isMusicOff);
    EXPECT_FALSE(GameData::Load().IsNotShowRatingYet());

    // The prompt rests only for the day stored in DateRating, so 24 hours later it may show again.
    // DONE_RATING ends it for good, whatever the day.
    Drive("clock +24");
    EXPECT_TRUE(settings.IsNotShowRatingYet());
    settings.DateRating = GameData::DONE_RATING;
    EXPECT_FALSE(settings.IsNotShowRatingYet());
}

}  // namespace
