// The preferences are damaged: at random where the start does not look, or on purpose in a page of the index or of
// the table. A run plays on them, and is judged against the same run on the sound file: every key whose row the damage
// does not reach, and the progress file, must come out as that run leaves them. The next run must then find all that
// the first held, in a sound file.

#include "damage.h"
#include "data/local_data.h"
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

/// The folder of a player at the first journey's last level, with the daily challenges of the two full months before
/// today's kept in rows, as a start rewrites them: its index and its table have pages of every kind.
const Save& WithMonthsOfDailies(const fs::path& folder) {
    static const Save save = [&] {
        Save made = SaveAt(Stage::LastLevel, folder);
        WriteFolder(folder, made.files);
        Live([&] {
            const Player player(OptionsFor(folder, 1));
            platform::prefs::SetString(LocalData::KeyOf(DAILY_STORE), OldDailyText());
            platform::prefs::Save();
        }).ExpectSuccess();
        Live([&] {
            Player player(OptionsFor(folder, 1));
            player.Launch();
            player.GoHome();
            player.Quit();
        }).ExpectSuccess();
        made.files = ReadFolder(folder);
        made.files.erase("analytics.jsonl");
        return made;
    }();
    return save;
}

/// By the case's number: half of the cases at random, a quarter aimed at the index and a quarter at the table.
std::optional<Aim> AimOf(int number) {
    constexpr int SHARES = 4;
    switch (number % SHARES) {
        case 1: return Aim::Index;
        case 3: return Aim::Table;
        default: return std::nullopt;
    }
}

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

/// Forty moves of the block game, on whatever the folder holds.
Life PlayOn(const fs::path& folder, int number, const Save& save) {
    constexpr int MOVES = 40;
    return Live([&] {
        Player player(OptionsFor(folder, number));
        player.Launch();
        player.GoHome();
        player.Enter(Player::Puzzle::Block);
        player.Play(MOVES);
        player.GoHome();
        player.Quit();
        RemarkOnHoldings(save);
    });
}

/// Where two texts part, with a little of each from there.
std::string Parting(const std::string& expected, const std::string& found) {
    constexpr size_t BEFORE = 30, SHOWN = 80;
    const size_t at = std::ranges::mismatch(expected, found).in1 - expected.begin();
    const size_t from = at - std::min(at, BEFORE);
    const auto shown = [&](const std::string& text) {
        std::string part = text.substr(std::min(from, text.size()), SHOWN);
        std::ranges::replace_if(
            part, [](char letter) { return !std::isprint(static_cast<unsigned char>(letter)); }, '.');
        return part;
    };
    return fmt::format("at byte {} of {} and {}: \"{}\" where the undamaged run has \"{}\"", at, found.size(),
                       expected.size(), shown(found), shown(expected));
}

/// What the run on the damaged file left otherwise than the run on the sound one, but for what the damage reached.
std::vector<std::string> Differences(const Files& expected, const Files& found, const Comparison& comparison,
                                     const fs::path& trial, const fs::path& folder) {
    std::vector<std::string> lines;
    const auto progress = [](const Files& files) {
        return files.contains(PROGRESS_FILE) ? files.at(PROGRESS_FILE) : std::string();
    };
    if (progress(expected) != progress(found)) {
        lines.push_back(fmt::format("{} differs {}", PROGRESS_FILE, Parting(progress(expected), progress(found))));
    }
    const auto expectedRows = RowsOf(expected, trial);
    if (!expectedRows) throw engine::Error("the run on the undamaged file leaves preferences that cannot be read");
    const auto foundRows = RowsOf(found, trial);
    if (!foundRows) return {"the preferences that it leaves cannot be read whole from their table"};

    // A row that the damage reaches may go aside, under a key of its own.
    const auto isReached = [&](const std::string& key) {
        const std::optional<std::string_view> kept = platform::FoundUnder(key);
        return comparison.Hit().contains(key) || (kept && comparison.Hit().contains(std::string(*kept)));
    };
    for (const auto& [key, value] : *expectedRows) {
        if (isReached(key)) continue;
        Count("keys judged against the undamaged run");
        const auto row = foundRows->find(key);
        if (row == foundRows->end()) {
            lines.push_back(fmt::format("{} is missing", Named(key, folder)));
        } else if (row->second != value) {
            lines.push_back(fmt::format("{} differs {}", Named(key, folder), Parting(value, row->second)));
        }
    }
    for (const std::string& key : std::views::keys(*foundRows)) {
        if (!expectedRows->contains(key) && !isReached(key)) {
            lines.push_back(fmt::format("{} is added", Named(key, folder)));
        }
    }
    return lines;
}

}  // namespace

void HiddenDamageTrial(int number, const fs::path& folder) {
    engine::Random random(number);
    const Save& save = random.Value() < 0.5f ? WithMonthsOfDailies(folder) : SaveAt(Pick(random, STAGES), folder);
    const std::string& sound = save.files.at(PREFERENCES);
    const fs::path trial = folder.parent_path() / "damaged";
    std::optional<Damage> damage;
    const std::optional<Aim> aim = AimOf(number);
    if (aim) {
        damage = DamagedOnPurpose(sound, *aim, trial, folder, random);
    } else if (std::optional<std::string> bytes = Damaged(sound, trial, random)) {
        damage = {.bytes = std::move(*bytes), .what = "bits flipped where the start does not look"};
    }
    if (!damage) return Count("found no such damage");
    Count(!aim                ? "damaged at random where the start does not look"
          : aim == Aim::Index ? "damaged on purpose in the index"
                              : "damaged on purpose in the table");
    const Comparison comparison(sound, damage->bytes, trial, folder);
    Count("keys whose rows the damage reached", std::ssize(comparison.Hit()));

    Files files = save.files;
    files[PREFERENCES] = comparison.Undamaged();
    WriteFolder(folder, files);
    const Life control = PlayOn(folder, number, save);
    control.ExpectSuccess();
    const Files expected = ReadFolder(folder);

    files[PREFERENCES] = damage->bytes;
    WriteFolder(folder, files);
    const Life first = PlayOn(folder, number, save);
    first.ExpectSuccess();
    const auto says = [](const Life& life, std::string_view words) { return life.log.find(words) != life.log.npos; };
    if (says(first, "Cannot write")) throw engine::Error("a write was lost:\n" + first.log);
    const bool isStartedAfresh = says(first, "preferences cannot be read");
    const bool wasRenewed = says(first, "The preferences are damaged");
    if (isStartedAfresh) {
        Count("started afresh");
    } else if (!wasRenewed) {
        Count("mended by the run's own writes");
    } else if (says(first, "damaged (database disk image is malformed)") || says(first, "damaged (file is not a")) {
        Count("renewed on SQLite's error");
    } else {
        Count("renewed on the check's findings");
    }
    if (const std::vector<std::string> lines = Differences(expected, ReadFolder(folder), comparison, trial, folder);
        !lines.empty()) {
        throw engine::Error(
            fmt::format("the run leaves {} otherwise than on the undamaged file, after {}; the "
                        "damaged pages: {}.\n{}\n{}",
                        lines.size() == 1 ? "one thing" : fmt::format("{} things", lines.size()), damage->what,
                        fmt::join(comparison.Pages(), "; "), fmt::join(lines, "\n"), first.log));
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
    if (aside.has_value() != (wasRenewed || isStartedAfresh)) {
        throw engine::Error("the damaged preferences are not beside the new");
    }
    if (aside)
        Count(aside == damage->bytes ? "set aside as they were found" : "set aside with what the log put into them");
}

}  // namespace soak
