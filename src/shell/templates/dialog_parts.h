#pragma once

// What the templates of the home scene's dialogs have in common.

#include "look/buttons.h"
#include "look/panels.h"
#include "shell/dialogs/base_dialog.h"

class MultiImageTitle;

namespace shell {

struct PaperDialog {
    BaseDialog::Frame frame;
    look::Panel panel;
};

/// Makes a bare root a dialog that fills its layer: a dimmed backdrop, and a paper panel that pops in.
PaperDialog MakePaperDialog(const engine::Ref<engine::Object>& root, const look::PanelLook& look);

/// The same with an empty content frame that fills the screen.
BaseDialog::Frame MakeBareDialog(const engine::Ref<engine::Object>& root, float dim = look::DIM);

/// A wide button at the foot of a panel, in the lowest row or in one above it.
engine::Ref<ui::Button> AddFootButton(const look::Panel& panel, std::string name, look::ButtonLook look, int row = 0);

/// Running text on a panel, with its middle at `y` from the top. With no term, set its text.
engine::Ref<ui::Label> AddMessage(const engine::Ref<engine::Node>& parent, const std::string& term, float y,
                                  float height);

/// A title of one label for each character of the text.
engine::Ref<MultiImageTitle> AddLetterTitle(const engine::Ref<engine::Node>& parent, std::string name,
                                            std::string_view text, const ui::TextStyle& style, ui::Place place);

/// The template of a `DialogCommon`, for scenes that have one of their own. Call its `Init` once.
void BuildCommonDialog(engine::Ref<engine::Object> root);

/// Registers a kind's template where the dialog manager looks for it.
void RegisterDialog(DialogManager::DialogType type, engine::Template::Build build);

}  // namespace shell
