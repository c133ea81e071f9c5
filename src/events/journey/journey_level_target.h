// The two journey records that the player's profile stores.
#pragma once

#include <string>
#include <vector>

#include "blockpuzzle/play/key_value_class.h"
#include "engine/base/archive.h"

/// What a block-board level asks for or, as a progress record, what has been collected of it.
struct JourneyLevelTarget {
    std::string GemString;  // a note for the level's author
    std::vector<KeyValueClass> GemTargetList;
    int VaseTarget = 0;
    std::string RockString;  // a note for the level's author
    std::vector<KeyValueClass> RockTargetList;

    JourneyLevelTarget() = default;
    /// A progress record: the same kinds in the same order, with nothing collected.
    JourneyLevelTarget(std::vector<KeyValueClass> GemTarget, std::vector<KeyValueClass> RockTarget);
    /// A copy takes the gem note, both lists and the vases, but leaves the rock note behind.
    JourneyLevelTarget(const JourneyLevelTarget& origin);
    JourneyLevelTarget& operator=(const JourneyLevelTarget& origin);
    JourneyLevelTarget(JourneyLevelTarget&&) = default;
    JourneyLevelTarget& operator=(JourneyLevelTarget&&) = default;
    ~JourneyLevelTarget() = default;

    bool ContainGemKey(int key) const;
    bool ContainRockKey(int key) const;
    int GetNumberOfGem(int type) const;
    int GetNumberOfRock(int type) const;
    /// A kind that the record does not list counts for nothing.
    void CollectGem(int type, int amount);
    void CollectRock(int type, int amount);

    /// Whether the player has all the gems of this kind that the current level asks for. True outside a level.
    static bool CheckGemFullTarget(int type);
    /// For how many gem kinds of the current level that holds.
    static int CheckCountGemFullTarget();

    void Fields(engine::Archive& field);
    bool operator==(const JourneyLevelTarget&) const = default;
};

/// The badges won in one journey, dated by the first of them.
struct AwardsInfo {
    engine::DateTime acquiredTime;
    int journeyIndex = 0;
    int numberOfBadges = 0;

    std::string ToString() const;

    void Fields(engine::Archive& field);
    bool operator==(const AwardsInfo&) const = default;
};
