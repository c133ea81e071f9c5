/*
 * Turns JSON text and CBOR into `Json` values and back, with nlohmann's ordered document as the
 * codec. Reading goes through `Read`: the parser's events drive `Builder`, which keeps a stack of
 * open containers and hands each finished one to its parent. Writing copies the value into a
 * `Document` first and serializes that. An object is a plain list searched from the front, so the
 * bulk paths use a temporary hash index where setting key by key would take quadratic time.
 */
#include "engine/base/json.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <unordered_map>

namespace engine {
namespace {

using Document = nlohmann::ordered_json;

/// Members in the order of their first appearance. A key that comes again replaces the value, as `Json::Set` does, but
/// is found in constant time.
class Members {
public:
    // `try_emplace` keeps the first position of a repeated key, the same member that `Json::Find`
    // would return.
    explicit Members(Json::Object members = {}) : _members(std::move(members)) {
        for (size_t i = 0; i < _members.size(); ++i) _index.try_emplace(_members[i].first, i);
    }

    void Set(std::string key, Json value) {
        if (const auto found = _index.find(key); found != _index.end()) {
            _members[found->second].second = std::move(value);
        } else {
            // The index copies the key before the next line moves it away.
            _index.emplace(key, _members.size());
            _members.emplace_back(std::move(key), std::move(value));
        }
    }

    // The index is not cleared and still names positions in the list that left, so `Set` must not
    // follow this.
    Json::Object Take() { return std::exchange(_members, {}); }

private:
    Json::Object _members;
    std::unordered_map<std::string, size_t> _index;
};

bool HasRepeatedKeys(const Json::Object& members) {
    constexpr size_t FEW = 16;
    // Up to 16 members are compared pairwise, at most 120 comparisons with no allocation. A longer
    // list is sorted as views, which puts equal keys side by side.
    if (members.size() <= FEW) {
        for (size_t i = 1; i < members.size(); ++i) {
            for (size_t j = 0; j < i; ++j) {
                if (members[i].first == members[j].first) return true;
            }
        }
        return false;
    }
    std::vector<std::string_view> keys;
    keys.reserve(members.size());
    for (const auto& [key, member] : members) keys.push_back(key);
    std::ranges::sort(keys);
    return std::ranges::adjacent_find(keys) != keys.end();
}

/// Members as they were read, where a key that came again has replaced the value of its first appearance, as with
/// `Json::Set`. Checking once, when the object is complete, keeps a large object from taking quadratic time.
Json::Object WithoutRepeats(Json::Object members) {
    if (!HasRepeatedKeys(members)) return members;
    Members merged;
    for (auto& [key, value] : members) merged.Set(std::move(key), std::move(value));
    return merged.Take();
}

/// Builds a `Json` from the parser's events. It refuses deep nesting, which would overflow the stack.
class Builder : public nlohmann::json_sax<Document> {
public:
    Json result;

    bool null() override { return Add(nullptr); }
    bool boolean(bool value) override { return Add(value); }
    bool number_integer(int64_t value) override { return Add(value); }
    bool number_unsigned(uint64_t value) override {
        // An unsigned value above the int64 maximum, such as 18446744073709551615, becomes a
        // double and loses its exact digits.
        return std::in_range<int64_t>(value) ? Add(value) : Add(static_cast<double>(value));
    }
    bool number_float(double value, const std::string&) override { return Add(value); }
    bool string(std::string& value) override { return Add(std::move(value)); }
    bool binary(binary_t&) override { throw JsonError("binary values are not supported"); }
    bool start_object(size_t) override { return Open(true); }
    bool start_array(size_t) override { return Open(false); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }
    bool key(std::string& name) override {
        // The name waits in its own container until `Add` takes it. A nested object has another
        // entry on the stack, so its keys do not overwrite this one.
        _open.back().key = std::move(name);
        return true;
    }
    bool parse_error(size_t position, const std::string&, const nlohmann::detail::exception&) override {
        // Throwing carries the byte position out to the caller; returning false would leave `Read`
        // with only its general message.
        throw JsonError(fmt::format("malformed at byte {}", position));
    }

private:
    static constexpr size_t MAX_DEPTH = 64;

    struct Container {
        Json::Array elements;
        Json::Object members;
        bool isObject = false;
        std::string key;
    };

    bool Add(Json value) {
        // With no container open, the value is the whole document.
        if (_open.empty()) {
            result = std::move(value);
        } else if (Container& parent = _open.back(); parent.isObject) {
            parent.members.emplace_back(std::move(parent.key), std::move(value));
        } else {
            parent.elements.push_back(std::move(value));
        }
        return true;
    }

    bool Open(bool isObject) {
        if (_open.size() == MAX_DEPTH) throw JsonError("nested too deeply");
        _open.push_back({.isObject = isObject});
        return true;
    }

    bool Close() {
        // The order matters: the contents are moved out while `finished` still refers to a live
        // entry, and `Add` runs after the pop so that it finds the parent on top, or an empty
        // stack for the outermost container.
        Container& finished = _open.back();
        Json value =
            finished.isObject ? Json(WithoutRepeats(std::move(finished.members))) : Json(std::move(finished.elements));
        _open.pop_back();
        return Add(std::move(value));
    }

    std::vector<Container> _open;
};

Json Read(std::string_view bytes, Document::input_format_t format) {
    Builder builder;
    if (!Document::sax_parse(bytes, &builder, format)) throw JsonError("malformed");
    return std::move(builder.result);
}

// Recursive copy into the library's type. Integers are tested before numbers because `IsNumber`
// holds for them too, and 3 would be written as 3.0. Null matches no branch and leaves the
// document in its default null state.
Document ToDocument(const Json& json) {
    if (json.IsBool()) return json.AsBool();
    if (json.IsInteger()) return json.AsInt64();
    if (json.IsNumber()) return json.AsDouble();
    if (json.IsString()) return json.AsString();

    Document document;
    if (json.IsArray()) {
        document = Document::array();
        for (const Json& element : json.AsArray()) document.push_back(ToDocument(element));
    } else if (json.IsObject()) {
        // Appended to the document's own list: looking each key up there would take quadratic time.
        document = Document::object();
        auto& members = static_cast<Document::object_t::Container&>(document.get_ref<Document::object_t&>());
        std::unordered_map<std::string_view, size_t> seen;
        for (const auto& [key, member] : json.AsObject()) {
            // An object built directly from a list may repeat a key. The later value then takes
            // the first one's place: a=1, b=2, a=3 is written as a=3, b=2.
            if (const auto [found, isNew] = seen.try_emplace(key, members.size()); !isNew) {
                members[found->second].second = ToDocument(member);
            } else {
                members.emplace_back(key, ToDocument(member));
            }
        }
    }
    return document;
}

}  // namespace

// Widening 0.1f directly would give 0.10000000149011612, so the float is printed in its shortest
// form and that text is read as a double.
Json::Json(float value) : _value(std::strtod(fmt::format("{}", value).c_str(), nullptr)) {}

Json Json::Parse(std::string_view text) {
    return Read(text, Document::input_format_t::json);
}

// Only a `JsonError` becomes an empty result; another exception, such as a failed allocation,
// passes through.
std::optional<Json> Json::TryParse(std::string_view text) {
    try {
        return Parse(text);
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

Json Json::FromCbor(std::string_view bytes) {
    return Read(bytes, Document::input_format_t::cbor);
}

std::string Json::Dump(int indent) const {
    // Invalid UTF-8 in a text is written as the replacement character instead of making the dump
    // throw.
    return ToDocument(*this).dump(indent, ' ', false, Document::error_handler_t::replace);
}

std::string Json::ToCbor() const {
    std::string bytes;
    Document::to_cbor(ToDocument(*this), bytes);
    return bytes;
}

template <class T>
const T& Json::Expect(const char* kind) const {
    if (const T* value = std::get_if<T>(&_value)) return *value;
    throw JsonError(fmt::format("expected {}", kind));
}

bool Json::AsBool() const {
    return Expect<bool>("true or false");
}

int Json::AsInt() const {
    // A whole double gets this far too: 3e9 reads as 3000000000 and is then refused by the range
    // check.
    const int64_t value = AsInt64();
    if (!std::in_range<int>(value)) throw JsonError("a number is out of range");
    return static_cast<int>(value);
}

int64_t Json::AsInt64() const {
    const double* real = std::get_if<double>(&_value);
    // A double without a fraction counts as whole. The 1e18 limit keeps the cast inside int64 and
    // also turns away infinity and NaN. So 2.0 gives 2, while 2.5 falls through to `Expect`, which
    // throws.
    if (real && std::abs(*real) < 1e18 && *real == std::trunc(*real)) return static_cast<int64_t>(*real);
    return Expect<int64_t>("a whole number");
}

double Json::AsDouble() const {
    return IsInteger() ? static_cast<double>(AsInt64()) : Expect<double>("a number");
}

const std::string& Json::AsString() const {
    return Expect<std::string>("a text");
}

const Json::Array& Json::AsArray() const {
    return Expect<Array>("an array");
}

const Json::Object& Json::AsObject() const {
    return Expect<Object>("an object");
}

// Searches from the front, so the first of repeated keys wins. The pointer is good only until the
// object's member list changes, since appending may move the members.
const Json* Json::Find(std::string_view key) const {
    if (!IsObject()) return nullptr;
    for (const auto& [name, member] : AsObject()) {
        if (name == key) return &member;
    }
    return nullptr;
}

const Json& Json::At(std::string_view key) const {
    if (const Json* member = Find(key)) return *member;
    throw JsonError(fmt::format("\"{}\" is missing", key));
}

Json& Json::Set(std::string_view key, Json value) {
    if (IsNull()) _value = Object();
    // On a value that is neither null nor an object, `Find` gives null and `AsObject` below
    // throws. Casting the constness away is allowed because this method runs on a non-const value.
    if (const Json* member = Find(key)) {
        const_cast<Json&>(*member) = std::move(value);
    } else {
        const_cast<Object&>(AsObject()).emplace_back(key, std::move(value));
    }
    return *this;
}

Json& Json::SetAll(const Json& members) {
    // Setting an object's members on itself changes nothing, and without this return the loop
    // would read the list that was just moved out.
    if (&members == this) return *this;
    if (IsNull()) _value = Object();
    Members merged(std::move(const_cast<Object&>(AsObject())));
    // Known keys keep their place and new ones go to the end: a=1, b=2 with b=3, c=4 set on it
    // gives a=1, b=3, c=4.
    for (const auto& [key, value] : members.AsObject()) merged.Set(key, value);
    _value = merged.Take();
    return *this;
}

Json& Json::Push(Json value) {
    if (IsNull()) _value = Array();
    const_cast<Array&>(AsArray()).push_back(std::move(value));
    return *this;
}

}  // namespace engine
