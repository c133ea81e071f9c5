/*
 * Measures what a frame costs while a thousand sprites, in an otherwise empty scene, are each
 * moved by an endless tween.
 */
#include "engine/engine.h"
#include "services/ads/ads_manager.h"
#include "stage.h"

namespace {

void ThousandTweenedSprites(benchmark::State& state) {
    AdsManager::HideBanner();  // an earlier benchmark's game may have left it
    bench::Stage::Get().Clear();
    const auto root = engine::Object::Create("Sprites");
    // A fixed seed gives the same places, targets and durations in each run, so that two readings
    // can be compared.
    engine::Random random(1);
    for (int i = 0; i < 1000; ++i) {
        const auto sprite = render::AddSprite(root, "Spark", "fx/spark", {}, random.InsideUnitCircle() * 2.5f);
        tween::LocalMove(sprite, random.InsideUnitCircle() * 2.5f, random.Range(0.5f, 2.0f))
            .Loops(tween::FOREVER, tween::Loop::Yoyo);
    }

    bench::FrameMeter meter;
    for (auto _ : state) meter.Frame();
    meter.Report(state);
}
BENCHMARK(ThousandTweenedSprites)->Iterations(3000)->Unit(benchmark::kMillisecond);

}  // namespace
