#pragma once

#include "engine/ui/rect.h"

namespace app {

/// The gallery's page of props: a working sample of each small component that the game's own screens leave to a
/// scene of their choice.
void FillPropsPage(const engine::Ref<ui::Rect>& page);

}  // namespace app
