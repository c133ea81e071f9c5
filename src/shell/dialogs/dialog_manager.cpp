/*
 * Makes dialogs from templates, keeps one of each kind in `_dialogMap` and records the opening
 * order in `_showingDialogs`. `GetDialog` picks the kept dialog or makes one; `Push` stacks and
 * shows it; `Pop` and `CloseAll` take dialogs off through `Dismiss`, which destroys extras and
 * leaves the kept ones for reuse. A dialog that hides itself stays on the stack, so an entry there
 * need not be visible.
 */
#include "shell/dialogs/dialog_manager.h"

#include "numberpair/flow/game.h"
#include "shell/dialogs/base_dialog.h"
#include "toolkit/log/log.h"
#include "toolkit/resources/resource_manager.h"

namespace {

/// In the order of `DialogType`.
constexpr std::array RESOURCE_NAMES{
    "dialog_setting",
    "dialog_game_over",
    "dialog_win",
    "dialog_common",
    "dialog_achievement",
    "dialog_daily_tutorial",
    "dialog_loading",
    "DialogUnlockJourney",
    "dialog_journey_completed",
    "dialog_confirm_daily",
    "dialog_rate_us",
    "dialog_complete_tutorial",
    "dialog_collect_badge",
    "dialog_confirm_download_data",
    "dialog_download_data",
    "dialog_continue_journey",
    "DialogNoInternet",
    "DialogATT",
};

// The table's length sets the range, so a new kind needs its name there too.
bool IsDialogType(int number) {
    return number >= 0 && number < std::ssize(RESOURCE_NAMES);
}

}  // namespace

std::string DialogManager::TemplatePath(DialogType type) {
    const int number = static_cast<int>(type);
    return ResolutionResolver::GetResourceFullPath(
        fmt::format("dialogs/{}", IsDialogType(number) ? RESOURCE_NAMES[number] : ""));
}

engine::Ref<BaseDialog> DialogManager::CreateDialog(DialogType type, const engine::Ref<engine::Node>& parent) {
    const engine::Template source = ResourceManager::Instance()->LoadResourceObject(TemplatePath(type));
    if (!source) return {};

    // Switches the root off as part of the build, so the dialog is inactive when `Init` runs. It
    // refers to the local `source` and must not outlive this call.
    const engine::Template inactive{source.name, [&source](engine::Ref<engine::Object> root) {
                                        source.build(root);
                                        root->SetActive(false);
                                    }};
    auto dialog =
        engine::Instantiate<BaseDialog>(inactive, parent ? parent : engine::Ref<engine::Node>(Game::uiLayer2));
    dialog->type = type;
    dialog->Init();
    return dialog;
}

engine::Ref<BaseDialog> DialogManager::Kept(DialogType type) const {
    const auto entry = _dialogMap.find(type);
    return entry != _dialogMap.end() ? entry->second : nullptr;
}

engine::Ref<BaseDialog> DialogManager::GetDialog(DialogType type, const engine::Ref<engine::Node>& parent) {
    if (auto kept = Kept(type)) return kept->IsMultiInstances() && kept->IsActive() ? CreateDialog(type, parent) : kept;

    auto dialog = CreateDialog(type, parent);
    // Also replaces an entry whose reference has become empty. Extras made above are not recorded,
    // which is how `Dismiss` recognizes them.
    if (dialog) _dialogMap[type] = dialog;
    return dialog;
}

// A dialog that is still fading out is active and counts as showing. Extras are not considered.
bool DialogManager::IsShowingDialog(DialogType type) const {
    const auto dialog = Kept(type);
    return dialog && dialog->IsActive();
}

engine::Ref<BaseDialog> DialogManager::ShowDialog(DialogType type, int tab) {
    auto dialog = GetDialog(type);
    if (dialog) Push(dialog, tab);
    return dialog;
}

void DialogManager::ShowDialog(int type) {
    if (!IsDialogType(type)) {
        return Log::LogE(fmt::format("This Dialog type is not defined!, type = {}", type), {LogTag::Screen});
    }
    ShowDialog(static_cast<DialogType>(type));
}

void DialogManager::HideDialog(DialogType type) {
    if (IsShowingDialog(type)) Kept(type)->Hide();
}

void DialogManager::Push(const engine::Ref<BaseDialog>& dialog, int tab) {
    // Showing a dialog again moves it to the top instead of stacking it twice: with A and B
    // stacked, pushing A gives B, A.
    std::erase_if(_showingDialogs, [&dialog](const auto& other) { return !other || other == dialog; });
    _showingDialogs.push_back(dialog);
    if (tab >= 0) dialog->SetTab(tab);
    dialog->Show();
}

bool DialogManager::Pop() {
    std::erase(_showingDialogs, nullptr);
    if (_showingDialogs.empty()) return false;

    const auto top = _showingDialogs.back();
    _showingDialogs.pop_back();
    Dismiss(top, true);
    return true;
}

void DialogManager::CloseAll() {
    // The stack is emptied before the first hide, so code that runs during a hide cannot change
    // the list being walked.
    for (const auto& dialog : std::exchange(_showingDialogs, {})) {
        if (dialog) Dismiss(dialog, false);
    }
}

void DialogManager::Dismiss(const engine::Ref<BaseDialog>& dialog, bool animation) {
    dialog->Hide(animation);
    // Checked again because the hide may have destroyed the dialog.
    if (dialog && dialog != Kept(dialog->type)) dialog->DestroyObject();
}

void DialogManager::Remove(DialogType type) {
    const auto entry = _dialogMap.extract(type);
    if (!entry) return;
    if (!entry.mapped()) return Log::LogW("Dialog is null");

    // Taken off the stack as well, so that a later `Pop` does not spend itself on a destroyed
    // dialog.
    std::erase(_showingDialogs, entry.mapped());
    entry.mapped()->DestroyObject();
}
