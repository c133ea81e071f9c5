/*
 * Forks a child for each run and brings its outcome back through a pipe that takes the place of
 * the child's standard error. The parent sorts that output by the prefix of each line into
 * remarks, counts and plain log. Counts have to travel as text, because what the child changes in
 * memory after the fork is lost with it. Whole folders are read and rewritten here too, so that
 * runs can start from known files.
 */
#include "life.h"

#include <sanitizer/lsan_interface.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <ctime>
#include <fstream>
#include <sstream>

#include "engine/base/error.h"
#include "platform/files.h"

namespace soak {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view REMARK = "@remark ", COUNT = "@count ";

bool isInsideRun = false;
std::map<std::string, int64_t> counts;

void AbortAsHung(int) {
    std::fputs("it hangs\n", stderr);
    std::abort();
}

void CheckForLeaks() {
#ifdef __SANITIZE_ADDRESS__
    __lsan_do_leak_check();
#endif
}

[[noreturn]] void RunAndExit(const std::function<void()>& run, LeakCheck leakCheck) {
    constexpr rlimit PROCESSOR_SECONDS{60, 70};
    constexpr unsigned WALL_SECONDS = 600;

    isInsideRun = true;
    // SIGXCPU comes at 60 seconds of processor time, and at 70 the kernel kills outright. The
    // alarm is for a run that waits without using the processor.
    setrlimit(RLIMIT_CPU, &PROCESSOR_SECONDS);
    alarm(WALL_SECONDS);
    for (const int signal : {SIGXCPU, SIGALRM}) std::signal(signal, AbortAsHung);
    try {
        run();
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        _exit(EXIT_FAILURE);
    }
    // `_exit` skips the exit handlers, and with them the sanitizer's check at exit, so the check
    // is made here, after `run` has returned and its locals are gone.
    if (leakCheck == LeakCheck::On) CheckForLeaks();
    _exit(EXIT_SUCCESS);
}

std::string ReadToEnd(int descriptor) {
    std::string text;
    char piece[4096];
    for (ssize_t size; (size = read(descriptor, piece, sizeof piece)) > 0;) text.append(piece, size);
    return text;
}

void Sort(const std::string& output, Life& life) {
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with(REMARK)) {
            life.remarks.push_back(line.substr(REMARK.size()));
        } else if (line.starts_with(COUNT)) {
            // In "@count 5 actions" the amount begins at 7, the space is found at 8 and the name
            // begins at 9; `stoll` stops at that space.
            const size_t space = line.find(' ', COUNT.size());
            Count(line.substr(space + 1), std::stoll(line.substr(COUNT.size())));
        } else {
            life.log += line + '\n';
        }
    }
}

}  // namespace

bool Life::WasKilled() const {
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

void Life::ExpectSuccess() const {
    constexpr size_t MOST_SHOWN = 12'000;

    if (status == 0) return;
    std::string shown = log.substr(log.size() - std::min(log.size(), MOST_SHOWN));
    if (WIFSIGNALED(status)) shown += strsignal(WTERMSIG(status));
    throw engine::Error(shown);
}

Life Live(const std::function<void()>& run, LeakCheck leakCheck) {
    int ends[2];
    // Text still buffered would be copied by the fork, and could be written twice.
    std::fflush(nullptr);
    const pid_t child = pipe(ends) == 0 ? fork() : -1;
    if (child < 0) throw engine::Error(fmt::format("cannot start a process: {}", std::strerror(errno)));
    if (child == 0) {
        dup2(ends[1], STDERR_FILENO);
        RunAndExit(run, leakCheck);
    }

    Life life;
    // The reading ends only when no write end is open, so the parent closes its own first. Waiting
    // for the child before reading could block both once the pipe is full.
    close(ends[1]);
    Sort(ReadToEnd(ends[0]), life);
    close(ends[0]);
    waitpid(child, &life.status, 0);
    return life;
}

void KillIn(long microseconds) {
    constexpr long MILLION = 1'000'000;

    sigevent kill{.sigev_signo = SIGKILL, .sigev_notify = SIGEV_SIGNAL};
    // The added nanosecond keeps the delay from being zero, which would leave the timer disarmed:
    // 1'500'000 becomes 1 s and 500'000'001 ns.
    const itimerspec delay{.it_value = {microseconds / MILLION, microseconds % MILLION * 1000 + 1}};
    timer_t timer;
    if (timer_create(CLOCK_MONOTONIC, &kill, &timer) != 0 || timer_settime(timer, 0, &delay, nullptr) != 0) {
        throw engine::Error("cannot set a timer");
    }
}

void Remark(const std::string& line) {
    fmt::print(stderr, "{}{}\n", REMARK, line);
}

void Count(const std::string& what, int64_t amount) {
    if (isInsideRun) return fmt::print(stderr, "{}{} {}\n", COUNT, amount, what);
    counts[what] += amount;
}

const std::map<std::string, int64_t>& Counts() {
    return counts;
}

Files ReadFolder(const fs::path& folder) {
    Files files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) files[entry.path().lexically_relative(folder)] = platform::ReadFile(entry).value();
    }
    return files;
}

void WriteFolder(const fs::path& folder, const Files& files) {
    fs::remove_all(folder);
    fs::create_directories(folder);
    for (const auto& [name, content] : files) {
        fs::create_directories((folder / name).parent_path());
        std::ofstream(folder / name, std::ios::binary) << content;
    }
}

}  // namespace soak
