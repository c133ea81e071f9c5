#pragma once

#include "shell/portal/tab.h"

namespace daily {

/// Fills a page of the portal with the calendar and its trophy, and makes it the Daily tab.
engine::Ref<Tab> AddDailyPage(const engine::Ref<ui::Rect>& page, const Tab::Refs& tabRefs);

void RegisterTemplates();

}  // namespace daily
