#pragma once

/// The build constants of the block puzzle.
namespace VersionConfig {

constexpr const char* SCENE_MAIN_MENU_NAME = "2.Main";
/// Where the older menus lead.
constexpr const char* SCENE_GAME_RAVO_NAME = "GameScene";
/// The number format of score texts. Empty: plain digits.
constexpr const char* FORMAT_NUMBER = "";
/// Cells along each side of the board.
constexpr int DELTA_SIZE = 9;
constexpr bool SHARE_SOCIAL_LOCAL = false;
constexpr const char* SHARE_SOCIAL_HASHTAG = "oakshadesplank";
/// A plain colour in place of the scene's own background.
constexpr bool USING_COLOR_BACKGROUND = false;
constexpr bool CHANGE_SKIN = true;

}  // namespace VersionConfig
