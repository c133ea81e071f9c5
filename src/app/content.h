#pragma once

namespace app {

/// Names everything that the game loads by name (sorting layers, templates, data assets, scenes) and fills the hooks
/// of the lower folders. Once, before the first scene.
void RegisterContent();

}  // namespace app
