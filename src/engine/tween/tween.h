#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/node.h"
#include "engine/tween/ease.h"

namespace render {
class Tintable;
}
namespace ui {
class Image;
class Rect;
}  // namespace ui

/// Values that change over time. A tween plays from the step after it is made, in real time and out-quad unless told
/// otherwise; it reads its start value when it begins and ends exactly on its target. It is dropped, with no
/// callback, when its owner dies. The owner of a tween of an object or component is that object or component.
namespace tween {

class Tween;

enum class Loop { Restart, Yoyo, Incremental };
/// Short: at most half a turn. Full: from the stored angle to the given one, past 360° if need be.
enum class Turn { Short, Full };

constexpr int FOREVER = -1;

/// A tween, a sequence or a delayed call. Everything here is harmless on an empty or finished handle.
class Handle {
public:
    Handle() = default;
    explicit Handle(std::shared_ptr<Tween> tween) : _tween(std::move(tween)) {}

    // Settings. Give them before the tween begins, and before it joins a sequence.

    Handle Ease(::Ease ease) const;
    Handle Ease(Curve curve) const;
    Handle Ease(std::function<float(float)> ease) const;
    Handle Delay(float seconds) const;
    Handle Loops(int count, Loop kind = Loop::Restart) const;
    /// The target value counts from the start value.
    Handle Relative() const;
    /// Follows the time scale.
    Handle InGameTime(bool scaled = true) const;
    Handle Speed(float factor) const;
    Handle Id(std::string id) const;
    /// What `KillTarget` finds it by.
    Handle Target(engine::Owner target) const;
    /// Stays after completing, for `Restart`.
    Handle KeepAlive() const;

    // Callbacks, each replacing the earlier one of its kind. One whose owner has died is skipped.

    Handle OnStart(engine::Owner owner, engine::Action callback) const;
    Handle OnUpdate(engine::Owner owner, engine::Action callback) const;
    /// At the end of every loop.
    Handle OnStepComplete(engine::Owner owner, engine::Action callback) const;
    Handle OnComplete(engine::Owner owner, engine::Action callback) const;
    /// When killed, and after completing.
    Handle OnKill(engine::Owner owner, engine::Action callback) const;

    // Control. A member of a sequence is driven by that sequence alone, and ignores these.

    /// With `complete`, first jumps to the end as `Complete` does.
    void Kill(bool complete = false) const;
    /// Jumps to the end and calls `OnComplete`; the callbacks inside a sequence only when asked. Endless loops go on.
    void Complete(bool withInnerCallbacks = false) const;
    void Pause() const;
    void Play() const;
    void Restart() const;

    /// Neither finished nor killed.
    bool IsActive() const;
    bool IsPlaying() const;
    /// With all its loops, without its delay.
    float Duration() const;
    float Elapsed() const;

protected:
    friend class Sequence;

    std::shared_ptr<Tween> _tween;
};

/// Tweens, pauses and callbacks on one timeline. Add the steps first, then the settings of `Handle`.
class Sequence : public Handle {
public:
    /// An empty handle, to be assigned later.
    Sequence() = default;
    explicit Sequence(engine::Owner owner);

    /// At the end of everything so far.
    Sequence Append(const Handle& member) const;
    Sequence AppendInterval(float seconds) const;
    Sequence AppendCallback(engine::Action callback) const;
    /// Together with the step appended last, even a pause or a callback.
    Sequence Join(const Handle& member) const;
    Sequence Insert(float at, const Handle& member) const;
    Sequence InsertCallback(float at, engine::Action callback) const;
    Sequence PrependInterval(float seconds) const;

    using Handle::OnComplete;
    using Handle::OnKill;
    Sequence OnComplete(engine::Action callback) const;
    Sequence OnKill(engine::Action callback) const;
};

/// Calls back after this long, and never inside this call.
Handle DelayedCall(engine::Owner owner, float seconds, engine::Action callback);

/// Hands `apply` every value on the way.
Handle Value(engine::Owner owner, float from, float to, float seconds, std::function<void(float)> apply);
Handle Value(engine::Owner owner, Vec2 from, Vec2 to, float seconds, std::function<void(Vec2)> apply);
/// The same from whatever `read` gives when the tween begins.
Handle To(engine::Owner owner, std::function<float()> read, std::function<void(float)> apply, float to, float seconds);

using NodeRef = engine::Ref<engine::Node>;

// Placement. These have the object as their owner and target, also when given one of its components.

Handle Move(const NodeRef& node, Vec2 to, float seconds);
Handle MoveX(const NodeRef& node, float to, float seconds);
Handle MoveY(const NodeRef& node, float to, float seconds);
Handle LocalMove(const NodeRef& node, Vec2 to, float seconds);
Handle LocalMoveX(const NodeRef& node, float to, float seconds);
Handle LocalMoveY(const NodeRef& node, float to, float seconds);
Handle Scale(const NodeRef& node, Vec2 to, float seconds);
Handle Scale(const NodeRef& node, float to, float seconds);
Handle ScaleX(const NodeRef& node, float to, float seconds);
Handle ScaleY(const NodeRef& node, float to, float seconds);
Handle Rotate(const NodeRef& node, float degrees, float seconds, Turn turn = Turn::Short);
Handle LocalRotate(const NodeRef& node, float degrees, float seconds, Turn turn = Turn::Short);

Handle Anchor(const engine::Ref<ui::Rect>& rect, Vec2 to, float seconds);
Handle AnchorX(const engine::Ref<ui::Rect>& rect, float to, float seconds);
Handle AnchorY(const engine::Ref<ui::Rect>& rect, float to, float seconds);
Handle SizeDelta(const engine::Ref<ui::Rect>& rect, Vec2 to, float seconds);

/// Swings out by `punch` and dies away. `vibrato` is swings a second; `elasticity` is how far it swings back.
Handle PunchPosition(const NodeRef& node, Vec2 punch, float seconds, int vibrato = 10, float elasticity = 1);
Handle PunchScale(const NodeRef& node, Vec2 punch, float seconds, int vibrato = 10, float elasticity = 1);
Handle PunchRotation(const NodeRef& node, float degrees, float seconds, int vibrato = 10, float elasticity = 1);
/// Jitters in random directions and dies away.
Handle ShakePosition(const NodeRef& node, Vec2 strength, float seconds, int vibrato = 10);
Handle ShakeScale(const NodeRef& node, Vec2 strength, float seconds, int vibrato = 10);
Handle ShakeRotation(const NodeRef& node, float degrees, float seconds, int vibrato = 10);
/// Hops to `to`, `height` above the straight way.
Handle Jump(const NodeRef& node, Vec2 to, float height, int jumps, float seconds);
Handle LocalJump(const NodeRef& node, Vec2 to, float height, int jumps, float seconds);
/// From where the object is through these world points, along a Catmull-Rom spline at an even pace.
Handle Path(const NodeRef& node, std::vector<Vec2> points, float seconds);

// Looks of a sprite, image, label, polyline or canvas group. These have the component as their owner and target.

Handle Fade(const engine::Ref<render::Tintable>& tintable, float alpha, float seconds);
Handle Tint(const engine::Ref<render::Tintable>& tintable, Color color, float seconds);
Handle Fill(const engine::Ref<ui::Image>& image, float amount, float seconds);

// These pass over the members of sequences, and tell how many tweens they killed.

/// For placement tweens give the object: `KillTarget(label->GetObject())`.
int KillTarget(engine::Owner target, bool complete = false);
int KillOwnedBy(engine::Owner owner, bool complete = false);
int KillId(std::string_view id, bool complete = false);
int KillAll(bool complete = false);
bool IsTweening(engine::Owner target);

/// Makes room for this many at once. More are always allowed.
void Reserve(int count);

}  // namespace tween
