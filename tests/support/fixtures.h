#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/drive/hands.h"
#include "app/options.h"
#include "engine/engine.h"

namespace app {
class Application;
class Driver;
}  // namespace app

/// The system's OpenGL driver leaks as it is unloaded: for a test that opens a window, before it does.
void IgnoreLeaksFromHere();

/// The bare engine at 1080 × 1920, with a seed and a set clock, and no platform or scene. A failure that the engine
/// caught fails the test, unless the test takes it with `engine::TakeFailures`.
class EngineTest : public testing::Test {
protected:
    EngineTest();
    ~EngineTest() override;

    /// Frames of a sixtieth of a second.
    void Step(int frames = 1);
    void Wait(double seconds);

    engine::Runtime runtime;
    app::Hands hands{runtime};
};

/// The whole game on a fresh data folder. Each test is a process, and can launch once: set `options`, then `Launch`.
class GameTest : public testing::Test {
protected:
    GameTest();
    ~GameTest() override;

    /// The platform and the registered content, with no scene yet: the moment to store records or install doubles.
    void Boot();
    /// Boots if need be, and goes to this `--open` name, or with none to the splash.
    void Launch(const std::string& destination = "");
    /// Runs driver commands, one a line, and gives what they printed. Throws at an unmet expectation.
    std::string Drive(const std::string& script);
    /// Runs `lumbo-drive` with these arguments on the same data folder, as an earlier or a later launch. It must
    /// succeed; gives what it printed. Use it before `Boot` or after `Quit`.
    std::string DriveAnotherLaunch(const std::string& arguments, const std::string& script);
    void Quit();

    engine::Runtime& Runtime();
    app::Hands& Hands();
    void Wait(double seconds) { Hands().Wait(seconds); }

    /// Seed 1, 2026-05-10T12:00:00, English, production.
    app::Options options;

private:
    std::filesystem::path _scratch;
    std::unique_ptr<app::Application> _application;
    std::unique_ptr<app::Driver> _driver;
};
