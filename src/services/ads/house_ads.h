#pragma once

#include <functional>
#include <set>
#include <string>

#include "engine/scene/object.h"
#include "platform/ad_network.h"

namespace ui {
class Button;
class Label;
class Rect;
class Slider;
}  // namespace ui

/// One full-screen house ad. While it stands, the game behind it is paused, as it would be on a phone.
class HouseAd : public engine::Component {
public:
    static constexpr float REWARD_SECONDS = 5;

    struct Refs {
        /// What is advertised. It is built inactive.
        engine::Ref<engine::Node> showpiece;
        engine::Ref<ui::Button> close;
        /// Only on a rewarded ad.
        engine::Ref<ui::Slider> progress;
        engine::Ref<ui::Label> countdown;
    };

    explicit HouseAd(Refs refs) : _refs(std::move(refs)) {}

    /// After the game has resumed; with whether the reward was earned.
    engine::Signal<bool> closed;

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    bool IsRewardEarned() const { return _refs.progress && _watched >= REWARD_SECONDS; }
    void Close();

    Refs _refs;
    float _watched = 0;
};

/// The ad network of a game that has none: ads for the game's own modes, which earn nothing. They load whenever the
/// device has a network.
class HouseAds : public platform::AdNetwork {
public:
    /// An ad for one of the game's modes, by the mode's name.
    struct Promotion {
        std::string topic;
        engine::Template ad;
    };
    struct Templates {
        /// Shown in turn, each passing over what is on the screen, and a full-screen one also over what the player
        /// goes into after it.
        std::vector<Promotion> banners, interstitials, rewarded;
    };

    /// Whether the mode of this name is on the screen, so that an ad for it would offer what lies under it.
    using OnScreen = std::function<bool(std::string_view topic)>;

    HouseAds(Templates templates, OnScreen isOnScreen)
        : _templates(std::move(templates)), _isOnScreen(std::move(isOnScreen)) {}

    void Start(std::string_view, std::string_view) override { ReportStarted(); }
    void SetVerboseLogging(bool) override {}

    void Load(const platform::AdUnit& unit) override;
    bool IsReady(const platform::AdUnit& unit) const override { return _loaded.contains(unit.format); }
    void Show(const platform::AdUnit& unit, const platform::AdShowing& showing) override;

    void CreateBanner(const platform::AdUnit& unit, BannerEdge edge) override { MoveBanner(unit, edge); }
    void MoveBanner(const platform::AdUnit& unit, BannerEdge edge) override;
    void SetBannerParameter(const platform::AdUnit&, std::string_view, std::string_view) override {}
    void HideBanner(const platform::AdUnit& unit) override;

private:
    void ShowFullScreen(const platform::AdUnit& unit, const std::vector<std::string>& heading);
    void RefreshBanner(const platform::AdUnit& unit);
    void ReportImpression(const platform::AdUnit& unit);
    /// The next in turn of these that is neither for what is on the screen nor for where the player is heading.
    const Promotion& Choose(const std::vector<Promotion>& choices, const std::vector<std::string>& heading);
    bool IsPassedOver(const std::string& topic, const std::vector<std::string>& heading) const;

    Templates _templates;
    OnScreen _isOnScreen;
    std::set<platform::AdFormat> _loaded;
    engine::Ref<HouseAd> _showing;
    engine::Ref<engine::Object> _banner;
    std::string _bannerTopic;
    BannerEdge _bannerEdge = BannerEdge::Bottom;
    bool _bannerWanted = false;
    size_t _shownCount = 0;
};
