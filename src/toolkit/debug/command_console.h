#pragma once

#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/controls.h"

namespace toolkit {

/// A command whose arguments are whole numbers.
struct Command {
    using Arguments = std::vector<int>;

    std::string name;
    /// How many arguments it reads, and how many it puts up with.
    size_t needs = 0, allows = 0;
    std::function<void(const Arguments&)> run;
};

/// Runs one typed line, and gives what there is to say: the list for "help", a complaint, or nothing. Names match
/// whatever their case. A command runs only with every value that it reads.
std::string RunCommandLine(const std::vector<Command>& commands, std::string_view line);

/// The developer's command line, with what it has answered so far. Up and Down walk through the earlier lines.
class CommandConsole : public engine::Component {
public:
    struct Refs {
        engine::Ref<engine::Node> panel;
        engine::Ref<ui::InputField> input;
        engine::Ref<ui::Label> output;
        engine::Ref<ui::Button> close;
    };

    CommandConsole(Refs refs, std::vector<Command> commands) : _refs(std::move(refs)), _commands(std::move(commands)) {}

    bool IsOpen() const { return _refs.panel->IsActive(); }
    void Open();
    void Close() { _refs.panel->SetActive(false); }

    void Awake() override;
    void Update() override;

private:
    void Submit(const std::string& line);
    void Print(std::string_view text);
    void Recall(int step);

    Refs _refs;
    std::vector<Command> _commands;
    std::deque<std::string> _transcript;
    std::vector<std::string> _history;
    int _recalled = 0;
};

}  // namespace toolkit
