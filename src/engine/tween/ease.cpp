/*
 * Shapes progress by easing families and reads values off a smooth curve through keys. Easing
 * mirrors one "in" function per family; the curve joins its keys with cubic pieces whose slopes
 * come from `SlopeAt`.
 */
#include "engine/tween/ease.h"

#include <tweeny/easing.h>

#include <algorithm>
#include <cmath>

namespace tween {
namespace {

using Easing = tweeny::easing;

template <class T>
float Run(float t) {
    return T::run(t, 0.0f, 1.0f);
}

/// Each family is given by its "in" form; the other two are mirrors of it.
constexpr float (*EASE_IN[])(float) = {
    Run<Easing::sinusoidalInEasing>, Run<Easing::quadraticInEasing>, Run<Easing::cubicInEasing>,
    Run<Easing::quarticInEasing>,    Run<Easing::quinticInEasing>,   Run<Easing::exponentialInEasing>,
    Run<Easing::circularInEasing>,   Run<Easing::elasticInEasing>,   Run<Easing::backInEasing>,
    Run<Easing::bounceInEasing>,
};

}  // namespace

float Evaluate(Ease ease, float t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    if (ease == Ease::Linear) return t;

    // Relies on `EASE_IN` following the enum's order, three entries to a family. InOutQuad has
    // index 5: family 1, form 2.
    const int index = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
    const auto in = EASE_IN[index / 3];
    switch (index % 3) {
        case 0: return in(t);
        case 1: return 1 - in(1 - t);
        // InOutQuad at 0.75 gives 1 - 0.5 * 0.5 / 2 = 0.875.
        default: return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
    }
}

float Curve::Evaluate(float time) const {
    if (_keys.empty()) return 1;
    if (time <= _keys.front().time) return _keys.front().value;
    // Written as a negation so that NaN ends here too, before the search.
    if (!(time < _keys.back().time)) return _keys.back().value;

    const size_t next = std::ranges::upper_bound(_keys, time, {}, &Key::time) - _keys.begin();
    const Key &from = _keys[next - 1], &to = _keys[next];
    const float span = to.time - from.time, t = (time - from.time) / span;
    // The slope part of a cubic Hermite piece; it vanishes at both keys.
    const float bend = (1 - t) * SlopeAt(next - 1) - t * SlopeAt(next);
    return from.value + (to.value - from.value) * t * t * (3 - 2 * t) + span * t * (1 - t) * bend;
}

float Curve::SlopeAt(size_t index) const {
    const auto slopeAfter = [&](size_t i) {
        const float span = _keys[i + 1].time - _keys[i].time;
        return span > 0 ? (_keys[i + 1].value - _keys[i].value) / span : 0;
    };

    if (index == 0) return slopeAfter(0);
    if (index + 1 == _keys.size()) return slopeAfter(index - 1);
    // The harmonic mean keeps the line from overshooting, and a peak is level.
    const float before = slopeAfter(index - 1), after = slopeAfter(index);
    // Slopes 1 and 3 give 1.5.
    return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

}  // namespace tween
