/*
 * Starts one game for the benchmarks to share, steps it frame by frame under a timer, and runs the
 * chosen benchmarks. The stage is made when first asked for, with a fixed seed and clock and a
 * temporary data folder, and main destroys it by hand after the last benchmark. A meter steps the
 * stage's runtime, so its first frame starts the game if nothing else has.
 */
#include "stage.h"

#include <cstdlib>
#include <sstream>

#include "engine/engine.h"

namespace bench {
namespace {

std::unique_ptr<Stage> stage;

}  // namespace

Stage& Stage::Get() {
    if (!stage) stage.reset(new Stage);
    return *stage;
}

Stage::Stage() {
    std::string pattern = std::filesystem::temp_directory_path() / "lumbo-bench-XXXXXX";
    _dataDir = mkdtemp(pattern.data());
    _application = std::make_unique<app::Application>(
        app::Options{.dataDir = _dataDir, .seed = 1, .clock = engine::DateTime(2026, 5, 10, 12)});
    _driver = std::make_unique<app::Driver>(Runtime(), 1);
    scenes::Register("Empty", [](engine::Ref<engine::Object>) {});
}

Stage::~Stage() {
    // The driver was given the application's runtime and so goes first. The folder goes last, once
    // the game that was started on it has quit.
    _driver.reset();
    _application.reset();
    std::filesystem::remove_all(_dataDir);
}

void Stage::Clear() {
    scenes::Load("Empty");
    Hands().Frame();
}

void Stage::Drive(const std::string& script) {
    std::istringstream in(script);
    std::ostringstream ignored;
    _driver->RunScript(in, ignored);
}

void FrameMeter::Frame() {
    engine::Runtime& runtime = Stage::Get().Runtime();
    const auto start = std::chrono::steady_clock::now();
    runtime.Step(1.0 / 60, &_picture);
    _milliseconds.push_back(
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    _mostDrawCalls = std::max(_mostDrawCalls, _picture.Batches().size());
    app::ThrowIfFailed();
}

void FrameMeter::Report(benchmark::State& state) {
    if (_milliseconds.empty()) return;
    std::ranges::sort(_milliseconds);
    state.counters["median_ms"] = _milliseconds[_milliseconds.size() / 2];
    // Of 3000 sorted frames this takes index 2970, which leaves 29 above it.
    state.counters["p99_ms"] = _milliseconds[_milliseconds.size() * 99 / 100];
    state.counters["worst_ms"] = _milliseconds.back();
    state.counters["draw_calls"] = static_cast<double>(_mostDrawCalls);
}

}  // namespace bench

int main(int argc, char** argv) {
    engine::log::SetPrintLevel(engine::log::Level::Error);
    bench::RegisterScreenBenchmarks();
    // The leading minus inverts the pattern. It is set before Initialize, so that a filter on the
    // command line replaces it.
    benchmark::SetBenchmarkFilter("-^(Screen|Game)/");  // unless asked for by name
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    bench::stage.reset();  // while the statics that the game's quit uses are still alive
}
