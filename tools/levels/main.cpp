// lumbo-levels: makes the journeys' levels from their figures and plans, checks them, and has a bot play them.

#include <fmt/ranges.h>

#include <CLI/CLI.hpp>

#include "levels/bot/trials.h"
#include "levels/design/workshop.h"
#include "numberpair/board/game_mode_names.h"

namespace {

using levels::Plan;
using levels::Workshop;

// Flaws go to stderr, and only a plan without any gets its line on stdout. The count there is that
// of the plan's figures, one a level.
bool Check(const Workshop& workshop, const Plan& plan) {
    const std::vector<std::string> flaws = workshop.Check(plan);
    for (const std::string& flaw : flaws) fmt::print(stderr, "{}, {}\n", plan.name, flaw);
    if (flaws.empty()) fmt::print("{}: {} sound levels\n", plan.name, plan.figures.size());
    return flaws.empty();
}

/// The amounts of one type of target, as "4 + 3".
std::string Amounts(const LevelData& level, TileType type) {
    // A level without targets of this type yields an empty string, and so an empty cell in the
    // table.
    std::vector<int> amounts;
    for (const journey::Goal& goal : journey::GoalsOf(level.Target)) {
        if (goal.type == type) amounts.push_back(goal.amount);
    }
    return fmt::format("{}", fmt::join(amounts, " + "));
}

// Block levels count by targetBlockScore and other modes by targetScore, except Gem, which lists
// its amounts: 5 and 3 become "5 + 3" after the mode's name.
std::string NumberPairGoal(const LevelData& level) {
    const int points = level.Mode == GameMode::Block ? level.targetBlockScore : level.targetScore;
    const std::vector<int> amounts = level.Mode == GameMode::Gem ? level.gemAmount : std::vector{points};
    return fmt::format("{} {}", numberpair::NameOf(level.Mode), fmt::join(amounts, " + "));
}

/// Prints a Markdown table, and answers whether the bot won every level.
bool Play(const Workshop& workshop, const Plan& plan, int games, int jobs) {
    const std::vector<LevelData> committed = workshop.Committed(plan);
    // Records are matched to levels by index below, so there must be one for each level, in the
    // same order.
    const std::vector<levels::Record> records = levels::RunTrials(committed, workshop.GetRules(), games, jobs);

    fmt::print("\n### {}\n\n", plan.name);
    fmt::print("| level | figure | gems | vases | rocks | won | moves | number pairs |\n");
    fmt::print("|--:|---|---|---|---|--:|--:|---|\n");
    bool wonAll = true;
    for (size_t index = 0; index < committed.size(); ++index) {
        const LevelData& level = committed[index];
        const levels::Record& record = records[index];
        // If the file holds more levels than the plan has figures, at() throws and main reports
        // it.
        fmt::print("| {} | {} | {} | {} | {} | {}% | {} | {} |\n", index + 1, plan.figures.at(index),
                   Amounts(level, TileType::Gem), Amounts(level, TileType::Vase), Amounts(level, TileType::Rock),
                   record.WinPercent(), record.MedianMoves(), NumberPairGoal(level));
        // A single win is enough to pass: a level won once in 200 games shows a low percentage but
        // is no failure.
        if (!record.movesOfWins.empty()) continue;
        fmt::print(stderr, "{}, level {}: the bot never won it\n", plan.name, index + 1);
        wonAll = false;
    }
    return wonAll;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App program("Makes and checks the journeys' levels.", "lumbo-levels");
    program.require_subcommand(1);
    // Lets --assets also follow the subcommand, as in "check --assets DIR". Subcommands inherit
    // this setting when they are added, so it has to be set first.
    program.fallthrough();

    std::string assets = "assets";
    program.add_option("--assets", assets, "The sources' assets folder")->type_name("DIR")->capture_default_str();

    const CLI::App* make = program.add_subcommand("make", "Write the levels from their plans, and check them");
    program.add_subcommand("check", "Say what is wrong with the committed levels");

    int games = 200, jobs = 1;
    CLI::App* play = program.add_subcommand("play", "Have the bot play every level, and print how it fared");
    play->add_option("--games", games, "Games a level")->check(CLI::Range(1, 100'000))->capture_default_str();
    play->add_option("--jobs", jobs, "Threads to play on")->check(CLI::Range(1, 256))->capture_default_str();

    // On bad arguments or --help the macro returns from main, so nothing below runs.
    CLI11_PARSE(program, argc, argv);

    try {
        const Workshop workshop(assets);
        bool succeeded = true;
        for (const Plan& plan : workshop.Plans()) {
            // Writing comes first, so that the check below reads the new file.
            if (*make) workshop.Make(plan);
            // The right side of &= runs even after an earlier failure, so one bad plan does not
            // keep the later ones from being checked or played. An exception does end the loop.
            succeeded &= *play ? Play(workshop, plan, games, jobs) : Check(workshop, plan);
        }
        return succeeded ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        fmt::print(stderr, "lumbo-levels: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
