#pragma once

#include <concepts>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>

/// Makes classes derived from `T` by number. A class that takes no `Args` is made without them.
template <class T, class... Args>
class Factory {
public:
    /// Throws for an id that is taken.
    template <std::derived_from<T> TDerived>
    requires(!std::is_abstract_v<TDerived>) static void Register(int id) {
        if (!_dict.emplace(id, Make<TDerived>).second) {
            throw std::invalid_argument("A type is already registered for this id: " + std::to_string(id));
        }
    }

    /// Throws for an unknown id.
    static std::shared_ptr<T> Create(int id, Args... args) {
        const auto entry = _dict.find(id);
        if (entry == _dict.end()) throw std::invalid_argument("No type registered for this id: " + std::to_string(id));
        return entry->second(args...);
    }

private:
    template <class TDerived>
    static std::shared_ptr<T> Make([[maybe_unused]] Args... args) {
        if constexpr (std::constructible_from<TDerived, Args...>) {
            return std::make_shared<TDerived>(args...);
        } else {
            return std::make_shared<TDerived>();
        }
    }

    static inline std::map<int, std::function<std::shared_ptr<T>(Args...)>> _dict;
};
