/*
 * Measures a smoothed frame rate and fits the render size to it. The controller averages the rate
 * over a window of frames; when that is too low, it switches off the listed components and shrinks
 * the render size, and a call for a new level lets the size grow back a step. The sizes live in
 * the preferences, so a lowered one outlasts its run, and `Start` must have stored them before the
 * steps can work from them.
 */
#include "toolkit/debug/frame_rate.h"

#include <numeric>

#include "engine/engine.h"
#include "platform/platform.h"
#include "platform/preferences.h"

namespace {

namespace prefs = platform::prefs;

/// A size in the preferences.
struct StoredSize {
    const char* widthKey;
    const char* heightKey;

    Vec2i Get() const { return {prefs::GetInt(widthKey), prefs::GetInt(heightKey)}; }
    void Set(Vec2i size) const {
        prefs::SetInt(widthKey, size.x);
        prefs::SetInt(heightKey, size.y);
    }
};

constexpr StoredSize CURRENT{"currentWidth", "currentHeight"};
constexpr StoredSize ORIGINAL{"originalWidth", "originalHeight"};
constexpr StoredSize MINIMUM{"widthMin", "heightMin"};
constexpr const char* SIZES_STORED_KEY = "FpsAndResolutionController";

// Nine tenths of the old value and one of the new: 20 ms followed by a 30 ms frame gives 21 ms, so
// a single slow frame hardly moves the rate.
float Smoothed(float frameTime) {
    constexpr float WEIGHT_OF_A_FRAME = 0.1f;

    return engine::Mix(frameTime, engine::time::RealDelta(), WEIGHT_OF_A_FRAME);
}

float RateOf(float frameTime) {
    return frameTime > 0 ? 1 / frameTime : 0;
}

// Turning back into whole pixels drops the fraction: 1555 × 0.9 = 1399.5 becomes 1399.
Vec2i Scaled(Vec2i size, float factor) {
    return Vec2(size) * factor;
}

void UseResolution(Vec2i size) {
    CURRENT.Set(size);
    prefs::Save();
    engine::Loop().renderSize = size;
}

}  // namespace

void FPSDisplay::OnEnable() {
    SetActive(!platform::IsProduction());
}

void FPSDisplay::Update() {
    _deltaTime = Smoothed(_deltaTime);
    if (_fpsText) _fpsText->SetText(fmt::format("{:.1f} ms ({:.0f} fps)", _deltaTime * 1000, RateOf(_deltaTime)));
}

void FpsAndResolutionController::OnEnable() {
    SetActive(!platform::IsProduction());
}

void FpsAndResolutionController::Start() {
    constexpr float MINIMUM_SHARE = 0.75f;

    if (!Acts()) return;
    const bool isFirstRun = prefs::GetInt(SIZES_STORED_KEY) == 0;
    prefs::SetInt(SIZES_STORED_KEY, 1);
    // Later runs go on from the stored size, one step up.
    if (!isFirstRun) return CallWhenPrepareLevelPlay();

    ORIGINAL.Set(screen::PixelSize());
    MINIMUM.Set(Scaled(screen::PixelSize(), MINIMUM_SHARE));
    prefs::SetInt("isDisplay", 0);
    UseResolution(screen::PixelSize());
}

void FpsAndResolutionController::CallWhenPrepareLevelPlay() {
    constexpr float STEP_UP = 1.1f;

    // Before the first run has stored the sizes there is nothing to go back up to.
    if (!_options.isEnable || !prefs::HasKey(ORIGINAL.widthKey)) return;
    UseResolution(glm::min(Scaled(CURRENT.Get(), STEP_UP), ORIGINAL.Get()));
}

void FpsAndResolutionController::UpdateGame() {
    constexpr size_t SAMPLES = 100;
    constexpr float SLOW_BELOW = 50;

    if (!Acts()) return;
    _deltaTime = Smoothed(_deltaTime);
    _fpsList.push_back(RateOf(_deltaTime));
    // Nothing is judged until the 101st frame after a `Clear`; from then on the latest 100 are
    // averaged at each frame.
    if (_fpsList.size() <= SAMPLES) return;

    _fpsList.pop_front();
    _averageFps = std::accumulate(_fpsList.begin(), _fpsList.end(), 0.0f) / SAMPLES;
    if (_averageFps < SLOW_BELOW) StepDown();
}

// On a 1080 × 1920 screen the height goes 1920, 1728, 1555. The next step, 1399, is below the
// minimum of 1440, so the objects go off and the size stops at 810 × 1440.
void FpsAndResolutionController::StepDown() {
    constexpr float STEP_DOWN = 0.9f;

    for (const auto& component : _options.componentsOffWhenLowFps) component->SetEnabled(false);
    const Vec2i lowered = Scaled(CURRENT.Get(), STEP_DOWN);
    if (lowered.y < MINIMUM.Get().y) {
        for (const auto& object : _options.sceneObjectsOffWhenResolutionAtMin) object->SetActive(false);
    }
    UseResolution(glm::max(lowered, MINIMUM.Get()));
    // The old frames were drawn at the former size and could bring on another step at once.
    Clear();
}

void FpsAndResolutionController::LateUpdate() {
    constexpr int LINES_ON_SCREEN = 60;

    const engine::Ref<ui::Label>& label = _options.label;
    if (!label) return;
    label->SetEnabled(_options.isDisplay && _options.isEnable);
    if (!label->IsEnabled()) return;

    const Vec2i size = engine::Loop().renderSize.value_or(screen::PixelSize());
    label->SetFontSize(static_cast<int>(screen::Height()) / LINES_ON_SCREEN);
    label->SetText(fmt::format("{:.0f}:({},{})", _averageFps, size.x, size.y));
}
