/*
 * Acts as an ad network whose ads are promotions built from templates. `Load` marks a format as
 * ready, and `Show` either refreshes the banner or, in a later step, puts one full-screen
 * `HouseAd` over the interrupted game. When the player closes that ad, its `closed` signal becomes
 * the reward and hidden events. The banner calls meet in `RefreshBanner`, which brings the screen
 * in line with what is wanted and ready. One counter, `_shownCount`, rotates the promotions of
 * banners and full-screen ads alike.
 */
#include "services/ads/house_ads.h"

#include <algorithm>

#include "engine/engine.h"
#include "platform/http.h"
#include "services/ads/ad_modes.h"
#include "toolkit/audio/sound_manager.h"

namespace {

using platform::AdFormat;
using platform::AdUnit;
using Kind = platform::AdEvent::Kind;

/// Runs a check on every frame while its object stands.
class Watch : public engine::Component {
public:
    explicit Watch(engine::Action check) : _check(std::move(check)) {}
    void Update() override { _check(); }

private:
    engine::Action _check;
};

}  // namespace

void HouseAd::Awake() {
    _refs.close->clicked.Connect(this, &HouseAd::Close);
}

// Not as it wakes: a tween made before the game was interrupted would stand still with the game.
void HouseAd::Start() {
    constexpr float FIRST_SCALE = 0.85f, ENTRANCE_SECONDS = 0.35f;

    _refs.showpiece->SetActive(true);
    _refs.showpiece->SetScale(FIRST_SCALE);
    tween::Scale(_refs.showpiece, 1.0f, ENTRANCE_SECONDS).Ease(Ease::OutBack);
}

void HouseAd::Update() {
    // Only an ad with a progress bar counts its time. Once the reward is earned the count stops,
    // and the last text stays.
    if (!_refs.progress || IsRewardEarned()) return;
    // Real time, as the game itself is interrupted while the ad is up.
    _watched += engine::time::RealDelta();
    _refs.progress->SetValue(_watched / REWARD_SECONDS);
    // Asked again after the time was added, so the frame that completes the wait already shows the
    // earned text. The countdown rounds up: 4.2 seconds left reads as 5.
    _refs.countdown->SetText(IsRewardEarned()
                                 ? terms::Translate("TXT_ADS_REWARD_EARNED")
                                 : terms::Format("TXT_ADS_REWARD_IN", std::ceil(REWARD_SECONDS - _watched)));
}

void HouseAd::Close() {
    const bool earned = IsRewardEarned();
    DestroyObjectNow();
    // Ended before `closed` is raised, so that its listeners run with the interruption over.
    engine::EndInterruption();
    SoundManager::Play(SoundManager::SOUND_BUTTON_CLICK);  // only now, as the game's channels were paused with it
    closed(earned);
}

// Nothing is fetched: a load only checks that the network is reachable and notes the format.
void HouseAds::Load(const AdUnit& unit) {
    if (!platform::Reachability::Get().IsReachable()) {
        return Report({.kind = Kind::LoadFailed, .unit = unit, .error = "there is no network"});
    }
    _loaded.insert(unit.format);
    Report({.kind = Kind::Loaded, .unit = unit});
    // A banner asked for before its load has only set `_bannerWanted`, and appears here.
    if (unit.format == AdFormat::Banner) RefreshBanner(unit);
}

void HouseAds::Show(const AdUnit& unit, const platform::AdShowing& showing) {
    if (unit.format == AdFormat::Banner) {
        _bannerWanted = true;
        RefreshBanner(unit);
    } else if (!IsReady(unit) || _showing) {
        Report({.kind = Kind::DisplayFailed, .unit = unit, .error = "no ad is ready"});
    } else {
        // The load is spent when the show is accepted, so the next full-screen ad of this format
        // needs a new one.
        _loaded.erase(unit.format);
        // Like a phone's, it covers the game only after the step that asked for it has run to its end.
        platform::Later(engine::TheRun(), [this, unit, heading = showing.heading] { ShowFullScreen(unit, heading); });
    }
}

void HouseAds::ShowFullScreen(const AdUnit& unit, const std::vector<std::string>& heading) {
    // Checked again, because an interstitial and a rewarded video asked for in the same step both
    // pass the check in `Show`. The first to run takes the screen, and the other reports its
    // failure here.
    if (_showing) return Report({.kind = Kind::DisplayFailed, .unit = unit, .error = "another ad is showing"});

    // An app-open ad draws on the interstitial templates.
    const auto& choices = unit.format == AdFormat::Rewarded ? _templates.rewarded : _templates.interstitials;
    _showing = engine::Instantiate<HouseAd>(Choose(choices, heading).ad);
    _showing->KeepAcrossScenes();
    _showing->closed.Connect(engine::TheRun(), [this, unit](bool earned) {
        // The reward goes out before the close, since the manager keeps only the first result of a
        // rewarded video.
        if (earned) Report({.kind = Kind::RewardReceived, .unit = unit, .rewardLabel = "reward", .rewardAmount = 1});
        Report({.kind = Kind::Hidden, .unit = unit});
    });
    engine::BeginInterruption(_showing);
    Report({.kind = Kind::Displayed, .unit = unit});
    ReportImpression(unit);
}

void HouseAds::MoveBanner(const AdUnit& unit, BannerEdge edge) {
    _bannerEdge = edge;
    RefreshBanner(unit);
}

void HouseAds::HideBanner(const AdUnit& unit) {
    _bannerWanted = false;
    RefreshBanner(unit);
}

// Can be called at any time and as often as needed. It removes a banner that is unwanted or not
// ready, replaces one whose topic is on screen, creates one if none is left, and sets its edge
// again each time.
void HouseAds::RefreshBanner(const AdUnit& unit) {
    if (!_bannerWanted || !IsReady(unit)) {
        if (_banner) std::exchange(_banner, {})->DestroyObject();
        return;
    }
    // A banner for the mode that the player has just gone into gives way to another.
    if (_banner && _isOnScreen(_bannerTopic)) std::exchange(_banner, {})->DestroyObject();
    if (!_banner) {
        const Promotion& promotion = Choose(_templates.banners, AdModes::NO_MODE);
        _bannerTopic = promotion.topic;
        _banner = engine::Instantiate(promotion.ad);
        _banner->KeepAcrossScenes();
        // The watch sits on the banner's own object and so lasts as long as it does. It lets the
        // banner give way as soon as its topic comes on screen, with no call from outside.
        _banner->AddComponent<Watch>([this, unit] {
            if (_isOnScreen(_bannerTopic)) RefreshBanner(unit);
        });
        ReportImpression(unit);
    }
    const auto strip = ui::RectOf(_banner->Child(0));
    const Vec2 edge = _bannerEdge == BannerEdge::Top ? ui::TOP : ui::BOTTOM;
    strip->SetPlace(ui::Band(edge, 0, strip->SizeDelta().y).Pivot(edge));
}

// Takes the next promotion in turn, stepping over unsuitable ones; the list must not be empty.
// With 3 choices and a count of 4 it starts at index 1; if that is passed over, it returns index 2
// and leaves the count at 6. It steps at most size - 1 times, so if all are unsuitable it still
// returns one, here index 0.
const HouseAds::Promotion& HouseAds::Choose(const std::vector<Promotion>& choices,
                                            const std::vector<std::string>& heading) {
    for (size_t tries = 1;
         tries < choices.size() && IsPassedOver(choices.at(_shownCount % choices.size()).topic, heading); ++tries)
        ++_shownCount;
    return choices.at(_shownCount++ % choices.size());
}

// Avoids promoting a mode that the player is in already or is about to enter.
bool HouseAds::IsPassedOver(const std::string& topic, const std::vector<std::string>& heading) const {
    return _isOnScreen(topic) || std::ranges::find(heading, topic) != heading.end();
}

// Sends a paid event with zero revenue, so that house ads pass through the same reporting as other
// impressions. The names follow the order of the format enum.
void HouseAds::ReportImpression(const AdUnit& unit) {
    constexpr std::array FORMAT_NAMES = {"BANNER", "INTER", "REWARDED", "APPOPEN"};

    Report({.kind = Kind::RevenuePaid,
            .unit = unit,
            .impression = {.revenue = 0,
                           .networkName = "House",
                           .adUnitId = unit.id,
                           .adFormat = FORMAT_NAMES.at(static_cast<size_t>(unit.format)),
                           .revenuePrecision = "exact"}});
}
