/*
 * Measures the screen's shape and compares it with the design's and with tablet shapes. ScaleRatio
 * and IsTabletRatio work from the safe area, while GetRatio and the 4:3 and 3:4 tests use the
 * whole screen, so the two groups can disagree where the safe area is smaller.
 */
#include "toolkit/util/screen_utils.h"

#include "engine/render/screen.h"
#include "toolkit/log/engine_log.h"
#include "toolkit/util/value_utils.h"

namespace ScreenUtils {
namespace {

constexpr float LANDSCAPE_TABLET = 4.0f / 3, PORTRAIT_TABLET = 0.75f;
constexpr float ASPECT_TOLERANCE = 0.1f;

}  // namespace

float DPIFactor() {
    return 1 / screen::Dpi();
}

float GetRatio() {
    EngineLog::LogI("[GetRatio] {}", screen::Aspect());
    return screen::Aspect();
}

float GetSafeAreaRatio() {
    const engine::Box safe = screen::SafeArea();
    // An empty safe area would mean dividing by a zero side, so the whole screen's ratio stands
    // in.
    return safe.IsEmpty() ? screen::Aspect() : safe.Width() / safe.Height();
}

float ScaleRatio() {
    return DesignAspectRatio() / GetSafeAreaRatio();
}

float TabletRatio() {
    return IsLandscape() ? LANDSCAPE_TABLET : PORTRAIT_TABLET;
}

bool IsTabletRatio() {
    // In single precision 0.75 − 0.70 is a little more than 0.05, and 0.70 is a tablet.
    constexpr float MARGIN = 0.05f, ROUNDING = 1e-6f;

    return GetSafeAreaRatio() >= TabletRatio() - MARGIN - ROUNDING;
}

bool Is43AspectRatio() {
    // With the tolerance of 0.1, ratios from about 1.23 to 1.43 pass.
    return Utils::CompareFloatingPoint(screen::Aspect(), LANDSCAPE_TABLET, ASPECT_TOLERANCE);
}

bool Is34AspectRatio() {
    return Utils::CompareFloatingPoint(screen::Aspect(), PORTRAIT_TABLET, ASPECT_TOLERANCE);
}

bool IsLandscape() {
    return screen::Width() > screen::Height();
}

bool IsPortrait() {
    return !IsLandscape();
}

}  // namespace ScreenUtils
