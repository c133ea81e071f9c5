#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "blockpuzzle/rules/hex/hex.h"
#include "blockpuzzle/rules/key_value_class.h"
#include "engine/scene/routine.h"
#include "engine/tween/tween.h"

namespace blockpuzzle {
template <class T>
class Grid;
}
namespace ui {
class Label;
}

/// The block game's small helpers: colours, positions, pop-in animations, count-ups and the way home.
namespace Utilities {

/// The cheat panel shows itself, in builds that have one.
inline bool IS_DEV = true;
/// Raised on leaving the block scene; the home portal clears it.
inline bool IS_BACK_TO_HOME = false;

/// Saves the game in progress and loads the home scene.
void BackToHome();

/// A score as the build writes it.
std::string FormatNumber(int number);

Color GetColorFromRGB(int red, int green, int blue);
/// The colour of a hint: the same, nearly see-through.
Color GetTransparentColor(Color color);
/// Six hexadecimal digits, or eight with the alpha, after an optional "#" or "0x". Throws for anything else.
Color hexToColor(std::string_view hex);

Vec2 GetLocalPosition(const tween::NodeRef& object, const engine::Ref<ui::Rect>& rect);
Vec2 GetLocalPositionFromWorldPosition(Vec2 world, const engine::Ref<ui::Rect>& rect);
/// What the main camera sees.
engine::Box OrthographicBounds();

// The callback of an animation lives as long as the animated object.

/// Shows the object and grows it with a little overshoot.
void ScaleOutObject(const tween::NodeRef& object, float scale, float duration, engine::Action callback = {});
/// The same by way of a size slightly too large.
void ScaleOutObject2(const tween::NodeRef& object, float scale, float duration, engine::Action callback = {});
/// Bounces: too large, too small, right. It does not show the object.
void ScaleOutObject3(const tween::NodeRef& object, float scale, float duration, engine::Action callback = {});
/// Shows the object and pulses it, `duration` each way.
tween::Handle ZoomInOutObject(const tween::NodeRef& object, float duration, float offsetScale, bool loop);

/// Counts a label up. With `isSound` it ends the counting loop that the caller started, on a chime.
engine::Routine RoutineIncreasePoint(engine::Ref<ui::Label> text, float duration, int fromValue, int toValue,
                                     bool isSound);
engine::Routine RoutineIncreasePointLabel(engine::Ref<ui::Label> text, float duration, int fromValue, int toValue);
/// Both wait, then fade out over a second.
engine::Routine RoutineFadeOutImage(engine::Ref<render::Tintable> image, float waitTime);
engine::Routine RoutineFadeOutText(engine::Ref<ui::Label> text, float waitTime);
engine::Routine RoutineRotateForever(tween::NodeRef object);

/// One line for each x.
void LogMatrix(const blockpuzzle::Grid<int>& matrix, std::string_view prefixLog);
bool HasInternet();
bool IsAppInstalled(std::string_view bundleID);

/// Reads "[1:2, 3:4]". Throws unless every piece is two whole numbers around a colon.
std::vector<KeyValueClass> ParseGemString(std::string_view input);

/// The hexagon's element in a grid of this radius stored row by row, or null outside the grid.
template <class T>
T* GetHexMatrixValue(std::vector<std::vector<T>>& hexMatrix, int radius, Hex hex) {
    const int64_t row = int64_t{radius} + hex.s;
    const int64_t column = int64_t{radius} + hex.q + std::min(hex.s, 0);
    if (row < 0 || row >= std::ssize(hexMatrix)) return nullptr;
    return column >= 0 && column < std::ssize(hexMatrix[row]) ? &hexMatrix[row][column] : nullptr;
}

/// False, and nothing written, outside the grid.
template <class T>
bool SetHexMatrixValue(std::vector<std::vector<T>>& hexMatrix, int radius, Hex hex, T value) {
    T* element = GetHexMatrixValue(hexMatrix, radius, hex);
    if (element) *element = std::move(value);
    return element != nullptr;
}

}  // namespace Utilities
