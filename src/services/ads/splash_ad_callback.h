#pragma once

#include "engine/scene/component.h"

/// When the player comes back from the background: refreshes the banner, and may show one full-screen ad.
class SplashAdCallback : public engine::Component {
public:
    /// Switched on once the player has reached the block puzzle or the home screen.
    static inline bool IsEnable = false;

    /// An app-open ad or an interstitial, as the remote values say, if one is loaded and allowed.
    void ShowAds();
    void DidEnterBackground() { ShowAds(); }

    void Awake() override { KeepAcrossScenes(); }
    void OnApplicationPause(bool paused) override;

private:
    void RefreshBanner(bool online);
    void ShowAppOpen();
    void ShowSplashAd();

    bool _isCheckedRequestBanner = false, _isCheckedDestroyBanner = false;
    /// No ad on resume before this moment.
    double _delayTime = 0;
};
