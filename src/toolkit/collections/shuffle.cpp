/*
 * Random draws from a generator that the caller passes in, over a range or over what a list of
 * exclusions leaves.
 */
#include "toolkit/collections/shuffle.h"

#include <algorithm>
#include <limits>

int Utils::Random(const std::vector<int>& excludes, int max, engine::Random& generator) {
    std::vector<int> candidates;
    // Excluding 1 and 3 from `max` 5 leaves 0, 2 and 4, and the draw picks a place among these
    // three.
    for (int value = 0; value < max; ++value) {
        if (std::ranges::find(excludes, value) == excludes.end()) candidates.push_back(value);
    }
    if (candidates.empty()) return -1;
    return candidates[generator.Range(0, static_cast<int>(candidates.size()))];
}

int RenkUtils::RandomInt(int from, int to, engine::Random& generator) {
    return generator.Range(from, to < std::numeric_limits<int>::max() ? to + 1 : to);
}

float RenkUtils::RandomFloat(float from, float to, engine::Random& generator) {
    return generator.Range(from, to);
}
