#pragma once

#include <string_view>

#include "blockpuzzle/play/widgets/function_buttons.h"

/// The block scene's settings: the sound, music and day or night switches, and two share buttons, each with a marker
/// that invites one share a day.
class SoundMusicToogle : public engine::Component {
public:
    struct ShareButton {
        engine::Ref<ui::Button> button;
        engine::Ref<engine::Node> marker;
    };

    /// All are optional.
    struct Refs {
        blockpuzzle::SwitchFace sound, music;
        ShareButton buttonFb, buttonTwitter;
    };

    static constexpr std::string_view keyTimeFb = "share_fb_time", keyTimeTwitter = "share_twitter_time";

    explicit SoundMusicToogle(Refs refs) : _refs(std::move(refs)) {}

    void ToogleSound();
    void ToogleMusic();
    void ToogleDayNight();
    void ShareFacebook();
    void ShareTwitter();
    void UpdateWithNewGameData();

    /// Shares the game's store page through the network's app, or else through its web page.
    static void ShareSocial(bool isFacebook);
    static bool CanReceiveShareSocialReward(std::string_view keyTime);
    /// The marker comes back at the next midnight.
    static void SetNextShareSocialRewardTime(std::string_view keyTime);

    void Start() override;
    void OnDestroy() override;

private:
    void UpdateSoundButton();
    void UpdateMusicButton();
    static void UpdateShareButton(const ShareButton& share, std::string_view keyTime);
    static void ClaimShareReward(const ShareButton& share, std::string_view keyTime);

    Refs _refs;
};
