#include "cost/cost.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <fmt/format.h>

#include "engine/base/error.h"

extern char** environ;

namespace cost {
namespace {

/// A figure of /proc/self/status, in bytes.
uintmax_t StatusFigure(std::string_view field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(field)) return std::stoull(line.substr(field.size())) << 10;
    }
    throw engine::Error(fmt::format("no {} in /proc/self/status", field));
}

}  // namespace

uintmax_t PeakGrowth(const std::function<void()>& run) {
    std::ofstream("/proc/self/clear_refs") << "5";  // the peak starts again from now
    const uintmax_t before = StatusFigure("VmRSS:");
    run();
    return StatusFigure("VmHWM:") - before;
}

Ran RunProgram(const std::vector<std::string>& arguments) {
    // The program starts from a small process of its own: a process that this one started would count all that this
    // one has in use as its own peak, since the peak carries over into the program that a process becomes.
    std::string report = (std::filesystem::temp_directory_path() / "lumbo-cost-XXXXXX").string();
    const int reportFile = mkstemp(report.data());
    if (reportFile < 0) throw engine::Error(fmt::format("no file for the figures: {}", std::strerror(errno)));
    close(reportFile);
    std::vector<std::string> kept = {"time", "--format=%M %U %S", "--output=" + report, "--"};
    kept.insert(kept.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& argument : kept) argv.push_back(argument.data());
    argv.push_back(nullptr);

    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0) throw engine::Error(fmt::format("no pipe: {}", std::strerror(errno)));
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDERR_FILENO);
    pid_t pid = -1;
    const int failed = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(ends[1]);
    if (failed != 0) {
        close(ends[0]);
        std::filesystem::remove(report);
        throw engine::Error(fmt::format("cannot start {}: {}", kept[0], std::strerror(failed)));
    }

    Ran ran;
    char piece[4096];
    for (ssize_t size; (size = read(ends[0], piece, sizeof piece)) != 0;) {
        if (size > 0) {
            ran.output.append(piece, static_cast<size_t>(size));
        } else if (errno != EINTR) {
            break;
        }
    }
    close(ends[0]);
    while (waitpid(pid, &ran.status, 0) < 0 && errno == EINTR) {
    }

    // The figures are the last line; a line before them says how a program that failed ended.
    std::ifstream figures(report);
    std::string line, last;
    while (std::getline(figures, line)) {
        if (!line.empty()) last = line;
    }
    std::filesystem::remove(report);
    uintmax_t kilobytes = 0;
    double user = 0, system = 0;
    if (!(std::istringstream(last) >> kilobytes >> user >> system)) {
        throw engine::Error(fmt::format("no figures for {}: \"{}\"", arguments.at(0), last));
    }
    ran.peakBytes = kilobytes << 10;
    ran.processorSeconds = user + system;
    return ran;
}

}  // namespace cost
