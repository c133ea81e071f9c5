/*
 * Turns a command line into Options and hands them to the program's run function. Main picks the
 * options that its program offers, parses them, answers the requests that need no game, and maps
 * each kind of exception to an exit code. The readers of single values throw CLI11's validation
 * error, so a malformed value ends the same way as an unknown option. PlayInWindow is a run
 * function for the desktop, which joins the window, the sound and the game.
 */
#include "app/command_line.h"

#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <cstdio>

#include "app/application.h"
#include "app/open/destinations.h"
#include "engine/assets/assets.h"
#include "engine/assets/terms.h"
#include "engine/audio/audio.h"
#include "engine/base/log.h"
#include "engine/render/screen.h"
#include "engine/runtime/frame_loop.h"
#include "toolkit/util/text.h"

namespace app {
namespace {

struct Description {
    const char* name;
    const char* purpose;
};

// Indexed by the value of Program, so the entries must keep the order of that enum.
constexpr Description DESCRIPTIONS[] = {
    {"lumbo", "Lumbo: a block puzzle and a number-pair puzzle."},
    {"lumbo-dev", "Lumbo with the developer's tools."},
    {"lumbo-drive", "Lumbo with no display, played by commands from standard input, one a line."},
    {"lumbo-playable", "Lumbo's two playable ads."},
};

// Accepts the text only if the pattern uses up all of it: for "540x960" the length read is 7, as
// long as the text, while "540x960px" also reads 7 but is 9 long and is refused.
Vec2i ReadSize(const std::string& text) {
    constexpr int SMALLEST = 90, LARGEST = 8192;

    Vec2i size;
    int length = 0;
    const bool read =
        std::sscanf(text.c_str(), "%5dx%5d%n", &size.x, &size.y, &length) == 2 && length == std::ssize(text);
    // A size passes if clamping leaves both sides as they were: 540x960 does, but 80x960 would
    // become 90x960 and is refused.
    if (!read || size != glm::clamp(size, SMALLEST, LARGEST)) {
        throw CLI::ValidationError("--size",
                                   fmt::format("expected WxH such as 540x960, each {} to {}", SMALLEST, LARGEST));
    }
    return size;
}

// An empty optional means that the text did not parse, which keeps 0 usable as a seed.
uint64_t ReadSeed(const std::string& text) {
    const std::optional<uint64_t> seed = toolkit::ParseInteger<uint64_t>(text);
    if (!seed) throw CLI::ValidationError("--seed", fmt::format("expected a whole number from 0 to {}", UINT64_MAX));
    return *seed;
}

engine::DateTime ReadClock(const std::string& text) {
    const auto clock = engine::DateTime::Parse(text);
    if (!clock) throw CLI::ValidationError("--clock", "expected a local time such as 2026-05-10T12:00:00");
    return *clock;
}

// The parser keeps references to the fields of options and writes to them while it parses, so
// options must outlive the parse.
void AddPlayerOptions(CLI::App& parser, Options& options) {
    parser.set_version_flag("--version", "Lumbo " LUMBO_VERSION);
    parser.add_option("--data-dir", options.dataDir, "Where saves are kept (default: the user's data folder)")
        ->check([](const std::string& folder) { return folder.empty() ? "the folder's name is empty" : ""; })
        ->type_name("DIR");
    parser
        .add_option_function<std::string>(
            "--size", [&](const std::string& text) { options.size = ReadSize(text); }, "The window's size")
        ->type_name("WxH");
    parser.add_option("--services", options.services, "What stands behind ads and remote values (default: local)")
        ->type_name("local|offline|URL");
}

void AddDeveloperOptions(CLI::App& parser, Options& options) {
    parser.add_option("--open", options.open, "Go straight to a scene, page or dialog; \"list\" prints the names")
        ->type_name("NAME");
    parser
        .add_option_function<std::string>(
            "--seed", [&](const std::string& text) { options.seed = ReadSeed(text); }, "The seed of every random draw")
        ->type_name("N");
    parser
        .add_option_function<std::string>(
            "--clock", [&](const std::string& text) { options.clock = ReadClock(text); }, "The local time at the start")
        ->type_name("2026-05-10T12:00:00");
    parser.add_option("--language", options.language, "The player's language")
        ->check(CLI::IsMember(terms::Languages()));
    parser.add_option("--config", options.configFile, "Remote values as a JSON object")->type_name("FILE");
}

void AddOptions(Program program, CLI::App& parser, Options& options) {
    AddPlayerOptions(parser, options);
    // The game and the playables lack these options, so for them a seed or a clock on the command
    // line is a usage error.
    if (program == Program::Developer || program == Program::Driver) AddDeveloperOptions(parser, options);
    if (program == Program::Driver) {
        parser.add_flag_callback(
            "--dev", [&] { options.production = false; }, "Drive the non-production build");
    }
    if (program == Program::Playable) {
        // The argument becomes a destination's name, so "ad" opens "playable-ad" and the rest of
        // the program needs no special case.
        parser
            .add_option_function<std::string>(
                "scene", [&](const std::string& scene) { options.open = "playable-" + scene; }, "Which one")
            ->required()
            ->check(CLI::IsMember({"ad", "tutorial"}));
    }
}

}  // namespace

// Returns 0 when the run or an answer succeeds, 2 for a command line that cannot be parsed and 1
// for any other standard exception, including one thrown by run.
int Main(Program program, int argc, char** argv, const std::function<void(const Options&)>& run) {
    constexpr int FAILED = 1, BAD_USAGE = 2;

    const auto [name, purpose] = DESCRIPTIONS[static_cast<int>(program)];
    // Set before parsing, so that the driver's --dev flag can still turn production off.
    Options options{.production = program != Program::Developer};
    CLI::App parser(purpose, name);
    try {
        AddOptions(program, parser, options);
        parser.parse(argc, argv);
        if (options.open == "list") {
            for (const Destination& destination : AllDestinations()) fmt::print("{}\n", destination.name);
            return 0;
        }
        // The result is dropped: the lookup is made for its failure on an unknown name, which then
        // comes before any window or game exists.
        if (!options.open.empty()) FindDestination(options.open);
        engine::log::SetPrintLevel(options.production ? engine::log::Level::Error : engine::log::Level::Info);
        run(options);
        return 0;
    } catch (const CLI::Success& answer) {
        // CLI11 reports --help and --version by throwing Success. That type derives from
        // ParseError, so it has to be caught first or help would count as bad usage.
        return parser.exit(answer);
    } catch (const CLI::ParseError& error) {
        fmt::print(stderr, "{}: {} (see --help)\n", name, error.what());
        return BAD_USAGE;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", name, error.what());
        return FAILED;
    }
}

void PlayInWindow(const Options& options) {
    Application::Check(options);  // before the window, which may be what is missing
    engine::Window window("Lumbo", options.size, engine::Window::Kind::Desktop);

    // Locals are destroyed in reverse order, so the application goes first, then the audio device,
    // then the window.
    std::optional<audio::Device> audio;  // closed after the game has quit
    Application application(options);
    // The window's real pixel size replaces the requested one before Launch loads a scene, since
    // the two can differ on a dense display.
    screen::SetPixelSize(window.PixelSize());
    application.Launch(options.open);
    // Opening a sound card can take longer than a frame, and neither it nor the window's icon is in the first picture.
    engine::FrameLoop(application.Runtime(), window).Run([&] {
        window.SetIcon(render::Bitmap::Decode(assets::Read("icon.png").value_or("")));
        // The device is opened here, inside the running loop, and the optional stays empty until
        // then.
        audio.emplace();
    });
}

}  // namespace app
