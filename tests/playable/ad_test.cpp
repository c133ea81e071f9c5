/*
 * Plays the ad from launch to end card through real taps, then reads the outcome back from the
 * board, the score label, the glow and the recorded links. The helpers build on each other: a pair
 * is two taps and a wait, a hinted pair takes its places from the glow, and a full play is one
 * fixed pair followed by four hinted ones. Anything the scene reads at its start, such as language
 * or settings, has to be set before the launch. Cells are named by column and row, with row 0 at
 * the bottom.
 */
#include "app/drive/eyes.h"
#include "data/user_profile_data.h"
#include "platform/files.h"
#include "playable/ad/playable_game.h"
#include "playable_test.h"
#include "support/platform_doubles.h"

namespace {

class PlayableAd : public PlayableTest {
protected:
    // Looked up afresh on each call, so it needs a launched ad and reflects falls since the last
    // look.
    static playable::CellTable<PlayableBlock>& Board() { return Playable::PlayableGame::Ins->ListPlayableBlock; }
    static std::string Score() { return engine::FindObject("Score")->RequireComponent<ui::Label>()->Text(); }

    void Pair(Vec2i first, Vec2i second) {
        Tap(Board()[first]);
        Tap(Board()[second]);
        // Gives the columns time to land, so that the next pair can be named by its settled places
        // and the next hint can be read.
        Wait(0.3);
    }

    void PairTheHint() {
        // Both places are copied before the first tap, because the picks may change what glows.
        // The assertion guards the two indexes below; when it fails it leaves this helper, not the
        // calling test.
        const std::vector<Vec2i> hint = Glowing(Board());
        ASSERT_EQ(hint.size(), 2);
        Pair(hint[0], hint[1]);
    }

    void PlayToTheEnd() {
        // The opening pair is fixed; the hints then supply pairs 2 to 5. At 10 points a pair, a
        // full play scores 50.
        Pair({3, 4}, {4, 4});
        for (int pair = 2; pair <= 5; ++pair) PairTheHint();
    }
};

TEST_F(PlayableAd, OnlyTheShownPairAnswersAndThenItsColumnsFall) {
    Launch("playable-ad");
    EXPECT_FALSE(Answers(Board()(2, 8)));
    // The same cell is tapped twice on purpose: both taps sound, yet the score stays 0, so a cell
    // does not pair with itself. It is still picked afterwards, since one tap on its partner below
    // scores.
    EXPECT_TRUE(Answers(Board()(4, 4)));
    EXPECT_TRUE(Answers(Board()(4, 4)));
    EXPECT_TRUE(Hand());
    EXPECT_EQ(Score(), "0");

    // Keeps hold of the block itself, not its place. Clearing (3, 4) drops the block from row 8 to
    // row 7, where it must rest at (3, 7) * 1.3 = (3.9, 9.1).
    const auto top = Board()(3, 8);
    Tap(Board()(3, 4));
    Wait(0.3);
    EXPECT_EQ(Score(), "10");
    EXPECT_FALSE(Hand());
    EXPECT_EQ(Board()(3, 7), top);
    EXPECT_EQ(top->LocalPosition(), Vec2(3, 7) * 1.3f);
    EXPECT_FALSE(Board()(3, 8) || Board()(4, 8));
    EXPECT_EQ(Glowing(Board()), (std::vector<Vec2i>{{1, 7}, {2, 8}}));

    Pair({2, 7}, {6, 7});  // two 1s, far apart
    Pair({0, 8}, {0, 7});  // 7 and 3 touch, but are not equal
    EXPECT_EQ(Score(), "10");
    EXPECT_TRUE(Glowing(Board()).empty());
    EXPECT_TRUE(UserProfileData::Ins().firstTutorial);
}

TEST_F(PlayableAd, TheFifthPairOpensTheStoreOnceAndEndsThePlay) {
    std::filesystem::create_directories(options.dataDir);
    // Written before the boot, with the recording double installed before the launch, so that the
    // opened link can be compared: the page URL, then "?id=" and the app id.
    platform::WriteFile(std::filesystem::path(options.dataDir) / "settings.json",
                        R"({"storePageUrl": "https://store.example/app", "appId": "games.test"})");
    Boot();
    const auto& links = platform::Links::Install<FakeLinks>();
    Launch("playable-ad");

    Pair({3, 4}, {4, 4});
    for (int pair = 2; pair <= 5; ++pair) {
        // Checked ahead of each of pairs 2 to 5, which shows that one to four cleared pairs open
        // nothing.
        EXPECT_TRUE(links.opened.empty());
        PairTheHint();
    }
    EXPECT_EQ(Score(), "50");
    // Five pairs take ten blocks from the 81 of a full 9 by 9 board.
    EXPECT_EQ(CountOf(Board()), 71);
    EXPECT_TRUE(Glowing(Board()).empty());
    EXPECT_FALSE(Answers(Board()(0, 0)));
    EXPECT_EQ(links.opened, std::vector<std::string>{"https://store.example/app?id=games.test"});

    Drive("tap Store Button\nwait 1\nabsent +10");
    // One opening came from the fifth pair by itself, the second from this tap on the button.
    EXPECT_EQ(links.opened.size(), 2);
}

TEST_F(PlayableAd, WithNoStoreItStillEndsOnItsCardAndTheButtonSaysWhyNothingOpens) {
    Launch("playable-ad");
    Pair({3, 4}, {4, 4});
    for (int pair = 2; pair <= 5; ++pair) {
        Drive("absent Well played!");
        PairTheHint();
    }
    // The notice must be absent before the button is tapped; otherwise this would also pass if the
    // end of play had raised it.
    Drive("until Well played!\nabsent Tap two\nabsent The store page\ntap Store Button\nuntil The store page");
}

struct PlayableAdLanguage : PlayableAd, testing::WithParamInterface<const char*> {};

// The card's texts keep the lines they were written in, at a readable size.
TEST_P(PlayableAdLanguage, TheEndCardFitsItsTextsAsTheyAreWritten) {
    // Has to precede the launch, which builds the texts.
    options.language = GetParam();
    Launch("playable-ad");
    PlayToTheEnd();
    Wait(1.5);
    for (const auto& label : engine::FindObject("End Card")->GetComponentsInChildren<ui::Label>()) {
        SCOPED_TRACE(label->Text());
        // Counts the written lines, so a wrapped one shows up as extra height. With one line
        // break, size 40 and line height 1.2, the text should be 2 * 40 * 1.2 = 96 high; wrapping
        // into a third line would make it 144.
        const auto lines = 1 + std::ranges::count(label->Text(), '\n');
        EXPECT_FLOAT_EQ(label->TextBounds().Height(), lines * label->FittedFontSize() * label->Style().lineHeight);
        EXPECT_GE(label->FittedFontSize(), 32);
        EXPECT_FALSE(label->Overflows());
    }
}

// The parameter doubles as the test's name suffix, so a new language must be a plain word:
// GoogleTest rejects spaces and punctuation there.
INSTANTIATE_TEST_SUITE_P(Languages, PlayableAdLanguage, testing::Values("English", "Japanese", "Vietnamese"),
                         [](const auto& test) { return test.param; });

TEST_F(PlayableAd, TheNoticeThatNoStoreOpensCoversNothingThatTheEndCardShows) {
    Launch("playable-ad");
    PlayToTheEnd();
    // Accepts the three named objects and whatever lies within them. Each lookup is dereferenced,
    // so the end card must already be up.
    const auto isShown = [](const app::Sighting& sighting) {
        return std::ranges::any_of(std::array{"End Card", "Score", "Store Button"}, [&](const char* name) {
            return sighting.object->Name() == name || sighting.object->IsWithin(*engine::FindObject(name));
        });
    };
    // From 9:16 to the tallest phones, a tablet and a window on its side.
    for (const Vec2i size : {Vec2i{1080, 1920}, Vec2i{1080, 2640}, Vec2i{1536, 2048}, Vec2i{1280, 720}}) {
        screen::SetPixelSize(size);
        Drive("wait 1.5\ntap Store Button\nuntil The store page\nwait 0.7");
        const std::vector<app::Sighting> seen = app::Look();
        const auto band = std::ranges::find(seen, "Band", [](const auto& sighting) { return sighting.object->Name(); });
        // Stops the test before the missing band would be dereferenced below.
        ASSERT_NE(band, seen.end());
        for (const app::Sighting& sighting : seen | std::views::filter(isShown)) {
            EXPECT_FALSE(band->bounds.Overlaps(sighting.bounds))
                << sighting.object->Name() << " at " << size.x << " x " << size.y;
        }
        // The notice has to be gone before the next size, or the next "until" would be met by the
        // old one, laid out for the previous screen.
        Drive("wait 3\nabsent The store page");
    }
}

}  // namespace
