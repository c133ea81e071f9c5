/*
 * Runs the loading spinner, the full-screen loading panel and the splash image with tweens. The
 * panel's bar fills over a fixed time, whatever is being loaded, and a hide request that comes
 * meanwhile waits in _filled until the bar is full. Callers learn of the end of a hide or of the
 * splash's fade-in through callbacks.
 */
#include "toolkit/scenes/scene_animation.h"

#include "engine/ui/canvas.h"
#include "engine/ui/image.h"

namespace {

constexpr float SPLASH_FADE_SECONDS = 0.25f;
constexpr float FULLSCREEN_SECONDS = 2;

}  // namespace

void SceneAnimation::SetUp() {
    if (_refs.splashImage) _refs.splashImage->SetActive(false);
    if (_refs.normalLoading) _refs.normalLoading->SetActive(false);
}

void SceneAnimation::ShowNormalLoading() {
    constexpr float TURN_SECONDS = 10;

    if (!_refs.normalLoading) return;
    EngineLog::LogI("[SceneAnimation] Show normal loading");
    _refs.normalLoading->SetActive(true);
    // A second call while the icon is turning would otherwise leave two tweens rotating it.
    _normalLoadingTween.Kill();
    // One full turn takes 10 seconds, and being relative, each starts from the angle the icon has
    // then.
    _normalLoadingTween = tween::LocalRotate(_refs.normalLoadingIcon, -360, TURN_SECONDS, tween::Turn::Full)
                              .Relative()
                              .Loops(tween::FOREVER);
}

void SceneAnimation::HideNormalLoading() {
    if (!_refs.normalLoading) return;
    EngineLog::LogI("[SceneAnimation] Hide normal loading");
    _refs.normalLoading->SetActive(false);
    // The rotation loops forever, so it has to be stopped here.
    _normalLoadingTween.Kill();
}

void SceneAnimation::ShowFullScreenLoading() {
    _refs.loadingProgress->SetFillAmount(0);
    _refs.fullscreenLoading->SetAlpha(1);
    _refs.fullscreenLoading->SetActive(true);
    _fullscreenLoadingTween.Kill();
    _fullscreenLoadingTween = tween::Fill(_refs.loadingProgress, 1, FULLSCREEN_SECONDS).OnComplete(this, [this] {
        // Empties _filled before calling what it held, so each waiting hide runs once and a
        // handler connected during the call is kept for the next fill.
        std::exchange(_filled, {})();
    });
}

// A forced hide drops waiting hides and closes the panel at once. Otherwise the panel fades now,
// or after the bar has filled: a hide right after the show takes about 2 seconds of filling and 2
// of fading before onComplete runs.
void SceneAnimation::HideFullScreenLoading(engine::Action onComplete, bool isForce) {
    if (isForce) {
        _fullscreenLoadingTween.Kill();
        _filled.Clear();
        _refs.fullscreenLoading->SetActive(false);
        engine::Invoke(onComplete);
    } else if (_fullscreenLoadingTween.IsPlaying()) {
        // Copies onComplete into the handler, which runs after this call has returned.
        _filled.Connect(this, [=, this] { FadeOutPanel(onComplete); });
    } else {
        FadeOutPanel(std::move(onComplete));
    }
}

void SceneAnimation::FadeOutPanel(engine::Action onComplete) {
    tween::Fade(_refs.fullscreenLoading, 0, FULLSCREEN_SECONDS).OnComplete(this, [=, this] {
        _refs.fullscreenLoading->SetActive(false);
        engine::Invoke(onComplete);
    });
}

void SceneAnimation::DoSplashAnimation(engine::Action onInComplete) {
    EngineLog::LogI("[SceneAnimation] Do splash animation");
    _onSplashInComplete = std::move(onInComplete);
    // Made transparent before it is activated, so it does not appear at an earlier alpha; as last
    // sibling it is drawn over the others.
    _refs.splashImage->SetAlpha(0);
    _refs.splashImage->SetAsLastSibling();
    _refs.splashImage->SetActive(true);

    DoFadeIn().OnComplete(this, [this] {
        // Runs at full opacity, between the two quarter-second fades, so the callback can change
        // what lies behind the image. It is called through a copy, since it may start another
        // splash and so replace _onSplashInComplete.
        engine::Invoke(engine::Action(_onSplashInComplete));
        DoFadeOut().OnComplete(this, [this] { _refs.splashImage->SetActive(false); });
    });
}

tween::Handle SceneAnimation::DoFadeIn() {
    return tween::Fade(_refs.splashImage, 1, SPLASH_FADE_SECONDS);
}

tween::Handle SceneAnimation::DoFadeOut() {
    return tween::Fade(_refs.splashImage, 0, SPLASH_FADE_SECONDS);
}
