// The preferences are damaged where the start does not look: SQLite finds them wrong, and the game opens them without
// a word. A run plays on them, and the next must find everything that the first held, in a sound file.

#include "damage.h"
#include "engine/base/log.h"
#include "pick.h"
#include "platform/digest.h"
#include "platform/files.h"
#include "platform/preferences.h"
#include "player.h"
#include "saves.h"
#include "trials.h"

namespace soak {
namespace {

namespace fs = std::filesystem;

constexpr Stage STAGES[] = {Stage::FirstJourney, Stage::BeforeBadge, Stage::SecondJourney, Stage::LastLevel};

/// What the run holds of the player's: every key of the save, the records among them, and the progress file.
void RemarkOnHoldings(const Save& save) {
    namespace prefs = platform::prefs;
    for (const std::string& name : Records()) Remark(fmt::format("{} {}", name, platform::Digest(ReadStored(name))));
    Remark(fmt::format("{} {}", PROGRESS_FILE, platform::Digest(ReadStored(PROGRESS_FILE))));
    for (const std::string& key : save.keys) {
        Remark(fmt::format("{} {} {} {}", key, prefs::GetInt(key), prefs::GetFloat(key),
                           platform::Digest(prefs::GetString(key))));
    }
}

}  // namespace

void HiddenDamageTrial(int number, const fs::path& folder) {
    constexpr int MOVES = 40;

    engine::Random random(number);
    const Save& save = SaveAt(Pick(random, STAGES), folder);
    const std::optional<std::string> damaged =
        Damaged(save.files.at(PREFERENCES), folder.parent_path() / "damaged", random);
    if (!damaged) return Count("found no such damage");
    Files files = save.files;
    files[PREFERENCES] = *damaged;
    WriteFolder(folder, files);

    const Life first = Live([&] {
        Player player(OptionsFor(folder, number));
        player.Launch();
        player.GoHome();
        player.Enter(Player::Puzzle::Block);
        player.Play(MOVES);
        player.GoHome();
        player.Quit();
        RemarkOnHoldings(save);
    });
    first.ExpectSuccess();
    const auto says = [](const Life& life, std::string_view words) { return life.log.find(words) != life.log.npos; };
    if (says(first, "Cannot write")) throw engine::Error("a write was lost:\n" + first.log);
    if (says(first, "preferences cannot be read")) {
        throw engine::Error("the start saw the damage, which the trial took to be hidden:\n" + first.log);
    }
    const bool wasRenewed = says(first, "The preferences are damaged");
    if (!wasRenewed) {
        Count("mended by the run's own writes");
    } else if (says(first, "damaged (database disk image is malformed)") || says(first, "damaged (file is not a")) {
        Count("renewed on SQLite's error");
    } else {
        Count("renewed on the check's findings");
    }

    const Life second = Live([&] {
        Player player(OptionsFor(folder, number));
        RemarkOnHoldings(save);
        player.Launch();
        player.GoHome();
        player.Enter(Player::Puzzle::Block);
        player.Play(1);
        player.Quit();
    });
    second.ExpectSuccess();
    for (const char* complaint : {"The preferences", "preferences cannot", "Cannot write"}) {
        if (says(second, complaint)) throw engine::Error("the next run complains:\n" + second.log);
    }
    if (second.remarks != first.remarks) throw engine::Error("the next run does not find what the first held");
    if (!PassesIntegrityCheck(folder / PREFERENCES)) throw engine::Error("the preferences are still damaged");
    const std::optional<std::string> aside = platform::ReadFile(folder / "preferences.db.damaged-1");
    if (aside.has_value() != wasRenewed) throw engine::Error("the damaged preferences are not beside the new");
    if (aside) Count(aside == damaged ? "set aside as they were found" : "set aside with what the log put into them");
}

}  // namespace soak
