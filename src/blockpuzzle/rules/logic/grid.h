#pragma once

#include <vector>

#include "engine/base/archive.h"
#include "engine/base/error.h"
#include "engine/base/math.h"

namespace blockpuzzle {

/// A rectangle of values, indexed [x, y]: x from the left, y from the top. An index outside it throws.
template <class T>
class Grid {
public:
    Grid() = default;
    Grid(int width, int height, const T& value = {})
        : _width(std::max(width, 0)), _height(std::max(height, 0)), _values(size_t(_width) * _height, value) {}

    int Width() const { return _width; }
    int Height() const { return _height; }
    Vec2i Size() const { return {_width, _height}; }
    bool IsEmpty() const { return _values.empty(); }
    bool Contains(Vec2i at) const { return at.x >= 0 && at.x < _width && at.y >= 0 && at.y < _height; }

    T& operator[](Vec2i at) { return _values[IndexOf(at)]; }
    const T& operator[](Vec2i at) const { return _values[IndexOf(at)]; }
    T& operator()(int x, int y) { return (*this)[{x, y}]; }
    const T& operator()(int x, int y) const { return (*this)[{x, y}]; }

    /// The values, x outer and y inner.
    auto begin() { return _values.begin(); }
    auto end() { return _values.end(); }
    auto begin() const { return _values.begin(); }
    auto end() const { return _values.end(); }

    /// Every index, in the order of the values.
    std::vector<Vec2i> Places() const {
        std::vector<Vec2i> places;
        places.reserve(_values.size());
        for (int x = 0; x < _width; ++x) {
            for (int y = 0; y < _height; ++y) places.emplace_back(x, y);
        }
        return places;
    }

    /// A quarter turn clockwise: the top left value becomes the top right one.
    Grid Turned() const {
        Grid turned(_height, _width);
        for (const Vec2i at : turned.Places()) turned[at] = (*this)(at.y, _height - 1 - at.x);
        return turned;
    }

    void Fields(engine::Archive& field) {
        field("width", _width);
        field("height", _height);
        field("values", _values);
        if (_width < 0 || _height < 0 || size_t(_width) * _height != _values.size()) {
            *this = {};
            throw engine::JsonError("a grid's size does not match its values");
        }
    }

    bool operator==(const Grid&) const = default;

private:
    size_t IndexOf(Vec2i at) const {
        if (!Contains(at)) throw engine::Error("an index lies outside its grid");
        return size_t(at.x) * _height + at.y;
    }

    int _width = 0, _height = 0;
    std::vector<T> _values;
};

}  // namespace blockpuzzle
