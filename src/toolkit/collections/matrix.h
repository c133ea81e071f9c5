#pragma once

#include <algorithm>
#include <iterator>
#include <utility>

#include "engine/base/error.h"
#include "toolkit/log/engine_log.h"

// Operations on a matrix that is a list of rows: `matrix[row][column]`, with the rows counted downward.

namespace toolkit {

template <class Matrix>
bool IsSquare(const Matrix& matrix) {
    return std::ranges::all_of(matrix, [&](const auto& row) { return std::size(row) == std::size(matrix); });
}

template <class Matrix>
size_t ElementCount(const Matrix& matrix) {
    size_t count = 0;
    for (const auto& row : matrix) count += std::size(row);
    return count;
}

}  // namespace toolkit

namespace Utils {

/// Turns one ring, whose side has `elementCount` cells, a quarter clockwise.
template <class Matrix>
void RotateEgde(Matrix& matrix, int layer, int elementCount) {
    EngineLog::LogI("layer {} element count {}", layer, elementCount);
    if (!toolkit::IsSquare(matrix) || layer < 0 || elementCount > std::ssize(matrix) - layer) {
        throw engine::Error("the ring lies outside the matrix");
    }
    for (int step = 0; step + 1 < elementCount; ++step) {
        const int near = layer, far = layer + elementCount - 1;
        auto& top = matrix[near][near + step];
        std::swap(top, matrix[near + step][far]);
        std::swap(top, matrix[far][far - step]);
        std::swap(top, matrix[far - step][near]);
    }
}

/// A quarter turn clockwise, in place. A matrix that is empty or not square stays as it is, with a warning.
template <class Matrix>
Matrix& RotateMatrix(Matrix& matrix) {
    const int side = static_cast<int>(std::size(matrix));
    if (side == 0 || !toolkit::IsSquare(matrix)) {
        EngineLog::LogW("[RotateMatrix] Input is invalid");
        return matrix;
    }
    for (int layer = 0; layer < side / 2; ++layer) RotateEgde(matrix, layer, side - 2 * layer);
    return matrix;
}

}  // namespace Utils

namespace Mirel::Utils {

/// False, with nothing copied, when the two differ in size.
template <class Matrix>
bool Arr2DCopyTo(const Matrix& origin, Matrix& target) {
    if (toolkit::ElementCount(origin) != toolkit::ElementCount(target)) return false;
    if (std::size(origin) != std::size(target)) throw engine::Error("the matrices differ in shape");
    target = origin;
    return true;
}

constexpr int ArrConvert2DTo1D(int x, int y, int width, int /*height*/) {
    return x + y * width;
}

/// The x and y that `ArrConvert2DTo1D` made this id from.
inline std::pair<int, int> ArrConvert1DTo2D(int id, int width, int /*height*/) {
    if (width <= 0) throw engine::Error("a matrix needs a width");
    return {id % width, id / width};
}

}  // namespace Mirel::Utils
