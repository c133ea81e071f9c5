#pragma once

#include <initializer_list>
#include <vector>

// clang-format off
enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InElastic, OutElastic, InOutElastic,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,
};
// clang-format on

namespace tween {

/// Exactly 0 at 0 and 1 at 1.
float Evaluate(Ease ease, float t);

/// A smooth line through keys that never overshoots them, and stays level beyond the first and the last.
class Curve {
public:
    struct Key {
        float time, value;
    };

    Curve() = default;
    /// In order of time.
    Curve(std::initializer_list<Key> keys) : _keys(keys) {}

    bool IsEmpty() const { return _keys.empty(); }
    /// An empty curve is 1 everywhere.
    float Evaluate(float time) const;

private:
    float SlopeAt(size_t index) const;

    std::vector<Key> _keys;
};

}  // namespace tween
