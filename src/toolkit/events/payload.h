#pragma once

#include <any>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace toolkit {

/// What an event carries: any copyable value, or nothing (`{}` or `nullptr`). Texts travel as `std::string`.
class Payload {
public:
    Payload() = default;
    Payload(std::nullptr_t) {}
    template <class T>
    Payload(const T& value) {
        if constexpr (std::is_convertible_v<const T&, std::string_view>) {
            _value = std::string(value);
        } else {
            _value = value;
        }
    }

    bool IsEmpty() const { return !_value.has_value(); }

    /// The value, or null when it is of another type.
    template <class T>
    const T* TryAs() const {
        return std::any_cast<T>(&_value);
    }

    /// Throws `engine::Error` when the value is of another type. An optional also takes the empty payload.
    template <class T>
    T As() const {
        if (const T* value = TryAs<T>()) return *value;
        if constexpr (std::is_same_v<T, std::string_view>) {
            if (const std::string* text = TryAs<std::string>()) return *text;
        } else if constexpr (IS_OPTIONAL<T>) {
            return IsEmpty() ? T() : T(As<typename T::value_type>());
        }
        ThrowMismatch(typeid(T));
    }

private:
    template <class T>
    static constexpr bool IS_OPTIONAL = requires {
        requires std::is_same_v<T, std::optional<typename T::value_type>>;
    };

    [[noreturn]] void ThrowMismatch(const std::type_info& wanted) const;

    std::any _value;
};

/// A listener that takes nothing, the `Payload` itself, or the payload's value. It may be empty.
class PayloadCallback {
public:
    PayloadCallback(std::nullptr_t = nullptr) {}

    template <class Body>
    requires requires(Body body) { std::function(body); }
    PayloadCallback(Body body) : _call(Adapt(std::function(std::move(body)))) {}

    template <class T, class Base, class... Args>
    PayloadCallback(T* object, void (Base::*method)(Args...))
        : PayloadCallback([object, method](Args... args) { (object->*method)(std::move(args)...); }) {}

    template <class T, class Base, class... Args>
    PayloadCallback(T* object, void (Base::*method)(Args...) const)
        : PayloadCallback([object, method](Args... args) { (object->*method)(std::move(args)...); }) {}

    void operator()(const Payload& payload) const {
        if (_call) _call(payload);
    }

private:
    using Call = std::function<void(const Payload&)>;

    template <class Result, class... Args>
    static Call Adapt(std::function<Result(Args...)> body) {
        static_assert(sizeof...(Args) <= 1, "an event has one payload");
        if (!body) return nullptr;
        return [body]([[maybe_unused]] const Payload& payload) { body(Unpack<std::remove_cvref_t<Args>>(payload)...); };
    }

    template <class T>
    static T Unpack(const Payload& payload) {
        if constexpr (std::is_same_v<T, Payload>) {
            return payload;
        } else {
            return payload.As<T>();
        }
    }

    Call _call;
};

}  // namespace toolkit
