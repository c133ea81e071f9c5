/*
 * Plays sounds through SoundManager and Mirel::AudioManager and counts the audio sources that are
 * busy. The fixture registers the toolkit's assets and services first, then points the sound
 * switch at a flag of its own. Time moves only through Wait, so a test can tell exactly which clip
 * has ended. The last test needs no engine and looks only at how AudioSettings draws its music.
 */
#include <set>

#include "app/toolkit_wiring.h"
#include "support/fixtures.h"
#include "toolkit/audio/mirel_audio_manager.h"
#include "toolkit/audio/sound_manager.h"
#include "toolkit/events/event_dispatch.h"

namespace {

/// Every sound that the game asks for by name.
struct Names : SoundManager {
    // The test below walks this list alone, so a new sound constant is covered only once it is
    // added here. Deriving from SoundManager lets the constants stand without a qualifier; the
    // last entry is a plain string.
    static constexpr std::array ALL{SOUND_BUTTON_CLICK,
                                    SOUND_PAIR_CLEAR,
                                    SOUND_CHO0SE_NUMBER,
                                    SOUND_POPUP_SHOW,
                                    SOUND_PLAY,
                                    SOUND_NUMBER_ADD,
                                    SOUND_HINT_APPLY,
                                    SOUND_TOGGLE,
                                    SOUND_HINT_NONE,
                                    SOUND_NO_PAIR_LEFT,
                                    SOUND_WIN_WITH_GOAL,
                                    SOUND_GAME_WIN,
                                    SOUND_GAME_OVER,
                                    SOUND_SWIPE,
                                    SOUND_ROW_CLEAR,
                                    SOUND_TUTORIAL_COMPLETE,
                                    SOUND_CHANGE_TAB,
                                    SOUND_DAILY_CHALLENGE_START_FLY_ANIMATION,
                                    SOUND_TROPHY,
                                    SOUND_NEXT_STAGE,
                                    SOUND_NEW_RECORD,
                                    SOUND_GAME_OVER_HIGH_SCORE,
                                    SOUND_LOGO,
                                    SOUND_NEW_GAME,
                                    SOUND_NEW_GAME_BRIGHT,
                                    SOUND_NO_SPACE_LEFT,
                                    SOUND_HIGH_SCORE,
                                    SOUND_COUNTING,
                                    SOUND_COUNTING_SUCCESS,
                                    SOUND_GAME_OVER_BEST_SCORE,
                                    SOUND_RV_COUNT_DOWN,
                                    SOUND_BUTTON_APPEAR,
                                    SOUND_BLOCK_FIT,
                                    SOUND_BLOCK_JUMP,
                                    SOUND_BLOCK_DESTROY,
                                    SOUND_BUTTON_ROTATE,
                                    SOUND_TUTORIAL_CLICK,
                                    SOUND_CLEAR_BOARD,
                                    SOUND_COMBO_1,
                                    SOUND_COMBO_2,
                                    SOUND_COMBO_3,
                                    SOUND_COMBO_4,
                                    SOUND_COMBO_5,
                                    SOUND_COMBO_6,
                                    SOUND_COMBO_7,
                                    SOUND_COMBO_8,
                                    SOUND_COMBO_9,
                                    COLLECT_BONUS_1,
                                    COLLECT_BONUS_2,
                                    COLLECT_BONUS_3,
                                    COLLECT_BONUS_4,
                                    COLLECT_BONUS_5,
                                    SOUND_RUN_PANEL_TARGET,
                                    SOUND_ITEM_PANEL_FIRST,
                                    SOUND_GEM_PANEL_TARGET_1,
                                    SOUND_GEM_PANEL_TARGET_2,
                                    SOUND_GEM_PANEL_TARGET_3,
                                    SOUND_GEM_PANEL_TARGET_4,
                                    SOUND_GEM_PANEL_TARGET_5,
                                    SOUND_GEM_PANEL_TARGET_6,
                                    SOUND_GEM_COLLECT_FULL,
                                    SOUND_GREAT_JOB,
                                    SOUND_PASS_LEVEL_JOURNEY,
                                    SOUND_CONGRATULATION,
                                    MOVING_BADGE,
                                    COLLECT_BADGE,
                                    NEXT_JOURNEY,
                                    BREAK_ROCK,
                                    "WellDone"};
};

class SoundTest : public EngineTest {
protected:
    SoundTest() {
        app::RegisterToolkitAssets();
        // Comes after the assets are registered and before a test asks for either manager's
        // instance.
        app::AddToolkitServices(engine::Object::Create("Services"));
        // Reads the flag anew at each call, so a test can turn sound off while something is
        // playing. True means silent.
        SoundManager::SetSoundSwitch([this] { return soundOff; });
    }

    // The channels are source components on the player itself, so counting the busy ones gives the
    // number of sounds under way.
    static int CountPlaying(const engine::Ref<engine::Node>& player) {
        return std::ranges::count_if(player->GetComponents<audio::Source>(),
                                     [](const auto& channel) { return channel->IsPlaying(); });
    }

    bool soundOff = false;
};

TEST_F(SoundTest, EveryNamedSoundPlays) {
    for (const char* name : Names::ALL) {
        SoundManager::Play(name);
        EXPECT_TRUE(SoundManager::IsPlaying(name)) << name;
        // Frees the channel again; the list is far longer than the sixteen sounds the player can
        // hold at once.
        SoundManager::Stop(name);
    }
}

TEST_F(SoundTest, ALoopCanBeStoppedWhileSoundIsOff) {
    SoundManager::Play(SoundManager::SOUND_COUNTING, true);
    // Long enough to show that the sound is looping and has not merely yet to end.
    Wait(10);
    soundOff = true;
    // Asked for while sound is off, so it must not start; the final count of zero confirms that
    // too.
    SoundManager::Play(SoundManager::SOUND_PLAY);
    EXPECT_TRUE(SoundManager::IsPlaying(SoundManager::SOUND_COUNTING));

    // The switch holds back new sounds but leaves the loop running, so stopping has to work while
    // it is off.
    SoundManager::Stop(SoundManager::SOUND_COUNTING);
    EXPECT_EQ(CountPlaying(SoundManager::Instance()), 0);
}

TEST_F(SoundTest, TakesTheFirstIdleChannelAndDropsTheSeventeenthSound) {
    const audio::Clip clip(SoundManager::SOUND_CLEAR_BOARD);
    const auto player = SoundManager::Instance();
    for (int channel = 0; channel < 16; ++channel) {
        // Channel 3 starts 0.7 seconds into the clip and the others at its beginning. The returned
        // index shows that channels are taken in order.
        EXPECT_EQ(player->PlayClip(clip, false, 1, channel == 3 ? 0.7f : 0), channel);
    }
    // With the sixteen channels busy, the sound is refused with -1 and none of the running ones is
    // cut off.
    EXPECT_EQ(player->PlayClip(clip, false), -1);

    // Channel 3 had the clip's length less 0.7 seconds to play, so it ended 0.1 seconds ago, while
    // the others have 0.6 seconds left.
    Wait(clip.Length() - 0.6);
    EXPECT_EQ(player->PlayClip(clip, false), 3) << "the one that started late in its clip ends first";
    player->SetSoundVolume(0.5f);
    // The volume lands on the mixer group, and the small tolerance allows for rounding on the way
    // there.
    EXPECT_NEAR(audio::Group::Named("Sound")->volume, 0.5f, 1e-4f);
}

TEST_F(SoundTest, TheAudioManagersEffectsNeitherFadeWithUseNorOutliveStopAll) {
    using Mirel::AudioManager;
    AudioManager::SetVolume(0.5f);
    // The second round reuses sources from the first, which is where a leftover volume or a sound
    // that was not stopped would show.
    for (int round = 0; round < 2; ++round) {
        for (int effect = 0; effect < 6; ++effect) AudioManager::Play("GameWin", 0.5f);
        AudioManager::PlayM(0);
        // Six effects and one music track.
        EXPECT_EQ(CountPlaying(AudioManager::Ins()), 7);
        AudioManager::StopAll();
        // The general 0.5 times the effect's own 0.5. If the product were taken from the source's
        // previous volume, the second round would give 0.125.
        EXPECT_EQ(AudioManager::Ins()->GetAudioSourceAvail()->volume, 0.25f);
    }

    // From here neither effects nor music may start. The count below can be zero only because
    // StopAll has already ended the loop's sounds.
    EventDispatch::Dispatch(false, "UpdateSound");
    AudioManager::Play(0);
    AudioManager::PlayRandomM();
    EXPECT_EQ(CountPlaying(AudioManager::Ins()), 0);
}

TEST(AudioSettings, DrawsEveryTrack) {
    const Mirel::AudioSettings settings({}, {{"first"}, {"last"}});
    std::set<std::string> drawn;
    // With even draws, the chance that thirty of them miss one of the two tracks is about one in
    // 500 million. A draw that left out the first or last track would yield a single name.
    for (int draw = 0; draw < 30; ++draw) drawn.insert(settings.GetRandomMusic()->name);
    EXPECT_EQ(drawn.size(), 2u);
}

}  // namespace
