// lumbo-soak TRIAL FIRST COUNT FOLDER [SECONDS]: runs the cases of one trial, and prints its figures. It stops early
// once the seconds have passed. tools/soak/run runs all the trials; docs/reliability.md explains them.

#include "engine/engine.h"
#include "events/journey/journey_controller.h"
#include "life.h"
#include "site.h"
#include "trials.h"

namespace {

const std::map<std::string_view, soak::Trial*> TRIALS = {
    {"monkey", soak::MonkeyTrial},
    {"kill", soak::KillTrial},
    {"full-disk", soak::FullDiskTrial},
    {"progress", soak::ProgressTrial},
    {"records", soak::RecordTrial},
    {"boards", soak::BoardTrial},
    {"config", soak::ConfigTrial},
    {"bundles", soak::BundleTrial},
    {"hidden-damage", soak::HiddenDamageTrial},
    {"outsized", soak::OutsizedTrial},
    {"collection", soak::CollectionTrial},
    {"power-cut", soak::PowerCutTrial},
};

/// What is read once here, each run inherits.
void ReadPackagedResources() {
    soak::Site::SamplePages();
    terms::Languages();
    JourneyController::journeyCollection();
    for (const auto weight : {render::FontWeight::Bold, render::FontWeight::Black}) {
        for (char32_t character = ' '; character <= '~'; ++character) render::font::Advance(weight, character);
    }
}

/// The cases' own folder, of one length wherever it is: the preferences' keys begin with the data folder's path, so
/// its length moves every row and page of them, and with those what a case writes, syncs and damages.
std::filesystem::path CaseFolder(const std::filesystem::path& within) {
    constexpr size_t LENGTH = 96;
    const std::string folder = (std::filesystem::weakly_canonical(within) / "lumbo-soak").string();
    if (folder.size() > LENGTH) {
        throw std::invalid_argument(
            fmt::format("the cases' folder {} is longer than {} characters: give a shorter FOLDER", folder, LENGTH));
    }
    return folder + std::string(LENGTH - folder.size(), '-');
}

bool RunCases(const std::string& trial, int first, int count, const std::filesystem::path& folder, int seconds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    for (int number = first; number - first < count && std::chrono::steady_clock::now() < deadline; ++number) {
        try {
            soak::Count("cases");
            TRIALS.at(trial)(number, folder);
        } catch (const std::exception& error) {
            soak::Count("FAILED");
            fmt::print(stderr, "---- {} {} FAILED\n{}\n", trial, number, error.what());
        }
    }
    for (const auto& [what, amount] : soak::Counts()) fmt::print("{}\t{}\n", what, amount);
    return !soak::Counts().contains("FAILED");
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 5 || argc > 6 || !TRIALS.contains(argv[1])) {
        fmt::print(stderr, "usage: lumbo-soak {} FIRST COUNT FOLDER [SECONDS]\n",
                   fmt::join(std::views::keys(TRIALS), "|"));
        return 2;
    }
    ReadPackagedResources();
    // The cases empty their folder, so it is one of their own.
    std::filesystem::path folder;
    try {
        folder = CaseFolder(argv[4]);
    } catch (const std::exception& error) {
        fmt::print(stderr, "lumbo-soak: {}\n", error.what());
        return 2;
    }
    return !RunCases(argv[1], std::atoi(argv[2]), std::atoi(argv[3]), folder,
                     argc == 6 ? std::atoi(argv[5]) : INT32_MAX);
}
