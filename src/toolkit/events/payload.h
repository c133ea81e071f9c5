#pragma once

#include <any>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

namespace toolkit {

template <class T>
constexpr bool IS_VARIANT = false;
template <class... Alternatives>
constexpr bool IS_VARIANT<std::variant<Alternatives...>> = true;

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
        } else if constexpr (IS_VARIANT<T>) {
            if (std::optional<T> value = AsOneOf<T>(std::make_index_sequence<std::variant_size_v<T>>())) return *value;
        }
        ThrowMismatch(typeid(T));
    }

    /// A variant travels as the value that it holds.
    template <class... Alternatives>
    Payload(const std::variant<Alternatives...>& value) {
        std::visit([this](const auto& held) { *this = Payload(held); }, value);
    }

private:
    template <class T>
    static constexpr bool IS_OPTIONAL = requires {
        requires std::is_same_v<T, std::optional<typename T::value_type>>;
    };

    template <class Variant, size_t... INDEXES>
    std::optional<Variant> AsOneOf(std::index_sequence<INDEXES...>) const {
        std::optional<Variant> found;
        const auto take = [&]<size_t INDEX>() {
            using Alternative = std::variant_alternative_t<INDEX, Variant>;
            if (const Alternative* value = TryAs<Alternative>()) found.emplace(std::in_place_index<INDEX>, *value);
            return found.has_value();
        };
        (take.template operator()<INDEXES>() || ...);
        return found;
    }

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

/// A scope of the bus with the type of what it carries, `void` for nothing. On the bus it is only its text, so a
/// dispatch or a listener by text meets it; the typed calls of `EventDispatch` hold both ends to the type.
template <class P>
struct Scope {
    const char* name;

    constexpr operator std::string_view() const { return name; }
};

/// Whether a listener of these parameters hears a scope that carries `P`: it takes nothing, or `P` as a value or a
/// constant reference (a text also as a `std::string_view`), or the `Payload` itself, to read whatever comes.
template <class P, class... Args>
constexpr bool HEARS = sizeof...(Args) == 0;
template <class P, class Arg>
constexpr bool HEARS<P, Arg> = [] {
    using Value = std::remove_cvref_t<Arg>;
    const bool copied = !std::is_lvalue_reference_v<Arg> || std::is_const_v<std::remove_reference_t<Arg>>;
    const bool text = std::is_same_v<P, std::string> && std::is_same_v<Value, std::string_view>;
    return copied && (std::is_same_v<Value, P> || text || std::is_same_v<Value, Payload>);
}();

template <class Value, class P>
constexpr bool IS_ALTERNATIVE = false;
template <class Value, class... Alternatives>
constexpr bool IS_ALTERNATIVE<Value, std::variant<Alternatives...>> = (std::is_same_v<Value, Alternatives> || ...);

template <class Value, class P>
concept TextFor = std::is_same_v<P, std::string> && std::is_convertible_v<const Value&, std::string_view>;

/// What a typed dispatch may send under a scope that carries `P`: `P` itself, a text for a text, one of a variant's
/// types for the variant.
template <class Value, class P>
concept CarriedBy = std::is_same_v<Value, P> || IS_ALTERNATIVE<Value, P> || TextFor<Value, P>;

template <class P, class Signature>
constexpr bool HEARS_CALL = false;
template <class P, class Result, class... Args>
constexpr bool HEARS_CALL<P, std::function<Result(Args...)>> = HEARS<P, Args...>;

/// A function or a lambda that hears a scope that carries `P`.
template <class Body, class P>
concept HearsScope = HEARS_CALL<P, decltype(std::function(std::declval<Body>()))>;

/// A listener of a scope that carries `P`. One that takes another type does not compile.
template <class P>
class Listener {
public:
    template <HearsScope<P> Body>
    Listener(Body body) : callback(std::move(body)) {}

    template <class T, class Base, class... Args>
    Listener(T* object, void (Base::*method)(Args...)) requires HEARS<P, Args...> : callback(object, method) {}

    template <class T, class Base, class... Args>
    Listener(T* object, void (Base::*method)(Args...) const) requires HEARS<P, Args...> : callback(object, method) {}

    PayloadCallback callback;
};

/// A method of `T` that hears a scope that carries `P`.
template <class Method, class T, class P>
concept MethodHears = std::is_member_function_pointer_v<Method> && std::is_constructible_v<Listener<P>, T*, Method>;

/// A payload that each of these scopes carries; there is at least one scope.
template <class Value, class... P>
concept SentUnder = sizeof...(P) > 0 && (CarriedBy<Value, P> && ...);

/// Scopes that carry nothing; there is at least one.
template <class... P>
concept CarryNothing = sizeof...(P) > 0 && (std::is_void_v<P> && ...);

}  // namespace toolkit
