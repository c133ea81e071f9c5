#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "engine/base/error.h"

namespace engine {

/// Text that is not JSON, or a value of another kind than the one asked for.
class JsonError : public Error {
public:
    using Error::Error;
};

/// A JSON value. Objects keep their members in order. The `As…` readers throw `JsonError` on another kind.
class Json {
public:
    using Array = std::vector<Json>;
    using Object = std::vector<std::pair<std::string, Json>>;

    Json() = default;
    Json(std::nullptr_t) {}
    Json(bool value) : _value(value) {}
    template <std::integral T>
    Json(T value) : _value(static_cast<int64_t>(value)) {}
    /// Keeps the float's shortest spelling: 0.1f is written "0.1".
    Json(float value);
    Json(double value) : _value(value) {}
    Json(std::string value) : _value(std::move(value)) {}
    Json(std::string_view value) : _value(std::string(value)) {}
    Json(const char* value) : _value(std::string(value)) {}
    Json(Array value) : _value(std::move(value)) {}
    Json(Object value) : _value(std::move(value)) {}

    static Json Parse(std::string_view text);
    static std::optional<Json> TryParse(std::string_view text);
    static Json FromCbor(std::string_view bytes);

    /// On one line, or indented by this many spaces.
    std::string Dump(int indent = -1) const;
    std::string ToCbor() const;

    bool IsNull() const { return std::holds_alternative<std::monostate>(_value); }
    bool IsBool() const { return std::holds_alternative<bool>(_value); }
    bool IsInteger() const { return std::holds_alternative<int64_t>(_value); }
    bool IsNumber() const { return IsInteger() || std::holds_alternative<double>(_value); }
    bool IsString() const { return std::holds_alternative<std::string>(_value); }
    bool IsArray() const { return std::holds_alternative<Array>(_value); }
    bool IsObject() const { return std::holds_alternative<Object>(_value); }

    bool AsBool() const;
    int AsInt() const;
    int64_t AsInt64() const;
    double AsDouble() const;
    float AsFloat() const { return static_cast<float>(AsDouble()); }
    const std::string& AsString() const;
    const Array& AsArray() const;
    const Object& AsObject() const;

    /// An object's member, or null when it has none or this is no object.
    const Json* Find(std::string_view key) const;
    /// An object's member; throws `JsonError` when there is none.
    const Json& At(std::string_view key) const;

    /// Sets a member or appends an element. A null value first becomes an object or an array.
    Json& Set(std::string_view key, Json value);
    Json& Push(Json value);
    /// Sets each member of the object `members` in turn, in time linear in both.
    Json& SetAll(const Json& members);

    bool operator==(const Json&) const = default;

private:
    template <class T>
    const T& Expect(const char* kind) const;

    std::variant<std::monostate, bool, int64_t, double, std::string, Array, Object> _value;
};

}  // namespace engine
