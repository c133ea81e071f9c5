#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "toolkit/audio/sound.h"
#include "toolkit/singleton/component_singleton.h"

/// Plays the game's sounds by name, on sixteen channels. It gets its table from the scene that holds it; one that a
/// lookup had to make is mute.
class SoundManager : public EngineSingleton<SoundManager> {
public:
    // The menus and the number game.
    static constexpr const char* SOUND_BUTTON_CLICK = "ButtonClick";
    static constexpr const char* SOUND_PAIR_CLEAR = "PairClear";
    static constexpr const char* SOUND_CHO0SE_NUMBER = "ChooseNumber";
    static constexpr const char* SOUND_POPUP_SHOW = "PopupShow";
    static constexpr const char* SOUND_PLAY = "Play";
    static constexpr const char* SOUND_NUMBER_ADD = "NumberAdd";
    static constexpr const char* SOUND_HINT_APPLY = "HintApply";
    static constexpr const char* SOUND_TOGGLE = "ToggleSound";
    static constexpr const char* SOUND_HINT_NONE = "SoundHintNone";
    static constexpr const char* SOUND_NO_PAIR_LEFT = "NoPairLeft";
    static constexpr const char* SOUND_WIN_WITH_GOAL = "WinWithGoal";
    static constexpr const char* SOUND_GAME_WIN = "GameWin";
    static constexpr const char* SOUND_GAME_OVER = "GameOver";
    static constexpr const char* SOUND_SWIPE = "Swipe";
    static constexpr const char* SOUND_ROW_CLEAR = "RowClear";
    static constexpr const char* SOUND_TUTORIAL_COMPLETE = "TutorialComplete";
    static constexpr const char* SOUND_CHANGE_TAB = "ChangeTab";
    static constexpr const char* SOUND_DAILY_CHALLENGE_START_FLY_ANIMATION = "DailyChallengeStarFlyAnimation";
    static constexpr const char* SOUND_TROPHY = "TrophySound";
    static constexpr const char* SOUND_NEXT_STAGE = "NextStage";
    static constexpr const char* SOUND_NEW_RECORD = "NewRecord";

    // The block puzzle.
    static constexpr const char* SOUND_GAME_OVER_HIGH_SCORE = "SOUND_GAME_OVER_HIGH_SCORE";
    static constexpr const char* SOUND_LOGO = "SOUND_LOGO";
    static constexpr const char* SOUND_NEW_GAME = "SOUND_NEW_GAME";
    static constexpr const char* SOUND_NEW_GAME_BRIGHT = "SOUND_NEW_GAME_BRIGHT";
    static constexpr const char* SOUND_NO_SPACE_LEFT = "SOUND_NO_SPACE_LEFT";
    static constexpr const char* SOUND_HIGH_SCORE = "SOUND_HIGH_SCORE";
    static constexpr const char* SOUND_COUNTING = "SOUND_COUNTING";
    static constexpr const char* SOUND_COUNTING_SUCCESS = "SOUND_COUNTING_SUCCESS";
    static constexpr const char* SOUND_GAME_OVER_BEST_SCORE = "SOUND_GAME_OVER_BEST_SCORE";
    static constexpr const char* SOUND_RV_COUNT_DOWN = "SOUND_RV_COUNT_DOWN";
    static constexpr const char* SOUND_BUTTON_APPEAR = "SOUND_BUTTON_APPEAR";
    static constexpr const char* SOUND_BLOCK_FIT = "SOUND_BLOCK_FIT";
    static constexpr const char* SOUND_BLOCK_JUMP = "SOUND_BLOCK_JUMP";
    static constexpr const char* SOUND_BLOCK_DESTROY = "SOUND_BLOCK_DESTROY";
    static constexpr const char* SOUND_BUTTON_ROTATE = "SOUND_BUTTON_ROTATE";
    static constexpr const char* SOUND_TUTORIAL_CLICK = "SOUND_TUTORIAL_CLICK";
    static constexpr const char* SOUND_CLEAR_BOARD = "SOUND_CLEAR_BOARD";
    /// Followed by the number of the combo.
    static constexpr const char* SOUND_COMBO = "SOUND_COMBO_";
    static constexpr const char* SOUND_COMBO_1 = "SOUND_COMBO_1";
    static constexpr const char* SOUND_COMBO_2 = "SOUND_COMBO_2";
    static constexpr const char* SOUND_COMBO_3 = "SOUND_COMBO_3";
    static constexpr const char* SOUND_COMBO_4 = "SOUND_COMBO_4";
    static constexpr const char* SOUND_COMBO_5 = "SOUND_COMBO_5";
    static constexpr const char* SOUND_COMBO_6 = "SOUND_COMBO_6";
    static constexpr const char* SOUND_COMBO_7 = "SOUND_COMBO_7";
    static constexpr const char* SOUND_COMBO_8 = "SOUND_COMBO_8";
    static constexpr const char* SOUND_COMBO_9 = "SOUND_COMBO_9";

    // The journeys.
    static constexpr const char* COLLECT_BONUS_1 = "COLLECT_BONUS_1";
    static constexpr const char* COLLECT_BONUS_2 = "COLLECT_BONUS_2";
    static constexpr const char* COLLECT_BONUS_3 = "COLLECT_BONUS_3";
    static constexpr const char* COLLECT_BONUS_4 = "COLLECT_BONUS_4";
    static constexpr const char* COLLECT_BONUS_5 = "COLLECT_BONUS_5";
    static constexpr const char* SOUND_RUN_PANEL_TARGET = "SOUND_RUN_PANEL_TARGET";
    static constexpr const char* SOUND_ITEM_PANEL_FIRST = "SOUND_ITEM_PANEL_FIRST";
    static constexpr const char* SOUND_GEM_PANEL_TARGET_1 = "SOUND_GEM_PANEL_TARGET_1";
    static constexpr const char* SOUND_GEM_PANEL_TARGET_2 = "SOUND_GEM_PANEL_TARGET_2";
    static constexpr const char* SOUND_GEM_PANEL_TARGET_3 = "SOUND_GEM_PANEL_TARGET_3";
    static constexpr const char* SOUND_GEM_PANEL_TARGET_4 = "SOUND_GEM_PANEL_TARGET_4";
    static constexpr const char* SOUND_GEM_PANEL_TARGET_5 = "SOUND_GEM_PANEL_TARGET_5";
    static constexpr const char* SOUND_GEM_PANEL_TARGET_6 = "SOUND_GEM_PANEL_TARGET_6";
    static constexpr const char* SOUND_GEM_COLLECT_FULL = "SOUND_GEM_COLLECT_FULL";
    static constexpr const char* SOUND_GREAT_JOB = "SOUND_GREAT_JOB";
    static constexpr const char* SOUND_PASS_LEVEL_JOURNEY = "SOUND_PASS_LEVEL_JOURNEY";
    static constexpr const char* SOUND_CONGRATULATION = "SOUND_CONGRATULATION";
    static constexpr const char* MOVING_BADGE = "MOVING_BADGE";
    static constexpr const char* COLLECT_BADGE = "COLLECT_BADGE";
    static constexpr const char* NEXT_JOURNEY = "NEXT_JOURNEY";
    static constexpr const char* BREAK_ROCK = "BREAK_ROCK";

    static constexpr int CHANNEL_COUNT = 16;

    explicit SoundManager(std::vector<Sound> sounds = {}) : _sounds(std::move(sounds)) {}

    /// What tells whether the player has switched sound off.
    static void SetSoundSwitch(std::function<bool()> isSoundOff);

    /// Does nothing while sound is off, for a name that the table lacks, or with every channel busy.
    static void Play(std::string_view name, bool isLoop = false, float volume = 1, float timeStart = 0);
    /// Stops it on every channel, also while sound is off.
    static void Stop(std::string_view name);
    static bool IsPlaying(std::string_view soundName);

    bool IsPlaying(const audio::Clip& clip) const;
    /// On the first idle channel, even the music's. Gives the channel's index, or −1 when all are busy.
    int PlayClip(const audio::Clip& clip, bool loop, float volume = 1, float timeStart = 0);
    void StopClip(const audio::Clip& clip);
    /// On channel 0, unless that already holds the clip. It does not ask the sound switch.
    void PlayMusic(const audio::Clip& clip, bool loop = true);

    void SetMusicVolume(float linear);
    void SetSoundVolume(float linear);
    static float ConvertLinearToDecibel(float linear);

private:
    void SetUp() override;
    static const Sound* Find(std::string_view name);
    /// Empty for an unknown name, and, with a line on the console, for an entry with no clip.
    static audio::Clip AssignedClip(std::string_view name);

    std::vector<Sound> _sounds;
    std::shared_ptr<AudioMixer> _audioMixer;
    std::vector<engine::Ref<audio::Source>> _audioSources;
};
