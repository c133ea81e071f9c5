/*
 * Holds the queue of answers and the list of removals behind the services. Implementations queue
 * through Later, the session's poll delivers what is due, and the session's end removes the
 * services and drops the answers left.
 */
#include "platform/service.h"

#include <algorithm>
#include <vector>

#include "engine/base/clock.h"
#include "platform/desktop/desktop.h"

namespace platform {
namespace {

struct PendingAnswer {
    engine::Owner owner;
    engine::Action deliver;
    double dueTime;

    bool IsDue() const { return dueTime <= engine::time::SinceStartup(); }
};

std::vector<PendingAnswer> answers;
std::vector<void (*)()> removals;

}  // namespace

void detail::ThrowNoSession() {
    throw engine::Error("the platform is used while there is no platform::Session");
}

void detail::RemoveWithSession(void (*remove)()) {
    removals.push_back(remove);
}

void Later(engine::Owner owner, engine::Action answer, double seconds) {
    answers.push_back({std::move(owner), std::move(answer), engine::time::SinceStartup() + seconds});
}

// Takes the whole queue first, so a handler may call Later without disturbing the loop. Answers
// not yet due go back in, while those of dead owners are dropped even before their time.
void desktop::DeliverAnswers() {
    // What an answer asks for in turn waits for the next frame.
    for (PendingAnswer& answer : std::exchange(answers, {})) {
        if (!answer.owner.IsAlive()) continue;
        if (answer.IsDue()) {
            engine::Guard("a service's answer", answer.deliver);
        } else {
            answers.push_back(std::move(answer));
        }
    }
}

bool desktop::HasDueAnswers() {
    return std::ranges::any_of(answers, &PendingAnswer::IsDue);
}

// Removes in reverse order of installation. A service installed twice is listed twice, and its
// second reset finds an empty pointer. Clearing the answers last also drops those queued during
// removal.
void desktop::RemoveServices() {
    while (!removals.empty()) {
        removals.back()();
        removals.pop_back();
    }
    answers.clear();
}

}  // namespace platform
