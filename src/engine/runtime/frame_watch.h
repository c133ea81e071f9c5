#pragma once

#include <functional>

namespace render {
class DrawList;
}

namespace engine {

/// For measuring, whoever steps the frames: each is drawn into `picture`, and `timed` hears the seconds that it took.
struct FrameWatch {
    render::DrawList* picture = nullptr;
    std::function<void(double seconds)> timed;
};

/// An empty watch ends it.
void WatchFrames(FrameWatch watch);

}  // namespace engine
