/*
 * Times the number-pair board in three ways: scrolling it on the page in play, searching it for a
 * hint, and dealing its opening numbers. The scroll and the search share a board built to hold no
 * pair, with as many lines as the benchmark's argument says. The scroll goes through the opened
 * page and the touch input, while the other two call the board's rules directly.
 */
#include "engine/engine.h"
#include "numberpair/board/game_in_play.h"
#include "numberpair/board/model/opening_numbers.h"
#include "numberpair/board/view/zq_game_board_ui.h"
#include "numberpair/flow/game_ref.h"
#include "stage.h"

namespace {

/// Full lines in which nothing pairs: 1 to 4, each kept away from its equals.
numberpair::Grid BoardWithoutPairs(int lines) {
    std::vector<int> numbers;
    for (int y = 0; y < lines; ++y) {
        for (int x = 0; x < numberpair::LINE_WIDTH; ++x) numbers.push_back(1 + x % 2 + 2 * (y % 2));
    }
    return numberpair::LayOutNumbers(numbers, {.linesInView = lines});
}

/// One frame of a finger that flicks the board, lets it coast, and turns round every few flicks.
void Flick(int frame) {
    constexpr int FLICK_FRAMES = 45, DRAG_FRAMES = 15, FLICKS_EACH_WAY = 10;
    constexpr float PIXELS_PER_FRAME = 40;

    // A flick drags in steps 0 to 14, lifts at step 15 and coasts through step 44. The finger
    // starts 280 pixels to one side of the middle and lifts 320 to the other. Frames 0 to 449 go
    // one way, 450 to 899 back.
    const int step = frame % FLICK_FRAMES;
    const float direction = frame / FLICK_FRAMES / FLICKS_EACH_WAY % 2 == 0 ? 1 : -1;
    const float travel = direction * PIXELS_PER_FRAME * static_cast<float>(step - DRAG_FRAMES / 2);
    const Vec2 finger = screen::Size() / 2.0f + Vec2(0, travel);

    if (step == 0) input::feed::TouchDown(finger);
    if (step > 0 && step < DRAG_FRAMES) input::feed::TouchMove(finger);
    if (step == DRAG_FRAMES) input::feed::TouchUp(finger);
}

void NumberBoardScrolling(benchmark::State& state) {
    bench::Stage& stage = bench::Stage::Get();
    stage.Open("number-classic");
    stage.Hands().Wait(5);

    const engine::Ref<GameRef> page = numberpair::PageInPlay();
    page->BoardLogic.SetBoardByDynamicArray(BoardWithoutPairs(static_cast<int>(state.range(0))));
    page->BoardUI()->SetBoard(page->BoardLogic.Board());
    stage.Hands().Wait(1);

    bench::FrameMeter meter;
    const engine::Ref<WorldListView> list = page->BoardUI()->View();
    float farthest = 0;
    int frame = 0;
    for (auto _ : state) {
        Flick(frame++);
        meter.Frame();
        farthest = std::max(farthest, list->ScrollOffset());
    }
    meter.Report(state);
    // A list that stood still or stopped short would give times for the wrong work, so the run
    // counts as failed.
    if (farthest < list->GetMaxContentY()) state.SkipWithError("the board was not scrolled to its end");
}
BENCHMARK(NumberBoardScrolling)->Arg(10)->Arg(100)->Iterations(3600)->Unit(benchmark::kMillisecond);

void NumberHintThatFindsNothing(benchmark::State& state) {
    const numberpair::Grid board = BoardWithoutPairs(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        if (numberpair::FindHint(board).found) state.SkipWithError("the board has a pair");
    }
}
BENCHMARK(NumberHintThatFindsNothing)->Arg(100)->Unit(benchmark::kMillisecond);

/// A board for each of 100,000 seeds, at each pair count of the default configuration.
void NumberOpeningBoards(benchmark::State& state) {
    uint64_t seed = 0;
    for (auto _ : state) {
        // Seeding afresh makes each board depend on its own seed alone, and each pair count meets
        // the same seeds, from 1 up.
        engine::GameRandom().Seed(++seed);
        benchmark::DoNotOptimize(numberpair::MatchControlList(numberpair::OPENING_LINES, numberpair::LINE_WIDTH,
                                                              static_cast<int>(state.range(0))));
    }
}
BENCHMARK(NumberOpeningBoards)->DenseRange(1, 3)->Iterations(100'000)->Unit(benchmark::kMicrosecond);

}  // namespace
