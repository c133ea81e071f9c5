// The tweens of particular properties. Each holds a plain pointer to its owner, which it never outlives.

#include <algorithm>

#include "engine/base/random.h"
#include "engine/tween/timeline.h"
#include "engine/ui/image.h"

namespace tween {
namespace {

using engine::Mix;
using engine::Object;

// The common way in for the property tweens below. The start value is left to `prepare`, and the
// tween is tied to `owner`, whose pointer the writers hold.
Handle StartProperty(engine::Owner owner, float seconds, PropertyTween::Prepare prepare) {
    return Start(std::make_shared<PropertyTween>(owner, seconds, std::move(prepare))).Target(owner);
}

// Tweens any value that `Mix` can blend, given a reader and a writer.
template <class T, class Read, class Write>
Handle Between(engine::Owner owner, Read read, Write write, T to, float seconds) {
    return StartProperty(owner, seconds, [=](bool relative) -> PropertyTween::Apply {
        // Read when the tween is prepared, not when it is made, so it starts from the value the
        // property has by then.
        const T from = read();
        T end = to;
        // From 3 with `to` 5, a relative tween ends at 8 and an absolute one at 5. Colours always
        // take `to` as the end itself.
        if constexpr (!std::is_same_v<T, Color>) end = relative ? from + to : to;
        return [=](float progress) { write(Mix(from, end, progress)); };
    });
}

/// A two-axis property of an object, by its accessors.
template <class Holder>
struct Property {
    // Pointers to the getter and setter, so that the same helpers serve nodes and rects.
    Vec2 (Holder::*read)() const;
    void (Holder::*write)(Vec2);
};

constexpr Property<engine::Node> POSITION{&engine::Node::Position, &engine::Node::SetPosition};
constexpr Property<engine::Node> LOCAL_POSITION{&engine::Node::LocalPosition, &engine::Node::SetLocalPosition};
constexpr Property<engine::Node> SCALE{&engine::Node::Scale, &engine::Node::SetScale};
constexpr Property<ui::Rect> ANCHORED_POSITION{&ui::Rect::AnchoredPosition, &ui::Rect::SetAnchoredPosition};
constexpr Property<ui::Rect> SIZE_DELTA{&ui::Rect::SizeDelta, &ui::Rect::SetSizeDelta};

constexpr int X = 0, Y = 1;

// Given a component, the tween acts on the object that carries it.
engine::Node* ObjectOf(const NodeRef& node) {
    return &*node->GetObject();
}

template <class Holder>
Handle BothAxes(Holder* holder, Property<Holder> property, Vec2 to, float seconds) {
    const auto read = [=] { return (holder->*property.read)(); };
    const auto write = [=](Vec2 value) { (holder->*property.write)(value); };
    return Between(holder->GetObject(), read, write, to, seconds);
}

// Tweens one coordinate and leaves the other alone.
template <class Holder>
Handle OneAxis(Holder* holder, Property<Holder> property, int axis, float to, float seconds) {
    const auto read = [=] { return (holder->*property.read)()[axis]; };
    const auto write = [=](float value) {
        // Read anew at each step, so that tweens of X and Y can run side by side without undoing
        // each other.
        Vec2 whole = (holder->*property.read)();
        whole[axis] = value;
        (holder->*property.write)(whole);
    };
    return Between(holder->GetObject(), read, write, to, seconds);
}

Handle Turning(const NodeRef& node, bool inWorld, float degrees, float seconds, Turn turn) {
    engine::Node* object = ObjectOf(node);
    return StartProperty(object, seconds, [=](bool relative) -> PropertyTween::Apply {
        float from = inWorld ? object->Rotation() : object->LocalRotation();
        const float to = relative ? from + degrees : degrees;
        // Shifts the start by whole turns, so that the end stays exactly `to`. From 350 to 10, a
        // difference of 20 makes the start -10, and the object turns 20 degrees instead of going
        // back through 340.
        if (turn == Turn::Short && !relative) from = to - engine::DeltaAngle(from, to);
        return [=](float progress) {
            const float angle = Mix(from, to, progress);
            inWorld ? object->SetRotation(angle) : object->SetLocalRotation(angle);
        };
    });
}

/// The offsets that a punch or a shake passes through; the last is zero.
using Swings = std::vector<Vec2>;

// `vibrato` is swings per second: 10 over 0.25 s gives 2. Two is the least, because the last swing
// is the return to rest.
int SwingCount(float seconds, int vibrato) {
    return std::clamp(static_cast<int>(vibrato * seconds), 2, 1000);
}

Swings PunchSwings(Vec2 punch, float seconds, int vibrato, float elasticity) {
    const int count = SwingCount(seconds, vibrato);
    Swings swings(count, Vec2(0));
    for (int i = 0; i + 1 < count; ++i) {
        // Strength fades evenly, and every second swing goes the other way, scaled by elasticity.
        // Four swings of punch 1 at elasticity 0.5 give 1, -0.375, 0.5 and 0. At elasticity 0 the
        // object never passes beyond its rest.
        swings[i] = punch * (1 - static_cast<float>(i) / count) * (i % 2 ? -engine::Clamp01(elasticity) : 1);
    }
    return swings;
}

// The random directions are drawn here, when the tween is made, so preparing it again repeats the
// same shake.
Swings ShakeSwings(Vec2 strength, float seconds, int vibrato) {
    const int count = SwingCount(seconds, vibrato);
    Swings swings(count, Vec2(0));
    float angle = engine::EffectRandom().Range(0.0f, 360.0f);
    for (int i = 0; i + 1 < count; ++i) {
        // The direction's length shrinks from 1 towards 0, and `strength` then stretches it
        // separately on each axis.
        swings[i] = engine::Rotated({1 - static_cast<float>(i) / count, 0}, angle) * strength;
        // Turning by 90 to 270 degrees sends each swing at least a quarter turn away from the one
        // before.
        angle += engine::EffectRandom().Range(90.0f, 270.0f);
    }
    return swings;
}

/// Each swing takes longer than the one before: the n-th lasts n shares of the time.
Vec2 OffsetAt(const Swings& swings, float progress) {
    // Three swings make 1 + 2 + 3 = 6 shares. Progress 0.5 is 3 shares, which uses up the first
    // two swings and stands at the start of the third.
    float shares = progress * static_cast<float>(swings.size() * (swings.size() + 1) / 2);
    for (size_t i = 0; i < swings.size(); ++i) {
        const auto span = static_cast<float>(i + 1);
        if (shares < span) return Mix(i ? swings[i - 1] : Vec2(0), swings[i], Evaluate(Ease::OutQuad, shares / span));
        shares -= span;
    }
    // Reached at progress 1, when all shares are used up: exactly at rest.
    return Vec2(0);
}

Handle Swing(const NodeRef& node, Property<engine::Node> property, Swings swings, float seconds) {
    engine::Node* object = ObjectOf(node);
    const auto prepare = [=](bool) -> PropertyTween::Apply {
        // Offsets are added to this resting value, not to the current one, so they do not pile up
        // and the property ends where it began.
        const Vec2 rest = (object->*property.read)();
        return [=](float progress) { (object->*property.write)(rest + OffsetAt(swings, progress)); };
    };
    // Linear, because `OffsetAt` already eases each swing by itself.
    return StartProperty(object, seconds, prepare).Ease(Ease::Linear);
}

// The same as `Swing` for an angle, which is carried in the x of each offset.
Handle SwingRotation(const NodeRef& node, Swings swings, float seconds) {
    engine::Node* object = ObjectOf(node);
    const auto prepare = [=](bool) -> PropertyTween::Apply {
        const float rest = object->LocalRotation();
        return [=](float progress) { object->SetLocalRotation(rest + OffsetAt(swings, progress).x); };
    };
    return StartProperty(object, seconds, prepare).Ease(Ease::Linear);
}

Handle Hop(const NodeRef& node, Property<engine::Node> property, Vec2 to, float height, int jumps, float seconds) {
    engine::Node* object = ObjectOf(node);
    const auto prepare = [=](bool relative) -> PropertyTween::Apply {
        const Vec2 from = (object->*property.read)();
        return [=](float progress) {
            // How far the current hop has come, from 0 to 1. With two jumps, progress 0.25 is the
            // middle of the first. At the end it falls back to 0, so the object lands exactly on
            // its target. Fewer than one jump counts as one.
            const float hop = glm::fract(progress * static_cast<float>(std::max(jumps, 1)));
            // A parabola that is 0 at both ends of the hop and `height` at its middle, where 4 *
            // 0.5 * 0.5 = 1.
            const Vec2 lift(0, height * 4 * hop * (1 - hop));
            (object->*property.write)(Mix(from, relative ? from + to : to, progress) + lift);
        };
    };
    return StartProperty(object, seconds, prepare).Ease(Ease::Linear);
}

/// A Catmull-Rom spline cut into short straight pieces, so that it can be walked by length.
class Spline {
public:
    // Needs at least one point. `_points` and `_distances` grow together, and each distance is the
    // length walked up to its point.
    explicit Spline(const std::vector<Vec2>& through) : _points{through.front()}, _distances{0} {
        constexpr int PIECES = 12;

        const int last = static_cast<int>(through.size()) - 1;
        for (int i = 0; i < last; ++i) {
            // The curve runs from b to c; a and d only shape its tangents. At either end of the
            // path, the missing neighbour is replaced by the end point itself.
            const Vec2 a = through[std::max(i - 1, 0)], b = through[i], c = through[i + 1];
            const Vec2 d = through[std::min(i + 2, last)];
            for (int piece = 1; piece < PIECES; ++piece) {
                const float t = static_cast<float>(piece) / PIECES;
                Add(b + 0.5f * t * (c - a + t * (2.0f * a - 5.0f * b + 4.0f * c - d + t * (3.0f * (b - c) + d - a))));
            }
            // The twelfth piece ends on the given point itself, so the path meets it without
            // rounding error.
            Add(c);
        }
    }

    // Equal steps of progress cover equal lengths, however unevenly the points are spaced.
    // Progress below 0 or above 1, as some eases give, stays at the nearer end.
    Vec2 At(float progress) const {
        const float distance = std::max(progress, 0.0f) * _distances.back();
        // The first distance is 0, so `next` is at least 1. The entry found is strictly greater
        // than `distance`, so the piece has a length above 0 even where points repeat.
        const size_t next = std::ranges::upper_bound(_distances, distance) - _distances.begin();
        if (next == _points.size()) return _points.back();
        return Mix(_points[next - 1], _points[next],
                   engine::InverseLerp(_distances[next - 1], _distances[next], distance));
    }

private:
    void Add(Vec2 point) {
        _distances.push_back(_distances.back() + glm::distance(_points.back(), point));
        _points.push_back(point);
    }

    std::vector<Vec2> _points;
    std::vector<float> _distances;
};

}  // namespace

// The start is fixed by the caller, so the reader simply returns it.
Handle Value(engine::Owner owner, float from, float to, float seconds, std::function<void(float)> apply) {
    return Between(
        owner, [=] { return from; }, std::move(apply), to, seconds);
}

Handle Value(engine::Owner owner, Vec2 from, Vec2 to, float seconds, std::function<void(Vec2)> apply) {
    return Between(
        owner, [=] { return from; }, std::move(apply), to, seconds);
}

// Unlike `Value`, starts from whatever `read` returns when the tween is prepared.
Handle To(engine::Owner owner, std::function<float()> read, std::function<void(float)> apply, float to, float seconds) {
    return Between(owner, std::move(read), std::move(apply), to, seconds);
}

Handle Move(const NodeRef& node, Vec2 to, float seconds) {
    return BothAxes(ObjectOf(node), POSITION, to, seconds);
}

Handle MoveX(const NodeRef& node, float to, float seconds) {
    return OneAxis(ObjectOf(node), POSITION, X, to, seconds);
}

Handle MoveY(const NodeRef& node, float to, float seconds) {
    return OneAxis(ObjectOf(node), POSITION, Y, to, seconds);
}

Handle LocalMove(const NodeRef& node, Vec2 to, float seconds) {
    return BothAxes(ObjectOf(node), LOCAL_POSITION, to, seconds);
}

Handle LocalMoveX(const NodeRef& node, float to, float seconds) {
    return OneAxis(ObjectOf(node), LOCAL_POSITION, X, to, seconds);
}

Handle LocalMoveY(const NodeRef& node, float to, float seconds) {
    return OneAxis(ObjectOf(node), LOCAL_POSITION, Y, to, seconds);
}

Handle Scale(const NodeRef& node, Vec2 to, float seconds) {
    return BothAxes(ObjectOf(node), SCALE, to, seconds);
}

// One factor for both axes.
Handle Scale(const NodeRef& node, float to, float seconds) {
    return Scale(node, Vec2(to), seconds);
}

Handle ScaleX(const NodeRef& node, float to, float seconds) {
    return OneAxis(ObjectOf(node), SCALE, X, to, seconds);
}

Handle ScaleY(const NodeRef& node, float to, float seconds) {
    return OneAxis(ObjectOf(node), SCALE, Y, to, seconds);
}

// Turns in world space; `LocalRotate` turns relative to the parent.
Handle Rotate(const NodeRef& node, float degrees, float seconds, Turn turn) {
    return Turning(node, true, degrees, seconds, turn);
}

Handle LocalRotate(const NodeRef& node, float degrees, float seconds, Turn turn) {
    return Turning(node, false, degrees, seconds, turn);
}

// The tween belongs to the rect's object, not to the rect itself.
Handle Anchor(const engine::Ref<ui::Rect>& rect, Vec2 to, float seconds) {
    return BothAxes(&*rect, ANCHORED_POSITION, to, seconds);
}

Handle AnchorX(const engine::Ref<ui::Rect>& rect, float to, float seconds) {
    return OneAxis(&*rect, ANCHORED_POSITION, X, to, seconds);
}

Handle AnchorY(const engine::Ref<ui::Rect>& rect, float to, float seconds) {
    return OneAxis(&*rect, ANCHORED_POSITION, Y, to, seconds);
}

Handle SizeDelta(const engine::Ref<ui::Rect>& rect, Vec2 to, float seconds) {
    return BothAxes(&*rect, SIZE_DELTA, to, seconds);
}

// Swings the local position, so the object still follows its parent meanwhile.
Handle PunchPosition(const NodeRef& node, Vec2 punch, float seconds, int vibrato, float elasticity) {
    return Swing(node, LOCAL_POSITION, PunchSwings(punch, seconds, vibrato, elasticity), seconds);
}

Handle PunchScale(const NodeRef& node, Vec2 punch, float seconds, int vibrato, float elasticity) {
    return Swing(node, SCALE, PunchSwings(punch, seconds, vibrato, elasticity), seconds);
}

// The degrees go into x, the only part that `SwingRotation` reads.
Handle PunchRotation(const NodeRef& node, float degrees, float seconds, int vibrato, float elasticity) {
    return SwingRotation(node, PunchSwings({degrees, 0}, seconds, vibrato, elasticity), seconds);
}

Handle ShakePosition(const NodeRef& node, Vec2 strength, float seconds, int vibrato) {
    return Swing(node, LOCAL_POSITION, ShakeSwings(strength, seconds, vibrato), seconds);
}

Handle ShakeScale(const NodeRef& node, Vec2 strength, float seconds, int vibrato) {
    return Swing(node, SCALE, ShakeSwings(strength, seconds, vibrato), seconds);
}

// Only the x of each random direction counts, so the swings differ in size as well as in sign but
// stay within `degrees`.
Handle ShakeRotation(const NodeRef& node, float degrees, float seconds, int vibrato) {
    return SwingRotation(node, ShakeSwings({degrees, 0}, seconds, vibrato), seconds);
}

Handle Jump(const NodeRef& node, Vec2 to, float height, int jumps, float seconds) {
    return Hop(node, POSITION, to, height, jumps, seconds);
}

Handle LocalJump(const NodeRef& node, Vec2 to, float height, int jumps, float seconds) {
    return Hop(node, LOCAL_POSITION, to, height, jumps, seconds);
}

// The points are absolute world positions; a relative tween treats them no differently.
Handle Path(const NodeRef& node, std::vector<Vec2> points, float seconds) {
    engine::Node* object = ObjectOf(node);
    return StartProperty(object, seconds, [=](bool) -> PropertyTween::Apply {
        std::vector<Vec2> through = points;
        // Starts the path at the object's present place unless it already begins there. This also
        // gives `Spline` the one point it needs when `points` is empty.
        if (through.empty() || through.front() != object->Position())
            through.insert(through.begin(), object->Position());
        return [object, spline = Spline(through)](float progress) { object->SetPosition(spline.At(progress)); };
    });
}

// The tween belongs to the tintable itself, not to its object.
Handle Fade(const engine::Ref<render::Tintable>& tintable, float alpha, float seconds) {
    render::Tintable* target = &*tintable;
    return To(
        target, [=] { return target->Alpha(); }, [=](float value) { target->SetAlpha(value); }, alpha, seconds);
}

// Goes to `Between` directly, because `To` handles only floats.
Handle Tint(const engine::Ref<render::Tintable>& tintable, Color color, float seconds) {
    render::Tintable* target = &*tintable;
    return Between(
        target, [=] { return target->GetColor(); }, [=](Color value) { target->SetColor(value); }, color, seconds);
}

Handle Fill(const engine::Ref<ui::Image>& image, float amount, float seconds) {
    ui::Image* target = &*image;
    return To(
        target, [=] { return target->FillAmount(); }, [=](float value) { target->SetFillAmount(value); }, amount,
        seconds);
}

}  // namespace tween
