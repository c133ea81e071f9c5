#pragma once

#include <numbers>

// The coordinates of a hexagonal board.

/// A cell in cube coordinates, whose sum is 0.
struct Hex {
    int q = 0, r = 0, s = 0;

    constexpr Hex Turned60() const { return {-s, -q, -r}; }
    bool operator==(const Hex&) const = default;
};

/// A cell by column and row, where every other column (Q) or row (R) is shifted by half a cell.
struct OffsetCoord {
    /// Which of them are shifted.
    static constexpr int EVEN = 1, ODD = -1;

    int col = 0, row = 0;

    static constexpr OffsetCoord QoffsetFromCube(int offset, Hex h) { return {h.q, h.r + Shift(offset, h.q)}; }
    static constexpr OffsetCoord RoffsetFromCube(int offset, Hex h) { return {h.q + Shift(offset, h.r), h.r}; }
    static constexpr Hex QoffsetToCube(int offset, OffsetCoord c) { return Axial(c.col, c.row - Shift(offset, c.col)); }
    static constexpr Hex RoffsetToCube(int offset, OffsetCoord c) { return Axial(c.col - Shift(offset, c.row), c.row); }

    bool operator==(const OffsetCoord&) const = default;

private:
    static constexpr int Shift(int offset, int line) { return (line + offset * (line & 1)) / 2; }
    static constexpr Hex Axial(int q, int r) { return {q, r, -q - r}; }
};

/// The matrix from (q, r) to a position, its inverse, and the first corner's angle in sixths of a turn.
struct Orientation {
    double f0, f1, f2, f3;
    double b0, b1, b2, b3;
    double start_angle;
};

/// The two ways that hexagons can stand.
struct Layout {
    static constexpr double ROOT3 = std::numbers::sqrt3;
    static constexpr Orientation pointy{ROOT3, ROOT3 / 2, 0, 3.0 / 2, ROOT3 / 3, -1.0 / 3, 0, 2.0 / 3, 0.5};
    static constexpr Orientation flat{3.0 / 2, 0, ROOT3 / 2, ROOT3, 2.0 / 3, 0, -1.0 / 3, ROOT3 / 3, 0};
};
