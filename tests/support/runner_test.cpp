/*
 * Checks what the test runner prints and returns when some tests skip themselves, by running this
 * same program as a child process on a few tests and reading its output.
 */
#include <gmock/gmock.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>

#include <fmt/format.h>

namespace {

using testing::HasSubstr;
using testing::Not;

// `status` is what pclose gives, a wait status and not a bare exit code; 0 means that the command
// exited with 0.
struct Outcome {
    int status;
    std::string output;
};

/// This program again, on a selection of its tests, without a display rasterised in software.
Outcome RunTests(const std::string& filter) {
    // The link names the running program whatever the working directory or the way it was started.
    const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    // The variables are removed for the child alone. The single quotes keep the shell from
    // expanding the filter's asterisks, and `2>&1` brings the error stream into the pipe too.
    const std::string line =
        fmt::format("env -u LUMBO_SOFTWARE_DISPLAY -u DISPLAY '{}' --gtest_filter='{}' 2>&1", self, filter);
    FILE* pipe = popen(line.c_str(), "r");
    std::string output;
    // `c` is an int so that EOF stays distinct from the byte 0xff. Reading to the end comes before
    // pclose, as a child facing a full pipe could not finish.
    for (int c; (c = std::fgetc(pipe)) != EOF;) output += static_cast<char>(c);
    return {pclose(pipe), output};
}

// The window tests skip themselves where no display is rasterised in software.
TEST(TestRunner, CountsTheTestsThatSkipThemselvesApartFromThoseThatPass) {
    const Outcome run = RunTests("WindowOnScreen.*:Eases.HaveTheirTextbookValues");
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_THAT(run.output, HasSubstr("[  SKIPPED ] WindowOnScreen.AWindowMadeLargerShowsAllOfItsPicture ("));
    EXPECT_THAT(run.output, Not(HasSubstr("[       OK ] WindowOnScreen.")));
    EXPECT_THAT(run.output, HasSubstr("[       OK ] Eases.HaveTheirTextbookValues ("));
    EXPECT_THAT(run.output, HasSubstr("[  PASSED  ] 1 tests.\n"
                                      "[  SKIPPED ] 2 tests, listed below:\n"
                                      "[  SKIPPED ] WindowOnScreen.AWindowMadeLargerShowsAllOfItsPicture\n"
                                      "[  SKIPPED ] WindowOnScreen.AnUncoveredWindowShowsAllOfItsPictureAgain\n"));
}

}  // namespace
