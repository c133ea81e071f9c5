/*
 * Measures the vertical distance between two related things on a screen and checks that it stays
 * the same as the screen grows taller.
 */
#include "app/drive/eyes.h"
#include "support/fixtures.h"

namespace {

struct Group {
    const char* destination;
    /// Two things that belong together, the first above the second.
    const char *upper, *lower;
};

class TallScreens : public GameTest, public testing::WithParamInterface<Group> {
protected:
    float Gap() const {
        const Group& group = GetParam();
        const std::optional<Vec2> upper = app::Spot(group.upper), lower = app::Spot(group.lower);
        // ASSERT cannot be used in a function that returns a value, so a missing thing is recorded
        // here and the gap becomes 0.
        EXPECT_TRUE(upper && lower);
        return upper && lower ? upper->y - lower->y : 0;
    }
};

TEST_P(TallScreens, KeepAScreensGroupsTogether) {
    Launch(GetParam().destination);
    Wait(3);
    const float gap = Gap();
    // Positive means that the upper thing really is above, as y grows upwards. It also rules out
    // the 0 of a missing one.
    EXPECT_GT(gap, 0);
    // From 9:20 to beyond 9:25.
    for (const Vec2i size : {Vec2i{1080, 2400}, Vec2i{1080, 2640}, Vec2i{1080, 3000}}) {
        screen::SetPixelSize(size);
        // Lets the layout settle at the new size before it is measured again.
        Wait(3);
        EXPECT_NEAR(Gap(), gap, 10) << size.y;
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, TallScreens,
                         testing::Values(Group{"block", "Best Score", "Score"},
                                         Group{"journey-level", "Level 1", "Rotate 1"},
                                         Group{"number-classic", "Back", "Score"}),
                         [](const auto& info) { return "Case" + std::to_string(info.index); });

}  // namespace
