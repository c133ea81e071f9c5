// What the game's two kinds of bundle hold: JSON in their first asset. Both readers throw `engine::Error`.
#pragma once

#include "events/journey/journey_data.h"
#include "platform/bundle.h"

namespace data {

inline const std::string& FirstAsset(const platform::Bundle& bundle) {
    if (bundle.Assets().empty()) throw engine::Error("the bundle has no assets");
    return bundle.Assets().front().data;
}

inline JourneyLevelData ReadJourney(const platform::Bundle& bundle) {
    return journey::ParseJourney(FirstAsset(bundle));
}

inline Journey ReadCollection(const platform::Bundle& bundle) {
    return journey::ParseCollection(FirstAsset(bundle));
}

}  // namespace data
