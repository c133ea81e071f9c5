#pragma once

#include "engine/tween/tween.h"
#include "toolkit/singleton/component_singleton.h"

namespace ui {
class CanvasGroup;
}

/// The loading screen: a small spinner, a full-screen panel with a progress bar, and a splash that covers a change.
class SceneAnimation : public EngineActiveSingleton<SceneAnimation> {
public:
    struct Refs {
        engine::Ref<ui::Image> splashImage;
        engine::Ref<engine::Node> normalLoading;
        engine::Ref<engine::Node> normalLoadingIcon;
        engine::Ref<ui::CanvasGroup> fullscreenLoading;
        engine::Ref<ui::Image> loadingProgress;
    };

    SceneAnimation() = default;
    explicit SceneAnimation(Refs refs) : _refs(std::move(refs)) {}

    /// These two do nothing when there is no spinner.
    void ShowNormalLoading();
    void HideNormalLoading();

    void ShowFullScreenLoading();
    /// Lets the bar fill up and then fades the panel, unless forced to go at once.
    void HideFullScreenLoading(engine::Action onComplete, bool isForce);

    /// Fades the splash in, calls back while it covers everything, and fades it out.
    void DoSplashAnimation(engine::Action onInComplete);
    tween::Handle DoFadeIn();
    tween::Handle DoFadeOut();

private:
    void SetUp() override;
    void FadeOutPanel(engine::Action onComplete);

    Refs _refs;
    engine::Action _onSplashInComplete;
    tween::Handle _normalLoadingTween, _fullscreenLoadingTween;
    /// The hides that wait for the bar.
    engine::Signal<> _filled;
};
