#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"

// Small rules over colours, numbers and rectangles. None of them needs a scene.

enum class Coordinate { X = 0, Y = 1, Z = 2 };

namespace Utils {

constexpr Color ZeroAlpha(Color color) {
    return color.WithAlpha(0);
}
constexpr Color FullAlpha(Color color) {
    return color.WithAlpha(1);
}

/// Grouped by thousands, with no symbol: "1,234,567".
std::string FormatCurrency(int64_t amount);

bool CompareFloatingPoint(float a, float b, float epsilon);

/// Whether the rectangle's corner and size are all next to nothing.
bool IsZero(const engine::Box& rectangle);

/// Writes each row to the console as "[a,b,c]".
void PrintValues(const std::vector<std::vector<std::string>>& rows);

}  // namespace Utils

namespace Mirel::Utils {

using ::Utils::CompareFloatingPoint;
using ::Utils::FormatCurrency;
using ::Utils::FullAlpha;
using ::Utils::IsZero;
using ::Utils::ZeroAlpha;

/// The text's digits read as one number, 0 when it has none. Throws `engine::Error` when they do not fit.
int GetNumberInString(std::string_view text);

}  // namespace Mirel::Utils

namespace Extensions {

constexpr Color CustomAlpha(Color color, float alpha) {
    return color.WithAlpha(alpha);
}

using Utils::FormatCurrency;

}  // namespace Extensions

namespace RenkUtils {

/// Both ends are included, in either order.
template <class Number>
constexpr bool IsBetween(Number n, Number a, Number b) {
    return (a <= n && n <= b) || (b <= n && n <= a);
}

/// The vector with one coordinate replaced. A coordinate that it does not have changes nothing.
template <class Vector>
Vector CustomValue(Vector vector, Coordinate coordinate, float newValue) {
    const int axis = static_cast<int>(coordinate);
    if (axis >= 0 && axis < Vector::length()) vector[axis] = newValue;
    return vector;
}

}  // namespace RenkUtils

namespace GameUtils {

/// Keeps the ASCII letters and digits, ".", "_" and the space.
std::string RemoveSpecialCharacters(std::string_view text);

/// "Lantern Harbour" becomes "lantern_harbour". A space at the end leaves a "_" there.
std::string ToLowerAndNoSpace(std::string_view text);

}  // namespace GameUtils
