#pragma once

// The whole kit, for templates. Builders add a child under `parent`, and measure in logical pixels.

#include "look/backdrops.h"
#include "look/buttons.h"
#include "look/palette.h"
#include "look/panels.h"
#include "look/text_styles.h"
