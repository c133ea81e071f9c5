#pragma once

#include <map>
#include <string>

#include "app/drive/hands.h"
#include "engine/base/random.h"

namespace app {

/// A seeded player with no plan. Its moods change: it fiddles with everything, or plays well enough to win, or badly
/// enough to lose, and whatever it does it touches at the wrong moment and leaves the game now and then.
class Monkey {
public:
    Monkey(Hands& hands, uint64_t seed) : _hands(hands), _random(seed) {}

    /// One touch, move, wait or lifecycle event. It may leave the finger down.
    void Act();

    /// How often it has pressed each control, by name.
    const std::map<std::string, int>& Presses() const { return _presses; }

private:
    enum class Mood { Fiddling, Winning, Losing };

    bool TryMove();
    void Fiddle();
    void PressControl();
    void TapWithSecondFinger();
    void DragFromTray();
    void LeaveAndReturn();
    Vec2 Anywhere();

    Hands& _hands;
    engine::Random _random;
    Mood _mood = Mood::Fiddling;
    int _actionsInMood = 0;
    std::map<std::string, int> _presses;
};

}  // namespace app
