#pragma once

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "app/application.h"
#include "app/drive/driver.h"
#include "engine/render/draw_list.h"

namespace bench {

/// The game that all benchmarks share, on a data folder of its own. It is started on first use.
class Stage {
public:
    static Stage& Get();
    ~Stage();

    /// Goes to a destination of `--open`.
    void Open(const std::string& destination) { _application->Launch(destination); }
    /// Goes to a scene with nothing in it.
    void Clear();
    void Drive(const std::string& script);
    app::Hands& Hands() { return _driver->GetHands(); }
    engine::Runtime& Runtime() { return _application->Runtime(); }

private:
    Stage();

    std::filesystem::path _dataDir;
    std::unique_ptr<app::Application> _application;
    std::unique_ptr<app::Driver> _driver;
};

/// Times whole frames, drawing included and rasterising not.
class FrameMeter {
public:
    void Frame();
    /// Adds the counters `median_ms`, `p99_ms`, `worst_ms` and `draw_calls` (the most in one frame).
    void Report(benchmark::State& state);

private:
    render::DrawList _picture;
    std::vector<double> _milliseconds;
    size_t _mostDrawCalls = 0;
};

/// These depend on the list of destinations, and so cannot register themselves.
void RegisterScreenBenchmarks();

}  // namespace bench
