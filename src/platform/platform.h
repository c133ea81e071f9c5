#pragma once

#include <filesystem>
#include <memory>
#include <string>

/// The world outside the game: one small interface for each thing, with its desktop implementation behind it.
namespace platform {

struct Options {
    /// Empty: the user's data folder.
    std::filesystem::path dataDir;
    /// "local", "offline" or the base address of a web server.
    std::string services = "local";
    /// A JSON object of remote values that every fetch delivers, over those of the server.
    std::filesystem::path configFile;
    /// Overrides the device's language, by its English name.
    std::string language;
    bool production = true;
};

/// Opens the data folder and installs every service for as long as it lives. There is one at a time.
class Session {
public:
    /// Throws `engine::Error`, having changed nothing, when an option is bad or the folder is unwritable or in use.
    explicit Session(const Options& options);
    ~Session();

    /// Throws as a session would for a bad option or a folder that cannot be made, and changes nothing.
    static void Check(const Options& options);

    /// Once a frame: moves the transfers on and delivers the answers that are due.
    void Poll();
    /// On pause and quit: puts everything written so far safely on the disk.
    void Checkpoint();
    /// A transfer or an answer is pending.
    bool IsBusy() const;

private:
    struct State;

    std::unique_ptr<State> _state;
};

/// False in a build with the developer's tools.
bool IsProduction();

}  // namespace platform
