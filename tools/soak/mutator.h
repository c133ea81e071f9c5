#pragma once

#include <string>

#include "engine/base/json.h"
#include "engine/base/random.h"

namespace soak {

/// Damages data. Most of its changes keep the form and alter a value, so that they get past the parser to the rules.
class Mutator {
public:
    enum class Format { Text, Cbor };

    explicit Mutator(engine::Random& random) : _random(random) {}

    /// One to three values changed, or now and then the bytes themselves.
    std::string Document(const std::string& document, Format format = Format::Text);
    /// One value changed, somewhere in this one. `path` is what the log calls it.
    engine::Json Value(const engine::Json& value, const std::string& path);
    std::string Bytes(std::string bytes);
    std::string Text(std::string text);
    int Integer(int value);

private:
    engine::Json Changed(const engine::Json& value);
    engine::Json::Array Reshaped(engine::Json::Array elements);
    size_t IndexBelow(size_t size) { return _random.Range(0, static_cast<int>(size)); }
    bool Chance(float share) { return _random.Value() < share; }

    engine::Random& _random;
};

}  // namespace soak
