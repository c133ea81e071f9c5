// The tests share singletons, clocks and frame counts with whatever ran before them in the process, so each test runs
// in a process of its own. A run that selects one test (as ctest and a debugger do) runs it here; a run that selects
// more starts this program again for each of them, a few at a time, and sums up what they report. LUMBO_TEST_JOBS
// sets how many run at once. A test started that way which skips itself says so by its exit status, as the test
// framework's own status counts a skip as a success.

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

/// Set for the tests that a larger run starts, which then end with `SKIPPED_STATUS` when they skip themselves.
constexpr const char* ALONE_VARIABLE = "LUMBO_TEST_ALONE";
constexpr int SKIPPED_STATUS = 77;

enum class Outcome { Passed, Skipped, Failed };

/// One test in a process of its own, with its output gathered from a pipe.
struct Child {
    std::string test;
    pid_t pid = -1;
    int output = -1;
    std::string text;
    Clock::time_point began;
};

std::vector<std::string> SelectedTests(const testing::UnitTest& unit) {
    std::vector<std::string> tests;
    for (int i = 0; i < unit.total_test_suite_count(); ++i) {
        const testing::TestSuite& suite = *unit.GetTestSuite(i);
        for (int j = 0; j < suite.total_test_count(); ++j) {
            const testing::TestInfo& info = *suite.GetTestInfo(j);
            if (info.should_run()) tests.push_back(std::string(info.test_suite_name()) + "." + info.name());
        }
    }
    return tests;
}

int JobCount() {
    if (const char* jobs = std::getenv("LUMBO_TEST_JOBS")) return std::max(1, std::atoi(jobs));
    return static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
}

Child Start(const std::string& test, const std::vector<std::string>& arguments) {
    Child child{.test = test, .began = Clock::now()};
    std::vector<std::string> own = arguments;
    own.push_back("--gtest_filter=" + test);
    std::vector<char*> argv;
    for (std::string& argument : own) argv.push_back(argument.data());
    argv.push_back(nullptr);

    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0) throw std::runtime_error("no pipe for " + test);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDERR_FILENO);
    const int failed = posix_spawn(&child.pid, "/proc/self/exe", &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(ends[1]);
    if (failed != 0) throw std::runtime_error(std::string("cannot start a test: ") + std::strerror(failed));
    child.output = ends[0];
    return child;
}

/// Reads what the child has written; false once it has closed its output.
bool Read(Child& child) {
    char buffer[1 << 14];
    const ssize_t count = read(child.output, buffer, sizeof buffer);
    if (count > 0) {
        child.text.append(buffer, static_cast<size_t>(count));
        return true;
    }
    if (count < 0 && errno == EINTR) return true;
    close(child.output);
    child.output = -1;
    return false;
}

Outcome OutcomeOf(int status) {
    if (!WIFEXITED(status)) return Outcome::Failed;
    if (WEXITSTATUS(status) == 0) return Outcome::Passed;
    return WEXITSTATUS(status) == SKIPPED_STATUS ? Outcome::Skipped : Outcome::Failed;
}

/// Waits for the child and tells how it went. Its output is shown only when it failed.
Outcome Finish(Child& child) {
    constexpr const char* TAGS[] = {"       OK ", "  SKIPPED ", "  FAILED  "};

    int status = 0;
    while (waitpid(child.pid, &status, 0) < 0 && errno == EINTR) {
    }
    const Outcome outcome = OutcomeOf(status);
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - child.began).count();
    if (outcome == Outcome::Failed) {
        std::fputs(child.text.c_str(), stdout);
        if (WIFSIGNALED(status)) std::printf("(ended by signal %d)\n", WTERMSIG(status));
    }
    std::printf("[%s] %s (%lld ms)\n", TAGS[static_cast<int>(outcome)], child.test.c_str(), static_cast<long long>(ms));
    std::fflush(stdout);
    return outcome;
}

void PrintList(const char* tag, std::vector<std::string> tests) {
    if (tests.empty()) return;
    std::printf("[%s] %zu tests, listed below:\n", tag, tests.size());
    std::sort(tests.begin(), tests.end());
    for (const std::string& test : tests) std::printf("[%s] %s\n", tag, test.c_str());
}

int RunEachAlone(const std::vector<std::string>& tests, const std::vector<std::string>& arguments) {
    const size_t jobs = static_cast<size_t>(JobCount());
    std::printf("[==========] Running %zu tests, each in a process of its own, %zu at a time.\n", tests.size(), jobs);
    std::fflush(stdout);

    setenv(ALONE_VARIABLE, "1", 1);
    const Clock::time_point began = Clock::now();
    std::vector<std::string> skipped, failures;
    std::vector<Child> running;
    size_t next = 0;
    while (next < tests.size() || !running.empty()) {
        while (running.size() < jobs && next < tests.size()) running.push_back(Start(tests[next++], arguments));

        std::vector<pollfd> waiting;
        for (const Child& child : running) waiting.push_back({.fd = child.output, .events = POLLIN, .revents = 0});
        if (poll(waiting.data(), waiting.size(), -1) < 0 && errno != EINTR) throw std::runtime_error("poll failed");

        for (size_t i = 0; i < waiting.size(); ++i) {
            if (waiting[i].revents == 0 || Read(running[i])) continue;
            const Outcome outcome = Finish(running[i]);
            if (outcome == Outcome::Skipped) skipped.push_back(running[i].test);
            if (outcome == Outcome::Failed) failures.push_back(running[i].test);
        }
        std::erase_if(running, [](const Child& child) { return child.output < 0; });
    }

    const auto seconds = std::chrono::duration<double>(Clock::now() - began).count();
    std::printf("[==========] %zu tests ran. (%.1f s)\n", tests.size(), seconds);
    std::printf("[  PASSED  ] %zu tests.\n", tests.size() - skipped.size() - failures.size());
    PrintList("  SKIPPED ", std::move(skipped));
    const bool passed = failures.empty();
    PrintList("  FAILED  ", std::move(failures));
    return passed ? 0 : 1;
}

/// Before the first test starts, and after the filter has chosen: takes over a run of more than one test.
class Splitter : public testing::EmptyTestEventListener {
public:
    explicit Splitter(std::vector<std::string> arguments) : _arguments(std::move(arguments)) {}

    void OnTestProgramStart(const testing::UnitTest& unit) override {
        const std::vector<std::string> tests = SelectedTests(unit);
        if (tests.size() <= 1) return;
        std::fflush(nullptr);
        std::exit(RunEachAlone(tests, _arguments));
    }

private:
    std::vector<std::string> _arguments;
};

}  // namespace

int main(int argc, char** argv) {
    // The arguments as given, less the filter, which each test replaces with its own name.
    std::vector<std::string> arguments;
    for (int i = 0; i < argc; ++i) {
        if (!std::string_view(argv[i]).starts_with("--gtest_filter=")) arguments.emplace_back(argv[i]);
    }

    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest& unit = *testing::UnitTest::GetInstance();
    unit.listeners().Append(new Splitter(std::move(arguments)));
    const int status = RUN_ALL_TESTS();
    if (status == 0 && unit.skipped_test_count() > 0 && std::getenv(ALONE_VARIABLE)) return SKIPPED_STATUS;
    return status;
}
