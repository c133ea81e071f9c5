#pragma once

#include "engine/base/signal.h"

/// The store's rating sheet.
namespace ReviewGame {

/// Holds the ads on resume back while the sheet is up and for a moment after. `onFailed` may be empty, and may be
/// called after a change of scene.
void RequestReviewInfo(engine::Action onFailed);

}  // namespace ReviewGame
