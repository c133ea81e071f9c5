/*
 * Plays the block puzzle up to the moment an ad break is due and checks the countdown banner, the
 * ad that follows a drop, and the cases where neither may come. PlayAlmostAMinute does the common
 * part, so each test begins just before the 60 seconds are over. The second group checks that the
 * banner's text fits in several languages and screen shapes.
 */
#include "blockpuzzle/play/hud/ads_break_component.h"
#include "presentation_fixture.h"

namespace {

class AdBreak : public PresentationTest {
protected:
    /// Ends a second before the first break is due.
    void PlayAlmostAMinute(const std::string& destination) {
        // The values must be in place before Open launches the game.
        Configure(R"({"TimeAdBreak": 60, "WaitingTimeForFirstInters": 1, "TimeWaitToShowInterstitial": 1})");
        Open(destination, 59);
        Drive("absent Ad will appear");
    }
};

TEST_F(AdBreak, CountsDownAndShowsItsAdAfterTheNextDrop) {
    PlayAlmostAMinute("block");
    // The drop made during the countdown brings no ad, and neither does waiting through the break.
    // Only the next drop does. After the ad is closed the minute starts again, so the banner stays
    // away for 55 seconds.
    Drive(R"(until Ad will appear in 5s
             place 0 0 0
             until Ad will appear in 1s
             until Take a break
             wait 5
             absent Close Ad
             place 1 3 0
             until Close Ad
             tap Close Ad
             wait 55
             absent Take a break
             absent Ad will appear
             until Ad will appear in 5s)");
}

TEST_F(AdBreak, StartsOverOnComingBackFromTheBackground) {
    PlayAlmostAMinute("block");
    Drive(
        "until Take a break\nwait 2\nbackground\nforeground\nplace 0 0 0\nwait 2\nabsent Take a break\nabsent Close "
        "Ad");
}

TEST_F(AdBreak, NeverComesInAJourney) {
    PlayAlmostAMinute("journey-level");
    // 59 + 3 seconds is past the minute, when a classic game would show the banner.
    Drive("wait 3\nabsent Ad will appear");
}

TEST_F(AdBreak, IsNotAnnouncedWithoutAnAd) {
    // Set before the helper launches the game.
    options.services = "offline";
    PlayAlmostAMinute("block");
    Drive("wait 3\nabsent Ad will appear");
}

}  // namespace

namespace {

class AdBreakBanner : public PresentationTest, public testing::WithParamInterface<const char*> {};

TEST_P(AdBreakBanner, ShowsItsWholeTextOnTheScreenAtEveryShape) {
    options.language = GetParam();
    Open("block-ad-break", 1.5);
    const auto banner = ui::RectOf(engine::FindObject("Ad Break Banner"));
    const auto text = banner->FindChild("Text")->RequireComponent<ui::Label>();
    for (const Vec2i size : {Vec2i{1080, 1920}, Vec2i{1080, 2640}, Vec2i{1536, 2048}, Vec2i{720, 1280}}) {
        screen::SetPixelSize(size);
        for (const double seconds : {0.0, 5.0}) {  // counting down, then the break
            Wait(seconds);
            SCOPED_TRACE(fmt::format("{}x{}: {}", size.x, size.y, text->Text()));
            const engine::Box bounds = banner->ScreenBounds();
            EXPECT_GT(bounds.min.x, 0);
            // The banner has to stay in the left half, 100 short of the middle.
            EXPECT_LT(bounds.max.x, screen::Size().x / 2 - 100) << "clear of the score";
            EXPECT_FALSE(text->Overflows());
            // The label shrinks its text to fit, so a text that does not overflow could still be
            // too small to read.
            EXPECT_GE(text->FittedFontSize(), 32);
        }
        // The break has been reached by now, so the banner is started again for the next size.
        engine::FindComponent<AdsBreakComponent>()->PreviewBanner();
        Wait(1);
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, AdBreakBanner, testing::Values("English", "Japanese", "Vietnamese"));

}  // namespace
