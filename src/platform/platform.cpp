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

}  // namespace

struct Session::State {
    explicit State(const std::filesystem::path& folder) : lock(folder) {}
    ~State() {
        desktop::RemoveServices();
        desktop::ClosePreferences();
    }

    desktop::DataFolderLock lock;
};

Session::Session(const Options& options) {
    const desktop::Backing backing = ParseServices(options.services);
    RemoteValues::Values overrides;
    if (!options.configFile.empty())
        overrides = desktop::ToRemoteValues(desktop::ReadJsonObject(options.configFile, most_bytes::REMOTE_VALUES));

    _state = std::make_unique<State>(options.dataDir);
    desktop::LoadSettings();
    desktop::OpenPreferences();

    isProduction = options.production;
    desktop::InstallDevice(options.language);
    desktop::InstallHttp(backing);
    desktop::InstallRemoteValues(backing, std::move(overrides));
    desktop::InstallJournal();
    desktop::InstallAbsentServices();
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

bool Session::IsBusy() const {
    return desktop::HasDueAnswers() || Http::Get().IsBusy();
}

bool IsProduction() {
    return isProduction;
}

}  // namespace platform
