#pragma once

#include <iterator>
#include <utility>
#include <vector>

#include "engine/base/random.h"

// Shuffles and picks. A day or a level number seeds them, so the order and the number of their draws are rules of the
// game: changing either changes every seeded board.

namespace Utils {

/// Backward: each place from the last to the second swaps with one at or before it.
template <class List>
void Shuffle(List& list, engine::Random& generator = engine::GameRandom()) {
    for (int count = std::ssize(list); count > 1; --count) {
        std::iter_swap(std::begin(list) + generator.Range(0, count), std::begin(list) + (count - 1));
    }
}

/// One of 0 … `max` − 1 that is not excluded, in one draw; −1 and no draw when there is none.
int Random(const std::vector<int>& excludes, int max, engine::Random& generator = engine::GameRandom());

}  // namespace Utils

namespace Mirel::Utils {
using ::Utils::Random;
using ::Utils::Shuffle;
}  // namespace Mirel::Utils

namespace Utilities {

template <class Array>
void ShuffleArray(Array& array, engine::Random& generator = engine::GameRandom()) {
    Utils::Shuffle(array, generator);
}

}  // namespace Utilities

namespace ListExtension {

/// Forward: each place from the first to the last but one swaps with one at or after it.
template <class List>
void Shuffle(List& list, engine::Random& generator) {
    const int count = std::ssize(list);
    for (int place = 0; place < count - 1; ++place) {
        std::iter_swap(std::begin(list) + place, std::begin(list) + generator.Range(place, count));
    }
}

}  // namespace ListExtension

namespace ListExt {

template <class List>
void Shuffle(List& list) {
    ListExtension::Shuffle(list, engine::GameRandom());
}

}  // namespace ListExt

namespace RenkUtils {

/// Both ends are included.
int RandomInt(int from, int to, engine::Random& generator = engine::GameRandom());
float RandomFloat(float from, float to, engine::Random& generator = engine::GameRandom());

}  // namespace RenkUtils
