/*
 * Switches the game's language from the settings. A tapped option hands itself to the panel's
 * `SetLanguage`, which updates the profile, the terms, the marks and the settings button, then
 * tells subscribers and saves. The marks are found by looking up the profile's language, so that
 * has to be written before they are redrawn.
 */
#include "shell/dialogs/panel_change_language.h"

#include "data/user_profile_data.h"
#include "engine/assets/terms.h"
#include "shell/dialogs/dialog_setting.h"
#include "toolkit/audio/sound_manager.h"

void LanguageOption::Awake() {
    _refs.button->clicked.Connect(this, &LanguageOption::ChangeIntoLanguage);
}

void LanguageOption::ChangeIntoLanguage() {
    SoundManager::Play("ButtonClick");
    // The option must sit below a `PanelChangeLanguage`, as the result is used unchecked.
    GetComponentInParent<PanelChangeLanguage>()->SetLanguage(*this);
}

void PanelChangeLanguage::Awake() {
    _refs.btnBack->clicked.Connect(this, [this] {
        SoundManager::Play("ButtonClick");
        SetOpen(false);
    });
}

void PanelChangeLanguage::SetOpen(bool open) {
    // Alpha alone would leave an invisible panel that still catches touches.
    _refs.canvasGroup->SetBlocksTouches(open);
    _refs.canvasGroup->SetAlpha(open ? 1 : 0);
}

void PanelChangeLanguage::SetLanguage(const LanguageOption& option) {
    UserProfileData& profile = UserProfileData::Ins();
    if (terms::HasLanguage(option.Language)) {
        profile.Language = option.Language;
        terms::SetLanguage(option.Language);
        SetCurrentLanguageOnStart();
        GetComponentInParent<DialogSetting>()->UpdateLanguageButton(option.Caption());
        // Raised when the profile and the terms already hold the new language, but before the
        // profile is saved.
        OnChangeLanguage();
    } else {
        ResetToDefault();
    }
    profile.Save();
}

engine::Ref<LanguageOption> PanelChangeLanguage::CurrentOption() const {
    const auto found = std::ranges::find(_refs.options, UserProfileData::Ins().Language,
                                         [](const auto& option) { return option->Language; });
    return found != _refs.options.end() ? *found : nullptr;
}

std::optional<std::string> PanelChangeLanguage::GetCurrentDisplayingLanguage() const {
    const auto option = CurrentOption();
    return option ? std::optional(option->Caption()) : std::nullopt;
}

void PanelChangeLanguage::SetCurrentLanguageOnStart() {
    const auto current = CurrentOption();
    if (current) current->SetLanguageSelected();
    // If the panel lacks the profile's language, `current` is null, equals no option, and every
    // option is unmarked.
    UnselectAllOtherLanguages(current);
}

void PanelChangeLanguage::UnselectAllOtherLanguages(const engine::Ref<LanguageOption>& excludedOption) {
    for (const auto& option : _refs.options) {
        if (option != excludedOption) option->SetLanguageUnselected();
    }
}

void PanelChangeLanguage::ResetToDefault() {
    UserProfileData::Ins().Language = LanguageDefines::LANG_EN;
    UnselectAllOtherLanguages(CurrentOption());
}
