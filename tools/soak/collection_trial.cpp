// The level collection and a downloaded journey change their versions at every start, and kills cut the downloads
// short. The cache must hold no more than the collection in use and the one before it, and no start may find a draft
// or a probe that an earlier run left.

#include "platform/files.h"
#include "player.h"
#include "saves.h"
#include "trials.h"

namespace soak {
namespace {

namespace fs = std::filesystem;
using engine::Json;

constexpr int STARTS = 6, MOST_CACHED = 2;
constexpr std::string_view DRAFT = ".new", PROBE = ".probe-";

/// Where the game makes its drafts: the data folder, and a folder of the cache for each address.
std::vector<fs::path> DraftFolders(const fs::path& folder) {
    std::vector<fs::path> folders = {folder};
    std::error_code absent;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder / "bundles", absent)) {
        if (entry.is_directory()) folders.push_back(entry.path());
    }
    return folders;
}

std::vector<std::string> Leftovers(const fs::path& folder) {
    std::vector<std::string> found;
    for (const fs::path& place : DraftFolders(folder)) {
        for (const fs::directory_entry& entry : fs::directory_iterator(place)) {
            const std::string name = entry.path().filename();
            if (name.ends_with(DRAFT) || name.starts_with(PROBE))
                found.push_back(entry.path().lexically_relative(folder));
        }
    }
    return found;
}

int CachedVersions(const fs::path& folder) {
    int count = 0;
    for (const fs::path& place : DraftFolders(folder)) {
        if (place == folder) continue;
        for (const fs::directory_entry& entry : fs::directory_iterator(place)) {
            count += entry.is_regular_file() && !entry.path().string().ends_with(DRAFT);
        }
    }
    return count;
}

/// The collection is stored as a file of the cache, the journey as it arrives; a kill aims at one of the two.
void AimAKill(engine::Random& random, Site& site) {
    constexpr long WRITE_MICROSECONDS = 250;

    const bool atTheCollection = random.Value() < 0.5f;
    const long delay = random.Range(0, WRITE_MICROSECONDS);
    if (atTheCollection) {
        platform::Storing().Connect(engine::TheRun(), [delay](std::string_view name, std::string_view) {
            if (name.find("/bundles/") != name.npos) KillIn(delay);
        });
    } else {
        site.OnAnswer([delay](const std::string& path) {
            if (path == Site::JOURNEY) KillIn(delay);
        });
    }
    Count(atTheCollection ? "aimed at the collection's write" : "aimed at the journey's arrival");
}

/// One start on a new version, which may be killed. Answers the collection in use, or none when it was killed.
std::optional<std::string> Start(int number, int start, const fs::path& folder) {
    constexpr float SHARE_KILLED = 0.8f;

    const int version = start + 2;  // the saved folder has version 1
    const Life life = Live([&] {
        engine::Random random(number * STARTS + start);
        app::Options options = OptionsFor(folder, number);
        options.services = Site::ADDRESS;
        Player player(options);
        if (const std::vector<std::string> found = Leftovers(folder); !found.empty()) {
            throw engine::Error(fmt::format("the start finds what an earlier run left: {}", fmt::join(found, ", ")));
        }

        Site& site = platform::Http::Install<Site>(Site::PagesAt(version));
        if (start < STARTS - 1 && random.Value() < SHARE_KILLED) AimAKill(random, site);
        player.Launch();
        player.GoHome();
        player.Quit();
        Remark(Site::CollectionInUse());
    });
    if (life.WasKilled()) {
        Count("killed");
        Count("drafts and probes that a kill left", std::ssize(Leftovers(folder)));
    } else {
        life.ExpectSuccess();
    }

    const int cached = CachedVersions(folder);
    Count(fmt::format("starts that left {} versions in the cache", cached));
    if (cached > MOST_CACHED) throw engine::Error(fmt::format("the cache holds {} versions", cached));
    return life.WasKilled() ? std::nullopt : std::optional(life.remarks.at(0));
}

}  // namespace

void CollectionTrial(int number, const fs::path& folder) {
    const Save& save = SaveAt(Stage::DownloadedJourney, folder);
    WriteFolder(folder, save.files);

    for (int start = 0; start < STARTS; ++start) {
        Count("starts");
        const std::optional<std::string> inUse = Start(number, start, folder);
        if (inUse && *inUse != std::to_string(start + 2)) {
            throw engine::Error(fmt::format("start {} plays collection {}, not {}", start + 1, *inUse, start + 2));
        }
    }
    if (const std::vector<std::string> found = Leftovers(folder); !found.empty()) {
        throw engine::Error(fmt::format("the last start left {}", fmt::join(found, ", ")));
    }
}

}  // namespace soak
