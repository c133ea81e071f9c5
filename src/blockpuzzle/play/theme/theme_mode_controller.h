#pragma once

#include <vector>

#include "engine/render/sprite.h"
#include "engine/scene/object.h"

enum class TileType;

/// Decides which sprite each block cell shows, and keeps the chosen skins and the day or night theme. The state
/// belongs to the run; the component only does the start-up work.
class ThemeModeController : public engine::Component {
public:
    /// The current skins' tiles by colour index, and their two backgrounds, which may be empty.
    static inline std::vector<render::Sprite> listSpriteSquare, listSpriteBgrSquare, listSpriteHex, listSpriteBgrHex;
    /// 0 until the component has started.
    static inline int nSkinSquare = 0, nSkinHex = 0;
    /// The colours of hexagon pieces, and of the dead centre by night and by day. Empty until the start.
    static inline std::vector<Color> tileColors, tileColorsDCNight, tileColorsDCDay;

    /// Dresses the `Tile` on this object as a colour or a journey item, and gives the sprite it now shows. Set the
    /// tile's break status first.
    static render::Sprite GetTileObject(const engine::Ref<engine::Node>& tileObj, int shapeIndex, TileType tileType);
    /// The square skin's tile of this colour; an unknown colour gives the first.
    static render::Sprite GetSpriteBlockObject(int shapeIndex);
    /// The same from the skin of the cells in play, square or hexagonal.
    static render::Sprite GetSpriteInPlay(int shapeIndex);
    /// A random colour index.
    static int GetRandomSpriteBlock();
    /// The sprites of any square skin, for a preview.
    static std::vector<render::Sprite> SpritesOfSquareSkin(int index);

    static void InitCurrentSkin();
    static int CurrentSkinIndex();
    static int CurrentSkinIndexHex();
    /// Of the board shape that the settings ask for.
    static int GetCurrentSkinIndex();
    /// An index with no skin chooses the first.
    static void UpdateToSkinIndex(int index);
    static void ToNextSkin() { UpdateToSkinIndex(GetCurrentSkinIndex() + 1); }

    static bool IsDayMode();
    static void ToggleIsDayMode();
    /// Toggles, repaints, and tells whether it is day now.
    static bool ToogleThemeMode();
    /// Paints the main camera's background.
    static void UpdateThemMode(bool isDay = IsDayMode());
    /// In a build with a plain background, puts that in place of the object named "background".
    static void ApplyColorBackground();
    static Color GetBgrColor(bool isDay);

    void Awake() override { KeepAcrossScenes(); }
    void Start() override;
};

/// Paints the main camera's background for the stored theme when its scene starts.
class ThemedCamera : public engine::Component {
public:
    void Start() override { ThemeModeController::UpdateThemMode(); }
};

/// Describes one skin.
struct SkinData {
    render::Sprite bgrSprite, blockSprite;
    bool isHaveBgrColor = false;

    Color GetBgrColor() const {
        return isHaveBgrColor ? ThemeModeController::GetBgrColor(ThemeModeController::IsDayMode()) : Color::White();
    }
};
