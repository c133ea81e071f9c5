#include "app/open/destinations.h"
#include "engine/render/lineup.h"
#include "support/fixtures.h"

namespace {

// Less a hair for rounding.
constexpr float LEAST_SIDE = 130 - 0.01f;

/// Every control that a touch could reach on the screen, with the part of the screen that it takes touches in. What
/// a scrolled list hides still counts, since the list brings it back; what lies past the screen's edge does not.
std::vector<std::pair<std::string, engine::Box>> TouchAreas() {
    const engine::Affine toScreen = render::Camera::MainView().Inverse();
    const engine::Box wholeScreen{{0, 0}, screen::Size()};
    std::vector<std::pair<std::string, engine::Box>> areas;
    render::Lineup lineup(render::Lineup::Purpose::Touching);
    for (const render::Lineup::Entry& entry : lineup.Gather()) {
        const auto* control = dynamic_cast<const ui::Control*>(entry.component);
        if (!control || entry.alpha < 0.02f || !entry.clip.Overlaps(entry.world * control->TouchBounds())) continue;
        areas.emplace_back(control->GetObject()->Name(),
                           wholeScreen.Intersection(toScreen * (entry.world * control->TouchBounds())));
    }
    return areas;
}

class TouchTargets : public GameTest, public testing::WithParamInterface<std::string> {};

// The calendar's days are the one exception that the look allows, beside the boards' cells, which are no controls.
TEST_P(TouchTargets, AreAtLeastAFingerAcrossOnEveryScreen) {
    options.production = false;
    Launch(GetParam());
    // 9:16, as at 540 × 960 and 1080 × 1920; a tall phone; a window on its side.
    for (const Vec2i size : {Vec2i{1080, 1920}, Vec2i{420, 1360}, Vec2i{1280, 720}}) {
        screen::SetPixelSize(size);
        Wait(3);  // past the openings, whose controls grow into place
        for (const auto& [name, area] : TouchAreas()) {
            if (name == "Day" || area.IsEmpty()) continue;
            EXPECT_GE(std::min(area.Width(), area.Height()), LEAST_SIDE)
                << name << " is " << area.Width() << " x " << area.Height() << " at " << size.x << " x " << size.y;
        }
    }
}

std::vector<std::string> Names() {
    std::vector<std::string> names;
    for (const app::Destination& destination : app::AllDestinations()) names.push_back(destination.name);
    return names;
}

INSTANTIATE_TEST_SUITE_P(Everywhere, TouchTargets, testing::ValuesIn(Names()), [](const auto& info) {
    std::string name = info.param;
    std::ranges::replace(name, '-', '_');
    return name;
});

}  // namespace
