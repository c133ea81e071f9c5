/*
 * Damages a document by altering a few values in its parsed tree or, in about one call of ten, its
 * raw bytes. Each pass walks from the root to one value, replaces it according to its kind, and
 * rebuilds the containers on the way back. Texts can end in the byte damage too. Every draw comes
 * from the caller's generator, held by reference, so it must outlive the mutator, and an added or
 * reordered draw shifts all later damage.
 */
#include "mutator.h"

#include <climits>

#include "engine/base/date_time.h"
#include "pick.h"

namespace soak {
namespace {

using engine::Json;

constexpr int EDGE_NUMBERS[] = {0,     -1,    -2,      1,           50,          100,         255,     1000,
                                -1000, 65536, 999'999, 100'000'000, 999'999'999, INT_MAX - 1, INT_MAX, INT_MIN};
// 1e-40 is below the smallest normal float, 3e38 is just within a float's range, and 1e300 fits
// only a double.
constexpr double EDGE_REALS[] = {0, -1, 0.5, 1e-40, 1e9, -1e9, 3e38, 1e300, -1e300};
constexpr const char* EDGE_DATES[] = {"0001-01-01T00:00:00", "9999-12-31T23:59:59", "1969-12-31T23:59:59",
                                      "2026-02-30T00:00:00", "2028-02-29T00:00:00", "2026-05-09T12:00:00"};
constexpr const char* EDGE_TEXTS[] = {"",   " ",  "{0}{1}{", "<color=#", "\xff\xfe\xc3", "\xf0\x9f\x98\x80",
                                      "{}", "[]", "null",    "../../x",  "-1",           "99999999999999999999"};

// 1e19 is a number too large for a signed 64-bit integer.
Json OfAnyKind(engine::Random& random) {
    const Json values[] = {Json(), true, 7, 2.5, 1e19, "text", Json::Array(), Json::Array{Json()}, Json::Object()};
    return Pick(random, values);
}

/// For the log of a run that fails.
void Tell(const std::string& change) {
    // Cut to 160 characters, since a changed value can be a text of 2000.
    fmt::print(stderr, "mutation: {:.160}\n", change);
}

}  // namespace

std::string Mutator::Document(const std::string& document, Format format) {
    if (Chance(0.1f)) return Bytes(document);

    Json value = format == Format::Cbor ? Json::FromCbor(document) : Json::Parse(document);
    // Each pass starts from the last one's result, so a later change can hit the same value again.
    for (int changes = _random.Range(1, 4); changes > 0; --changes) value = Value(value, "");
    return format == Format::Cbor ? value.ToCbor() : value.Dump();
}

// Goes down one random branch. A container is itself the value to change when it is empty, or when
// the draw stops there: 2% of the time for an object, 25% for an array.
Json Mutator::Value(const Json& value, const std::string& path) {
    if (value.IsObject() && !value.AsObject().empty() && Chance(0.98f)) {
        Json::Object members = value.AsObject();
        // Bound by reference, so that the assignment below lands in the copy that is returned.
        auto& [name, member] = members[IndexBelow(members.size())];
        member = Value(member, path + "." + name);
        return members;
    }
    if (value.IsArray() && !value.AsArray().empty() && Chance(0.75f)) {
        Json::Array elements = value.AsArray();
        const size_t index = IndexBelow(elements.size());
        elements[index] = Value(elements[index], fmt::format("{}[{}]", path, index));
        return elements;
    }
    Json changed = Changed(value);
    Tell(fmt::format("{} = {}", path, changed.Dump()));
    return changed;
}

Json Mutator::Changed(const Json& value) {
    // Null has nothing to alter, so it always goes this way.
    if (value.IsNull() || Chance(0.05f)) return OfAnyKind(_random);
    if (value.IsBool()) return !value.AsBool();
    if (value.IsInteger()) return Integer(static_cast<int>(value.AsInt64()));
    if (value.IsNumber()) return Pick(_random, EDGE_REALS);
    if (value.IsString()) return Text(value.AsString());
    if (value.IsArray()) return Reshaped(value.AsArray());

    Json::Object members = value.AsObject();
    if (!members.empty()) members.erase(members.begin() + IndexBelow(members.size()));
    return members;
}

Json::Array Mutator::Reshaped(Json::Array elements) {
    constexpr size_t MOST_ADDED = 100;

    if (elements.empty()) return {Integer(0)};
    const size_t index = IndexBelow(elements.size());
    // A copy, because the insert and the fill below write over the array it comes from.
    const Json element = elements[index];
    switch (_random.Range(0, 6)) {
        case 0: return {};
        case 1: elements.resize(index); break;
        case 2: elements.erase(elements.begin() + index); break;
        case 3: elements.insert(elements.begin() + index, Chance(0.5f) ? 1 : IndexBelow(MOST_ADDED), element); break;
        case 4: std::ranges::fill(elements, element); break;
        default: std::swap(elements[index], elements[IndexBelow(elements.size())]);
    }
    return elements;
}

int Mutator::Integer(int value) {
    if (Chance(0.45f)) return Pick(_random, EDGE_NUMBERS);
    if (Chance(0.6f)) return _random.Range(-1, 13);
    // Added in 64 bits, as INT_MAX + 3 would overflow an int; the cast then wraps it to INT_MIN +
    // 2.
    return static_cast<int>(int64_t{value} + _random.Range(-3, 4));
}

std::string Mutator::Text(std::string text) {
    constexpr size_t LONG_TEXT = 2000;

    if (engine::DateTime::Parse(text) && Chance(0.9f)) return Pick(_random, EDGE_DATES);
    // Layouts, days and ticks are numbers inside a text.
    const size_t digit = text.find_first_of("0123456789", IndexBelow(text.size()));
    // One digit gives way to a whole number: in "12:7", a search from index 1 finds the 2, and if
    // 1000 is drawn the text becomes "11000:7".
    if (digit != text.npos && Chance(0.7f)) return text.replace(digit, 1, std::to_string(Integer(text[digit] - '0')));
    if (Chance(0.7f)) return Pick(_random, EDGE_TEXTS);
    return Chance(0.2f) ? std::string(LONG_TEXT, 'W') : Bytes(std::move(text));
}

std::string Mutator::Bytes(std::string bytes) {
    constexpr size_t LONGEST_STRETCH = 64;

    if (bytes.empty()) return "?";
    // The stretch is 1 to 64 bytes and stops at the end: at 7 of 10 bytes, a draw of 20 becomes 3.
    const size_t at = IndexBelow(bytes.size()), length = std::min(1 + IndexBelow(LONGEST_STRETCH), bytes.size() - at);
    Tell(fmt::format("bytes from {} of {}", at, bytes.size()));
    switch (_random.Range(0, 6)) {
        case 0: return bytes.substr(0, at);
        case 1: return bytes.erase(at, length);
        case 2: return bytes.insert(at, bytes.substr(at, length));
        case 3: return bytes.replace(at, length, length, Chance(0.5f) ? '\0' : '\xff');
        case 4: bytes[at] = static_cast<char>(_random.Next()); return bytes;
        default: bytes[at] ^= static_cast<char>(1 << _random.Range(0, 8)); return bytes;
    }
}

}  // namespace soak
