/*
 * Puts off an ad network's signals through Later, tied to _life.
 */
#include "platform/ad_network.h"

namespace platform {

void AdNetwork::ReportStarted() {
    Later(&_life, [this] { started(); });
}

void AdNetwork::Report(AdEvent event) {
    // Only a failed load waits, for one second; other events pass 0.
    const double seconds = event.kind == AdEvent::Kind::LoadFailed ? MIN_FAILURE_SECONDS : 0;
    Later(
        &_life, [this, event = std::move(event)] { happened(event); }, seconds);
}

}  // namespace platform
