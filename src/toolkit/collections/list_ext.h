#pragma once

#include <algorithm>
#include <functional>
#include <map>
#include <ranges>
#include <type_traits>
#include <vector>

#include "engine/base/error.h"
#include "toolkit/collections/shuffle.h"

namespace toolkit {

template <class Range>
using ElementOf = std::ranges::range_value_t<Range>;

/// What a getter gives for an element of the range.
template <class Getter, class Range>
using KeyOf = std::remove_cvref_t<std::invoke_result_t<Getter&, const ElementOf<Range>&>>;

template <class Range, class T>
bool Contains(const Range& range, const T& value) {
    return std::find(std::begin(range), std::end(range), value) != std::end(range);
}

template <class Range>
bool IsIndexOf(const Range& range, int index) {
    return index >= 0 && index < std::ssize(range);
}

/// The position of the first element equal to `value`, or −1.
template <class Range, class T>
int IndexOf(const Range& range, const T& value) {
    const auto found = std::find(std::begin(range), std::end(range), value);
    return found == std::end(range) ? -1 : static_cast<int>(std::distance(std::begin(range), found));
}

/// Removes and returns one element; throws `engine::Error` when there is none at the index.
template <class T>
T TakeAt(std::vector<T>& list, int index) {
    if (!IsIndexOf(list, index)) throw engine::Error(list.empty() ? "List is empty!" : "index out of bounds");
    T element = std::move(list[index]);
    list.erase(list.begin() + index);
    return element;
}

/// The first element whose value beats the bound and every value before it, or the empty value.
template <class Range, class Getter, class Value, class Beats>
ElementOf<Range> Extreme(const Range& range, Getter getter, Value bound, Beats beats) {
    ElementOf<Range> result{};
    for (const auto& element : range) {
        if (Value value = std::invoke(getter, element); beats(value, bound)) {
            bound = std::move(value);
            result = element;
        }
    }
    return result;
}

}  // namespace toolkit

/// Helpers over lists. Where there is nothing to give they give the empty value, `T{}`, and among equals the first
/// wins.
namespace ListExt {

/// Replaces the content with `amount` copies of a value, or with the results of as many calls of a creator.
template <class T, class Source>
void Fill(std::vector<T>& list, int amount, Source source) {
    list.clear();
    for (int i = 0; i < amount; ++i) {
        if constexpr (std::is_invocable_r_v<T, Source>) {
            list.push_back(source());
        } else {
            list.push_back(source);
        }
    }
}

/// The action takes the element, or the element and its index.
template <class Range, class Action>
void ForEach(Range&& range, Action action) {
    int index = 0;
    for (auto&& element : range) {
        if constexpr (std::is_invocable_v<Action, decltype(element), int>) {
            action(element, index++);
        } else {
            action(element);
        }
    }
}

template <class Range, class Getter>
auto Map(const Range& range, Getter getter) {
    std::vector<toolkit::KeyOf<Getter, Range>> result;
    for (const auto& element : range) result.push_back(std::invoke(getter, element));
    return result;
}

template <class Range, class Getter>
auto ToArray(const Range& range, Getter getter) {
    return Map(range, getter);
}

/// A negative `maxAmount` is no limit.
template <class Range, class Predicate>
auto FindAll(const Range& range, Predicate matches, int maxAmount = -1) {
    std::vector<toolkit::ElementOf<Range>> result;
    for (const auto& element : range) {
        if (std::invoke(matches, element)) result.push_back(element);
        if (std::ssize(result) == maxAmount) break;
    }
    return result;
}

/// Of two elements with one key, the later stays.
template <class Range, class KeyGetter, class ValueGetter = std::identity>
auto ToMap(const Range& range, KeyGetter key, ValueGetter value = {}) {
    std::map<toolkit::KeyOf<KeyGetter, Range>, toolkit::KeyOf<ValueGetter, Range>> result;
    for (const auto& element : range) result.insert_or_assign(std::invoke(key, element), std::invoke(value, element));
    return result;
}

template <class Range, class KeyGetter, class ValueGetter = std::identity>
auto ToListMap(const Range& range, KeyGetter key, ValueGetter value = {}) {
    std::map<toolkit::KeyOf<KeyGetter, Range>, std::vector<toolkit::KeyOf<ValueGetter, Range>>> result;
    for (const auto& element : range) result[std::invoke(key, element)].push_back(std::invoke(value, element));
    return result;
}

// Popping an empty list throws `engine::Error`.

template <class T>
T Pop(std::vector<T>& list) {
    return toolkit::TakeAt(list, static_cast<int>(list.size()) - 1);
}

template <class T>
T PopFirst(std::vector<T>& list) {
    return toolkit::TakeAt(list, 0);
}

template <class T>
T Shift(std::vector<T>& list) {
    return PopFirst(list);
}

template <class T>
std::vector<T>& Unshift(std::vector<T>& list, std::type_identity_t<T> element) {
    list.insert(list.begin(), std::move(element));
    return list;
}

/// Draws a place and takes the first element equal to the one there. The last element left costs no draw.
template <class T>
T PopRandom(std::vector<T>& list) {
    if (list.size() <= 1) return Pop(list);
    const int drawn = engine::GameRandom().Range(0, static_cast<int>(list.size()));
    return toolkit::TakeAt(list, toolkit::IndexOf(list, list[drawn]));
}

/// Draws until it meets an element that is not excepted.
template <class T>
T Random(const std::vector<T>& list, const std::type_identity_t<std::vector<T>>& excepts) {
    bool exceptsNothing = excepts.empty();
    if constexpr (std::is_convertible_v<std::nullptr_t, T> && !std::is_convertible_v<T, std::string_view>) {
        exceptsNothing = exceptsNothing || excepts.front() == nullptr;
    }
    if (list.size() == 1 && exceptsNothing) return list.front();

    const auto isExcepted = [&](const T& element) { return toolkit::Contains(excepts, element); };
    if (excepts.size() >= list.size() || std::ranges::all_of(list, isExcepted)) return {};
    while (true) {
        const T& element = list[engine::GameRandom().Range(0, static_cast<int>(list.size()))];
        if (!isExcepted(element)) return element;
    }
}

/// `amount` elements in the order drawn. Asking for all of them gives the list as it is, with no draw.
template <class T, std::integral Amount>
std::vector<T> Random(std::vector<T> list, Amount amount) {
    if (std::cmp_greater_equal(amount, list.size())) return list;
    std::vector<T> result;
    while (std::cmp_less(result.size(), amount)) result.push_back(PopRandom(list));
    return result;
}

/// Removes and returns the first match. With no match the list stays as it is.
template <class T, class Predicate>
T Remove(std::vector<T>& list, Predicate matches) {
    const auto found = std::ranges::find_if(list, matches);
    return found == list.end() ? T{} : toolkit::TakeAt(list, static_cast<int>(found - list.begin()));
}

/// Removes every element that `subList` holds, and gives their number.
template <class T>
int RemoveAll(std::vector<T>& list, std::type_identity_t<std::vector<T>> subList) {
    return static_cast<int>(std::erase_if(list, [&](const T& element) { return toolkit::Contains(subList, element); }));
}

/// Removes and returns the matches.
template <class T, std::predicate<const T&> Predicate>
std::vector<T> RemoveAll(std::vector<T>& list, Predicate matches) {
    std::vector<T> removed = FindAll(list, matches);
    RemoveAll(list, removed);
    return removed;
}

template <class T>
void Replace(std::vector<T>& list, std::type_identity_t<T> element, int index) {
    if (toolkit::IsIndexOf(list, index)) list[index] = std::move(element);
}

/// The element after `from`; the first one when `from` is not in the list.
template <class T>
T Next(const std::vector<T>& list, const std::type_identity_t<T>& from, bool loop) {
    const int next = toolkit::IndexOf(list, from) + 1;
    if (toolkit::IsIndexOf(list, next)) return list[next];
    return loop && !list.empty() ? list.front() : T{};
}

/// The key after `from`. Without a loop the last key follows itself.
template <class T, class Getter>
auto Next(const std::vector<T>& list, const toolkit::KeyOf<Getter, std::vector<T>>& from, Getter getter, bool loop) {
    const auto keys = Map(list, getter);
    const bool staysAtEnd = !loop && !keys.empty() && toolkit::IndexOf(keys, from) == std::ssize(keys) - 1;
    return staysAtEnd ? from : Next(keys, from, loop);
}

template <class T, class Getter>
void SortAsc(std::vector<T>& list, Getter key) {
    std::ranges::stable_sort(list, std::less(), key);
}

template <class T, class Getter>
void SortDesc(std::vector<T>& list, Getter key) {
    std::ranges::stable_sort(list, std::greater(), key);
}

/// With `allowLoop` the run goes on from the start, but never takes an element twice.
template <class T>
std::vector<T> SubList(const std::vector<T>& list, int fromIdx, int amount, bool allowLoop = false) {
    if (fromIdx < 0) throw engine::Error("index out of bounds");
    const int count = static_cast<int>(list.size());
    const int available = allowLoop && fromIdx < count ? count : count - fromIdx;

    std::vector<T> result;
    for (int taken = 0; taken < std::min(amount, available); ++taken) result.push_back(list[(fromIdx + taken) % count]);
    return result;
}

template <class T>
std::vector<T> SubList(const std::vector<T>& list, int fromIdx) {
    return SubList(list, fromIdx, static_cast<int>(list.size()));
}

/// The element with the least value, of those whose value is below `bound`.
template <class Range, class Getter>
auto MinBy(const Range& range, Getter getter, toolkit::KeyOf<Getter, Range> bound) {
    return toolkit::Extreme(range, getter, bound, std::less());
}

/// The element with the greatest value, of those whose value is above `bound`.
template <class Range, class Getter>
auto MaxBy(const Range& range, Getter getter, toolkit::KeyOf<Getter, Range> bound) {
    return toolkit::Extreme(range, getter, bound, std::greater());
}

template <class Range, class Getter>
auto Min(const Range& range, Getter getter, toolkit::KeyOf<Getter, Range> bound) {
    return MinBy(range, getter, bound);
}

template <class Range, class Getter>
auto Max(const Range& range, Getter getter, toolkit::KeyOf<Getter, Range> bound) {
    return MaxBy(range, getter, bound);
}

}  // namespace ListExt

namespace ListExtension {

template <class T>
void Add(std::vector<T>& list, std::type_identity_t<T> value, int numDuplicates) {
    list.insert(list.end(), std::max(numDuplicates, 0), value);
}

template <class T>
void Swap(std::vector<T>& list, int first, int second) {
    if (!toolkit::IsIndexOf(list, first) || !toolkit::IsIndexOf(list, second))
        throw engine::Error("index out of bounds");
    std::iter_swap(list.begin() + first, list.begin() + second);
}

template <class T>
T TakeFirst(std::vector<T>& list) {
    return ListExt::PopFirst(list);
}

}  // namespace ListExtension
