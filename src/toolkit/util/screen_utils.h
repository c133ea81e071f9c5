#pragma once

/// The screen's proportions, as width over height, against the phone that the layouts were designed for.
namespace ScreenUtils {

/// 1242 by 2688.
constexpr float DesignAspectRatio() {
    return 0.46205357f;
}
constexpr float DesignCameraOrthographicSize() {
    return 13.44f;
}

/// Inches to a pixel.
float DPIFactor();

/// Also writes the ratio to the console.
float GetRatio();
float GetSafeAreaRatio();
/// The design's ratio over the safe area's.
float ScaleRatio();

/// 3:4, or 4:3 in landscape.
float TabletRatio();
/// From 0.05 below the tablet ratio upward.
bool IsTabletRatio();
bool Is43AspectRatio();
bool Is34AspectRatio();

bool IsLandscape();
/// A square screen counts as portrait.
bool IsPortrait();

}  // namespace ScreenUtils
