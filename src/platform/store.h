#pragma once

#include <string>
#include <string_view>

#include "platform/service.h"

namespace platform {

/// Pages that open outside the game.
class Links : public Service<Links> {
public:
    /// Opens a web address; anything else is refused and logged.
    virtual void Open(std::string_view url) = 0;

    /// An app's page in the store that the setting "storePageUrl" names; empty without one.
    static std::string StorePage(std::string_view appId);
    /// This game's page.
    static std::string StorePage();
    void OpenStorePage(std::string_view appId) { Open(StorePage(appId)); }
    void OpenStorePage() { Open(StorePage()); }
};

/// Handing a text to another app.
class Sharing : public Service<Sharing> {
public:
    virtual bool IsAppInstalled(std::string_view appId) const = 0;
    virtual void SendText(std::string_view appId, std::string_view text) = 0;
};

class Leaderboard : public Service<Leaderboard> {
public:
    virtual void Show() = 0;
    virtual bool IsSignedIn() const = 0;
    /// Only for a player who is signed in.
    virtual void Report(engine::Owner owner, std::string_view leaderboard, int score,
                        std::function<void(bool isAccepted)> done) = 0;
};

/// The store's rating sheet. It never tells whether the player rated.
class Review : public Service<Review> {
public:
    struct Ticket {
        std::string token;
    };

    /// `error` is the name of an error code, or empty.
    virtual void RequestFlow(engine::Owner owner, std::function<void(Ticket ticket, std::string error)> done) = 0;
    virtual void LaunchFlow(engine::Owner owner, const Ticket& ticket, std::function<void(std::string error)> done) = 0;
};

}  // namespace platform
