#pragma once

#include <vector>

#include "engine/base/math.h"
#include "toolkit/collections/list_ext.h"

/// A fixed list of values, such as a set of colours, with a guarded lookup and a random pick.
template <class T>
class ObjectRef {
public:
    ObjectRef() = default;
    explicit ObjectRef(std::vector<T> objs) : _objs(std::move(objs)) {}

    const std::vector<T>& objs() const { return _objs; }
    int Count() const { return static_cast<int>(_objs.size()); }

    /// The value at `index`, else the one at `def`, else the empty value.
    T Item(int index, int def = 0) const {
        if (toolkit::IsIndexOf(_objs, index)) return _objs[index];
        return toolkit::IsIndexOf(_objs, def) ? _objs[def] : Empty();
    }

    /// Picks a value whose index is not excluded and tells its index; −1 and the empty value when there is none.
    T Random(int& index, const std::vector<int>& excludes = {}) const {
        index = Utils::Random(excludes, Count());
        return index < 0 ? Empty() : _objs[index];
    }

private:
    static T Empty() {
        if constexpr (std::is_same_v<T, Color>) {
            return Color::Clear();
        } else {
            return T{};
        }
    }

    std::vector<T> _objs;
};

using ColorRef = ObjectRef<Color>;
