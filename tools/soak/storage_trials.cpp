// The game is killed, or its disk fills up, while it plays and saves. Its next run must find what it wrote.

#include <csignal>

#include "app/drive/monkey.h"
#include "data/local_data.h"
#include "engine/base/log.h"
#include "events/daily/daily_challenge_save.h"
#include "full_disk/full_disk.h"
#include "platform/digest.h"
#include "platform/files.h"
#include "platform/preferences.h"
#include "player.h"
#include "saves.h"
#include "sqlite_writes/sqlite_writes.h"
#include "trials.h"

namespace soak {
namespace {

namespace fs = std::filesystem;

/// The records, and the progress file.
std::vector<std::string> Watched() {
    std::vector<std::string> watched = Records();
    watched.emplace_back(PROGRESS_FILE);
    return watched;
}

/// One content of one record or file, as "name digest".
std::string Version(const std::string& name, std::string_view content) {
    return name + " " + platform::Digest(content);
}

std::vector<std::string> VersionsOf(const std::string& name, std::vector<std::string> versions) {
    std::erase_if(versions, [&](const std::string& version) { return !version.starts_with(name + " "); });
    return versions;
}

void RemarkOnStored() {
    for (const std::string& name : Watched()) Remark(Version(name, ReadStored(name)));
}

/// The version of the record or file that a write makes. The daily store keeps itself in rows of its own, written
/// together in one batch that lasts whole or not at all, and its version is that of the whole record as the batch
/// leaves it, which is what the run holds.
std::string VersionAfter(std::string_view name, std::string_view content) {
    const std::string daily = LocalData::KeyOf(DAILY_STORE);
    if (name != daily && !name.starts_with(daily + "/")) return Version(fs::path(name).filename(), content);
    return Version(DAILY_STORE, DailyChallengeSave::Ins().Text());
}

/// Remarks on each write that makes a new version just before it is made, and calls `strike` before the write of this
/// number.
void WatchWrites(int number, engine::Action strike) {
    platform::Storing().Connect(engine::TheRun(), [=, last = std::map<std::string, std::string>()](
                                                      std::string_view name, std::string_view content) mutable {
        const std::string version = VersionAfter(name, content);
        std::string& before = last[version.substr(0, version.rfind(' '))];
        if (std::exchange(before, version) != version) Remark(version);
        if (number-- == 0) strike();
    });
}

void PlayAndSave(Player& player, engine::Random& random, int actions) {
    constexpr float SHARE_OF_SAVES = 0.15f;

    app::Monkey monkey(player.Hands(), random.Next());
    for (; actions > 0; --actions) {
        monkey.Act();
        if (random.Value() > SHARE_OF_SAVES) continue;
        player.Hands().SetInBackground(true);
        player.Hands().SetInBackground(false);
    }
}

/// Fills the folder for a case, and answers the versions in it. One case in ten is a player's first run, and some have
/// something odd in the folder.
std::vector<std::string> Prepare(int number, const fs::path& folder, const Oddity& oddity) {
    const Files files = number % 10 == 9 ? Files() : SaveAt(static_cast<Stage>(number % 4), folder).files;
    WriteFolder(folder, files);
    oddity.Plant();
    const Life look = Live([&] {
        const Player player(OptionsFor(folder, number));
        RemarkOnStored();
    });
    look.ExpectSuccess();
    WriteFolder(folder, files);
    oddity.Plant();
    return look.remarks;
}

/// Answers the versions that the next run finds, having made sure that it plays on them with no complaint.
std::vector<std::string> Relaunch(int number, const fs::path& folder, const Oddity& oddity) {
    const Life life = Live([&] {
        Player player(OptionsFor(folder, number));
        RemarkOnStored();
        const Belongings belongings;
        player.Launch();
        player.GoHome();
        player.Enter(Player::Puzzle::Block);
        player.Play(1);
        player.Quit();
        belongings.ExpectIntact();
    });
    life.ExpectSuccess();
    if (life.log.find("cannot be") != std::string::npos) throw engine::Error("the relaunch complains:\n" + life.log);
    oddity.ExpectNothingWrittenOutside();
    return life.remarks;
}

}  // namespace

void KillTrial(int number, const fs::path& folder) {
    constexpr int LATEST_WRITE = 60, WRITE_MICROSECONDS = 250, START_MICROSECONDS = 5000, PLAY_MICROSECONDS = 400'000;
    // A save of several rows is one transaction, of many writes of SQLite's that come after the save is announced.
    constexpr int MOST_SQLITE_WRITES = 24;

    const Oddity oddity(number, folder);
    std::vector<std::string> history = Prepare(number, folder, oddity);
    const Life victim = Live([&] {
        // A kill at any moment seldom meets a write, so most are aimed at one: a moment after it is announced, or just
        // before one of the writes that SQLite then makes.
        engine::Random random(number);
        const bool isAimed = random.Value() < 0.6f, isWithinSqlite = isAimed && random.Value() < 0.5f;
        std::optional<int> sqliteKill;
        const SqliteWrites sqliteWrites(folder, [&](int write) {
            if (write == sqliteKill) raise(SIGKILL);
        });
        WatchWrites(isAimed ? random.Range(0, LATEST_WRITE) : -1, [&] {
            if (!isWithinSqlite) return KillIn(random.Range(0, WRITE_MICROSECONDS));
            sqliteKill = sqliteWrites.Count() + random.Range(0, MOST_SQLITE_WRITES);
        });
        Count(isWithinSqlite ? "aimed at one of SQLite's writes after a write"
              : isAimed      ? "aimed at a write"
                             : "at any moment");
        if (!isAimed) KillIn(random.Range(0, random.Value() < 0.2f ? START_MICROSECONDS : PLAY_MICROSECONDS));

        Player player(OptionsFor(folder, number));
        player.Launch();
        PlayAndSave(player, random, INT32_MAX);
    });
    if (!victim.WasKilled()) victim.ExpectSuccess();
    history.insert(history.end(), victim.remarks.begin(), victim.remarks.end());

    // Every write but the very last was finished, and only that one may be missing.
    const std::vector<std::string> found = Relaunch(number, folder, oddity);
    for (const std::string& name : Watched()) {
        const std::vector<std::string> versions = VersionsOf(name, history);
        const std::string version = VersionsOf(name, found).at(0);
        if (version == versions.back()) continue;
        const bool wasCutShort = !victim.remarks.empty() && versions.back() == history.back();
        if (!wasCutShort || version != versions[versions.size() - 2]) {
            throw engine::Error(fmt::format("{} is neither the old nor the new", name));
        }
        Count("cut a write short, and the old was found");
    }
}

void FullDiskTrial(int number, const fs::path& folder) {
    constexpr int LATEST_WRITE = 40, MOST_BYTES_LEFT = 60'000, ACTIONS = 100;

    const Oddity oddity(number, folder);
    std::vector<std::string> history = Prepare(number, folder, oddity);
    const Life victim = Live([&] {
        engine::Random random(number);
        const int bytesLeft = random.Value() < 0.5f ? 0 : random.Range(0, MOST_BYTES_LEFT);
        const bool isFullAtStart = random.Value() < 0.25f && !fs::is_empty(folder);
        // A small file system of the trial's own is really filled; on any other, a limit on file sizes stands in.
        std::optional<FullDisk> full;
        const auto fill = [&] {
            if (full) return;
            full.emplace(folder, bytesLeft);
            Count(full->IsReal() ? "by a file system that is really full" : "by a limit on file sizes");
        };
        WatchWrites(random.Range(0, LATEST_WRITE), fill);
        if (isFullAtStart) fill();

        Player player(OptionsFor(folder, number));
        player.Launch();
        PlayAndSave(player, random, ACTIONS / 2);
        fill();
        PlayAndSave(player, random, ACTIONS / 2);
        player.GoHome();
        player.Quit();
        Remark("end");
        RemarkOnStored();
    });
    victim.ExpectSuccess();
    if (victim.log.find("Cannot write") != std::string::npos) Count("refused a write, and said so");
    const auto end = std::ranges::find(victim.remarks, "end");
    history.insert(history.end(), victim.remarks.begin(), end);

    const std::vector<std::string> found = Relaunch(number, folder, oddity);
    if (!std::equal(found.begin(), found.end(), end + 1, victim.remarks.end())) {
        throw engine::Error("the relaunch does not find what the game took to be stored");
    }
    for (const std::string& version : found) {
        if (std::ranges::count(history, version) == 0) throw engine::Error(version + " was never written");
    }
}

}  // namespace soak
