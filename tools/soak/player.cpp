/*
 * Plays the game through its screen: it looks at the controls shown, taps one by name, waits a
 * moment and looks again. Nearly every step goes through Head, which asks whether a condition
 * holds, presses the first useful button if it does not, and tries a move when there is nothing to
 * press. The public steps differ in the buttons they put first, the condition they wait for and
 * how long they try. Those that must succeed end in ThrowStuck, whose message tells what the
 * screen showed. Launch comes before them, since they need a screen to look at.
 */
#include "player.h"

#include "app/drive/eyes.h"
#include "app/drive/players.h"
#include "engine/engine.h"
#include "life.h"
#include "shell/portal/tab_system.h"

namespace soak {
namespace {

using app::Sighting;

/// The fewest frames a second at which the game's time still keeps up.
constexpr int FRAME_RATE = 10;
// Head adds up only its own waits of 0.4 seconds, so 120 seconds are about 300 rounds and 20
// seconds about 50. The time that a move takes does not count.
constexpr double GLANCE_SECONDS = 0.4, PATIENCE_SECONDS = 120, OFFER_SECONDS = 20;

// Reach takes the first name within reach, so Settings is pressed only while none of the six
// before it can be.
constexpr std::string_view WAYS_HOME[] = {"Go Home", "Home", "Yes", "Skip", "Back", "Home Tab", "Settings", "Play"};
/// The buttons that get rid of whatever has come up, in the order in which a player would try them.
constexpr std::string_view WAYS_OUT[] = {"Close Ad", "No Thanks", "Not Now",    "Later",     "Collect", "Continue",
                                         "Close",    "closeBtn",  "Next Page",  "OK",        "Refuse",  "Yes",
                                         "Answer",   "Next",      "Next Level", "Play Again"};

bool IsInPlay() {
    return app::block_player::IsInPlay() || app::number_player::IsInPlay();
}

std::vector<Sighting> Controls() {
    std::vector<Sighting> controls = app::Look();
    std::erase_if(controls, [](const Sighting& sighting) { return sighting.kind != Sighting::Kind::Control; });
    return controls;
}

// The order of the names decides, not the order on the screen: with Close and OK both within
// reach, WAYS_OUT gives Close.
std::optional<Vec2> Reach(const std::vector<Sighting>& controls, std::span<const std::string_view> names) {
    for (const std::string_view name : names) {
        for (const Sighting& control : controls) {
            if (control.object->Name() == name && app::IsWithinReach(control)) return control.bounds.Center();
        }
    }
    return std::nullopt;
}

bool IsOnTab(std::string_view name) {
    const auto tabs = TabSystem::Ins();
    return tabs && tabs->IsActiveInHierarchy() && !tabs->InTransition() && tabs->CurrentTabName() == name;
}

// The tab's name does not tell whether something lies in front of it, so the play button must be
// within reach too.
bool IsHome() {
    constexpr std::string_view PLAY[] = {"Play Button"};
    return IsOnTab(TabDefines::TabHome) && Reach(Controls(), PLAY);
}

// Labels come in quotes, cut to 30 characters, and controls within reach in brackets, as in
// "Score" [Yes].
[[noreturn]] void ThrowStuck(std::string_view trouble) {
    std::string view;
    for (const Sighting& sighting : app::Look()) {
        if (sighting.kind == Sighting::Kind::Label) view += fmt::format(" \"{:.30}\"", sighting.text);
        if (sighting.kind == Sighting::Kind::Control && app::IsWithinReach(sighting)) {
            view += fmt::format(" [{}]", sighting.object->Name());
        }
    }
    throw engine::Error(fmt::format("{}; {} shows{}", trouble, scenes::ActiveName(), view));
}

}  // namespace

app::Options OptionsFor(const std::filesystem::path& folder, uint64_t seed) {
    return {.dataDir = folder, .seed = seed, .clock = engine::DateTime(2026, 5, 10, 12), .language = "English"};
}

// The hands work on the application's runtime, so the application must be built before them.
Player::Player(const app::Options& options)
    : _destination(options.open), _application(options), _hands(_application.Runtime()) {
    _hands.SetFrameRate(FRAME_RATE);
    if (options.services == Site::ADDRESS) platform::Http::Install<Site>(Site::SamplePages());
}

void Player::Launch() {
    _application.Launch(_destination);
    app::ThrowIfFailed();
}

void Player::GoHome() {
    _hands.Up();
    if (!Head(WAYS_HOME, IsHome, PATIENCE_SECONDS)) ThrowStuck("there is no way home");
}

void Player::LeaveNumberGame() {
    if (!Head(WAYS_HOME, std::not_fn(IsInPlay), PATIENCE_SECONDS)) ThrowStuck("the game cannot be left");
}

void Player::Await(const std::function<bool()>& condition) {
    if (!Head({}, condition, PATIENCE_SECONDS)) ThrowStuck("the game stands still");
}

void Player::Enter(Puzzle game) {
    if (!TryEnter(game)) ThrowStuck("the game cannot be entered");
}

bool Player::TryEnter(Puzzle game) {
    // The tab comes last in each list, so it is pressed only while no button that leads on from it
    // is within reach.
    static const std::map<Puzzle, std::vector<std::string_view>> WAYS_IN = {
        {Puzzle::Block, {"Play Button", "Home Tab"}},
        {Puzzle::Journey, {"Play Level", "Play Journey", "Map Button", "Journey Tab"}},
        {Puzzle::NumberClassic, {"Continue Button", "Score Tab"}},
        {Puzzle::Daily, {"Continue", "Play Daily", "Daily Tab"}},
    };
    return Head(WAYS_IN.at(game), IsInPlay, OFFER_SECONDS);
}

void Player::Play(int moves) {
    constexpr std::string_view WAYS_ON[] = {"Resume", "Next", "Next Level", "Play Again"};

    _hands.Up();
    for (; moves > 0; --moves) {
        // The condition makes the move itself. Once the game is out of play it holds at once, and
        // the moves that are left pass without a tap.
        if (!Head(
                WAYS_ON, [&] { return !IsInPlay() || TryMove(); }, PATIENCE_SECONDS)) {
            ThrowStuck("no move can be made");
        }
    }
    _hands.Wait(GLANCE_SECONDS);
}

void Player::LookAround() {
    constexpr std::string_view STOPS[] = {"Journey Tab", "Awards Button", "Daily Tab",      "Previous Month",
                                          "Score Tab",   "Home Tab",      "Trophies Button"};

    GoHome();
    for (const std::string_view& stop : STOPS) {
        // The condition taps the stop, so Head returns as soon as that succeeds and otherwise
        // clears the way for five rounds. A stop that stays out of reach is passed over, as the
        // answer is not used.
        Head(
            {},
            [&] {
                return PressFirst({&stop, 1});
            },
            2);
        _hands.Wait(GLANCE_SECONDS);
    }
    GoHome();
}

void Player::Quit() {
    _application.Runtime().Quit();
    app::ThrowIfFailed();
}

bool Player::TryMove() {
    try {
        const bool moved = app::block_player::TryMove(_hands) || app::number_player::TryMove(_hands);
        if (moved) Count("moves");
        return moved;
    } catch (const app::Thwarted&) {
        // Lifts the finger that the broken-off move may have left down, so that the next tap
        // starts afresh.
        _hands.Up();
        return false;
    }
}

bool Player::PressFirst(Buttons buttons) {
    const std::optional<Vec2> spot = Reach(Controls(), buttons);
    if (spot) _hands.Tap(*spot);
    return spot.has_value();
}

bool Player::Head(Buttons buttons, const std::function<bool()>& hasArrived, double seconds) {
    std::vector<std::string_view> ways(buttons.begin(), buttons.end());
    // The caller's buttons come first, so a popup is closed only when none of them can be pressed.
    ways.insert(ways.end(), std::begin(WAYS_OUT), std::end(WAYS_OUT));
    for (double waited = 0; waited < seconds; waited += GLANCE_SECONDS) {
        if (hasArrived()) return true;
        // A tutorial has no way out but through it.
        if (!PressFirst(ways)) TryMove();
        _hands.Wait(GLANCE_SECONDS);
    }
    // The last round ends with a press and a wait, and only this further look sees what they led
    // to.
    return hasArrived();
}

}  // namespace soak
