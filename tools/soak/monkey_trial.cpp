/*
 * Lets random input loose on the game, with random settings, screen sizes, clock jumps and served
 * configuration. A case is two runs in one folder, each in its own process: the first opens at the
 * case's starting point, the second at none, on whatever the first left behind. All choices follow
 * from the case's number, so a case can be repeated by it. Player's belongings are checked at the
 * end of each run, and writes outside the folder after both.
 */
#include "app/drive/monkey.h"
#include "app/open/destinations.h"
#include "engine/engine.h"
#include "pick.h"
#include "player.h"
#include "saves.h"
#include "trials.h"

namespace soak {
namespace {

constexpr int ACTIONS_IN_RUN = 500;

constexpr Vec2i SIZES[] = {{1080, 1920}, {1080, 2400}, {1536, 2048}, {360, 640}, {1920, 1080}};
constexpr int FRAME_RATES[] = {10, 10, 10, 10, 15, 20, 30, 60};
// Used both for jumps within a run and for the gap between the two runs; a negative one sets the
// clock back, from the 1970 start even to before 1970.
constexpr double JUMP_HOURS[] = {1, 12, 24, 24 * 8, 24 * 15, 24 * 31, 24 * 366, -1, -24, -24 * 40, -24 * 800};
constexpr const char* CLOCKS[] = {"2026-05-10T12:00:00", "2026-05-31T23:58:00", "2026-12-31T23:59:00",
                                  "2028-02-29T08:00:00", "2027-01-01T00:00:01", "1970-01-01T00:00:00"};
constexpr const char* SERVICES[] = {"local", "local", "offline", Site::ADDRESS, Site::ADDRESS};

/// No home lies behind these.
constexpr std::string_view SHOWCASES[] = {"gallery", "loading-screen"};

/// Every third case starts as a player does; the others take the destinations in turn.
std::string StartingPoint(int number) {
    app::Destinations destinations = app::AllDestinations();
    std::erase_if(destinations, [](const app::Destination& destination) {
        return destination.standsApart || std::ranges::count(SHOWCASES, destination.name) > 0;
    });
    // Taking away the thirds already passed gives the other cases consecutive places: 1, 2, 4, 5
    // and 7 become 1, 2, 3, 4 and 5, so that no destination is skipped.
    return number % 3 == 0 ? "" : destinations[(number - number / 3) % destinations.size()].name;
}

/// What an operator might really serve.
Site::Pages VariedPages(engine::Random& random) {
    engine::Json config = Site::SampleConfig();
    for (const auto& [key, value] : Site::SampleConfig().AsObject()) {
        if (value.IsBool()) config.Set(key, random.Value() < 0.5f);
    }
    for (const char* key : {"DeadBlockMode", "SpecialJourneyXmas"}) config.Set(key, random.Range(0, 3));
    for (const char* key :
         {"TimeAdBreak", "TimeBetween2AddRow", "TimeWaitToShowInterstitial", "WaitingTimeForFirstInters"}) {
        config.Set(key, random.Range(0, 90));
    }
    config.Set("NumberOfPlus", random.Range(1, 6));

    Site::Pages pages = Site::SamplePages();
    pages[Site::CONFIG] = config.Dump();
    return pages;
}

void LetMonkeyLoose(app::Hands& hands, engine::Random& random) {
    constexpr int ACTIONS_BETWEEN_UPSETS = 50;

    app::Monkey monkey(hands, random.Next());
    for (int action = 0; action < ACTIONS_IN_RUN; ++action) {
        // Falls on actions 0, 50 and so on to 450: ten times in a run, the first before the monkey
        // has acted.
        if (action % ACTIONS_BETWEEN_UPSETS == 0) {
            hands.SetFrameRate(Pick(random, FRAME_RATES));
            if (random.Value() < 0.1f) screen::SetPixelSize(Pick(random, SIZES));
            if (random.Value() < 0.25f) {
                engine::wall::Shift(engine::TimeSpan::FromHours(Pick(random, JUMP_HOURS)));
                Count("clock jumps");
            }
        }
        monkey.Act();
    }
    Count("actions", ACTIONS_IN_RUN);
    for (const auto& [name, presses] : monkey.Presses()) Count("pressed: " + name, presses);
}

void Run(app::Options options, engine::Random random) {
    options.services = Pick(random, SERVICES);
    options.size = Pick(random, SIZES);
    options.language = Pick(random, terms::Languages());
    fmt::print(stderr, "run: --open \"{}\" --services {}\n", options.open, options.services);

    Player player(options);
    if (options.services == Site::ADDRESS) platform::Http::Install<Site>(VariedPages(random), random.Next());
    const Belongings belongings;
    player.Launch();
    LetMonkeyLoose(player.Hands(), random);

    // Half of the runs end wherever they are, for the next to pick up the pieces.
    if (options.open.empty() || random.Value() < 0.5f) {
        // A run without a destination always comes here, so the second run of a case never ends
        // just anywhere.
        player.Play(1);
        player.GoHome();
        Count("ways home");
    }
    player.Quit();
    belongings.ExpectIntact();
}

}  // namespace

void MonkeyTrial(int number, const std::filesystem::path& folder) {
    engine::Random random(number);
    app::Options options = OptionsFor(folder, number);
    options.clock = engine::DateTime::Parse(Pick(random, CLOCKS));

    // A new player, or one under way.
    WriteFolder(folder, number % 6 == 0 ? SaveAt(static_cast<Stage>(number / 6 % 5), folder).files : Files());
    const Oddity oddity(number, folder);
    // Must follow `WriteFolder`, which empties the folder first.
    oddity.Plant();
    for (const std::string& destination : {StartingPoint(number), std::string()}) {
        options.open = destination;
        // The seed is drawn in the parent, before the fork. Draws made in the child do not move
        // the parent's generator, so this is also what gives the second run other choices than the
        // first.
        Live([&, seed = random.Next()] { Run(options, engine::Random(seed)); }, LeakCheck::On).ExpectSuccess();
        // Counted from the time at which the first run started, since the clock jumps made inside
        // it ended with its process.
        options.clock = options.clock->AddHours(Pick(random, JUMP_HOURS));
    }
    oddity.ExpectNothingWrittenOutside();
}

}  // namespace soak
