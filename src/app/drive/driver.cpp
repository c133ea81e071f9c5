/*
 * Runs a script of text commands against the live game, one command to a line, and writes the
 * answers to a stream. RunScript splits off the command's word and hands the rest to Run as
 * Arguments; Run answers the two queries itself and finds the other commands in a table of
 * actions. The actions work through one shared pair of hands, which the monkey and the two game
 * players use as well. Arguments are used up from left to right, so the order in which an action
 * reads them is the command's syntax. A failure ends the script with the line's number and text.
 */
#include "app/drive/driver.h"

#include <charconv>
#include <istream>
#include <map>
#include <ostream>

#include "app/drive/eyes.h"
#include "app/drive/players.h"
#include "engine/engine.h"
#include "engine/runtime/window.h"
#include "platform/files.h"

namespace app {
namespace {

// The carriage return counts as a blank, so lines with Windows endings work. For a text of blanks
// both searches find nothing: the first is cut down to the size, the second plus 1 wraps to 0, and
// the result is empty.
std::string_view Trimmed(std::string_view text) {
    constexpr std::string_view BLANKS = " \t\r";
    text.remove_prefix(std::min(text.find_first_not_of(BLANKS), text.size()));
    return text.substr(0, text.find_last_not_of(BLANKS) + 1);
}

// Left, top, width and height are in pixels, the unit in which Arguments::Point reads, so a script
// can work out its taps from these numbers.
std::string DescribeSighting(const Sighting& sighting) {
    const engine::Box pixels = screen::ToPixels() * sighting.bounds;
    const std::string place =
        fmt::format("[{:.0f} {:.0f} {:.0f} {:.0f}]", pixels.min.x, pixels.min.y, pixels.Width(), pixels.Height());
    if (sighting.kind == Sighting::Kind::Control) {
        return fmt::format("button \"{}\" {}{}\n", sighting.object->Name(), place,
                           IsWithinReach(sighting) ? "" : " (out of reach)");
    }
    // See leaves out Kind::Other, so what gets here and is no control is taken for a label;
    // RequireComponent relies on that.
    const bool overflows = sighting.object->RequireComponent<ui::Label>()->Overflows();
    return fmt::format("label \"{}\" {}{}\n", sighting.text, place, overflows ? " (overflows)" : "");
}

std::string See() {
    std::string lines;
    for (const Sighting& sighting : Look()) {
        if (sighting.kind != Sighting::Kind::Other) lines += DescribeSighting(sighting);
    }
    return lines;
}

std::string State() {
    // The block puzzle is asked first, because the State of a game that is not in play would
    // throw.
    std::string state = block_player::IsInPlay()    ? block_player::State()
                        : number_player::IsInPlay() ? number_player::State()
                                                    : "no game in play";
    if (!state.ends_with('\n')) state += '\n';
    return state;
}

void Expect(bool met, const char* otherwise) {
    if (!met) throw engine::Error(otherwise);
}

}  // namespace

/// The rest of a command's line, read from left to right.
class Driver::Arguments {
public:
    explicit Arguments(std::string_view text) : _rest(Trimmed(text)) {}

    // Takes the next word and the blanks after it: of "10 20" it returns "10" and leaves "20". At
    // the end it returns an empty word and does not throw.
    std::string Word() {
        const std::string_view word = _rest.substr(0, _rest.find_first_of(" \t"));
        _rest = Trimmed(_rest.substr(word.size()));
        return std::string(word);
    }

    // Takes everything that is left, inner blanks included, so it has to be a command's last
    // argument.
    std::string Text() {
        Expect(!_rest.empty(), "a text is missing");
        return std::string(std::exchange(_rest, {}));
    }

    // Uses up a word even when that word is no number, so a caller that only wants to look must
    // work on a copy.
    std::optional<double> TryNumber() {
        constexpr double LARGEST = 1e8;

        const std::string word = Word();
        const char* end = word.data() + word.size();
        double number = 0;
        const auto [stop, error] = std::from_chars(word.data() + word.starts_with('+'), end, number);
        // The whole word must be the number, so "5px" fails. std::from_chars takes no leading
        // plus, which is why it is skipped above. The limit also turns away infinity and, since
        // the comparison is then false, not-a-number.
        return stop == end && error == std::errc() && std::abs(number) <= LARGEST ? std::optional(number)
                                                                                  : std::nullopt;
    }

    double Number() {
        const std::optional<double> number = TryNumber();
        Expect(number.has_value(), "a number is missing");
        return *number;
    }

    double Seconds() {
        const double seconds = Number();
        Expect(seconds >= 0, "time only runs forwards");
        return seconds;
    }

    int Count() {
        const double count = Number();
        Expect(count >= 0 && count == std::floor(count), "expected a whole number, 0 or more");
        // Fits an int, because TryNumber lets nothing above 1e8 through.
        return static_cast<int>(count);
    }

    // Braces fix the order of evaluation, so the first number is x and the second y; with
    // parentheses the order would be open. The same holds for Point.
    Vec2i Cell() { return Vec2i{Count(), Count()}; }
    Vec2 Point() { return screen::ToPixels().Inverse() * Vec2{Number(), Number()}; }

    // Reads ahead on a copy, so the arguments stay untouched. Two numbers with nothing after them
    // make a point; "10 20 x" is a text.
    bool IsPoint() const {
        Arguments rest = *this;
        return rest.TryNumber() && rest.TryNumber() && rest.IsEmpty();
    }
    bool IsEmpty() const { return _rest.empty(); }

private:
    // Looks into the line held by RunScript, which must outlive it. A copy reads on independently
    // of the original.
    std::string_view _rest;
};

Driver::Driver(engine::Runtime& runtime, uint64_t monkeySeed) : _hands(runtime), _monkey(_hands, monkeySeed) {}

Driver::~Driver() = default;

void Driver::RunScript(std::istream& script, std::ostream& out) {
    // Outside the try, so a failure from before the script is not blamed on one of its lines.
    ThrowIfFailed();
    int lineNumber = 0;
    for (std::string line; std::getline(script, line);) {
        ++lineNumber;
        Arguments arguments(line);
        const std::string command = arguments.Word();
        // Blank lines and comments are skipped after they are counted, so the numbers in errors
        // match the script.
        if (command.empty() || command.starts_with('#')) continue;
        try {
            const std::string answer = Run(command, arguments);
            // Leftover words are found after the command has run, so its effect on the game has
            // already happened.
            Expect(arguments.IsEmpty(), "there are too many arguments");
            out << answer << std::flush;
            ThrowIfFailed();
        } catch (const std::exception& error) {
            throw engine::Error(fmt::format("line {} ({}): {}", lineNumber, Trimmed(line), error.what()));
        }
    }
}

std::string Driver::Run(const std::string& command, Arguments& arguments) {
    if (command == "see") return See();
    if (command == "state") return State();

    // Built anew for each call, because the actions refer to this call's arguments.
    const std::map<std::string_view, engine::Action> actions = {
        {"wait", [&] { _hands.Wait(arguments.Seconds()); }},
        {"until",
         [&] {
             // The text is read once, when the condition is made. The condition may be asked many
             // times, and a second read would find the arguments used up and throw.
             Expect(_hands.WaitUntil([text = arguments.Text()] { return Spot(text).has_value(); }),
                    "it did not appear in 30 s");
         }},
        {"absent", [&] { Expect(!Spot(arguments.Text()), "it is on the screen"); }},
        {"tap", [&] { Tap(arguments); }},
        {"down", [&] { _hands.Down(arguments.Point()); }},
        {"move",
         [&] {
             Expect(_hands.IsDown(), "no finger is down; use down first");
             _hands.Move(arguments.Point());
         }},
        {"up", [&] { _hands.Up(); }},
        {"drag",
         [&] {
             // Read into a variable first, since the order in which a call's arguments are
             // evaluated is not fixed; place and pair do the same.
             const Vec2 from = arguments.Point();
             _hands.Drag(from, arguments.Point());
         }},
        {"place",
         [&] {
             const int slot = arguments.Count();
             block_player::Place(_hands, slot, arguments.Cell());
         }},
        {"pair",
         [&] {
             const Vec2i first = arguments.Cell();
             number_player::Pair(_hands, first, arguments.Cell());
         }},
        {"autoplay", [&] { Autoplay(arguments); }},
        {"monkey",
         [&] {
             for (int count = arguments.Count(); count > 0; --count) _monkey.Act();
             // Lifts the finger in case the last act left it down, so that the next command starts
             // without a touch.
             _hands.Up();
         }},
        {"background", [&] { _hands.SetInBackground(true); }},
        {"foreground", [&] { _hands.SetInBackground(false); }},
        {"clock", [&] { engine::wall::Shift(engine::TimeSpan::FromHours(arguments.Number())); }},
        {"shot", [&] { Shoot(arguments.Text()); }},
    };
    if (!actions.contains(command)) {
        // The two queries are named by hand, as they are answered above and are not in the table.
        throw engine::Error(
            fmt::format("there is no such command; try see, state, {}", fmt::join(std::views::keys(actions), ", ")));
    }
    actions.at(command)();
    return {};
}

void Driver::Tap(Arguments& arguments) {
    if (arguments.IsPoint()) return _hands.Tap(arguments.Point());

    // Something still on its way in, covered or locked waits, as a player would.
    const std::string text = arguments.Text();
    const std::optional<Vec2> point = Reach(_hands, text);
    if (!point) {
        // Reach gives no point in either case, so Spot is asked again to tell a text that is
        // visible but blocked from one that is not there.
        throw engine::Error(fmt::format("\"{}\" {} in 30 s", text, Spot(text) ? "was out of reach" : "did not appear"));
    }
    _hands.Tap(*point);
}

void Driver::Autoplay(Arguments& arguments) {
    // Peeks on a copy: the word is taken from the real arguments only if it is "until", and
    // otherwise stays there to be read as the count.
    if (Arguments(arguments).Word() == "until") {
        arguments.Word();
        return PlayUntil(arguments.Text());
    }
    constexpr double PATIENCE_SECONDS = 30, GLANCE_SECONDS = 0.1;

    // Between two games it presses on, through a result, a badge and the journey's map.
    for (int moves = arguments.Count(); moves > 0; --moves) {
        const auto inPlay = [] { return block_player::IsInPlay() || number_player::IsInPlay(); };
        // The wait starts at zero for each move, so the 30 seconds apply to one gap between games
        // and not to the whole command.
        for (double waited = 0; !inPlay(); waited += GLANCE_SECONDS) {
            Expect(waited < PATIENCE_SECONDS, "no game is in play");
            PressOn(_hands);
            _hands.Wait(GLANCE_SECONDS);
        }
        (block_player::IsInPlay() ? block_player::PlayOneMove : number_player::PlayOneMove)(_hands);
    }
}

void Driver::PlayUntil(const std::string& text) {
    constexpr double LONGEST_SECONDS = 1200, GLANCE_SECONDS = 0.2;

    // A deadline and not a sum of glances, because moves take time too: 1200 seconds are the 20
    // minutes of the message.
    const double deadline = engine::time::SinceStartup() + LONGEST_SECONDS;
    // Looked for before each move, so a text that is already on the screen ends the command
    // without a move.
    while (!Spot(text)) {
        Expect(engine::time::SinceStartup() < deadline, "it did not appear in 20 minutes of play");
        if (block_player::TryMove(_hands) || number_player::TryMove(_hands)) continue;
        PressOn(_hands);
        _hands.Wait(GLANCE_SECONDS);
    }
}

void Driver::Shoot(const std::string& file) {
    // A pipe would hold the script until something read it, a device would swallow the picture without a word, and
    // the data folder's files are the game's.
    std::string failure;
    if (!platform::ChosenFileToReplace(file, failure)) throw engine::Error(fmt::format("{}: {}", file, failure));
    // Made for the first picture and kept for later ones.
    if (!_window)
        _window = std::make_unique<engine::Window>("Lumbo", screen::PixelSize(), engine::Window::Kind::Offscreen);
    render::DrawList picture;
    picture.Record();
    if (!platform::WriteFile(file, _window->Screenshot(picture))) throw engine::Error(file + " cannot be written");
}

}  // namespace app
