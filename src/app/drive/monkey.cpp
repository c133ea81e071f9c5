/*
 * Picks one random deed at a time and carries it out through Hands. Act chooses between a real
 * move in whichever game is in play and fiddling, and falls back on pressing a control when no
 * move can be made. The choices come from the one seeded generator, so adding or reordering a draw
 * changes the whole run that follows from a seed.
 */
#include "app/drive/monkey.h"

#include "app/drive/eyes.h"
#include "app/drive/players.h"
#include "engine/engine.h"
#include "engine/render/draw_list.h"

namespace app {

void Monkey::Act() {
    constexpr int MOODS = 3, SHORTEST_MOOD = 20, LONGEST_MOOD = 150;
    constexpr float ATTENTION = 0.93f;

    // The count starts at 0, so the first call draws a mood. A draw of 20 lasts 21 actions: this
    // one and the 20 that count down to 0.
    if (--_actionsInMood < 0) {
        _mood = static_cast<Mood>(_random.Range(0, MOODS));
        _actionsInMood = _random.Range(SHORTEST_MOOD, LONGEST_MOOD);
    }
    if (_mood == Mood::Fiddling || _random.Value() > ATTENTION) return Fiddle();
    if (!TryMove()) PressControl();
}

bool Monkey::TryMove() {
    constexpr double PATIENCE_SECONDS = 1.5;

    if (!block_player::IsInPlay() && !number_player::IsInPlay()) return false;
    // An earlier deed may have left the finger down, and a move needs to start with it up.
    _hands.Up();
    engine::Random* whim = _mood == Mood::Losing ? &_random : nullptr;
    try {
        return _hands.WaitUntil(
            [&] { return block_player::TryMove(_hands, whim) || number_player::TryMove(_hands, whim); },
            PATIENCE_SECONDS);
    } catch (const Thwarted&) {
        // A thwarted move counts as made, so Act does not press a control as well. Other errors
        // pass through and end the run.
        return true;
    }
}

void Monkey::Fiddle() {
    const std::pair<int, engine::Action> deeds[] = {
        {34, [&] { PressControl(); }},
        {16, [&] { _hands.Tap(Anywhere()); }},
        {12, [&] { DragFromTray(); }},
        {5, [&] { _hands.Down(Anywhere()); }},
        {5, [&] { _hands.Move(Anywhere()); }},
        {3, [&] { _hands.Up(); }},
        {4, [&] { TapWithSecondFinger(); }},
        {2, [&] { input::feed::Wheel(screen::Size() / 2.0f, _random.Range(-9.0f, 9.0f)); }},
        {13, [&] { _hands.Wait(std::pow(_random.Value(), 3) * 6); }},
        {3, [] { render::DrawList().Record(); }},
        {3, [&] { LeaveAndReturn(); }},
    };
    // The shares add up to 100, so one deed is always found. With 40, taking off 34 leaves 6, and
    // taking off 16 more goes below zero: the second deed, a tap anywhere, is done.
    int percent = _random.Range(0, 100);
    for (const auto& [share, deed] : deeds) {
        if ((percent -= share) < 0) return deed();
    }
}

/// It favours the controls that it has pressed least, so that it gets into the corners of the game.
void Monkey::PressControl() {
    constexpr double GLANCE_SECONDS = 0.5;

    std::multimap<float, Sighting> byDullness;
    for (const Sighting& sighting : Look()) {
        if (sighting.kind != Sighting::Kind::Control) continue;
        const auto pressed = _presses.find(sighting.object->Name());
        // The random number is scaled by the presses so far plus one, and the map sorts by the
        // result. A control pressed 4 times draws from a range five times as wide as a new one, so
        // it tends to come later but can still come first.
        byDullness.emplace(_random.Value() * (pressed == _presses.end() ? 1 : pressed->second + 1), sighting);
    }
    for (const auto& [dullness, control] : byDullness) {
        if (!IsWithinReach(control)) continue;
        ++_presses[control.object->Name()];
        return _hands.Tap(control.bounds.Center());
    }
    _hands.Tap(Anywhere());
    _hands.Wait(GLANCE_SECONDS);
}

void Monkey::TapWithSecondFinger() {
    constexpr int FINGER = 1;

    std::vector<Sighting> controls = Look();
    std::erase_if(controls, [](const Sighting& sighting) { return sighting.kind != Sighting::Kind::Control; });
    const Vec2 point =
        controls.empty() ? Anywhere() : controls[_random.Range(0, static_cast<int>(controls.size()))].bounds.Center();
    // This goes straight to the input feed, so Hands does not know of it and its own finger may
    // stay down meanwhile.
    input::feed::TouchDown(point, FINGER);
    _hands.Frame();
    input::feed::TouchUp(point, FINGER);
    _hands.Frame();
}

void Monkey::DragFromTray() {
    const Vec2 from = Vec2{_random.Range(0.1f, 0.9f), _random.Range(0.05f, 0.3f)} * screen::Size();
    const Vec2 to = Vec2{_random.Range(0.1f, 0.9f), _random.Range(0.25f, 0.6f)} * screen::Size();
    _hands.Down(from);
    _hands.Move((from + to) / 2.0f);
    _hands.Move(to);
    _hands.Up();
}

void Monkey::LeaveAndReturn() {
    constexpr float LONGEST_SECONDS = 300;

    _hands.SetInBackground(true);
    // The whole absence is a single frame, so the game meets one large time step rather than many
    // small ones.
    _hands.LongFrame(_random.Range(0.0f, LONGEST_SECONDS));
    _hands.SetInBackground(false);
}

Vec2 Monkey::Anywhere() {
    return Vec2{_random.Value(), _random.Value()} * screen::Size();
}

}  // namespace app
