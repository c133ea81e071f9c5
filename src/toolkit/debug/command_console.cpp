/*
 * Takes a typed line, runs the command it names and shows the answer. `Submit` passes the line to
 * `RunCommandLine`, which splits it into words, finds the command and leaves the arguments to
 * `Run`; the text that comes back goes into a transcript of limited length. The line also joins a
 * history, from which the arrow keys refill the input field.
 */
#include "toolkit/debug/command_console.h"

#include <fmt/format.h>

#include "engine/input/input.h"
#include "engine/ui/label.h"
#include "toolkit/collections/list_ext.h"
#include "toolkit/util/text.h"

namespace toolkit {
namespace {

constexpr std::string_view HELP = "help";

std::string Usage(const Command& command) {
    std::string usage = command.name;
    for (size_t argument = 0; argument < command.needs; ++argument) usage += " N";
    return usage;
}

// Reads all the words before the command runs, so one bad number stops it with nothing done. Words
// past `needs` must be whole numbers too.
std::string Run(const Command& command, const std::vector<std::string_view>& words) {
    if (words.size() < command.needs || words.size() > command.allows) return "Usage: " + Usage(command);

    Command::Arguments arguments;
    for (const std::string_view word : words) {
        const std::optional<int> value = ParseInteger(word);
        if (!value) return fmt::format("\"{}\" is not a whole number.", word);
        arguments.push_back(*value);
    }
    // Only an `engine::Error` becomes an answer; other exceptions go on to the caller.
    try {
        command.run(arguments);
        return {};
    } catch (const engine::Error& error) {
        return fmt::format("{} failed: {}", command.name, error.what());
    }
}

}  // namespace

std::string RunCommandLine(const std::vector<Command>& commands, std::string_view line) {
    std::vector<std::string_view> words = Split(Trim(line), ' ');
    // Double spaces leave empty words, which would count as arguments.
    std::erase(words, "");
    if (words.empty()) return {};

    const std::string_view typed = ListExt::PopFirst(words);
    const std::string name = ToLower(typed);
    if (name == HELP) return fmt::to_string(fmt::join(ListExt::Map(commands, Usage), "\n"));
    for (const Command& command : commands) {
        if (ToLower(command.name) == name) return Run(command, words);
    }
    return fmt::format("There is no command \"{}\". Try {}.", typed, HELP);
}

void CommandConsole::Awake() {
    _refs.input->submitted.Connect(this, &CommandConsole::Submit);
    _refs.close->clicked.Connect(this, &CommandConsole::Close);
    Print(RunCommandLine(_commands, HELP));
}

void CommandConsole::Open() {
    _refs.panel->SetActive(true);
    _refs.input->SetText("");
    _refs.input->Focus();
}

void CommandConsole::Update() {
    if (!IsOpen()) return;
    if (input::WasPressed(input::Key::Up)) Recall(-1);
    if (input::WasPressed(input::Key::Down)) Recall(1);
}

void CommandConsole::Submit(const std::string& line) {
    if (!Trim(line).empty()) {
        _history.push_back(line);
        // One past the newest line, so that the first Up brings back the line just entered.
        _recalled = static_cast<int>(_history.size());
        Print("<color=#FFC651>> " + line + "</color>");
        Print(RunCommandLine(_commands, _history.back()));
    }
    Open();
}

void CommandConsole::Print(std::string_view text) {
    constexpr size_t MAX_LINES = 30;

    if (text.empty()) return;
    for (const std::string_view line : Split(text, '\n')) _transcript.emplace_back(line);
    while (_transcript.size() > MAX_LINES) _transcript.pop_front();
    _refs.output->SetText(fmt::to_string(fmt::join(_transcript, "\n")));
}

// The history's size is a valid place and stands for an empty field. With three lines `_recalled`
// starts at 3: Up gives 2, the newest, and Down returns to 3. At 0, Up stays on the oldest.
void CommandConsole::Recall(int step) {
    _recalled = std::clamp(_recalled + step, 0, static_cast<int>(_history.size()));
    _refs.input->SetText(IsIndexOf(_history, _recalled) ? _history[_recalled] : "");
}

}  // namespace toolkit
