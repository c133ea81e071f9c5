/*
 * Collects small helpers for ads, haptics, image animation and the loading screen. ShowInters
 * works through the two functions that SetInterstitials stored, and answers false as long as none
 * are set. The zoom animations run a fade and a scale tween side by side, and the loading calls
 * pass straight on to the SceneAnimation instance.
 */
#include "toolkit/util/game_utils.h"

#include "engine/render/screen.h"
#include "engine/ui/image.h"
#include "platform/device.h"
#include "toolkit/scenes/scene_animation.h"

namespace GameUtils {
namespace {

constexpr float ZOOMED_SCALE = 3;

Interstitials ads;

void FadeIn(const engine::Ref<ui::Image>& image, float startScale, Ease scaleEase, float time, engine::Action onDone) {
    // Both values must be in place before the tweens start, since the tweens are given only their
    // targets.
    image->SetAlpha(0);
    image->SetScale(startScale);
    tween::Fade(image, 1, time).Ease(Ease::InQuad);
    // Both tweens last equally long, so the callback hangs on just one of them and is not called
    // twice.
    tween::Scale(image, 1.0f, time).Ease(scaleEase).OnComplete(image, [onDone] { engine::Invoke(onDone); });
}

}  // namespace

void SetInterstitials(Interstitials interstitials) {
    ads = std::move(interstitials);
}

void ShowInters(engine::Owner owner, std::function<void(bool)> onComplete, const std::string& reason, Heading heading,
                bool /*isShowWaiting*/) {
    // An unset canShow is tested first, as calling an empty std::function throws. There is no such
    // test for show, so whoever sets canShow must set show too.
    if (!ads.canShow || !ads.canShow()) return engine::Invoke(onComplete, false);
    ads.show(
        owner, [onComplete](bool displayed) { engine::Invoke(onComplete, displayed); }, reason, std::move(heading));
}

void Vibrate() {
    platform::Haptics::Get().Play(platform::Haptic::Success);
}

void SetTargetFrameRate() {
    engine::log::Info("SetTargetFrameRate");
    engine::log::Info("SetTargetFrameRate FrameRateInitModule {}", screen::RefreshRate());
}

void UpdatePivotFromSprite(const engine::Ref<ui::Image>& image) {
    image->GetRect()->SetPivot(image->GetSprite().Pivot());
}

void FadeInZoomAnimation(const engine::Ref<ui::Image>& image, float time, engine::Action onCompleted) {
    FadeIn(image, ZOOMED_SCALE, Ease::InOutBack, time, std::move(onCompleted));
}

void FadeInZoomInAnimation(const engine::Ref<ui::Image>& image, float time, engine::Action onCompleted) {
    FadeIn(image, 0, Ease::InQuad, time, std::move(onCompleted));
}

void FadeOutZoomAnimation(const engine::Ref<ui::Image>& image, float time) {
    // Starts from whatever alpha and scale the image has. It ends at alpha 0 and scale 3, and
    // FadeIn sets both anew.
    tween::Fade(image, 0, time).Ease(Ease::InQuad);
    tween::Scale(image, ZOOMED_SCALE, time).Ease(Ease::InQuad);
}

void ShowNormalLoading() {
    SceneAnimation::Instance()->ShowNormalLoading();
}

void HideNormalLoading() {
    SceneAnimation::Instance()->HideNormalLoading();
}

void ShowFullScreenLoading() {
    SceneAnimation::Instance()->ShowFullScreenLoading();
}

void HideFullScreenLoading(engine::Action onComplete, bool isForce) {
    SceneAnimation::Instance()->HideFullScreenLoading(std::move(onComplete), isForce);
}

void DoSplashAnimation(engine::Action onInComplete) {
    SceneAnimation::Instance()->DoSplashAnimation(std::move(onInComplete));
}

}  // namespace GameUtils
