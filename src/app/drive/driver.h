#pragma once

#include <iosfwd>
#include <memory>
#include <string>

#include "app/drive/hands.h"
#include "app/drive/monkey.h"

namespace engine {
class Window;
}

namespace app {

/// Plays the game by commands, one a line; README.md lists them. Coordinates are those of its screenshots.
class Driver {
public:
    Driver(engine::Runtime& runtime, uint64_t monkeySeed);
    ~Driver();

    /// Answers as it goes. Throws `engine::Error`, naming the line, at the first unmet expectation or caught failure.
    void RunScript(std::istream& script, std::ostream& out);

    Hands& GetHands() { return _hands; }

private:
    class Arguments;

    std::string Run(const std::string& command, Arguments& arguments);
    void Tap(Arguments& arguments);
    void Autoplay(Arguments& arguments);
    void PlayUntil(const std::string& text);
    void Shoot(const std::string& file);

    Hands _hands;
    Monkey _monkey;
    std::unique_ptr<engine::Window> _window;
};

}  // namespace app
