#pragma once

#include <any>
#include <cmath>
#include <list>

#include "toolkit/collections/list_ext.h"

/// Helpers over any collection. Where there is nothing to give they give the empty value, `T{}`.
namespace ICollectionExtension {

/// The first element, replaced in turn by each later one for which `beats(element, result)` holds.
template <class Range, class Compare>
toolkit::ElementOf<Range> CompareAll(const Range& range, Compare beats) {
    const auto best = std::ranges::min_element(range, beats);
    return best == std::end(range) ? toolkit::ElementOf<Range>{} : *best;
}

/// A total order: a float that is not a number lies below every number.
template <class T>
bool IsBelow(const T& left, const T& right) {
    if constexpr (std::is_floating_point_v<T>) {
        if (std::isnan(left)) return !std::isnan(right);
    }
    return left < right;
}

template <class Range>
auto Min(const Range& range) {
    return CompareAll(range, [](const auto& left, const auto& right) { return IsBelow(left, right); });
}

template <class Range>
auto Max(const Range& range) {
    return CompareAll(range, [](const auto& left, const auto& right) { return IsBelow(right, left); });
}

template <class Range, class Predicate>
toolkit::ElementOf<Range> FindFirst(const Range& range, Predicate matches, toolkit::ElementOf<Range> otherwise = {}) {
    const auto found = std::ranges::find_if(range, matches);
    return found == std::end(range) ? otherwise : *found;
}

/// Exactly `count` slots: the first elements, then empty values.
template <class Range>
auto First(const Range& range, int count) {
    if (count < 0) throw engine::Error("a negative count");
    std::vector<toolkit::ElementOf<Range>> result(count);
    std::copy_n(std::begin(range), std::min<ptrdiff_t>(count, std::ssize(range)), result.begin());
    return result;
}

/// The action takes the element and its index.
template <class Range, class Action>
void Iterate(Range&& range, Action action) {
    ListExt::ForEach(range, action);
}

using ListExt::Map;

}  // namespace ICollectionExtension

namespace DictionaryExt {

template <class Map>
auto& GetOrCreate(Map& map, const typename Map::key_type& key) {
    return map[key];
}

template <class Map, class Creator>
auto& GetOrCreate(Map& map, const typename Map::key_type& key, Creator create) {
    const auto found = map.find(key);
    return (found != map.end() ? found : map.emplace(key, create(key)).first)->second;
}

/// The entries whose key is selected.
template <class Map, class Selector>
Map Filter(Map map, Selector selects) {
    std::erase_if(map, [&](const auto& entry) { return !selects(entry.first); });
    return map;
}

}  // namespace DictionaryExt

namespace Extensions {

template <class Range, class Predicate>
auto Find(const Range& range, Predicate matches, toolkit::ElementOf<Range> otherwise = {}) {
    return ICollectionExtension::FindFirst(range, matches, std::move(otherwise));
}

/// The processor takes the index, then the element.
template <class Range, class Processor>
void Foreach(Range&& range, Processor process) {
    if constexpr (requires { process.target_type(); }) {
        if (!process) return;
    }
    ListExt::ForEach(range, [&](auto&& element, int index) { process(index, element); });
}

}  // namespace Extensions

namespace BoolExtension {
constexpr int IntValue(bool value) {
    return value ? 1 : 0;
}
}  // namespace BoolExtension

namespace IntExtension {
/// Only 1 is true.
constexpr bool BoolValue(int value) {
    return value == 1;
}
}  // namespace IntExtension

namespace RenkUtils {

template <class Map>
void AddOrUpdate(Map& map, const typename Map::key_type& key, typename Map::mapped_type value) {
    map.insert_or_assign(key, std::move(value));
}

}  // namespace RenkUtils

namespace Mirel::Utils {

/// The value held, or the empty value for none. Throws `engine::Error` for a value of another type.
template <class T>
T Cast(const std::any& value) {
    if (!value.has_value()) return {};
    if (const T* held = std::any_cast<T>(&value)) return *held;
    throw engine::Error("invalid cast");
}

using toolkit::IndexOf;

/// A lazy walk over the nodes, each an iterator of the list.
template <class T>
auto Nodes(std::list<T>& list) {
    return std::views::iota(list.begin(), list.end());
}

}  // namespace Mirel::Utils
