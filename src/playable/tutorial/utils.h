// The playable tutorial's helpers. Most are the toolkit's own, offered under the tutorial's names.
#pragma once

#include <fmt/format.h>

#include "engine/render/screen.h"
#include "toolkit/collections/matrix.h"
#include "toolkit/collections/shuffle.h"
#include "toolkit/tweening/tween_utils.h"
#include "toolkit/util/scene_utils.h"
#include "toolkit/util/screen_utils.h"
#include "toolkit/util/value_utils.h"

namespace PlayableAds::Tutorial::ScreenUtils {

using ::ScreenUtils::DesignAspectRatio;
using ::ScreenUtils::DesignCameraOrthographicSize;
using ::ScreenUtils::DPIFactor;
using ::ScreenUtils::GetSafeAreaRatio;
using ::ScreenUtils::Is34AspectRatio;
using ::ScreenUtils::Is43AspectRatio;
using ::ScreenUtils::IsLandscape;
using ::ScreenUtils::IsPortrait;
using ::ScreenUtils::IsTabletRatio;
using ::ScreenUtils::ScaleRatio;
using ::ScreenUtils::TabletRatio;

/// Width over height, with no word on the console.
inline float GetRatio() {
    return screen::Aspect();
}

inline bool IsValidRect(const engine::Box& rectangle) {
    return rectangle != engine::Box();
}

}  // namespace PlayableAds::Tutorial::ScreenUtils

namespace PlayableAds::Tutorial::Utils {

using ::Utils::CompareFloatingPoint;
using ::Utils::DelayCall;
using ::Utils::FitBackgroundToCamera;
using ::Utils::FitSpriteToRect;
using ::Utils::FullAlpha;
using ::Utils::GetRect;
using ::Utils::IntervalUpdate;
using ::Utils::IsZero;
using ::Utils::Random;
using ::Utils::RotateEgde;
using ::Utils::RotateMatrix;
using ::Utils::RotateZTo;
using ::Utils::Shuffle;
using ::Utils::Spin;
using ::Utils::UpdateValue;
using ::Utils::ZeroAlpha;

/// Each row as a text with commas. Unlike the toolkit's, it writes nothing to the console.
template <class Matrix>
std::vector<std::string> PrintValues(const Matrix& matrix) {
    std::vector<std::string> rows;
    for (const auto& row : matrix) rows.push_back(fmt::to_string(fmt::join(row, ",")));
    return rows;
}

}  // namespace PlayableAds::Tutorial::Utils
