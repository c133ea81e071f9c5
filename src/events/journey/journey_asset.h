// A journey's pictures and colours. A picture is the name of a sprite; the empty name is no picture.
#pragma once

#include <string>
#include <vector>

#include "engine/base/archive.h"
#include "engine/base/math.h"

/// The gems, rocks and vase of a journey.
struct GemCollector {
    std::vector<std::string> ListGem;
    std::vector<std::string> RockSprites;     // cracked, one for each kind of rock
    std::vector<std::string> GemRockSprites;  // what each kind of rock holds
    std::string RockBackground;               // a closed rock of any kind
    std::vector<Color> colorForTextNumber;
    std::vector<Color> colorForAnim;
    std::string SpriteHighlight;
    std::string SpriteHolder;
    std::string VaseFull;
    std::string VaseBreak;

    /// The gem at an index, or no picture outside the set.
    std::string Item(int index) const;
    std::string operator[](int index) const { return Item(index); }
    int GemCount() const { return static_cast<int>(ListGem.size()); }
    int RockCount() const { return static_cast<int>(RockSprites.size()); }
    /// Opaque, and black outside the set.
    Color GetColorForNumber(int idx) const;
    Color GetColorForAnim(int idx) const;
};

/// The markers of the map's nodes.
struct JourneyLevelIndicatorSpritesSet {
    std::string sprLevelCurrent;
    std::string sprLevelNormal;
    std::string sprLevelCompleted;
};

/// The ribbon that crowns a finished map.
struct RibbonCollection {
    std::string ribbon;
    std::string ribbonContent;
};

namespace journey {

/// How a journey's file names its art. Every place's atlas holds the same sprites, so the place says it all.
struct Theme {
    /// Each place has pictures for so many.
    static constexpr int MOST_BADGES = 5;

    std::string place;
    int badges = 0;
    std::vector<std::string> gemColors;  // "#RRGGBB", one for each gem

    bool IsPackaged() const;
    std::string Sprite(std::string_view name) const;
    /// The sprites "name_0" to "name_<count - 1>".
    std::vector<std::string> Sprites(std::string_view name, int count) const;

    void Fields(engine::Archive& field);
};

/// An entry of a list of pictures, or no picture outside it.
std::string PictureAt(const std::vector<std::string>& pictures, int index);

}  // namespace journey

/// All the art of one journey.
struct JourneyAsset {
    std::string unlockingThemeImage;
    std::string TitleSprite;
    std::string BannerSprite;
    std::vector<std::string> themeImages;
    std::vector<std::string> props;  // small things by the wayside
    GemCollector gemSet;
    GemCollector gemSetOnBoard;
    std::vector<std::string> sprBadgeEmpty;  // the badges themselves, in the order they are won
    std::vector<std::string> sprBadgeSlot;
    std::vector<std::string> sprBadgeFill;
    JourneyLevelIndicatorSpritesSet sprSetLevelIndicator;

    static JourneyAsset Of(const journey::Theme& theme);
};
