/*
 * Runs the built programs through a shell and judges them by exit status, printed text and what
 * they leave on disk. Shell is the way in for every test: it puts the programs on the path and
 * hands back one Outcome. The tests cover refused options, scripts that stop at a bad line,
 * pictures that repeat exactly, and shots that must not touch the data folder. Several rely on the
 * data folder not existing at the start, or put it back to a known copy before each run.
 */
#include <gmock/gmock.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <tuple>

#include "platform/files.h"
#include "support/fixtures.h"

namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

class Programs : public GameTest {
protected:
    // The output holds standard output and standard error together, in the order they arrived.
    struct Outcome {
        bool succeeded;
        std::string output;
    };

    /// Runs a shell command with the programs on its path, and $DATA as the test's data folder.
    Outcome Shell(const std::string& command) {
        // The parentheses make the redirections cover the whole command, even several joined by
        // semicolons. Input comes from /dev/null, so a program without a piped script reads an end
        // of file and does not wait.
        const std::string line =
            fmt::format("PATH='{}':$PATH DATA='{}'; ({}) 2>&1 </dev/null", (assets::Root() / "../../bin").string(),
                        options.dataDir.string(), command);
        FILE* pipe = popen(line.c_str(), "r");
        std::string output;
        // The int keeps EOF apart from a byte of 255. Reading to the end before pclose lets the
        // command finish writing.
        for (int c; (c = std::fgetc(pipe)) != EOF;) output += static_cast<char>(c);
        // pclose gives the shell's wait status, which is 0 only if the last command exited with 0.
        return {pclose(pipe) == 0, output};
    }
};

TEST_F(Programs, RefuseWithOneLineAndChangeNothing) {
    // The helper files are named $DATA.file, beside the data folder and not in it, so the check
    // that the folder does not exist still holds.
    const std::pair<const char*, const char*> refusals[] = {
        {"lumbo --data-dir $DATA --open home", "not expected"},
        {"lumbo --data-dir $DATA --size 540", "expected WxH"},
        {"env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER lumbo --data-dir $DATA", "no display"},
        // What is wrong with the options comes first.
        {"touch $DATA.file; env -u DISPLAY lumbo --data-dir $DATA.file", "cannot write to the data folder"},
        {"touch $DATA.file; env -u DISPLAY lumbo --data-dir $DATA.file/data", "Not a directory"},
        {"env -u DISPLAY lumbo-dev --data-dir $DATA --services ftp://example.org", "services"},
        {"lumbo-drive --data-dir $DATA --open nowhere", "--open list"},
        {"lumbo-drive --data-dir $DATA --clock noon", "--clock"},
        {"lumbo-drive --data-dir ''", "--data-dir"},
        {"lumbo-drive --data-dir $DATA --language French", "French"},
        {"lumbo-drive --data-dir $DATA --services ftp://example.org", "services"},
        {"lumbo-drive --data-dir /dev/null/lumbo", "/dev/null/lumbo"},
    };
    for (const auto& [command, complaint] : refusals) {
        const Outcome outcome = Shell(command);
        EXPECT_FALSE(outcome.succeeded) << command;
        EXPECT_THAT(outcome.output, HasSubstr(complaint));
        EXPECT_EQ(std::ranges::count(outcome.output, '\n'), 1) << outcome.output;
        EXPECT_FALSE(fs::exists(options.dataDir)) << command;
    }
}

TEST_F(Programs, TheDriverStopsAtTheFirstUnmetExpectation) {
    // The first line asks for something that is not so, since PLAY has just appeared. The second
    // names a thing that never appears, and the rest are malformed or unknown.
    for (const char* line :
         {"absent PLAY", "tap Nothing", "wait", "wait -1", "monkey 1.5", "move 5 5", "dance", "up now", "see all"}) {
        const Outcome outcome = Shell(fmt::format(
            "printf 'until PLAY\\n{}\\nsee' | lumbo-drive --data-dir $DATA --open home --language English", line));
        EXPECT_FALSE(outcome.succeeded);
        EXPECT_THAT(outcome.output, testing::StartsWith(fmt::format("lumbo-drive: line 2 ({}): ", line)));
        EXPECT_THAT(outcome.output, testing::Not(HasSubstr("label")));
    }
}

TEST_F(Programs, TheSameSeedClockAndScriptGiveTheSamePicture) {
    setenv("LSAN_OPTIONS", "detect_leaks=0", 1);  // the system's OpenGL driver leaks as it is unloaded
    const auto shoot = [&](const char* name, int seed) {
        // The name serves both as picture and as data folder, relative to $DATA. Each run thus
        // starts with a fresh folder, and nothing saved by "first" can influence "again".
        const Outcome outcome = Shell(
            fmt::format("mkdir -p $DATA; cd $DATA; printf 'autoplay 9\\nwait 0.2\\nshot {0}.png' | "
                        "lumbo-drive --data-dir {0} --open block --size 270x480 --seed {1} --clock 2026-05-10T12:00:00",
                        name, seed));
        EXPECT_TRUE(outcome.succeeded) << outcome.output;
        return platform::ReadFile(options.dataDir / (std::string(name) + ".png")).value();
    };
    const std::string first = shoot("first", 5);
    // Compared inside EXPECT_TRUE so that a failure does not print the pictures' bytes.
    EXPECT_TRUE(first == shoot("again", 5));
    EXPECT_FALSE(first == shoot("other", 6));
}

TEST_F(Programs, TheDriverShootsOnlyIntoAFile) {
    const fs::path pipe = options.dataDir.string() + ".png";
    // Opening a pipe for writing blocks while nobody reads it, so the timeout ends a driver that
    // tries.
    const Outcome outcome = Shell("mkfifo $DATA.png; echo shot $DATA.png | timeout 60 lumbo-drive --data-dir $DATA");
    EXPECT_FALSE(outcome.succeeded);
    EXPECT_EQ(outcome.output,
              fmt::format("lumbo-drive: line 1 (shot {0}): {0}: it is a pipe, not a file\n", pipe.string()));
    // The pipe must not have been replaced by a picture either.
    EXPECT_TRUE(fs::is_fifo(pipe));
}

/// Every name under a folder, with what it is and holds: a file's bytes, a link's target, nothing for a folder.
std::map<std::string, std::string> Everything(const fs::path& folder) {
    std::map<std::string, std::string> everything;
    // symlink_status does not follow a link, so a folder replaced by a link to one is reported as
    // well.
    if (!fs::is_directory(fs::symlink_status(folder))) return {{".", "not a folder"}};
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        const std::string name = entry.path().lexically_relative(folder);
        // The link is tested first because is_regular_file follows links and would report the
        // target's contents instead.
        everything[name] = entry.is_symlink()        ? "link to " + fs::read_symlink(entry.path()).string()
                           : entry.is_regular_file() ? "file " + platform::ReadFile(entry.path()).value()
                                                     : "folder";
    }
    return everything;
}

TEST_F(Programs, TheDriverShootsNothingIntoTheDataFolder) {
    // Seed and clock are fixed so that every launch writes the same into the folder and the
    // contents can be compared.
    const std::string launch = "lumbo-drive --data-dir $DATA --open block --clock 2026-05-10T12:00:00 --seed 1";
    ASSERT_TRUE(Shell(fmt::format("printf 'autoplay 2\\nbackground\\n' | {}", launch)).succeeded);
    // Makes sure there is a saved game to protect; the comparisons below would prove little on an
    // empty folder.
    ASSERT_TRUE(fs::exists(options.dataDir / "progress.gd"));
    ASSERT_TRUE(Shell("cp -a $DATA $DATA.before; mkfifo $DATA.pipe; ln -s $DATA/preferences.db $DATA.file-link; "
                      "ln -s $DATA $DATA.folder-link")
                    .succeeded);
    // The same launch and the same refusal, of a shot that goes nowhere near the folder.
    const auto shoot = [&](const std::string& file, const std::string& from) {
        // Each run starts from the same copy. The cd comes after the copying, because rm would
        // otherwise delete the folder that the shell stands in.
        const Outcome outcome = Shell(
            fmt::format("rm -rf $DATA; cp -a $DATA.before $DATA; cd {}; echo \"shot {}\" | {}", from, file, launch));
        EXPECT_FALSE(outcome.succeeded) << file;
        EXPECT_EQ(std::ranges::count(outcome.output, '\n'), 1) << outcome.output;
        return std::pair(outcome.output, Everything(options.dataDir));
    };
    // A launch alone may change the folder, so the baseline is taken after a launch whose shot was
    // refused for another reason.
    const auto [refusal, unshot] = shoot("$DATA.pipe", ".");
    ASSERT_THAT(refusal, HasSubstr("it is a pipe, not a file"));

    const char *const inIt = "it is in the game's data folder", *const it = "it is the game's data folder";
    // The ways in are direct names, files that do not exist yet, links to a file and to the
    // folder, paths with "..", and names relative to the folder itself. The folder as such gets
    // its own wording.
    const std::tuple<const char*, const char*, const char*> waysIn[] = {
        {"$DATA/preferences.db", ".", inIt},
        {"$DATA/progress.gd", ".", inIt},
        {"$DATA/analytics.jsonl", ".", inIt},
        {"$DATA/preferences.db-wal", ".", inIt},
        {"$DATA/picture.png", ".", inIt},
        {"$DATA/bundles/picture.png", ".", inIt},
        {"$DATA", ".", it},
        {"$DATA/", ".", it},
        {"$DATA.file-link", ".", inIt},
        {"$DATA.folder-link/preferences.db", ".", inIt},
        {"$DATA.folder-link", ".", it},
        {"$DATA/../data/progress.gd", ".", inIt},
        {"$DATA.nowhere/../data/preferences.db", ".", inIt},
        {"preferences.db", "$DATA", inIt},
        {"../data", "$DATA", it},
    };
    for (const auto& [file, from, reason] : waysIn) {
        const auto [output, after] = shoot(file, from);
        EXPECT_THAT(output, HasSubstr(reason)) << file << " from " << from;
        // Names, kinds and bytes must all match the baseline, so neither a stray picture nor a
        // damaged save goes unnoticed.
        EXPECT_TRUE(after == unshot) << file << " from " << from;
    }
}

TEST_F(Programs, TheSeedIsAWholeNumberThatFitsItsRange) {
    // The first is one more than 2^64 - 1, the largest accepted. A parser that stopped at the
    // first odd character would read 0x10 as 0 and 1.5 as 1, so both must be refused whole.
    for (const char* seed : {"18446744073709551616", "99999999999999999999999", "-1", "''", "0x10", "1.5"}) {
        const Outcome outcome = Shell(fmt::format("lumbo-drive --data-dir $DATA --seed {}", seed));
        EXPECT_FALSE(outcome.succeeded) << seed;
        EXPECT_THAT(outcome.output, HasSubstr("--seed: expected a whole number from 0 to 18446744073709551615"));
        EXPECT_EQ(std::ranges::count(outcome.output, '\n'), 1) << outcome.output;
        EXPECT_FALSE(fs::exists(options.dataDir)) << seed;
    }
    // Both ends of the range are accepted. They come last, since a run that starts may create the
    // folder whose absence is checked above.
    for (const char* seed : {"0", "18446744073709551615"}) {
        EXPECT_TRUE(Shell(fmt::format("echo wait 0 | lumbo-drive --data-dir $DATA --seed {}", seed)).succeeded) << seed;
    }
}

}  // namespace
