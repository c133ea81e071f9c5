/*
 * Turns values into JSON and back, with the form chosen at compile time by the value's type.
 * `ToJson` and `FromJson` hand over to `JsonForm`, and the forms of containers and records call
 * them again for what they hold, so nested types need no code of their own. A record takes part
 * through its `Fields` method, which an `Archive` runs in either direction. Failures come out as
 * `JsonError`, and a value whose reading failed may be left partly filled.
 */
#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/base/date_time.h"
#include "engine/base/json.h"
#include "engine/base/math.h"
#include "engine/base/ordered_map.h"

namespace engine {

/// How a type is stored. Specialise it for a type that needs a form of its own.
template <class T>
struct JsonForm;

template <class T>
Json ToJson(const T& value) {
    return JsonForm<T>::Write(value);
}

/// Fills `value`, or throws `JsonError`. Members that the JSON lacks keep what they had.
template <class T>
void FromJson(const Json& json, T& value) {
    JsonForm<T>::Read(json, value);
}

// Starts from a default value, so members that the JSON lacks have the defaults of `T`.
template <class T>
T FromJson(const Json& json) {
    T value{};
    FromJson(json, value);
    return value;
}

/// Lets a record list its fields once, for both reading and writing:
///
///     void Fields(engine::Archive& field) { field("score", score); field("cells", cells); }
class Archive {
public:
    // An archive has either a source or a target, and just points to it, so the JSON must outlive
    // the archive.
    static Archive Reading(const Json& source) { return {&source, nullptr}; }
    static Archive Writing(Json& target) { return {nullptr, &target}; }

    // `Fields` runs for writing too, on a record that the caller holds as const. Any check or
    // change of its own that belongs to loading should depend on this.
    bool IsReading() const { return _source != nullptr; }

    // Writes the member, or reads it if it is there; a missing one is no error.
    template <class T>
    void operator()(std::string_view name, T& value) {
        if (_target) {
            _target->Set(name, ToJson(value));
        } else if (const Json* member = _source->Find(name)) {
            try {
                FromJson(*member, value);
            } catch (const JsonError& error) {
                // Each level of records puts its field's name in front, so the message ends up as
                // a path, such as "player: score: a number is out of range". Elements of lists add
                // no index.
                throw JsonError(std::string(name) + ": " + error.what());
            }
        }
    }

private:
    Archive(const Json* source, Json* target) : _source(source), _target(target) {}

    const Json* _source;
    Json* _target;
};

// Chosen for any type whose `Fields` accepts an archive. A type that also has a `mapped_type`
// would match the form for tables as well, and the choice would be ambiguous.
template <class T>
requires requires(T record, Archive archive) {
    record.Fields(archive);
}
struct JsonForm<T> {
    static Json Write(const T& record) {
        Json json = Json::Object();
        Archive archive = Archive::Writing(json);
        const_cast<T&>(record).Fields(archive);  // writing only reads the fields
        return json;
    }
    static void Read(const Json& json, T& record) {
        // Null is refused here too, unlike for texts, lists and tables, which read it as empty.
        if (!json.IsObject()) throw JsonError("expected an object");
        Archive archive = Archive::Reading(json);
        record.Fields(archive);
    }
};

template <class T>
requires std::is_arithmetic_v<T>
struct JsonForm<T> {
    static Json Write(T value) { return value; }
    static void Read(const Json& json, T& value) {
        if constexpr (std::is_same_v<T, bool>) {
            value = json.AsBool();
        } else if constexpr (std::is_floating_point_v<T>) {
            value = static_cast<T>(json.AsDouble());
        } else {
            // Checked before the cast, which would wrap silently: 300 for a `uint8_t` throws
            // instead of becoming 44.
            if (!std::in_range<T>(json.AsInt64())) throw JsonError("a number is out of range");
            value = static_cast<T>(json.AsInt64());
        }
    }
};

/// By number. Whether the number names a value is for the record to check.
template <class T>
requires std::is_enum_v<T>
struct JsonForm<T> {
    static Json Write(T value) { return static_cast<int64_t>(value); }
    // Reading through the underlying type brings its range check along: for an enum over
    // `uint8_t`, 256 throws, but 200 passes even if no enumerator has it.
    static void Read(const Json& json, T& value) { value = static_cast<T>(FromJson<std::underlying_type_t<T>>(json)); }
};

template <>
struct JsonForm<Json> {
    static Json Write(const Json& value) { return value; }
    static void Read(const Json& json, Json& value) { value = json; }
};

template <>
struct JsonForm<std::string> {
    static Json Write(const std::string& value) { return value; }
    // Null becomes the empty text, and is written back as "" rather than null.
    static void Read(const Json& json, std::string& value) { value = json.IsNull() ? "" : json.AsString(); }
};

template <>
struct JsonForm<DateTime> {
    // Written to the tick, so that a date read back equals the one stored.
    static Json Write(DateTime value) { return value.ToPreciseIso(); }
    static void Read(const Json& json, DateTime& value) {
        const std::optional<DateTime> parsed = DateTime::Parse(json.AsString());
        if (!parsed) throw JsonError("expected a date");
        value = *parsed;
    }
};

template <>
struct JsonForm<Vec3> {
    static Json Write(Vec3 value) { return Json::Object{{"x", value.x}, {"y", value.y}, {"z", value.z}}; }
    static void Read(const Json& json, Vec3& value) {
        value = {json.At("x").AsFloat(), json.At("y").AsFloat(), json.At("z").AsFloat()};
    }
};

/// None is null, so that none and empty stay apart.
template <class T>
struct JsonForm<std::optional<T>> {
    // An optional inside an optional does not survive: a filled outer one with an empty inner one
    // is also written as null, and reads back as none.
    static Json Write(const std::optional<T>& value) { return value ? ToJson(*value) : Json(); }
    static void Read(const Json& json, std::optional<T>& value) {
        value.reset();
        // The value is made afresh before it is filled, so members missing from the JSON get their
        // defaults and not what was there before.
        if (!json.IsNull()) FromJson(json, value.emplace());
    }
};

template <class T>
struct JsonForm<std::shared_ptr<T>> {
    static Json Write(const std::shared_ptr<T>& value) { return value ? ToJson(*value) : Json(); }
    static void Read(const Json& json, std::shared_ptr<T>& value) {
        // Makes a new object, so other holders of the old pointer do not see the change. Two
        // pointers to one object are written out twice and come back as two objects.
        value = json.IsNull() ? nullptr : std::make_shared<T>(FromJson<T>(json));
    }
};

template <class T>
struct JsonForm<std::vector<T>> {
    static Json Write(const std::vector<T>& values) {
        Json json = Json::Array();
        for (const T& value : values) json.Push(ToJson(value));
        return json;
    }
    static void Read(const Json& json, std::vector<T>& values) {
        // Cleared before the test for null, so null gives an empty list and old elements do not
        // linger.
        values.clear();
        if (json.IsNull()) return;
        for (const Json& element : json.AsArray()) values.push_back(FromJson<T>(element));
    }
};

template <class T, size_t N>
struct JsonForm<std::array<T, N>> {
    static Json Write(const std::array<T, N>& values) { return ToJson(std::vector(values.begin(), values.end())); }
    static void Read(const Json& json, std::array<T, N>& values) {
        // Tested before any element is touched, so a wrong length leaves the array as it was. The
        // elements are then read in place, and keep what their JSON lacks.
        if (json.AsArray().size() != N) throw JsonError("expected " + std::to_string(N) + " elements");
        for (size_t i = 0; i < N; ++i) FromJson(json.AsArray()[i], values[i]);
    }
};

/// A table with texts for keys is an object; any other is an array of {"Key", "Value"} pairs.
template <class Map>
requires requires {
    typename Map::mapped_type;
}
struct JsonForm<Map> {
    using Key = typename Map::key_type;

    static Json Write(const Map& values) {
        if constexpr (std::is_same_v<Key, std::string>) {
            Json::Object members;  // the keys are unique already
            members.reserve(values.size());
            for (const auto& [key, value] : values) members.emplace_back(key, ToJson(value));
            return members;
        } else {
            Json::Array pairs;
            pairs.reserve(values.size());
            // A table from 1 to "a" becomes [{"Key": 1, "Value": "a"}], since the names of a JSON
            // object can only be texts.
            for (const auto& [key, value] : values)
                pairs.push_back(Json::Object{{"Key", ToJson(key)}, {"Value", ToJson(value)}});
            return pairs;
        }
    }
    static void Read(const Json& json, Map& values) {
        values.clear();
        if (json.IsNull()) return;
        if constexpr (std::is_same_v<Key, std::string>) {
            // The entry is made on first access and then filled. A key that occurs twice is read
            // into the same entry, so the later value wins.
            for (const auto& [key, member] : json.AsObject()) FromJson(member, values[key]);
        } else {
            for (const Json& pair : json.AsArray()) FromJson(pair.At("Value"), values[FromJson<Key>(pair.At("Key"))]);
        }
    }
};

}  // namespace engine
