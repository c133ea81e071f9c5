// The small components that a scene may place, and that only the gallery does yet.

#include <set>

#include "blockpuzzle/play/effects/decorations.h"
#include "blockpuzzle/play/game_data.h"
#include "blockpuzzle/play/services/audio_manager.h"
#include "blockpuzzle/play/services/screen_services.h"
#include "blockpuzzle/play/widgets/labels.h"
#include "engine/render/draw_list.h"
#include "platform/preferences.h"
#include "platform/store.h"
#include "presentation_fixture.h"

namespace {

// Opens the older menu and lays a canvas of its own over it, on which each test places the
// component it needs.
class BlockProps : public PresentationTest {
protected:
    void SetUp() override {
        Open("block-menu", 0.1);
        canvas = ui::AddCanvas(engine::Object::Create("Props"), "Canvas", {"Overlay", 0});
    }

    // Emission lasts 0.5 s and a spark lives 0.2 s, so an emitter left to itself is finished after
    // about 0.7 s. The waits below look at it on both sides of that moment, at 0.6 s and at 0.8 s.
    engine::Ref<render::Particles> AddEmitter() {
        return canvas->AddChild("Emitter")->AddComponent<render::Particles>(
            render::ParticleRecipe{.sprites = {"fx/spark"}, .duration = 0.5f, .area = {200, 0}, .lifetime = 0.2f});
    }

    engine::Ref<engine::Node> canvas;
};

TEST_F(BlockProps, EmittersKeepEmittingAndABurstRemovesItself) {
    const auto sequential = AddEmitter(), cross = AddEmitter(), burst = AddEmitter();
    sequential->AddComponent<SequentialParticleEmitter>(sequential);
    cross->AddComponent<ParticleFixPosComponent>(cross);
    burst->AddComponent<ParticleSnowExplosion>();

    Wait(0.6);
    EXPECT_TRUE(burst);
    Wait(0.2);
    EXPECT_FALSE(burst);
    // Well past their duration of 0.5 s, these two still play because their components keep them
    // going.
    EXPECT_TRUE(sequential->IsPlaying());
    EXPECT_TRUE(cross->IsPlaying());
}

using PropsOnTheirOwn = EngineTest;

TEST_F(PropsOnTheirOwn, ASequentialEmitterSweepsItsWidthAtASteadyFrameRate) {
    constexpr float WIDTH = 600;

    const auto canvas = ui::AddCanvas(engine::Object::Create("Root"), "Canvas");
    // A lifetime of 10 s keeps every spark of the first second in the picture, so their places can
    // be compared at the end.
    const auto sparks = canvas->AddChild("Sparks")->AddComponent<render::Particles>(
        render::ParticleRecipe{.sprites = {"fx/dot"}, .area = {WIDTH, 0}, .lifetime = 10, .size = 10});
    sparks->AddComponent<SequentialParticleEmitter>(sparks, 12);
    Wait(0.95);

    render::DrawList picture;
    // One more frame is stepped by hand in order to collect what it draws.
    runtime.Step(1.0 / 60, &picture);
    std::set<long> edges;
    for (const auto& batch : picture.Batches()) {
        for (const render::Vertex& vertex : batch.vertices) edges.insert(std::lround(vertex.position.x));
    }
    // A spark has a left and a right edge, so ten sparks in different places give at least 20
    // distinct positions. Sparks on the same spot would fall together in the set.
    EXPECT_GE(edges.size(), 2 * 10u) << "each spark of the second stands apart";
    EXPECT_GT(*edges.rbegin() - *edges.begin(), 0.8f * WIDTH);
}

TEST_F(BlockProps, APictureTakesItsSizeTurnsClockwiseAndFlipsUntilStopped) {
    const auto picture = ui::AddImage(canvas, "Face", "blockui/face_1", ui::At(ui::CENTER, {0, 0}, {1, 1}));
    const auto face = picture->AddComponent<SmileFace>(SmileFace::Refs{picture, "blockui/face_4", "blockui/face_5"});
    picture->AddComponent<RotateAroundForever>();
    canvas->AddComponent<AutoNativeSizeChilds>();
    face->StartAnimate();
    // A second start while the first still runs must not disturb the flipping.
    face->StartAnimate();

    Wait(0.4);
    EXPECT_EQ(picture->GetSprite().Name(), "blockui/face_4");
    Wait(0.3);
    face->StopAnimate();
    Wait(0.55);
    EXPECT_EQ(picture->GetSprite().Name(), "blockui/face_5");
    // The remainder folds whole turns away, so a quarter turn clockwise reads as -90. It is
    // reached after 0.4 + 0.3 + 0.55 = 1.25 s, an average of 72 degrees a second.
    EXPECT_NEAR(std::remainder(picture->LocalRotation(), 360), -90, 3);
    // The image was laid out 1 by 1, so a width above 100 can only come from taking the size of
    // its sprite.
    EXPECT_GT(picture->GetRect()->Size().x, 100);
}

TEST_F(BlockProps, ADelayedButtonRestsAfterEachPress) {
    const auto button = ui::AddRect(canvas, "Bell", ui::At(ui::CENTER, {0, 0}, {200, 200}))->AddComponent<ui::Button>();
    const auto source = button->AddComponent<audio::Source>();
    source->clip = audio::Clip("Play");
    button->clicked.Connect(button->AddComponent<ButtonAudioSource>(source), &ButtonAudioSource::PlayButtonClicked);
    button->AddComponent<DelayedButton>();

    // The second tap comes 1.5 s after the first and is ignored. The third, 2.1 s after the first,
    // counts again, so an ignored tap does not start the rest anew.
    Drive("wait 0.1\ntap 540 960\nwait 1.5\ntap 540 960");
    EXPECT_EQ(TakeSounds().size(), 1u);
    Drive("wait 0.6\ntap 540 960");
    EXPECT_EQ(TakeSounds().size(), 1u);
}

TEST_F(BlockProps, AOneShotClipOutlivesItsSceneAndThenGoes) {
    AudioManager::Instance()->CallPlayAndDestroySource(audio::Clip("Play"));
    // Changes the scene while the clip plays. The clip must still be heard in the new scene, and
    // its object must be gone 3 s later.
    canvas->AddComponent<MainCameraLoadScene>();
    Wait(0.05);
    EXPECT_EQ(scenes::ActiveName(), "2.Main");
    EXPECT_TRUE(AudioManager::Instance()->IsPlayingWow());
    Wait(3);
    EXPECT_FALSE(engine::FindObject("Play_AudioSource"));
}

// Keeps only the scores reported to it and never calls the completion callback.
struct FakeLeaderboard : platform::Leaderboard {
    bool isSignedIn = false;
    std::vector<int> scores;

    void Show() override {}
    bool IsSignedIn() const override { return isSignedIn; }
    void Report(engine::Owner, std::string_view, int score, std::function<void(bool)>) override {
        scores.push_back(score);
    }
};

TEST_F(BlockProps, TopScoresAreStoredByPlaceAndOnlyGoodOnesArePosted) {
    GameData::SaveArrayBestScore(std::array{30, 20}, "top");
    EXPECT_EQ(platform::prefs::GetInt("top1"), 20);
    // Two scores were saved, and the place without one reads as 0.
    EXPECT_EQ(GameData::GetArrayBestScore("top"), (std::array{30, 20, 0}));

    auto& leaderboard = platform::Leaderboard::Install<FakeLeaderboard>();
    GameData::PostScoreToLeaderboard("classic", 5000);
    leaderboard.isSignedIn = true;
    // The 5000 offered while signed out is dropped, not kept for later. Once signed in, 999 is
    // held back and 1000 is posted, so 1000 is the lowest score that goes out.
    for (const int score : {999, 1000}) GameData::PostScoreToLeaderboard("classic", score);
    EXPECT_EQ(leaderboard.scores, std::vector{1000});
}

}  // namespace
