/*
 * Fits the mediation network to the manager's handler interface: the public overrides carry the
 * manager's calls to the network, and the private methods bring its events back.
 */
#pragma once

#include "services/ads/advertising_handler.h"

/// The adapter to the mediation network, which is whatever stands behind `platform::AdNetwork`.
class ApplovinHandler : public AdvertisingHandler {
public:
    ApplovinHandler() : AdvertisingHandler(AdvertisingModules::Applovin) {}

    void Init(const AdsData& settings) override;
    bool IsGDPRRequired() const override { return true; }

    void RequestBanner() override;
    void UpdatePositionBanner() override;
    /// Before the banner exists, this only requests it.
    void ShowBanner() override;
    void HideBanner() override;

    void Request(Format format) override;
    bool IsLoaded(Format format) const override;
    void Show(Format format, const platform::AdShowing& showing) override;

private:
    platform::AdUnit UnitOf(Format format) const;
    bool Serves(Format format) const;
    void OnNetworkEvent(const platform::AdEvent& event);
    void HandleBannerEvent(platform::AdEvent::Kind kind);
    void HandleFullScreenEvent(const platform::AdEvent& event);
    void RetryLater(Format format);

    // Filled by `Init`; empty ids and default routing stand here before that.
    AdsData _adsSettings;
    // The first is set by the request and is not cleared afterwards. The second follows the show
    // and hide calls, not the network's events.
    bool _isBannerLoaded = false, _isBannerShowing = false;
};
