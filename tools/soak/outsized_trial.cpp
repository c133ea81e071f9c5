// A file of the data folder is far larger than the game ever makes it. The game must see that before it reads the file,
// say so in one line, and play on as well and as lightly as without it.

#include <sys/resource.h>

#include <fstream>

#include "cost/cost.h"
#include "platform/files.h"
#include "player.h"
#include "saves.h"
#include "trials.h"

namespace soak {
namespace {

namespace fs = std::filesystem;
namespace most_bytes = platform::most_bytes;

/// What the game does with a file of that name that is too large.
enum class Answer { SetAside, Trimmed, StopsTheStart };

struct Name {
    const char* name;
    uintmax_t limit;
    Answer answer;
};

/// Every name under which the game keeps a file that it reads. "bundles" stands for the level collection's cached
/// version.
constexpr Name NAMES[] = {
    {"progress.gd", most_bytes::PROGRESS, Answer::SetAside},
    {"journey4", most_bytes::BUNDLE, Answer::SetAside},
    {"bundles", most_bytes::BUNDLE, Answer::SetAside},
    {"remote_values.json", most_bytes::KEPT_REMOTE_VALUES, Answer::SetAside},
    {"analytics.jsonl", most_bytes::JOURNAL, Answer::Trimmed},
    {"settings.json", most_bytes::SETTINGS, Answer::StopsTheStart},
};

constexpr uintmax_t HUGE_BYTES = 3ull << 30;
/// What an outsized file may add to a run.
constexpr uintmax_t MOST_MORE_MEMORY = 20 << 20;
constexpr double MOST_MORE_SECONDS = 1;

double ProcessorSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& time) { return time.tv_sec + time.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

struct Cost {
    uintmax_t memory = 0;
    double seconds = 0;
};

/// A start on the folder, up to the first move of the block game and home again. Answers what it cost beyond what
/// the trial had in use, and the log.
std::pair<Cost, Life> Play(const fs::path& folder, int number) {
    app::Options options = OptionsFor(folder, number);
    options.services = Site::ADDRESS;
    Life life = Live([&] {
        const uintmax_t memory = cost::PeakGrowth([&] {
            Player player(options);
            const Belongings belongings;
            player.Launch();
            player.GoHome();
            player.Enter(Player::Puzzle::Block);
            player.Play(1);
            player.GoHome();
            player.Quit();
            belongings.ExpectIntact();
        });
        Remark(fmt::format("{} {}", memory, ProcessorSeconds()));
    });
    Cost cost;
    if (!life.remarks.empty()) {
        std::istringstream figures(life.remarks.back());
        figures >> cost.memory >> cost.seconds;
    }
    return {cost, std::move(life)};
}

fs::path PathOf(const Name& name, const fs::path& folder, const Files& files) {
    if (std::string_view(name.name) != "bundles") return folder / name.name;
    const auto cached =
        std::ranges::find_if(files, [](const auto& file) { return file.first.starts_with("bundles/"); });
    if (cached == files.end()) throw engine::Error("the saved folder has no level collection");
    return folder / cached->first;
}

/// The lines of the log that an operator sees in the production game, and that name the file.
std::vector<std::string> ErrorLinesOn(const Life& life, const fs::path& path) {
    std::vector<std::string> lines;
    std::istringstream log(life.log);
    for (std::string line; std::getline(log, line);) {
        if (line.find(path.string()) != line.npos && !line.starts_with("warning: ") && !line.starts_with("info: ")) {
            lines.push_back(line);
        }
    }
    return lines;
}

void ExpectAnswer(const Name& name, const fs::path& path, uintmax_t size, const Life& life) {
    const std::vector<std::string> lines = ErrorLinesOn(life, path);
    const std::string larger = "is larger than " + platform::SizeText(name.limit);
    switch (name.answer) {
        case Answer::SetAside:
            life.ExpectSuccess();
            if (lines.size() != 1 || lines[0].find(larger) == std::string::npos ||
                lines[0].find("set aside") == std::string::npos) {
                throw engine::Error(fmt::format("wanted one line that {} and is set aside:\n{}", larger, life.log));
            }
            if (fs::file_size(path.string() + ".damaged-1") != size) throw engine::Error("it was not set aside whole");
            return Count("set aside, in one line");
        case Answer::Trimmed:
            life.ExpectSuccess();
            if (!lines.empty()) throw engine::Error("the journal complains:\n" + life.log);
            if (fs::file_size(path) > name.limit) throw engine::Error("the journal was not trimmed");
            return Count("trimmed");
        case Answer::StopsTheStart:
            if (life.status == 0) throw engine::Error("the game started");
            if (lines.size() != 1 || lines[0].find("it " + larger) == std::string::npos) {
                throw engine::Error("wanted the start to stop in one line:\n" + life.log);
            }
            return Count("stopped the start, in one line");
    }
}

}  // namespace

void OutsizedTrial(int number, const fs::path& folder) {
    const Name& name = NAMES[number % std::size(NAMES)];
    // Just past the limit, or far past it: by turns, and each name meets both in any twelve cases.
    const uintmax_t size = (number + number / std::size(NAMES)) % 2 == 0 ? name.limit + 1 : HUGE_BYTES;
    const Files& files = SaveAt(Stage::DownloadedJourney, folder).files;
    Count(fmt::format("{} at {}", platform::SizeText(size), name.name));

    WriteFolder(folder, files);
    const auto [usual, usualLife] = Play(folder, number);
    usualLife.ExpectSuccess();

    WriteFolder(folder, files);
    const fs::path path = PathOf(name, folder, files);
    std::ofstream(path, std::ios::app).close();
    fs::resize_file(path, size);  // sparse: it takes no room
    const auto [cost, life] = Play(folder, number);
    ExpectAnswer(name, path, size, life);
    if (name.answer == Answer::StopsTheStart) return;

    const uintmax_t moreMemory = cost.memory > usual.memory ? cost.memory - usual.memory : 0;
    const double moreSeconds = std::max(cost.seconds - usual.seconds, 0.0);
    if (moreMemory > MOST_MORE_MEMORY || moreSeconds > MOST_MORE_SECONDS) {
        throw engine::Error(fmt::format("it took {} kB and {:.2f} s of the processor more than the usual start",
                                        moreMemory >> 10, moreSeconds));
    }
    Count("kB more at the peak, in all", moreMemory >> 10);
    Count("ms more of the processor, in all", std::lround(moreSeconds * 1000));
}

}  // namespace soak
