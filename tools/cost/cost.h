#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

/// What a step of a test or a program that it runs takes of the machine: the most memory in use at once, so that a
/// test can show that a file too large was turned away before it was read, and the processor's time.
namespace cost {

/// How much more memory this process had in use at its peak while it ran than before it, in bytes.
uintmax_t PeakGrowth(const std::function<void()>& run);

/// A program run to its end, with nothing on its input, through `time` from packages.txt.
struct Ran {
    /// As `waitpid` gives it.
    int status = -1;
    /// Its output and its errors, as they came.
    std::string output;
    /// From its start, which it takes even to do nothing: compare it with a run that reads nothing.
    uintmax_t peakBytes = 0;
    double processorSeconds = 0;
};
Ran RunProgram(const std::vector<std::string>& arguments);

}  // namespace cost
