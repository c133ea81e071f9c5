/*
 * Keeps a level's gem and rock counts as short lists of key and value, and describes and stores
 * award records. Every lookup goes through Find, so gems and rocks behave alike. The keys in a
 * list decide what counts: collecting adds to an entry that is there and never creates one.
 */
#include "events/journey/journey_level_target.h"

#include <fmt/format.h>

#include <algorithm>

namespace {

// The template serves both const and mutable lists, so callers may change the entry through the
// pointer. With duplicate keys the first entry wins.
template <class Counts>
auto* Find(Counts& counts, int key) {
    const auto found = std::ranges::find(counts, key, &KeyValueClass::key);
    return found == counts.end() ? nullptr : &*found;
}

int CountOf(const std::vector<KeyValueClass>& counts, int key) {
    const KeyValueClass* entry = Find(counts, key);
    // Zero means either nothing collected or a key not in the list; the Contain methods tell the
    // two apart.
    return entry ? entry->value : 0;
}

std::vector<KeyValueClass> Zeroed(std::vector<KeyValueClass> counts) {
    for (KeyValueClass& entry : counts) entry.value = 0;
    return counts;
}

}  // namespace

// The lists passed in supply the keys, and their amounts are dropped: an entry with key 2 and
// value 5 starts as key 2 and value 0.
JourneyLevelTarget::JourneyLevelTarget(std::vector<KeyValueClass> GemTarget, std::vector<KeyValueClass> RockTarget)
    : GemTargetList(Zeroed(std::move(GemTarget))), RockTargetList(Zeroed(std::move(RockTarget))) {}

JourneyLevelTarget::JourneyLevelTarget(const JourneyLevelTarget& origin)
    : GemString(origin.GemString),
      GemTargetList(origin.GemTargetList),
      VaseTarget(origin.VaseTarget),
      RockTargetList(origin.RockTargetList) {}

JourneyLevelTarget& JourneyLevelTarget::operator=(const JourneyLevelTarget& origin) {
    if (this != &origin) *this = JourneyLevelTarget(origin);
    return *this;
}

bool JourneyLevelTarget::ContainGemKey(int key) const {
    return Find(GemTargetList, key) != nullptr;
}

bool JourneyLevelTarget::ContainRockKey(int key) const {
    return Find(RockTargetList, key) != nullptr;
}

int JourneyLevelTarget::GetNumberOfGem(int type) const {
    return CountOf(GemTargetList, type);
}

int JourneyLevelTarget::GetNumberOfRock(int type) const {
    return CountOf(RockTargetList, type);
}

void JourneyLevelTarget::CollectGem(int type, int amount) {
    // A type that is not in the list is ignored, and the sum is not capped here.
    if (KeyValueClass* entry = Find(GemTargetList, type)) entry->value += amount;
}

void JourneyLevelTarget::CollectRock(int type, int amount) {
    if (KeyValueClass* entry = Find(RockTargetList, type)) entry->value += amount;
}

void JourneyLevelTarget::Fields(engine::Archive& field) {
    field("GemString", GemString);
    field("GemTargetList", GemTargetList);
    field("VaseTarget", VaseTarget);
    field("RockString", RockString);
    field("RockTargetList", RockTargetList);
}

std::string AwardsInfo::ToString() const {
    return fmt::format("{}\nJourney {} - now has {} badges.", acquiredTime.Date().ToIso(), journeyIndex,
                       numberOfBadges);
}

void AwardsInfo::Fields(engine::Archive& field) {
    field("acquiredTime", acquiredTime);
    field("journeyIndex", journeyIndex);
    field("numberOfBadges", numberOfBadges);
}
