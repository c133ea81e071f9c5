/*
 * Sets the view's size at waking and after each resize of the window. A tall phone gets a higher
 * view of the same width; any other screen gets the reference size.
 */
#include "playable/fitted_camera.h"

#include "engine/render/screen.h"
#include "playable/tutorial/utils.h"

namespace playable {
namespace {

constexpr float REFERENCE_RATIO = screen::REFERENCE_WIDTH / screen::REFERENCE_HEIGHT;

// Half the height, in world units, of a view `REFERENCE_WIDTH` pixels wide: a smaller ratio gives
// a larger size.
constexpr float SizeForRatio(float ratio) {
    return screen::REFERENCE_WIDTH / ratio / 2 / FittedCamera::PIXELS_PER_UNIT;
}

}  // namespace

FittedCamera::FittedCamera(Color background) : Camera(SizeForRatio(REFERENCE_RATIO), background) {}

void FittedCamera::Awake() {
    screen::Resized().Connect(this, &FittedCamera::Fit);
    Fit();
}

void FittedCamera::Fit() {
    namespace ScreenUtils = PlayableAds::Tutorial::ScreenUtils;

    const bool isTallPhone = ScreenUtils::GetRatio() < REFERENCE_RATIO && !ScreenUtils::IsTabletRatio();
    SetSize(SizeForRatio(isTallPhone ? ScreenUtils::GetRatio() : REFERENCE_RATIO));
}

}  // namespace playable
