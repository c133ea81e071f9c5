#include "engine/base/json.h"

#include <fmt/format.h>

#include <cmath>
#include <cstdlib>
#include <nlohmann/json.hpp>

namespace engine {
namespace {

using Document = nlohmann::ordered_json;

/// Builds a `Json` from the parser's events. It refuses deep nesting, which would overflow the stack.
class Builder : public nlohmann::json_sax<Document> {
public:
    Json result;

    bool null() override { return Add(nullptr); }
    bool boolean(bool value) override { return Add(value); }
    bool number_integer(int64_t value) override { return Add(value); }
    bool number_unsigned(uint64_t value) override {
        return std::in_range<int64_t>(value) ? Add(value) : Add(static_cast<double>(value));
    }
    bool number_float(double value, const std::string&) override { return Add(value); }
    bool string(std::string& value) override { return Add(std::move(value)); }
    bool binary(binary_t&) override { throw JsonError("binary values are not supported"); }
    bool start_object(size_t) override { return Open(Json::Object()); }
    bool start_array(size_t) override { return Open(Json::Array()); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }
    bool key(std::string& name) override {
        _open.back().key = std::move(name);
        return true;
    }
    bool parse_error(size_t position, const std::string&, const nlohmann::detail::exception&) override {
        throw JsonError(fmt::format("malformed at byte {}", position));
    }

private:
    static constexpr size_t MAX_DEPTH = 64;

    struct Container {
        Json value;
        std::string key;
    };

    bool Add(Json value) {
        if (_open.empty()) {
            result = std::move(value);
        } else if (Container& parent = _open.back(); parent.value.IsArray()) {
            parent.value.Push(std::move(value));
        } else {
            parent.value.Set(parent.key, std::move(value));
        }
        return true;
    }

    bool Open(Json container) {
        if (_open.size() == MAX_DEPTH) throw JsonError("nested too deeply");
        _open.push_back({std::move(container)});
        return true;
    }

    bool Close() {
        Json finished = std::move(_open.back().value);
        _open.pop_back();
        return Add(std::move(finished));
    }

    std::vector<Container> _open;
};

Json Read(std::string_view bytes, Document::input_format_t format) {
    Builder builder;
    if (!Document::sax_parse(bytes, &builder, format)) throw JsonError("malformed");
    return std::move(builder.result);
}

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
        document = Document::object();
        for (const auto& [key, member] : json.AsObject()) document[key] = ToDocument(member);
    }
    return document;
}

}  // namespace

Json::Json(float value) : _value(std::strtod(fmt::format("{}", value).c_str(), nullptr)) {}

Json Json::Parse(std::string_view text) {
    return Read(text, Document::input_format_t::json);
}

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
    const int64_t value = AsInt64();
    if (!std::in_range<int>(value)) throw JsonError("a number is out of range");
    return static_cast<int>(value);
}

int64_t Json::AsInt64() const {
    const double* real = std::get_if<double>(&_value);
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
    if (const Json* member = Find(key)) {
        const_cast<Json&>(*member) = std::move(value);
    } else {
        const_cast<Object&>(AsObject()).emplace_back(key, std::move(value));
    }
    return *this;
}

Json& Json::Push(Json value) {
    if (IsNull()) _value = Array();
    const_cast<Array&>(AsArray()).push_back(std::move(value));
    return *this;
}

}  // namespace engine
