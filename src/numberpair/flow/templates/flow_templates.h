// The pages, worlds and dialogs of the number-pair game.
#pragma once

namespace numberpair {

void RegisterFlowTemplates();

// Its two halves.
void RegisterPageTemplates();
void RegisterDialogTemplates();

}  // namespace numberpair
