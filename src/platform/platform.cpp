/*
 * Turns the options into a running session: it settles what backs the services, locks the data
 * folder, opens the preferences and installs the services. Polls and checkpoints then pass through
 * to the desktop layer, and the session's end saves before it takes everything down.
 */
#include "platform/platform.h"

#include "platform/desktop/desktop.h"
#include "platform/files.h"
#include "platform/http.h"
#include "platform/preferences.h"

namespace platform {
namespace {

bool isProduction = true;

desktop::Backing ParseServices(std::string services) {
    if (services == "local") return {};
    if (services == "offline") return {.offline = true};
    if (!IsWebAddress(services)) throw engine::Error("--services takes local, offline or an http(s) address");

    services.erase(services.find_last_not_of('/') + 1);
    return {.baseUrl = std::move(services)};
}

/// What the options ask for.
struct Followed {
    desktop::Backing backing;
    RemoteValues::Values overrides;
};

Followed Follow(const Options& options) {
    Followed followed{.backing = ParseServices(options.services)};
    if (!options.configFile.empty()) {
        followed.overrides =
            desktop::ToRemoteValues(desktop::ReadJsonObject(options.configFile, most_bytes::REMOTE_VALUES));
    }
    return followed;
}

}  // namespace

struct Session::State {
    explicit State(const std::filesystem::path& folder) : lock(folder) {}
    // Services go first, while the preferences are still open; the lock, being a member, is
    // released only after this body.
    ~State() {
        desktop::RemoveServices();
        desktop::ClosePreferences();
    }

    desktop::DataFolderLock lock;
};

Session::Session(const Options& options) {
    // The options are parsed before the folder is touched, so a bad one throws with nothing to
    // undo. A throw after the state is made still runs State's destructor, though not the
    // session's own.
    auto [backing, overrides] = Follow(options);
    _state = std::make_unique<State>(options.dataDir);
    desktop::LoadSettings();
    desktop::WatchSqliteSyncs();
    desktop::OpenPreferences();
    desktop::RemoveLeftovers();  // after the preferences, which take up a whole draft of their own

    isProduction = options.production;
    desktop::InstallDevice(options.language);
    desktop::InstallHttp(backing);
    desktop::InstallRemoteValues(backing, std::move(overrides));
    desktop::InstallJournal();
    desktop::InstallAbsentServices();
}

void Session::Check(const Options& options) {
    Follow(options);
    desktop::CheckDataFolder(options.dataDir);
}

Session::~Session() {
    Checkpoint();
}

void Session::Poll() {
    desktop::DeliverAnswers();
    Http::Get().Poll();
    desktop::FlushJournal();
}

void Session::Checkpoint() {
    prefs::Save();
    desktop::FlushJournal();
}

// An answer whose delay is still running does not count.
bool Session::IsBusy() const {
    return desktop::HasDueAnswers() || Http::Get().IsBusy();
}

bool IsProduction() {
    return isProduction;
}

}  // namespace platform
