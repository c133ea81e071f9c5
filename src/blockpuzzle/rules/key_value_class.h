#pragma once

#include "engine/base/archive.h"

/// An item and its amount: in a journey, a kind of gem and how many are wanted or collected.
struct KeyValueClass {
    int key = 0;
    int value = 0;

    void Fields(engine::Archive& field) {
        field("key", key);
        field("value", value);
    }
    bool operator==(const KeyValueClass&) const = default;
};
