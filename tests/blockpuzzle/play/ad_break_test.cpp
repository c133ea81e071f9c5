#include "presentation_fixture.h"

namespace {

class AdBreak : public PresentationTest {
protected:
    /// Ends a second before the first break is due.
    void PlayAlmostAMinute(const std::string& destination) {
        Configure(R"({"TimeAdBreak": 60, "WaitingTimeForFirstInters": 1, "TimeWaitToShowInterstitial": 1})");
        Open(destination, 59);
        Drive("absent Ad will appear");
    }
};

TEST_F(AdBreak, CountsDownAndShowsItsAdAfterTheNextDrop) {
    PlayAlmostAMinute("block");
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
    Drive("wait 3\nabsent Ad will appear");
}

TEST_F(AdBreak, IsNotAnnouncedWithoutAnAd) {
    options.services = "offline";
    PlayAlmostAMinute("block");
    Drive("wait 3\nabsent Ad will appear");
}

}  // namespace
