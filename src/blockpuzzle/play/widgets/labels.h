#pragma once

#include <vector>

#include "engine/tween/tween.h"
#include "engine/ui/label.h"

/// One digit that rolls to its next value, like a wheel of an odometer.
class AnimationLabel : public engine::Component {
public:
    struct Refs {
        /// The digit, and the one that rolls away. Both start at this object's origin.
        engine::Ref<ui::Label> rootLabel, cloneLabel;
    };

    explicit AnimationLabel(Refs refs) : _refs(std::move(refs)) {}

    void SetNewValue(int value, bool animation);

private:
    Refs _refs;
    int _value = 0;
    tween::Handle _roll;
};

/// A number of rolling digits, the units first.
class ScoreLabel : public engine::Component {
public:
    explicit ScoreLabel(std::vector<engine::Ref<AnimationLabel>> labels) : _labels(std::move(labels)) {}

    void SetNumber(int number, bool animation);

private:
    std::vector<engine::Ref<AnimationLabel>> _labels;
};

/// Gives the image on its object the size of its sprite.
class AutoNativeSize : public engine::Component {
public:
    void Start() override;
};

/// Does so for each of its object's children.
class AutoNativeSizeChilds : public engine::Component {
public:
    void Start() override;
};

/// The texts of a message about magic hats.
struct MagicHatAdd : engine::Component {
    engine::Ref<ui::Label> textMessage, textNumHat;
};

/// The count on a bomb cell.
struct Bomb : engine::Component {
    engine::Ref<ui::Label> textBombCount;
};
