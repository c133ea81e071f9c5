#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace LanguageDefines {

constexpr const char* LANG_EN = "English";
constexpr const char* LANG_JP = "Japanese";
constexpr const char* LANG_VI = "Vietnamese";

}  // namespace LanguageDefines

/// One language's button in the language panel.
class LanguageOption : public engine::Component {
public:
    struct Refs {
        engine::Ref<ui::Button> button;
        /// The language's name for itself.
        engine::Ref<ui::Label> caption;
        engine::Ref<ui::Image> imgOption;
        render::Sprite selected, unselected;
    };

    LanguageOption(std::string language, Refs refs) : Language(std::move(language)), _refs(std::move(refs)) {}

    /// One of `LanguageDefines`.
    const std::string Language;

    const std::string& Caption() const { return _refs.caption->Text(); }
    void ChangeIntoLanguage();
    void SetLanguageSelected() { _refs.imgOption->SetSprite(_refs.selected); }
    void SetLanguageUnselected() { _refs.imgOption->SetSprite(_refs.unselected); }

    void Awake() override;

private:
    Refs _refs;
};

/// The list of languages inside the settings dialog. It stays active; its canvas group opens and closes it.
class PanelChangeLanguage : public engine::Component {
public:
    struct Refs {
        std::vector<engine::Ref<LanguageOption>> options;
        engine::Ref<ui::Button> btnBack;
        engine::Ref<ui::CanvasGroup> canvasGroup;
    };

    /// Raised after the player has chosen a language.
    static inline engine::Signal<> OnChangeLanguage;

    explicit PanelChangeLanguage(Refs refs) : _refs(std::move(refs)) {}

    void SetOpen(bool open);
    void SetLanguage(const LanguageOption& option);
    /// The caption of the profile's language, if the panel offers it.
    std::optional<std::string> GetCurrentDisplayingLanguage() const;
    /// Marks the profile's language.
    void SetCurrentLanguageOnStart();
    void UnselectAllOtherLanguages(const engine::Ref<LanguageOption>& excludedOption);
    void ResetToDefault();

    void Awake() override;

private:
    /// The option of the profile's language, or none.
    engine::Ref<LanguageOption> CurrentOption() const;

    Refs _refs;
};
