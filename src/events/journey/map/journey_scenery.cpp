#include "events/journey/map/journey_scenery.h"

#include "events/journey/journey_display.h"

void JourneyScenery::Show(const journey::Theme& theme) {
    for (const Layer& layer : _layers) {
        const render::Sprite sprite = journey::FindSprite(theme.Sprite(layer.sprite));
        for (const auto& tile : layer.tiles) tile->SetSprite(sprite);
    }
}

void JourneyScenery::Layout() {
    for (const Layer& layer : _layers) {
        if (layer.pace == 0) continue;
        // Between one tile's width to the left and none, also while the map is pulled past its start.
        const float shift = glm::mod(_mapContent->AnchoredPosition().x * layer.pace, TILE_WIDTH) - TILE_WIDTH;
        ui::RectOf(layer.tiles.at(0)->Parent())->SetAnchoredX(shift);
    }
}
