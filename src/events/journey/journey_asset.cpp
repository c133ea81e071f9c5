/*
 * Turns a journey's theme into the names of all its sprites. `JourneyAsset::Of` asks the theme for
 * each picture by a fixed name, and the theme puts its place in front. Only names are made here,
 * so a misspelt one does not show up in this code. Lookups by index answer with an empty name or
 * black when the index is out of range.
 */
#include "events/journey/journey_asset.h"

#include <fmt/format.h>

namespace {

// The places of art/place/atlases.tsv, and what each one's atlas holds.
constexpr std::array<std::string_view, 6> PLACES = {"harbour", "grove", "dunes", "snow", "fair", "peaks"};
// One set of counts serves every place, so raising a count requires the new sprite in all the
// atlases.
constexpr int GEMS = 4, ROCKS = 2, PICTURES = 3, PROPS = 2;

constexpr Color INK = Color::Hex(0x2b2560);

Color ColorAt(const std::vector<Color>& colors, int index) {
    return index >= 0 && index < std::ssize(colors) ? colors[index].WithAlpha(1) : Color::Black();
}

// `gem` picks the gem pictures only, "gem" or "gem_tile"; the two sets share their rocks, vase and
// colours.
GemCollector GemSetOf(const journey::Theme& theme, std::string_view gem) {
    GemCollector set{
        .ListGem = theme.Sprites(gem, GEMS),
        .RockSprites = theme.Sprites("rock_cracked", ROCKS),
        .GemRockSprites = theme.Sprites("treasure", ROCKS),
        .RockBackground = theme.Sprite("rock"),
        .colorForTextNumber = std::vector(GEMS, INK),
        .colorForAnim = {},
        .SpriteHighlight = "journey/gem_highlight",
        .SpriteHolder = "journey/gem_holder",
        .VaseFull = theme.Sprite("vase_whole"),
        .VaseBreak = theme.Sprite("vase_cracked"),
    };
    for (const std::string& color : theme.gemColors) {
        // An unreadable colour becomes white instead of being skipped, because skipping it would
        // shift the later colours onto the wrong gems.
        set.colorForAnim.push_back(Color::Parse(color).value_or(Color::White()));
    }
    return set;
}

}  // namespace

std::string GemCollector::Item(int index) const {
    return journey::PictureAt(ListGem, index);
}

Color GemCollector::GetColorForNumber(int idx) const {
    return ColorAt(colorForTextNumber, idx);
}

Color GemCollector::GetColorForAnim(int idx) const {
    return ColorAt(colorForAnim, idx);
}

// Badges are capped at the number that has pictures: a theme that asks for 7 gets 5.
JourneyAsset JourneyAsset::Of(const journey::Theme& theme) {
    return {
        .unlockingThemeImage = theme.Sprite("banner"),
        .TitleSprite = theme.Sprite("banner"),
        .BannerSprite = theme.Sprite("banner"),
        .themeImages = theme.Sprites("picture", PICTURES),
        .props = theme.Sprites("prop", PROPS),
        .gemSet = GemSetOf(theme, "gem"),
        .gemSetOnBoard = GemSetOf(theme, "gem_tile"),
        .sprBadgeEmpty = theme.Sprites("badge", std::min(theme.badges, journey::Theme::MOST_BADGES)),
        .sprBadgeSlot = {"journey/badge_slot"},
        .sprBadgeFill = {"journey/badge_fill"},
        .sprSetLevelIndicator = {"journey/marker_current", theme.Sprite("marker"), "journey/marker_passed"},
    };
}

namespace journey {

bool Theme::IsPackaged() const {
    return std::ranges::find(PLACES, place) != PLACES.end();
}

// Place "dunes" and name "rock" give "place_dunes/rock".
std::string Theme::Sprite(std::string_view name) const {
    return fmt::format("place_{}/{}", place, name);
}

std::vector<std::string> Theme::Sprites(std::string_view name, int count) const {
    std::vector<std::string> sprites;
    for (int i = 0; i < count; ++i) sprites.push_back(Sprite(fmt::format("{}_{}", name, i)));
    return sprites;
}

void Theme::Fields(engine::Archive& field) {
    field("place", place);
    field("badges", badges);
    field("gemColors", gemColors);
}

std::string PictureAt(const std::vector<std::string>& pictures, int index) {
    return index >= 0 && index < std::ssize(pictures) ? pictures[index] : "";
}

}  // namespace journey
