#pragma once

#include <functional>

#include "engine/tween/tween.h"

// Timers and small moves on the engine's tweens: in real time, out-quad, and dropped with their owner. Where there is
// nothing to wait for, the work is done inside the call and the handle is empty.

namespace Utils {

/// A value from 0 to 1. With no callback it is a plain timer.
tween::Handle UpdateValue(engine::Owner owner, float duration, std::function<void(float)> onUpdate = {});

/// Unlike `tween::DelayedCall`, a time of 0 or less calls at once.
tween::Handle DelayCall(engine::Owner owner, float time, engine::Action doAction);

/// Asks after every interval until the answer is true.
tween::Handle IntervalUpdate(engine::Owner owner, float interval, std::function<bool()> doAction,
                             bool excuteRightAway = false);
/// The same until `timeOut` has passed; then tells whether the time ran out.
tween::Handle IntervalUpdate(engine::Owner owner, float interval, float timeOut, std::function<bool()> doAction,
                             std::function<void(bool)> timeOutCallback);

/// From upright through this many turns, counter-clockwise when positive.
tween::Handle Spin(const tween::NodeRef& node, float turns, float duration);
/// Turns from the angle in the world, taken between 0° and 360°, straight to `zRotate`.
tween::Handle RotateZTo(const tween::NodeRef& node, float zRotate, float duration);

}  // namespace Utils

namespace RenkUtils {

/// Shakes what the flags select, each with its own strength within `fluctuatePercent` (0 to 1) of `strength`.
void ShakeObject(const tween::NodeRef& node, float strength, float duration, float fluctuatePercent,
                 bool shakePos = true, bool shakeRotate = true, bool shakeScale = true);

}  // namespace RenkUtils

/// Arcs through the world.
namespace TweenExt {

/// Through a point `jumpPower` above the middle of the way.
tween::Handle DOJump3D(const tween::NodeRef& node, Vec2 target, float jumpPower, float duration);
tween::Handle DOJump3D(const tween::NodeRef& node, Vec2 target, float duration, Vec2 midPointOffset);
/// The two offsets count from one third and two thirds of the sum of both ends.
tween::Handle DOJump3D(const tween::NodeRef& node, Vec2 target, float duration, Vec2 midPointOffset1,
                       Vec2 midPointOffset2);
/// Puts the object at `from` first.
tween::Handle DOJump2D(const tween::NodeRef& node, Vec2 from, Vec2 target, float duration, Vec2 midPointOffset);
tween::Handle DOMoveByY(const tween::NodeRef& node, float y, float duration);

}  // namespace TweenExt
