#pragma once

#include <string>
#include <string_view>

#include "engine/scene/object.h"

/// Scenes by name. A name may leave out its folder: "2.Main" finds "_Scenes/2.Main".
namespace scenes {

enum class Mode { Single, Additive };

/// `build` adds the scene's objects under the root it is given; they wake together when it returns.
void Register(std::string name, engine::Template::Build build);
bool Exists(std::string_view name);

/// Takes effect at the end of the frame. Throws for an unknown name.
void Load(std::string_view name, Mode mode = Mode::Single);
/// Takes effect at the end of the frame.
void Unload(std::string_view name);

bool IsLoaded(std::string_view name);
/// The scene last loaded singly, without its folder. Empty before the first.
std::string ActiveName();

/// Raised with the scene's short name after its objects woke and before they start.
engine::Signal<const std::string&, Mode>& Loaded();
engine::Signal<const std::string&>& Unloaded();

}  // namespace scenes
