/*
 * Gives the playable tests their hands and ears: taps are aimed through the main camera at a
 * cell's position, and each sound played is noted by name. Those sounds are how a test learns that
 * a tap was accepted.
 */
#pragma once

#include "engine/audio/audio.h"
#include "playable/number_cell.h"
#include "support/fixtures.h"

/// A playable scene, with an ear for its sounds.
class PlayableTest : public GameTest {
protected:
    PlayableTest() {
        audio::Played().Connect(&_listener, [this](const std::string& name) { sounds.push_back(name); });
    }

    void Tap(const engine::Ref<engine::Node>& cell) {
        Hands().Tap(render::Camera::Main()->WorldToScreen(cell->Position()));
    }

    /// Whether the tap was taken as a pick, which always makes a sound.
    bool Answers(const engine::Ref<engine::Node>& cell) {
        // Drops earlier sounds so that what remains comes from this tap. The tap is real: asking
        // can pick a cell and change the play.
        sounds.clear();
        Tap(cell);
        return !sounds.empty();
    }

    static engine::Ref<engine::Object> Hand() { return engine::FindObject("Pointing Hand"); }

    template <class Cell>
    static int CountOf(const playable::CellTable<Cell>& table) {
        return std::ranges::count_if(table, [](const auto& cell) { return bool(cell); });
    }

    // Places come in the table's own order, which callers rely on when comparing lists, and are
    // read from each cell's GridPos.
    template <class Cell>
    static std::vector<Vec2i> Glowing(const playable::CellTable<Cell>& table) {
        std::vector<Vec2i> places;
        for (const auto& cell : table) {
            if (cell && cell->template GetComponentInChildren<playable::HintGlow>()) places.push_back(cell->GridPos);
        }
        return places;
    }

    std::vector<std::string> sounds;

private:
    // Declared after the sounds, so it is destroyed first and the callback cannot write to a dead
    // vector.
    engine::Tracked _listener;
};
