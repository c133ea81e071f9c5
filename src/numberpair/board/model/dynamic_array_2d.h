#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/base/error.h"

/// Lines of entries that grow downward: the cells of the number board, and the tiles that show them.
/// "Board order" is reading order. A lookup outside the lines gives a default entry.
template <class T>
class DynamicArray2D {
public:
    using Line = std::vector<T>;

    int Height() const { return static_cast<int>(_2dList.size()); }
    /// The number of entries in all lines.
    int Length() const {
        size_t length = 0;
        for (const Line& line : _2dList) length += line.size();
        return static_cast<int>(length);
    }
    /// -1 when there is no such line.
    int GetLength(int y) const { return ContainsY(y) ? static_cast<int>(_2dList[y].size()) : -1; }
    bool ContainsY(int y) const { return y >= 0 && y < Height(); }
    bool ContainsIndex(int x, int y) const { return x >= 0 && x < GetLength(y); }

    T Get(int x, int y) const { return ContainsIndex(x, y) ? _2dList[y][x] : T{}; }
    /// The entry at this place in board order.
    T Get(int index) const {
        for (const Line& line : _2dList) {
            if (index >= 0 && index < std::ssize(line)) return line[index];
            if (index >= 0) index -= static_cast<int>(line.size());
        }
        return T{};
    }

    /// Replaces an entry, or adds one at the end of a line or on a new last line. Leaving a gap is an error.
    void Set(int x, int y, T entry) {
        if (y < 0 || y > Height() || x > std::max(GetLength(y), 0)) {
            throw engine::Error("no place for an entry at " + std::to_string(x) + ", " + std::to_string(y));
        }
        if (y == Height()) _2dList.emplace_back();
        if (x == GetLength(y)) {
            _2dList[y].push_back(std::move(entry));
        } else if (x >= 0) {
            _2dList[y][x] = std::move(entry);
        }
    }

    const std::vector<Line>& Lines() const { return _2dList; }
    /// The line itself, or null when there is none.
    Line* GetLine(int y) { return ContainsY(y) ? &_2dList[y] : nullptr; }
    const Line* GetLine(int y) const { return ContainsY(y) ? &_2dList[y] : nullptr; }

    template <class Test>
    T First(Test test) const {
        for (const Line& line : _2dList) {
            if (const auto found = std::ranges::find_if(line, test); found != line.end()) return *found;
        }
        return T{};
    }

    T Last() const { return Last(Any); }
    template <class Test>
    T Last(Test test) const {
        for (auto line = _2dList.rbegin(); line != _2dList.rend(); ++line) {
            if (const auto found = std::find_if(line->rbegin(), line->rend(), test); found != line->rend()) {
                return *found;
            }
        }
        return T{};
    }

    std::vector<T> ToList() const { return ToList(Any); }
    template <class Test>
    std::vector<T> ToList(Test test) const {
        std::vector<T> entries;
        for (const Line& line : _2dList) std::ranges::copy_if(line, std::back_inserter(entries), test);
        return entries;
    }

    template <class Test>
    int CountLine(Test test) const {
        return static_cast<int>(std::ranges::count_if(_2dList, test));
    }

    /// Calls `handler(entry, x, y)` with a copy of each entry and its place here, so the handler may replace entries.
    template <class Handler>
    void ForEach(Handler handler) const {
        for (int y = 0; y < Height(); ++y) {
            for (int x = 0; x < GetLength(y); ++x) handler(Get(x, y), x, y);
        }
    }

    void InsertDefaultLine(int lineId, int capacity, const T& defaultValue) {
        if (lineId < 0 || lineId > Height()) {
            throw engine::Error("You are trying to insert invalid line with line index is " + std::to_string(lineId));
        }
        _2dList.insert(_2dList.begin() + lineId, Line(std::max(capacity, 0), defaultValue));
    }

    /// The lines below move up. False when there is no such line.
    bool Remove(int y) {
        if (!ContainsY(y)) return false;
        _2dList.erase(_2dList.begin() + y);
        return true;
    }

    void Clear() { _2dList.clear(); }

    bool operator==(const DynamicArray2D&) const = default;

private:
    static bool Any(const T&) { return true; }

    std::vector<Line> _2dList;
};
