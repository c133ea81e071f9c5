/*
 * Builds timers, polls, turns, shakes and arcs on the engine's tweens. UpdateValue is the base of
 * the timing half: DelayCall uses its completion, and Poll loops it forever and asks its question
 * at the end of each round. The jumps and DOMoveByY read the node's position during the call and
 * compute their points from it, so those points stay fixed afterwards.
 */
#include "toolkit/tweening/tween_utils.h"

#include <cmath>
#include <memory>

#include "engine/base/random.h"
#include "engine/scene/object.h"

namespace {

constexpr float FULL_TURN = 360;

/// Turns the object's own angle between two values, however far apart they are.
tween::Handle Turn(const tween::NodeRef& node, float from, float to, float duration) {
    const engine::Ref<engine::Object> object = node->GetObject();
    return tween::Value(object, from, to, duration, [object](float angle) { object->SetLocalRotation(angle); });
}

/// Asks after every interval, and stops before it calls `onDone`.
tween::Handle Poll(engine::Owner owner, float interval, std::function<bool()> isDone, engine::Action onDone = {}) {
    // The timer needs a name before the callback is attached, because the callback captures the
    // handle to kill it.
    const tween::Handle timer = Utils::UpdateValue(owner, interval).Loops(tween::FOREVER);
    return timer.OnStepComplete(owner, [=] {
        if (!isDone()) return;
        timer.Kill();
        engine::Invoke(onDone);
    });
}

}  // namespace

tween::Handle Utils::UpdateValue(engine::Owner owner, float duration, std::function<void(float)> onUpdate) {
    return tween::Value(owner, 0.0f, 1.0f, duration, [onUpdate](float value) { engine::Invoke(onUpdate, value); });
}

tween::Handle Utils::DelayCall(engine::Owner owner, float time, engine::Action doAction) {
    if (time > 0) return UpdateValue(owner, time).OnComplete(owner, [doAction] { engine::Invoke(doAction); });
    engine::Invoke(doAction);
    return {};
}

tween::Handle Utils::IntervalUpdate(engine::Owner owner, float interval, std::function<bool()> doAction,
                                    bool excuteRightAway) {
    // With the immediate try on, a true answer ends the job here; after a false one the next try
    // comes a full interval later.
    if (excuteRightAway && doAction()) return {};
    return Poll(owner, interval, std::move(doAction));
}

tween::Handle Utils::IntervalUpdate(engine::Owner owner, float interval, float timeOut, std::function<bool()> doAction,
                                    std::function<void(bool)> timeOutCallback) {
    // Shared, because the timeout timer and the poll both run after this call has returned.
    const auto timedOut = std::make_shared<bool>(false);
    UpdateValue(owner, timeOut).OnComplete(owner, [timedOut] { *timedOut = true; });
    // The timeout is noticed only at a poll: with an interval of 1 and a timeout of 2.5, the
    // callback comes at about 3. doAction is asked first, so it gets one last try there, and the
    // callback receives true even if that try succeeds.
    return Poll(
        owner, interval, [=] { return doAction() || *timedOut; }, [=] { engine::Invoke(timeOutCallback, *timedOut); });
}

tween::Handle Utils::Spin(const tween::NodeRef& node, float turns, float duration) {
    // 1.5 turns run from 0 to 540, and -1 runs from 0 to -360.
    if (std::abs(turns) > 0) return Turn(node, 0, turns * FULL_TURN, duration);
    node->SetLocalRotation(0);
    return {};
}

tween::Handle Utils::RotateZTo(const tween::NodeRef& node, float zRotate, float duration) {
    const float angle = node->Rotation();
    // The floor brings the start into the range from 0 to 360, also for negative angles: -90
    // becomes 270, and 450 becomes 90. The target is not wrapped, so going from 350 to 10 turns
    // back through 340 degrees.
    if (duration > 0) return Turn(node, angle - FULL_TURN * std::floor(angle / FULL_TURN), zRotate, duration);
    node->SetLocalRotation(zRotate);
    return {};
}

void RenkUtils::ShakeObject(const tween::NodeRef& node, float strength, float duration, float fluctuatePercent,
                            bool shakePos, bool shakeRotate, bool shakeScale) {
    // Each call draws anew: strength 10 with 0.2 gives 8 to 12. Both axes of a Vec2 share one
    // draw.
    const auto drawStrength = [&] {
        return engine::EffectRandom().Range((1 - fluctuatePercent) * strength, (1 + fluctuatePercent) * strength);
    };
    if (shakePos) tween::ShakePosition(node, Vec2(drawStrength()), duration);
    if (shakeRotate) tween::ShakeRotation(node, drawStrength(), duration);
    if (shakeScale) tween::ShakeScale(node, Vec2(drawStrength()), duration);
}

tween::Handle TweenExt::DOJump3D(const tween::NodeRef& node, Vec2 target, float jumpPower, float duration) {
    // The Vec2 at the end selects the overload below. Mind the order: here the height comes before
    // the duration.
    return DOJump3D(node, target, duration, Vec2(0, jumpPower));
}

tween::Handle TweenExt::DOJump3D(const tween::NodeRef& node, Vec2 target, float duration, Vec2 midPointOffset) {
    // From (0, 0) to (4, 0) with an offset of (0, 2), the middle point is (2, 2).
    return tween::Path(node, {(node->Position() + target) * 0.5f + midPointOffset, target}, duration);
}

tween::Handle TweenExt::DOJump3D(const tween::NodeRef& node, Vec2 target, float duration, Vec2 midPointOffset1,
                                 Vec2 midPointOffset2) {
    // For a way from (3, 0) to (9, 0), the two points are (4, 0) and (8, 0) before their offsets.
    const Vec2 third = (node->Position() + target) / 3.0f;
    return tween::Path(node, {third + midPointOffset1, third * 2.0f + midPointOffset2, target}, duration);
}

tween::Handle TweenExt::DOJump2D(const tween::NodeRef& node, Vec2 from, Vec2 target, float duration,
                                 Vec2 midPointOffset) {
    // Must come first, since DOJump3D reads the position to place the middle point.
    node->SetPosition(from);
    return DOJump3D(node, target, duration, midPointOffset);
}

tween::Handle TweenExt::DOMoveByY(const tween::NodeRef& node, float y, float duration) {
    // The goal is fixed now: from height 3, a y of 2 ends at 5.
    return tween::MoveY(node, node->Position().y + y, duration);
}
