/*
 * Finds the sprites of each skin by name, keeps the chosen skins' tiles in static lists, and
 * dresses board cells from those lists or from the loaded journey's pictures. Start counts the
 * skins before it fills the lists, because a stored choice is checked against those counts.
 * Choosing a skin writes the preference and then asks for the lists to be filled again. The day or
 * night setting is read from the preferences whenever it is needed and is not cached here.
 */
#include "blockpuzzle/play/theme/theme_mode_controller.h"

#include "blockpuzzle/play/game_data.h"
#include "blockpuzzle/play/utilities.h"
#include "blockpuzzle/play/version_config.h"
#include "blockpuzzle/rules/block_random_data.h"
#include "blockpuzzle/rules/tile.h"
#include "engine/engine.h"
#include "events/journey/journey_controller.h"
#include "events/journey/journey_data.h"
#include "platform/preferences.h"

namespace {

using blockpuzzle::CRACKED;
using blockpuzzle::INTACT;
using render::Sprite;

constexpr std::string_view KEY_IS_DAY_MODE = "key_is_day_mode";
// Upper bounds for the searches by name, which otherwise end at the first missing sprite.
constexpr int MAX_SKINS = 10, MAX_COLORS = 10;

/// The skins of one shape of cell: "<prefix><skin>_<colour>", and two backgrounds "<prefix><skin>_theme_<0 or 1>".
struct SkinFamily {
    std::string_view prefix, key;
    // A reference, because the families are constants while the counts are known only after Start.
    // Until then it reads 0, and every choice falls back to skin 0.
    const int& count;

    Sprite Find(int skin, std::string_view suffix) const {
        // Prefix "block/square", skin 2 and suffix "0" give "block/square2_0".
        return Sprite::Find(fmt::format("{}{}_{}", prefix, skin, suffix));
    }

    int CountSkins() const {
        // A skin exists if its colour 0 does. Numbers must run without a gap: with skins 0, 1 and
        // 3 the count is 2, and skin 3 can't be chosen.
        int skins = 0;
        while (skins < MAX_SKINS && Find(skins, "0")) ++skins;
        return skins;
    }

    std::vector<Sprite> Tiles(int skin) const {
        std::vector<Sprite> tiles;
        for (int color = 0; color < MAX_COLORS; ++color) {
            const Sprite tile = Find(skin, std::to_string(color));
            // Stopping at the first gap keeps a tile's place in the list equal to its colour
            // index.
            if (!tile) break;
            tiles.push_back(tile);
        }
        return tiles;
    }

    // Both places are kept even when a picture is missing, so the second background stays at index
    // 1.
    std::vector<Sprite> Backgrounds(int skin) const { return {Find(skin, "theme_0"), Find(skin, "theme_1")}; }
    int Existing(int skin) const { return skin >= 0 && skin < count ? skin : 0; }
    // Checked on each read, so a stored skin that no longer exists shows as the first without the
    // preference being rewritten.
    int Chosen() const { return Existing(platform::prefs::GetInt(key)); }
};

constexpr SkinFamily SQUARE{"block/square", "key_skin_index", ThemeModeController::nSkinSquare};
constexpr SkinFamily HEXAGON{"block/hex", "key_skin_index_hex", ThemeModeController::nSkinHex};

bool IsHex() {
    return GameData::GetSharedGamedata().isHex;
}

const SkinFamily& FamilyInPlay() {
    return IsHex() ? HEXAGON : SQUARE;
}

Sprite TileOrFirst(const std::vector<Sprite>& tiles, int color) {
    // An empty list has no front to fall back on, so it gives an empty sprite.
    if (tiles.empty()) return {};
    return color >= 0 && color < std::ssize(tiles) ? tiles[color] : tiles.front();
}

/// The index within a set of this size, which repeats.
int Wrapped(int index, int count) {
    // The remainder of a negative number is negative in C++, hence the added count: index -1 of 4
    // gives (-1 + 4) % 4 = 3, and index 9 gives 1. An empty set gives 0 and avoids a division by
    // zero.
    return count > 0 ? (index % count + count) % count : 0;
}

// An intact rock shows the same background whatever its index. The kind reaches typeSuffix only
// once the rock is cracked, but the blur picture follows it in every state.
void DressRock(Tile& tile, int index, const GemCollector& set) {
    const int kind = Wrapped(index, set.RockCount());
    if (tile.BreakStatus == CRACKED) {
        tile.GetSpriteItem()->SetSprite(Sprite::Find(journey::PictureAt(set.RockSprites, kind)));
        tile.typeSuffix = kind;
    } else if (tile.BreakStatus == INTACT) {
        tile.GetSpriteItem()->SetSprite(Sprite::Find(set.RockBackground));
    }
    tile.GetSpriteItemBlur()->SetSprite(Sprite::Find(journey::PictureAt(set.GemRockSprites, kind)));
}

// A vase in a state other than these two keeps the sprite it has.
void DressVase(Tile& tile, const GemCollector& set) {
    if (tile.BreakStatus == CRACKED) tile.GetSpriteItem()->SetSprite(Sprite::Find(set.VaseBreak));
    if (tile.BreakStatus == INTACT) tile.GetSpriteItem()->SetSprite(Sprite::Find(set.VaseFull));
}

void DressGem(Tile& tile, int index, const JourneyAsset& art) {
    // Stored on the tile first, then used to pick the picture, so the tile's suffix and its look
    // agree.
    tile.typeSuffix = Wrapped(index, art.gemSet.GemCount());
    tile.GetSpriteItem()->SetSprite(Sprite::Find(art.gemSetOnBoard.Item(tile.typeSuffix)));
}

/// Empty, and so with no pictures, while no journey is loaded.
const JourneyAsset& JourneyArt() {
    // Static, because the function gives a reference that must outlive the call.
    static const JourneyAsset NONE;

    const auto journey = JourneyController::CurrentJourney();
    return journey ? journey->journeyAsset : NONE;
}

}  // namespace

void ThemeModeController::Start() {
    if (VersionConfig::CHANGE_SKIN) {
        tileColors.assign(BlockRandomData::shapeColors.begin(), BlockRandomData::shapeColors.end());
        tileColorsDCNight = {Color::Hex(0x94c5f1), Color::Hex(0x2e6fad), Color::White()};
        tileColorsDCDay = {Color::Hex(0x94c5f1), Color::Hex(0x2e6fad), Color::Hex(0x244166)};
    }
    // Both counts come before InitCurrentSkin, which would otherwise replace any saved choice with
    // skin 0.
    nSkinSquare = SQUARE.CountSkins();
    nSkinHex = HEXAGON.CountSkins();
    InitCurrentSkin();
}

Sprite ThemeModeController::GetTileObject(const engine::Ref<engine::Node>& tileObj, int shapeIndex, TileType tileType) {
    Tile& tile = *tileObj->RequireComponent<Tile>();
    // Normal cells are drawn by the tile's own renderer, everything else by the item renderer
    // above it.
    const Tile::Renderer renderer = tileType == TileType::Normal ? tile.GetSpriteTile() : tile.GetSpriteItem();
    if (tileType != TileType::Normal) renderer->SetActive(true);
    // Rocks and vases take the place of the coloured tile, while a gem leaves it as it is. A
    // Normal call changes only the picture, not which renderers are active.
    if (tileType == TileType::Rock || tileType == TileType::Vase) tile.GetSpriteTile()->SetActive(false);

    switch (tileType) {
        case TileType::Rock: DressRock(tile, shapeIndex, JourneyArt().gemSet); break;
        case TileType::Vase: DressVase(tile, JourneyArt().gemSet); break;
        case TileType::Gem: DressGem(tile, shapeIndex, JourneyArt()); break;
        // Also serves types without a case of their own, which get the coloured sprite on the item
        // renderer.
        default: renderer->SetSprite(GetSpriteInPlay(shapeIndex));
    }
    return renderer->GetSprite();
}

Sprite ThemeModeController::GetSpriteBlockObject(int shapeIndex) {
    return TileOrFirst(listSpriteSquare, shapeIndex);
}

Sprite ThemeModeController::GetSpriteInPlay(int shapeIndex) {
    return TileOrFirst(IsHex() ? listSpriteHex : listSpriteSquare, shapeIndex);
}

int ThemeModeController::GetRandomSpriteBlock() {
    // Counts the square tiles even while hexagons are in play; GetSpriteInPlay falls back to the
    // first tile if the hexagon list is shorter.
    return engine::EffectRandom().Range(0, static_cast<int>(listSpriteSquare.size()));
}

std::vector<Sprite> ThemeModeController::SpritesOfSquareSkin(int index) {
    return SQUARE.Tiles(index);
}

void ThemeModeController::InitCurrentSkin() {
    // Where skins can't change, one filling is enough. Otherwise each call reloads both families,
    // whichever of them was changed.
    if (!VersionConfig::CHANGE_SKIN && !listSpriteSquare.empty()) return;
    listSpriteSquare = SQUARE.Tiles(SQUARE.Chosen());
    listSpriteBgrSquare = SQUARE.Backgrounds(SQUARE.Chosen());
    listSpriteHex = HEXAGON.Tiles(HEXAGON.Chosen());
    listSpriteBgrHex = HEXAGON.Backgrounds(HEXAGON.Chosen());
}

int ThemeModeController::CurrentSkinIndex() {
    return SQUARE.Chosen();
}

int ThemeModeController::CurrentSkinIndexHex() {
    return HEXAGON.Chosen();
}

int ThemeModeController::GetCurrentSkinIndex() {
    return FamilyInPlay().Chosen();
}

void ThemeModeController::UpdateToSkinIndex(int index) {
    // The index is checked before it is stored, and this is what makes ToNextSkin go round: with 3
    // skins, 2 + 1 = 3 doesn't exist and becomes 0.
    platform::prefs::SetInt(FamilyInPlay().key, FamilyInPlay().Existing(index));
    InitCurrentSkin();
}

bool ThemeModeController::IsDayMode() {
    return VersionConfig::CHANGE_SKIN && platform::prefs::GetInt(KEY_IS_DAY_MODE) == 1;
}

void ThemeModeController::ToggleIsDayMode() {
    // Flips the stored value itself. In a build without skin changes IsDayMode stays false all the
    // same.
    platform::prefs::SetInt(KEY_IS_DAY_MODE, platform::prefs::GetInt(KEY_IS_DAY_MODE) == 1 ? 0 : 1);
}

bool ThemeModeController::ToogleThemeMode() {
    ToggleIsDayMode();
    // The default argument is worked out at each call, so this paints the mode just toggled and
    // has to follow the toggle.
    UpdateThemMode();
    return IsDayMode();
}

void ThemeModeController::UpdateThemMode(bool isDay) {
    if (const auto camera = render::Camera::Main()) {
        camera->SetBackground(isDay ? Color::White() : Utilities::GetColorFromRGB(35, 35, 35));
    }
}

void ThemeModeController::ApplyColorBackground() {
    if (!VersionConfig::USING_COLOR_BACKGROUND) return;
    if (const auto background = engine::FindObject("background")) background->SetActive(false);
    UpdateThemMode();
}

Color ThemeModeController::GetBgrColor(bool isDay) {
    return Utilities::hexToColor(isDay ? "#DADADA" : "#444444");
}
