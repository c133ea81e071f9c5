/*
 * Checks the building blocks one at a time, without launching a scene. The board rules run on a
 * bare table of numbers, while the components sit on freshly created objects and advance when a
 * test steps the runtime, so timing is exact. Screen size, frame length and the sound table are
 * the inputs varied here.
 */
#include "playable/fitted_camera.h"
#include "playable/rules.h"
#include "playable/tutorial/pen_strokes.h"
#include "playable/tutorial/scene_components.h"
#include "playable/tutorial/sound_tutorial_manager.h"
#include "support/console_capture.h"
#include "support/fixtures.h"

namespace {

TEST(PlayableRules, EmptyPlacesAreNoPairAndColumnsCloseEveryGap) {
    // Two columns of five rows. The unset places, such as (0, 2) and (0, 3), equal each other and
    // touch, but must not count as a pair.
    playable::Numbers numbers(2, 5);
    numbers(0, 1) = numbers(0, 4) = 7;
    numbers(1, 0) = 3;
    EXPECT_FALSE(playable::FindTouchingPair(numbers));

    // The order of the falls matters: (0, 1) moves to (0, 0) first, and then (0, 4) may take (0,
    // 1). The other way round, the second 7 would overwrite the first. Afterwards the two 7s
    // touch.
    for (const auto [from, to] : playable::FindFalls(numbers)) numbers[to] = std::exchange(numbers[from], {});
    EXPECT_EQ(playable::FindTouchingPair(numbers), (std::array<Vec2i, 2>{{{0, 1}, {0, 0}}}));
}

using PlayableComponents = EngineTest;

TEST_F(PlayableComponents, TheCameraBacksAwayOnlyForTallPhones) {
    const auto camera = engine::Object::Create("Camera")->AddComponent<playable::FittedCamera>(Color::Black());
    // Up to 9:16 the size stays 12.41; beyond that it grows with height over width. For 1080 x
    // 2160 that is 12.41 * 2 / 1.778, about 13.96. The tall sizes come first, so the later ones
    // also show that the camera returns.
    const std::pair<Vec2i, float> sizes[] = {
        {{1080, 2160}, 13.96f}, {{1080, 2340}, 15.13f}, {{1536, 2048}, 12.41f}, {{1080, 1920}, 12.41f}};
    Step();
    for (const auto& [pixels, size] : sizes) {
        screen::SetPixelSize(pixels);
        Step();
        EXPECT_NEAR(camera->Size(), size, 0.01f);
    }
}

TEST_F(PlayableComponents, TheRingGrowsAndStaysOpenEvenOnSlowFrames) {
    const auto line = engine::Object::Create("Ring")->AddComponent<render::Polyline>();
    line->AddComponent<DrawCircle>(line)->StartDraw(0.5f);
    // Two frames cover 0.2 of the 0.5 seconds, so the ring must be partly drawn. At this pace the
    // draw lasts about five frames, and several points have to be added in each.
    runtime.Step(0.1);
    runtime.Step(0.1);
    EXPECT_GT(line->points.size(), 1);
    EXPECT_LT(line->points.size(), 30);

    for (int frame = 0; frame < 6; ++frame) runtime.Step(0.1);
    ASSERT_EQ(line->points.size(), 39);
    const auto angle = [](Vec2 point) { return engine::Degrees(std::atan2(point.y, point.x)); };
    // The end stops 18 degrees short of the start: 39 points make 38 segments, or 9 degrees each
    // when 342 is split evenly.
    EXPECT_NEAR(engine::DeltaAngle(angle(line->points.back()), angle(line->points.front())), 360 - 342, 0.01f);
}

TEST_F(PlayableComponents, TheNormalLayoutPlacesAndHidesItsObjectAsTheSceneStarts) {
    const auto mark = engine::Object::Create("Mark"), placed = engine::Object::Create("Placed");
    mark->SetPosition({3, 4});
    placed->AddComponent<DynamicLayoutMode>(DynamicLayoutMode::Refs{.posModeNormal = mark, .showWithNormal = false});
    // One step must do both, moving the object to the mark and then leaving it inactive.
    Step();
    EXPECT_EQ(placed->Position(), Vec2(3, 4));
    EXPECT_FALSE(placed->IsActive());
}

TEST_F(PlayableComponents, TheSoundPoolHasSevenChannelsAndOneShotsOverThem) {
    std::vector<SoundTutorialManager::Sound> table{{{.name = "Unassigned"}}};
    for (const char* name : {"HintNumber", "PairClear"}) table.push_back({{.name = name, .clip = audio::Clip(name)}});
    const auto pool = engine::Object::Create("Sounds")->AddComponent<SoundTutorialManager>(table);
    std::vector<std::string> played;
    audio::Played().Connect(pool, [&](const std::string& name) { played.push_back(name); });
    const ConsoleCapture errors(engine::log::Level::Error);

    // Names are case-sensitive, and an unknown one logs an error. An entry without a clip is
    // passed over quietly: it adds neither an error nor a sound.
    pool->Play("hintNumber");
    pool->Play("Unassigned");
    EXPECT_EQ(errors.lines, std::vector<std::string>{"Sound hintNumber Not Found!"});
    // Nine requests yield seven sounds, one per channel. With the channels taken, PairClear is
    // dropped instead of cutting another sound off.
    for (int count = 0; count < 9; ++count) pool->Play("HintNumber", true);
    pool->Play("PairClear");
    EXPECT_EQ(played, std::vector<std::string>(7, "HintNumber"));

    pool->PlayOneShot("PairClear");
    EXPECT_EQ(played.back(), "PairClear");
    EXPECT_TRUE(pool->IsPlaying("HintNumber"));
    // A single call must end the name's playing, although seven channels hold it.
    pool->stop("HintNumber");
    EXPECT_FALSE(pool->IsPlaying("HintNumber"));
    // The listener is tied to the pool and writes to a local vector, so the pool goes before that
    // vector does.
    pool->DestroyObjectNow();
}

}  // namespace
