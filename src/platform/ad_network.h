#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/service.h"

namespace platform {

enum class AdFormat { Banner, Interstitial, Rewarded, AppOpen };

struct AdUnit {
    AdFormat format = AdFormat::Banner;
    std::string id;
};

/// What the game says of one showing.
struct AdShowing {
    /// The game's modes that the player is on the way into, by the names that the game's own ads know them by. An ad
    /// that offered one would offer what the player is about to get.
    std::vector<std::string> heading;
};

/// What one shown ad has earned.
struct PaidImpression {
    /// US dollars.
    double revenue = 0;
    std::string networkName;
    std::string adUnitId;
    /// "BANNER", "INTER", "REWARDED" or "APPOPEN".
    std::string adFormat;
    std::string networkPlacement;
    std::string revenuePrecision;
    std::string placement;
};

struct AdEvent {
    enum class Kind {
        Loaded,
        LoadFailed,
        Displayed,
        DisplayFailed,
        Clicked,
        RewardReceived,
        Hidden,
        RevenuePaid,
        Expanded,
        Collapsed,
    };

    Kind kind = Kind::Loaded;
    AdUnit unit;
    /// Of the two failures.
    std::string error;
    /// Of `RewardReceived`.
    std::string rewardLabel;
    int rewardAmount = 0;
    /// Of `RevenuePaid`.
    PaidImpression impression;
};

/// A source of ads. The session installs one that has none; the game puts its own in that one's place.
class AdNetwork : public Service<AdNetwork> {
public:
    enum class BannerEdge { Bottom, Top };

    /// A failed load is reported no sooner than this, so that whoever retries at once does not spin.
    static constexpr double MIN_FAILURE_SECONDS = 1;

    virtual void Start(std::string_view key, std::string_view userId) = 0;
    virtual void SetVerboseLogging(bool verbose) = 0;

    /// Any format; a banner must have been created first.
    virtual void Load(const AdUnit& unit) = 0;
    virtual bool IsReady(const AdUnit& unit) const = 0;
    virtual void Show(const AdUnit& unit, const AdShowing& showing) = 0;

    virtual void CreateBanner(const AdUnit& unit, BannerEdge edge) = 0;
    virtual void MoveBanner(const AdUnit& unit, BannerEdge edge) = 0;
    virtual void SetBannerParameter(const AdUnit& unit, std::string_view name, std::string_view value) = 0;
    virtual void HideBanner(const AdUnit& unit) = 0;

    engine::Signal<> started;
    engine::Signal<const AdEvent&> happened;

protected:
    /// These raise the signals in a later frame.
    void ReportStarted();
    void Report(AdEvent event);

private:
    engine::Tracked _life;
};

}  // namespace platform
