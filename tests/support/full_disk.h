#pragma once

#include <functional>

#include "full_disk/full_disk.h"

/// Runs this where no file may grow past 100 kB, as on a disk that is nearly full.
inline void OnAFullDisk(const std::function<void()>& run) {
    const FullDisk full(100'000);
    run();
}
