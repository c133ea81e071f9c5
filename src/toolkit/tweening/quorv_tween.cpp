/*
 * Steps timed cases in three loops, for frame, physics and late frame updates, each with its own
 * list and step counter. DelayedCall, NextFrame and the DO calls build a case and pass it to
 * StartTween, which puts it into a loop of the one global runner, so a Tween must have woken
 * first. In each pass a case advances its progress, applies it and, at 1, applies the final value,
 * expires and calls back. Expired cases stay in the list until the pass ends, and are deleted
 * then.
 */
#include "toolkit/tweening/quorv_tween.h"

#include <limits>

#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/ui/canvas.h"
#include "toolkit/collections/list_ext.h"

namespace Quorv {
namespace {

engine::Ref<Tween> runner;

Tween& Runner() {
    if (!runner) throw engine::Error("no scene has started a Quorv::Tween");
    return *runner;
}

/// Completes once its loop's count of steps has reached a number.
class NextFrameCase : public TweenCase {
public:
    NextFrameCase(engine::Owner owner, std::function<bool()> isDue) : TweenCase(owner), _isDue(std::move(isDue)) {}

private:
    void Invoke(float) override {
        // The step that marks the case complete also finishes it, because TweenCase::Step looks at
        // the progress again after this call.
        if (_isDue()) MarkCompleted();
    }

    std::function<bool()> _isDue;
};

}  // namespace

engine::Ref<TweenCase> TweenCase::SetEasing(Ease ease) {
    _easeFunction = [ease](float progress) { return tween::Evaluate(ease, progress); };
    return this;
}

engine::Ref<TweenCase> TweenCase::SetEasing(tween::Curve curve) {
    _easeFunction = [curve](float progress) { return curve.Evaluate(progress); };
    return this;
}

engine::Ref<TweenCase> TweenCase::OnComplete(engine::Owner owner, engine::Action callback) {
    _onCompleteCallback.Clear();
    _onCompleteCallback.Connect(std::move(owner), std::move(callback));
    return this;
}

void TweenCase::Step(float gameTime, float realTime) {
    // Kill only marks the case as expired. The next line then ends the step, before a setter can
    // touch an object that is gone.
    if (!Validate()) Kill();
    if (IsExpired() || _isPaused || (!_isUnscaled && engine::time::Scale() == 0)) return;

    const float stepTime = _isUnscaled ? realTime : gameTime;
    // Progress is a fraction of the duration: a step of 0.1 in a case of 0.5 adds 0.2. A duration
    // of 0 or less skips the division and completes in the first step.
    _state = _duration > 0 ? engine::Clamp01(_state + stepTime / _duration) : 1;
    Invoke(stepTime);
    // Invoke may have killed the case, which must then leave without its callback.
    if (_state < 1 || IsExpired()) return;

    // Writes the exact end value, whatever the easing gave at 1.
    DefaultComplete();
    Kill();  // first, so that a callback that fails still runs only once
    _onCompleteCallback();
}

void Tween::Init(Capacity capacity, bool writesLog) {
    // A negative count would turn into a huge size_t, so it becomes 0.
    LoopOf(TweenType::FrameStep).cases.reserve(std::max(capacity.frame, 0));
    LoopOf(TweenType::PhysicsStep).cases.reserve(std::max(capacity.physics, 0));
    LoopOf(TweenType::LateFrameStep).cases.reserve(std::max(capacity.lateFrame, 0));
    if (writesLog) {
        engine::log::Info("[Tween]: room for {}, {} and {} cases", capacity.frame, capacity.physics,
                          capacity.lateFrame);
    }
}

engine::Ref<TweenCase> Tween::DelayedCall(engine::Owner owner, float delay, TweenCallback callback, bool unscaledTime,
                                          TweenType loop) {
    // This path needs no runner, and the callback has already run when the empty handle comes
    // back.
    if (delay <= 0) {
        engine::Invoke(callback);
        return {};
    }
    auto timer = std::make_unique<TweenCase>(owner);
    timer->OnComplete(owner, std::move(callback));
    return StartTween(std::move(timer), delay, unscaledTime, loop);
}

engine::Ref<TweenCase> Tween::NextFrame(engine::Owner owner, TweenCallback callback, int frameOffset, bool unscaledTime,
                                        TweenType loop) {
    // Tested before LoopOf, whose at() would throw for an unknown loop.
    if (!toolkit::IsIndexOf(Runner()._loops, static_cast<int>(loop))) return {};

    // Step raises the counter before it visits the cases: with 10 steps done, an offset of 1 is
    // due at 11, the very next step. An offset of 0 fires there too, since a new case is not
    // visited sooner.
    const int64_t dueStep = Runner().LoopOf(loop).steps + frameOffset;
    auto wait = std::make_unique<NextFrameCase>(owner, [=] { return Runner().LoopOf(loop).steps >= dueStep; });
    wait->OnComplete(owner, std::move(callback));
    // Dividing by the largest float leaves the progress near 0, so it is the step count that
    // completes the case.
    return StartTween(std::move(wait), std::numeric_limits<float>::max(), unscaledTime, loop);
}

engine::RoutineHandle Tween::InvokeRoutine(engine::Routine routine) {
    return Runner().StartRoutine(std::move(routine));
}

engine::Ref<TweenCase> Tween::StartTween(std::unique_ptr<TweenCase> tweenCase, float duration, bool unscaledTime,
                                         TweenType loop) {
    if (!tweenCase || !toolkit::IsIndexOf(Runner()._loops, static_cast<int>(loop))) return {};

    tweenCase->_duration = duration;
    tweenCase->_isUnscaled = unscaledTime;
    // The list holds pointers, so the case keeps its address when the vector grows.
    return Runner().LoopOf(loop).cases.emplace_back(std::move(tweenCase)).get();
}

void Tween::Awake() {
    // A later Tween leaves the first one in charge, and its own loops stay empty.
    if (runner) return;
    runner = this;
    KeepAcrossScenes();
}

void Tween::Update() {
    Step(TweenType::FrameStep, engine::time::Delta(), engine::time::RealDelta());
}

void Tween::FixedUpdate() {
    const float scale = engine::time::Scale();
    // Game time is fixed here, so real time is derived from it: at scale 0.5 a physics step spans
    // twice FIXED_DELTA. Scale 0 would divide by zero.
    Step(TweenType::PhysicsStep, engine::time::FIXED_DELTA, scale > 0 ? engine::time::FIXED_DELTA / scale : 0);
}

void Tween::LateUpdate() {
    Step(TweenType::LateFrameStep, engine::time::Delta(), engine::time::RealDelta());
}

void Tween::Step(TweenType type, float gameTime, float realTime) {
    Loop& loop = LoopOf(type);
    ++loop.steps;
    // By index, and no further than now: a callback may start new cases, which wait for the next step.
    for (size_t index = 0, count = loop.cases.size(); index < count; ++index) {
        engine::Guard("a tween case", [&] { loop.cases[index]->Step(gameTime, realTime); });
    }
    // Deleting only after the pass keeps the indices steady, and keeps a case in memory while its
    // own callback runs.
    std::erase_if(loop.cases, [](const auto& tweenCase) { return tweenCase->IsExpired(); });
}

engine::Ref<TweenCase> TweenExtensions::DOScale(const engine::Ref<engine::Node>& node, float scale, float time,
                                                bool unscaledTime, TweenType loop) {
    using engine::Node;
    using ScaleCase = TweenCaseFunction<Node, Vec2>;

    // The typed pointer selects the SetScale that takes a Vec2; make_unique could not resolve an
    // overloaded name by itself.
    const ScaleCase::Setter set = &Node::SetScale;
    return Tween::StartTween(std::make_unique<ScaleCase>(node, &Node::Scale, set, Vec2(scale)), time, unscaledTime,
                             loop);
}

engine::Ref<TweenCase> TweenExtensions::DOFade(const engine::Ref<ui::CanvasGroup>& group, float alpha, float time,
                                               bool unscaledTime, TweenType loop) {
    using render::Tintable;
    using FadeCase = TweenCaseFunction<Tintable, float>;

    // The case is built on Tintable, the type that the member pointers are taken from. Its start
    // alpha is read now, not at the first step.
    return Tween::StartTween(std::make_unique<FadeCase>(group, &Tintable::Alpha, &Tintable::SetAlpha, alpha), time,
                             unscaledTime, loop);
}

void CoreExtensions::SetScaleX(const engine::Ref<engine::Node>& node, float x) {
    node->SetScale({x, node->Scale().y});
}

}  // namespace Quorv
