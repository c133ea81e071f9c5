#pragma once

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/component.h"
#include "engine/tween/ease.h"

namespace ui {
class CanvasGroup;
}

/// A small tween runner for the start-up modules and services. Its cases are linear and follow game time unless told
/// otherwise, and killing the game's own tweens does not reach them.
namespace Quorv {

enum class TweenType { FrameStep = 0, PhysicsStep = 1, LateFrameStep = 2 };

/// One thing that the runner steps until it completes. Its handles go dead when it leaves the runner.
class TweenCase : public engine::Tracked {
public:
    /// The case is dropped, without completing, when `owner` dies.
    explicit TweenCase(engine::Owner owner) : _owner(std::move(owner)) {}

    engine::Ref<TweenCase> SetEasing(Ease ease);
    engine::Ref<TweenCase> SetEasing(tween::Curve curve);
    /// Replaces the earlier callback.
    engine::Ref<TweenCase> OnComplete(engine::Owner owner, engine::Action callback);
    void SetPaused(bool paused) { _isPaused = paused; }
    /// Leaves the runner without completing.
    void Kill() { Expire(); }

    float Interpolate(float progress) const { return _easeFunction ? _easeFunction(progress) : progress; }

protected:
    virtual bool Validate() const { return _owner.IsAlive(); }
    /// Applies the progress so far.
    virtual void Invoke(float /*stepTime*/) {}
    /// Applies the final value.
    virtual void DefaultComplete() {}

    float EasedProgress() const { return Interpolate(_state); }
    void MarkCompleted() { _state = 1; }

private:
    friend class Tween;

    void Step(float gameTime, float realTime);

    engine::Owner _owner;
    float _duration = 0;
    float _state = 0;
    bool _isPaused = false, _isUnscaled = false;
    std::function<float(float)> _easeFunction;
    engine::Signal<> _onCompleteCallback;
};

/// A case that hands its start value, its result value and its eased progress to a callback.
template <class Value>
class TweenCaseAction : public TweenCase {
public:
    using Action = std::function<void(const Value&, const Value&, float)>;

    TweenCaseAction(engine::Owner owner, Value startValue, Value resultValue, Action action)
        : TweenCase(std::move(owner)), _action(std::move(action)), _startValue(startValue), _resultValue(resultValue) {}

private:
    void Invoke(float) override { _action(_startValue, _resultValue, EasedProgress()); }
    void DefaultComplete() override { _action(_startValue, _resultValue, 1); }

    Action _action;
    Value _startValue, _resultValue;
};

/// A case that moves one property of an object, from the value it has now. It is dropped with the object.
template <class Object, class Value>
class TweenCaseFunction : public TweenCase {
public:
    using Setter = void (Object::*)(Value);

    TweenCaseFunction(engine::Ref<Object> tweenObject, Value (Object::*get)() const, Setter set, Value resultValue)
        : TweenCase(tweenObject),
          _tweenObject(tweenObject),
          _set(set),
          _startValue(std::invoke(get, *tweenObject)),
          _resultValue(resultValue) {}

private:
    void Invoke(float) override { Set(engine::Mix(_startValue, _resultValue, EasedProgress())); }
    void DefaultComplete() override { Set(_resultValue); }
    void Set(Value value) { std::invoke(_set, *_tweenObject, value); }

    engine::Ref<Object> _tweenObject;
    Setter _set;
    Value _startValue, _resultValue;
};

/// The runner: the first one to wake, kept for the run. Whatever needs it throws `engine::Error` when there is none.
class Tween : public engine::Component {
public:
    using TweenCallback = engine::Action;

    /// Room for this many cases in each loop. More are always allowed.
    struct Capacity {
        int frame = 300, physics = 30, lateFrame = 0;
    };

    void Init(Capacity capacity, bool writesLog = false);

    /// A delay of 0 or less calls at once, and gives none.
    static engine::Ref<TweenCase> DelayedCall(engine::Owner owner, float delay, TweenCallback callback,
                                              bool unscaledTime = false, TweenType loop = TweenType::FrameStep);
    /// Calls in the `frameOffset`-th step of the loop that begins after this call.
    static engine::Ref<TweenCase> NextFrame(engine::Owner owner, TweenCallback callback, int frameOffset = 1,
                                            bool unscaledTime = false, TweenType loop = TweenType::FrameStep);
    static engine::RoutineHandle InvokeRoutine(engine::Routine routine);

    /// Starts any case. Gives none for a loop that does not exist.
    static engine::Ref<TweenCase> StartTween(std::unique_ptr<TweenCase> tweenCase, float duration,
                                             bool unscaledTime = false, TweenType loop = TweenType::FrameStep);

    void Awake() override;
    void Update() override;
    void FixedUpdate() override;
    void LateUpdate() override;

private:
    struct Loop {
        std::vector<std::unique_ptr<TweenCase>> cases;
        int64_t steps = 0;
    };

    Loop& LoopOf(TweenType type) { return _loops.at(static_cast<size_t>(type)); }
    void Step(TweenType type, float gameTime, float realTime);

    std::array<Loop, 3> _loops;
};

namespace TweenExtensions {

engine::Ref<TweenCase> DOScale(const engine::Ref<engine::Node>& node, float scale, float time,
                               bool unscaledTime = false, TweenType loop = TweenType::FrameStep);
engine::Ref<TweenCase> DOFade(const engine::Ref<ui::CanvasGroup>& group, float alpha, float time,
                              bool unscaledTime = false, TweenType loop = TweenType::FrameStep);

}  // namespace TweenExtensions

namespace CoreExtensions {

void SetScaleX(const engine::Ref<engine::Node>& node, float x);

}  // namespace CoreExtensions
}  // namespace Quorv
