#pragma once

#include <sys/resource.h>

#include <csignal>
#include <functional>

/// Runs this where no file may grow past 100 kB, as on a disk that is nearly full.
inline void OnAFullDisk(const std::function<void()>& run) {
    rlimit limit;
    getrlimit(RLIMIT_FSIZE, &limit);
    const rlimit tight{100'000, limit.rlim_max};
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tight);
    run();
    setrlimit(RLIMIT_FSIZE, &limit);
}
