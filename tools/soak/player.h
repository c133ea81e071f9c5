#pragma once

#include <span>

#include "app/application.h"
#include "app/drive/hands.h"
#include "site.h"

namespace soak {

/// The options of a run on this data folder, at a fixed time.
app::Options OptionsFor(const std::filesystem::path& folder, uint64_t seed);

/// One run of the game, with a player who knows the way around it and goes there by touch. Each step throws
/// `engine::Error` when the game reports a failure or does not let the player through.
class Player {
public:
    enum class Puzzle { Block, Journey, NumberClassic, Daily };

    /// With `options.services` at the site's address, the site serves its samples.
    explicit Player(const app::Options& options);

    /// Loads the splash, or the destination of the options.
    void Launch();
    /// To the Home tab, with nothing in front of it.
    void GoHome();
    /// To whichever tab of the portal it leads to.
    void LeaveNumberGame();
    /// Clears away ads and popups until the condition holds.
    void Await(const std::function<bool()>& condition);
    /// From the portal. The first answers false when the portal does not offer this game.
    bool TryEnter(Puzzle game);
    void Enter(Puzzle game);
    /// Makes these moves in the game in play, and fewer if it ends and leads home.
    void Play(int moves);
    /// Presses the button if it is within reach, and answers whether it was.
    bool Press(std::string_view button) { return PressFirst({&button, 1}); }
    /// Shows the portal's tabs one by one, and the trophies.
    void LookAround();
    void Quit();

    app::Hands& Hands() { return _hands; }

private:
    using Buttons = std::span<const std::string_view>;

    bool TryMove();
    bool PressFirst(Buttons buttons);
    /// Until `hasArrived`, presses the first of these that is within reach, or else whatever clears the way.
    bool Head(Buttons buttons, const std::function<bool()>& hasArrived, double seconds);

    std::string _destination;
    app::Application _application;
    app::Hands _hands;
};

}  // namespace soak
