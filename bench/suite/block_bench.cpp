#include "blockpuzzle/play/game_controller.h"
#include "blockpuzzle/rules/generators/block_ai_generator_v2.h"
#include "engine/input/input.h"
#include "stage.h"

namespace {

using namespace blockpuzzle;

/// The worst deal: the support path on an empty board, where every shape fits nearly everywhere.
void BlockDealOnEmptyBoard(benchmark::State& state) {
    const Pool pool = BuildPool(PriorityBlock::BuiltIn().classic.Settled(true));
    engine::Random random(1);
    for (auto _ : state) benchmark::DoNotOptimize(DealSet({Field(), pool, true, random}, true));
}
BENCHMARK(BlockDealOnEmptyBoard)->Unit(benchmark::kMillisecond);

/// From the frame in which the piece is let go to the end of the celebration.
void BlockSixLineCombo(benchmark::State& state) {
    constexpr int FRAMES = 180;

    bench::Stage& stage = bench::Stage::Get();
    bench::FrameMeter meter;
    for (auto _ : state) {
        stage.Open("block-six-lines");
        stage.Drive("place 0 5 5\nwait 2\ndown 540 1660\nmove 540 1600\nmove 280 1165");
        input::feed::TouchUp(input::PointerPosition());
        for (int frame = 0; frame < FRAMES; ++frame) meter.Frame();
        stage.Hands().Up();
        if (GameController::instance->countMaxCombo != 1) state.SkipWithError("the drop was no combo");
    }
    meter.Report(state);
}
BENCHMARK(BlockSixLineCombo)->Iterations(20)->Unit(benchmark::kMillisecond);

}  // namespace
