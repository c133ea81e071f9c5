#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/base/signal.h"
#include "toolkit/util/value_utils.h"

namespace ui {
class Image;
}

/// Small jobs that many screens share.
namespace GameUtils {

/// What the block scene's device check found.
inline bool hasNotch = false;
inline bool isIPad = false;

/// The modes that the player goes into when an ad closes, by the names in services/ads/ad_modes.h: an ad for one of
/// them would only hold the player up.
using Heading = std::vector<std::string>;

/// The ad manager, as far as `ShowInters` needs it.
struct Interstitials {
    std::function<bool()> canShow;
    std::function<void(engine::Owner owner, std::function<void(bool)> onComplete, const std::string& reason,
                       Heading heading)>
        show;
};

void SetInterstitials(Interstitials interstitials);

/// Shows an interstitial if one is allowed now, and then tells `owner` whether it was displayed. Otherwise it calls
/// back with false inside this call.
void ShowInters(engine::Owner owner, std::function<void(bool)> onComplete, const std::string& reason, Heading heading,
                bool isShowWaiting = false);

/// One pulse of success. It does not ask the vibration switch.
void Vibrate();

/// Writes the display's refresh rate to the console, and sets nothing.
void SetTargetFrameRate();

void UpdatePivotFromSprite(const engine::Ref<ui::Image>& image);

/// Fades in while shrinking from three times its size.
void FadeInZoomAnimation(const engine::Ref<ui::Image>& image, float time, engine::Action onCompleted = {});
/// Fades in while growing from nothing.
void FadeInZoomInAnimation(const engine::Ref<ui::Image>& image, float time, engine::Action onCompleted = {});
/// Fades out while growing to three times its size.
void FadeOutZoomAnimation(const engine::Ref<ui::Image>& image, float time);

// The loading screen: see `SceneAnimation`.

void ShowNormalLoading();
void HideNormalLoading();
void ShowFullScreenLoading();
void HideFullScreenLoading(engine::Action onComplete = {}, bool isForce = false);
void DoSplashAnimation(engine::Action onInComplete = {});

}  // namespace GameUtils
