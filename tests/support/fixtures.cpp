/*
 * Sets up and tears down the two surroundings that tests run in. EngineTest steps a bare runtime
 * by hand, sixty frames to the second. GameTest builds the application and its driver on the first
 * call that needs them, through Boot, and keeps its files in a scratch folder that goes with it.
 * Both fix the seed and the clock, and both turn failures that the engine caught into test
 * failures at the end.
 */
#include "support/fixtures.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "app/application.h"
#include "app/drive/driver.h"

namespace {

namespace fs = std::filesystem;

const engine::DateTime NOON(2026, 5, 10, 12);

void ExpectNoFailures() {
    for (const std::string& failure : engine::TakeFailures()) ADD_FAILURE() << failure;
}

}  // namespace

// Weak, so that a build without the leak sanitizer still links; the address is then null.
extern "C" void __lsan_disable() __attribute__((weak));

void IgnoreLeaksFromHere() {
    if (__lsan_disable) __lsan_disable();
}

EngineTest::EngineTest() {
    engine::SeedRandom(1);
    engine::wall::Set(NOON);
}

EngineTest::~EngineTest() {
    // Quits first, so that failures during the shutdown are counted too.
    runtime.Quit();
    ExpectNoFailures();
}

void EngineTest::Step(int frames) {
    for (int i = 0; i < frames; ++i) runtime.Step(1.0 / 60);
}

void EngineTest::Wait(double seconds) {
    // Rounds to whole frames: 0.3 s is 18, and less than half a frame is none.
    Step(static_cast<int>(std::lround(seconds * 60)));
}

GameTest::GameTest() {
    std::string pattern = fs::temp_directory_path() / "lumbo-test-XXXXXX";
    // mkdtemp writes the final name over the X's in place. The data goes one level down, which
    // leaves room beside it for scripts and answers.
    _scratch = mkdtemp(pattern.data());
    options = {.dataDir = _scratch / "data", .seed = 1, .clock = NOON};
    setenv("LANG", "en_US.UTF-8", 1);
    engine::log::SetPrintLevel(engine::log::Level::Error);
}

GameTest::~GameTest() {
    Quit();
    ExpectNoFailures();
    fs::remove_all(_scratch);
}

void GameTest::Boot() {
    // The options are read only here, so changing them after the first boot has no effect on the
    // running application.
    if (_application) return;
    _application = std::make_unique<app::Application>(options);
    _application->SetPatient(true);
    _driver = std::make_unique<app::Driver>(_application->Runtime(), options.seed.value_or(0));
}

void GameTest::Launch(const std::string& destination) {
    Boot();
    _application->Launch(destination);
}

std::string GameTest::Drive(const std::string& script) {
    Boot();
    std::istringstream in(script);
    std::ostringstream out;
    _driver->RunScript(in, out);
    return out.str();
}

std::string GameTest::DriveAnotherLaunch(const std::string& arguments, const std::string& script) {
    const fs::path in = _scratch / "script", out = _scratch / "answers";
    std::ofstream(in) << script;

    std::string command = fmt::format("'{}' --data-dir '{}' {}", (assets::Root() / "../../bin/lumbo-drive").string(),
                                      options.dataDir.string(), arguments);
    // The other process gets this fixture's seed and clock unless the arguments bring their own.
    if (arguments.find("--seed") == std::string::npos) command += " --seed 1";
    if (arguments.find("--clock") == std::string::npos && options.clock)
        command += " --clock " + options.clock->ToIso();
    EXPECT_EQ(std::system(fmt::format("{} <'{}' >'{}'", command, in.string(), out.string()).c_str()), 0) << command;

    std::ostringstream answers;
    answers << std::ifstream(out).rdbuf();
    return answers.str();
}

void GameTest::Quit() {
    // The driver was built on the application's runtime, so it goes first.
    _driver.reset();
    _application.reset();
}

engine::Runtime& GameTest::Runtime() {
    Boot();
    return _application->Runtime();
}

app::Hands& GameTest::Hands() {
    Boot();
    return _driver->GetHands();
}
