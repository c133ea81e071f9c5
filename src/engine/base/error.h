#pragma once

#include <exception>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A broken expectation: a dead handle, a missing component, a bad index. Caught at the next hook boundary.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Logs a fault that the game survives but that tests and the driver must not let pass.
void ReportFailure(std::string message);

/// The failures reported since the last call.
std::vector<std::string> TakeFailures();

/// Runs game code at a boundary: whatever it throws is reported and the frame goes on.
template <class Call>
void Guard(std::string_view where, Call&& call) {
    try {
        call();
    } catch (const std::exception& error) {
        ReportFailure(std::string(where) + ": " + error.what());
    }
}

}  // namespace engine
