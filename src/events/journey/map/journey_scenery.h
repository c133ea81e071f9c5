#pragma once

#include <string>
#include <vector>

#include "engine/ui/image.h"
#include "events/journey/journey_asset.h"

/// The place behind the map: a sky, and strips of land that pass more slowly the further away they are.
class JourneyScenery : public engine::Component {
public:
    static constexpr float TILE_WIDTH = 1080;

    struct Layer {
        /// Its sprite's name within a place's atlas.
        std::string sprite;
        /// Side by side, as children of one rectangle.
        std::vector<engine::Ref<ui::Image>> tiles;
        /// The share of the map's movement that it follows.
        float pace = 0;
    };

    JourneyScenery(std::vector<Layer> layers, engine::Ref<ui::Rect> mapContent)
        : _layers(std::move(layers)), _mapContent(std::move(mapContent)) {}

    void Show(const journey::Theme& theme);

    void Layout() override;

private:
    std::vector<Layer> _layers;
    engine::Ref<ui::Rect> _mapContent;
};
