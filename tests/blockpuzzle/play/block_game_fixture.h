#pragma once

#include <fstream>
#include <memory>
#include <vector>

#include "app/drive/eyes.h"
#include "app/drive/players.h"
#include "app/open/staged_block_game.h"
#include "blockpuzzle/play/game_controller.h"
#include "blockpuzzle/rules/block.h"
#include "blockpuzzle/rules/block_list.h"
#include "blockpuzzle/rules/board.h"
#include "support/fixtures.h"
#include "toolkit/events/event_dispatch.h"

/// The whole game, with short ways into the block puzzle.
class BlockGameTest : public GameTest {
protected:
    using Cells = blockpuzzle::Cells;
    using State = GameController::GameState;

    static GameController& Game() { return *GameController::instance; }
    static Cells Occupied() { return Game().boardMono->GetField().occupied; }
    static engine::Ref<Block> Piece(int index) { return Game().BlockList->Pieces().at(index); }
    static Vec2 OnScreen(Vec2 world) { return render::Camera::MainView().Inverse() * world; }
    static Cells Drawn(std::string_view picture) {
        return blockpuzzle::Footprint::Of(blockpuzzle::ParseShape(picture)).cells;
    }

    /// Remote values, as a JSON object. Before the launch.
    void Configure(std::string_view json) {
        options.configFile = options.dataDir.parent_path() / "config.json";
        std::ofstream(options.configFile) << json;
    }

    /// Resumes a classic game with this board and tray, and waits until it can be played.
    void Resume(Cells board, const std::vector<std::string_view>& pieces, int score = 0) {
        Boot();
        app::StageBlockGame(board, pieces, score);
        Launch("block");
        Wait(0.7);
    }

    /// Lifts a piece and holds it over the board's lower half.
    void Hold(int index) {
        const Vec2 grip = OnScreen(Piece(index)->posInBlockList);
        Hands().Down(grip);
        Hands().Move(grip + Vec2(0, 150));
    }

    /// The payloads that the bus carries under this scope from now on. The test holds them, so that they outlive a
    /// bus that has gone; a bus that is gone fails the test, since nothing would be recorded.
    template <class Payload>
    const std::vector<Payload>& Record(toolkit::Scope<Payload> scope) {
        const auto payloads = std::make_shared<std::vector<Payload>>();
        _records.push_back(payloads);
        if (!EventDispatch::Ins())
            ADD_FAILURE() << "the event bus is gone, so nothing under " << scope.name << " is heard";
        EventDispatch::AddEvent(
            engine::TheRun(), [payloads](const Payload& payload) { payloads->push_back(payload); }, scope);
        return *payloads;
    }

private:
    std::vector<std::shared_ptr<const void>> _records;
};
