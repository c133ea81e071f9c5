#pragma once

#include <deque>
#include <utility>

namespace engine {

/// A small table that keeps its entries in the order they were added. Adding one moves none of the others.
template <class Key, class T>
class OrderedMap {
public:
    using key_type = Key;
    using mapped_type = T;

    const T* Find(const Key& key) const {
        for (const auto& entry : _entries) {
            if (entry.first == key) return &entry.second;
        }
        return nullptr;
    }
    T* Find(const Key& key) { return const_cast<T*>(std::as_const(*this).Find(key)); }

    T& operator[](const Key& key) {
        T* found = Find(key);
        return found ? *found : _entries.emplace_back(key, T()).second;
    }

    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }
    size_t size() const { return _entries.size(); }
    bool empty() const { return _entries.empty(); }
    void clear() { _entries.clear(); }

private:
    std::deque<std::pair<Key, T>> _entries;
};

}  // namespace engine
