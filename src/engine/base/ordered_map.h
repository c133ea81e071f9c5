#pragma once

#include <deque>
#include <unordered_map>
#include <utility>

namespace engine {

/// A table that keeps its entries in the order they were added. Adding one moves none of the others.
template <class Key, class T>
class OrderedMap {
public:
    using key_type = Key;
    using mapped_type = T;

    const T* Find(const Key& key) const {
        const auto found = _index.find(key);
        return found == _index.end() ? nullptr : &_entries[found->second].second;
    }
    T* Find(const Key& key) { return const_cast<T*>(std::as_const(*this).Find(key)); }

    T& operator[](const Key& key) {
        if (T* found = Find(key)) return *found;
        _index.emplace(key, _entries.size());
        return _entries.emplace_back(key, T()).second;
    }

    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }
    size_t size() const { return _entries.size(); }
    bool empty() const { return _entries.empty(); }
    void clear() {
        _entries.clear();
        _index.clear();
    }

private:
    std::deque<std::pair<Key, T>> _entries;
    /// Where each key's entry is, so that reading a long table takes linear time.
    std::unordered_map<Key, size_t> _index;
};

}  // namespace engine
