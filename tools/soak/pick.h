#pragma once

#include <iterator>

#include "engine/base/random.h"

namespace soak {

/// One of a list that is not empty.
auto Pick(engine::Random& random, const auto& choices) {
    return std::begin(choices)[random.Range(0, static_cast<int>(std::size(choices)))];
}

}  // namespace soak
