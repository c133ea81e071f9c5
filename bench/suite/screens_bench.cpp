// Whole screens and whole games. Each wants a process of its own, which bench/measure gives it.

#include <unistd.h>

#include <fstream>

#include "app/open/destinations.h"
#include "app/scenes/scenes.h"
#include "engine/engine.h"
#include "engine/runtime/frame_watch.h"
#include "engine/runtime/window.h"
#include "stage.h"

namespace {

using Clock = std::chrono::steady_clock;

/// Times every frame while it lives, and keeps scene changes apart from the rest.
class PlayMeter : public engine::Tracked {
public:
    PlayMeter() {
        // The frame that builds a scene, and the one that starts and first draws it.
        scenes::Loaded().Connect(this, [this](const std::string&, scenes::Mode) {
            _framesOfChange = 2;
            _changes.push_back(0);
        });
        engine::WatchFrames({&_picture, [this](double seconds) { Note(seconds * 1000); }});
    }
    ~PlayMeter() override { engine::WatchFrames({}); }

    void Report(benchmark::State& state) {
        std::ranges::sort(_frames);
        state.counters["p99_ms"] = _frames.at(_frames.size() * 99 / 100);
        state.counters["worst_ms"] = _frames.back();
        state.counters["scene_change_ms"] = std::ranges::max(_changes);
        state.counters["draw_calls"] = static_cast<double>(_mostDrawCalls);
    }

private:
    void Note(double milliseconds) {
        const double reading = ReadNewTextures();
        _mostDrawCalls = std::max(_mostDrawCalls, _picture.Batches().size());
        if (_framesOfChange > 0) {
            --_framesOfChange;
            _changes.back() += milliseconds + reading;
        } else if (scenes::ActiveName() != app::SERVICES_SCENE) {
            _frames.push_back(milliseconds);
        }
    }

    /// Does the window's reading of each texture that is drawn for the first time, and gives the milliseconds.
    double ReadNewTextures() {
        const auto start = Clock::now();
        for (const auto& batch : _picture.Batches()) {
            if (batch.texture && batch.texture->load && _read.insert(batch.texture.Id()).second)
                batch.texture->load([](auto&) {});
        }
        return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    }

    render::DrawList _picture;
    std::vector<double> _frames, _changes;
    std::set<uint64_t> _read;
    size_t _mostDrawCalls = 0;
    int _framesOfChange = 0;
};

/// Opens a destination and then follows a script, at the size of a desktop window.
void Play(benchmark::State& state, const std::string& destination, const std::string& script) {
    bench::Stage& stage = bench::Stage::Get();
    screen::SetPixelSize({540, 960});
    PlayMeter meter;
    for (auto _ : state) {
        stage.Open(destination);
        stage.Drive(script);
    }
    meter.Report(state);
}

void AddPlay(const std::string& name, const std::string& destination, const std::string& script) {
    benchmark::RegisterBenchmark(name.c_str(), Play, destination, script)->Iterations(1)->Unit(benchmark::kMillisecond);
}

double ResidentMebibytes() {
    long pages = 0;
    std::ifstream("/proc/self/statm") >> pages >> pages;
    return static_cast<double>(pages * sysconf(_SC_PAGESIZE)) / (1 << 20);
}

void MemoryOverSceneChanges(benchmark::State& state) {
    bench::Stage& stage = bench::Stage::Get();
    screen::SetPixelSize({540, 960});
    engine::Window window("Lumbo", screen::PixelSize(), engine::Window::Kind::Offscreen);
    render::DrawList picture;
    const auto change = [&](int count) {
        for (int i = 0; i < count; ++i) {
            scenes::Load(i % 2 ? app::HOME_SCENE : app::BLOCK_SCENE);
            stage.Hands().Wait(2);
            picture.Record();
            window.SaveScreenshot(picture, "/dev/null");  // with no display, only a read-back finishes a picture
        }
    };

    for (auto _ : state) {
        stage.Open("home");
        change(10);
        const double before = ResidentMebibytes();
        change(200);
        state.counters["growth_MiB"] = ResidentMebibytes() - before;
    }
}

}  // namespace

void bench::RegisterScreenBenchmarks() {
    for (const app::Destination& destination : app::AllDestinations())
        AddPlay("Screen/" + destination.name, destination.name, "wait 10");
    AddPlay("Screen/splash", "", "wait 10");
    AddPlay("Game/block", "block", "autoplay 150\n background\n foreground");
    AddPlay("Game/journey", "journey-level", "autoplay 20\n background\n foreground");
    AddPlay("Game/number", "number-classic", "autoplay 100\n background\n foreground");
    benchmark::RegisterBenchmark("Game/scene-changes", MemoryOverSceneChanges)
        ->Iterations(1)
        ->Unit(benchmark::kMillisecond);
}
