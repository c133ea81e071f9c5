/*
 * Builds the settings dialog: two switch rows, three link rows, a version label and a language
 * panel that covers them. Helpers make the rows by number on a shared grid, and hand back the refs
 * that DialogSetting and PanelChangeLanguage are built from. The language panel is a child of the
 * settings paper and starts closed, so both live in one dialog and share its close button.
 */
#include "engine/engine.h"
#include "look/look.h"
#include "shell/dialogs/dialog_setting.h"
#include "shell/dialogs/panel_change_language.h"
#include "shell/templates/dialog_parts.h"
#include "shell/templates/shell_templates.h"
#include "shell/widgets/toggles.h"

namespace shell {
namespace {

using engine::Ref;

// Used for both the settings and the language panel, so that the second hides the first exactly;
// change them together.
constexpr Vec2 PANEL_SIZE{860, 1010};

/// Each language under its own name for itself.
constexpr std::array<std::pair<const char*, const char*>, 3> LANGUAGES{{
    {LanguageDefines::LANG_EN, "English"},
    {LanguageDefines::LANG_JP, "日本語"},
    {LanguageDefines::LANG_VI, "Tiếng Việt"},
}};

// Rows are 150 apart from the top: row 0 at -195, row 2 at -495, row 4 at -795.
ui::Place RowPlace(int row) {
    return ui::Band(ui::TOP, -195 - 150 * row, look::ROW_HEIGHT, 50);
}

// Looks the face up by name, so it depends on AddRowButton giving its rows a child called "Face".
Ref<engine::Object> FaceOf(const Ref<ui::Button>& row) {
    return row->FindChild("Face");
}

DialogSetting::SwitchRow AddSwitch(const Ref<ui::Rect>& panel, const char* name, const char* icon, const char* term,
                                   int row) {
    // These are widths of the bar, whose right end carries the knob's centre. Half the track's
    // height keeps the knob equally far from either end: a track of 150 by 80 would give 40 for
    // off and 110 for on.
    constexpr float KNOB_OFF = look::SWITCH_SIZE.y / 2, KNOB_ON = look::SWITCH_SIZE.x - KNOB_OFF;
    const auto button = look::AddRowButton(panel, name, icon, term, RowPlace(row));
    const auto track = ui::AddImage(FaceOf(button), "Switch", "kit/switch_on", ui::At(ui::RIGHT, {-118, 0}));
    // Pinned at the left, so that changing its width moves just the right end, and the knob with
    // it. It starts at the on width, to match the track's first sprite.
    const auto bar = ui::AddRect(track, "Bar", ui::At(ui::LEFT, {0, 0}, {KNOB_ON, 0}).Pivot(ui::LEFT));
    ui::AddImage(bar, "Knob", "kit/knob", ui::At(ui::RIGHT, {0, -2}));
    return {button, track->AddComponent<ToogleCustom>(bar, KNOB_OFF, KNOB_ON), track, "kit/switch_on",
            "kit/switch_off"};
}

Ref<ui::Button> AddLink(const Ref<ui::Rect>& panel, const char* name, const char* icon, const char* term, int row) {
    auto button = look::AddRowButton(panel, name, icon, term, RowPlace(row));
    ui::AddImage(FaceOf(button), "Arrow", "icons/forward", ui::At(ui::RIGHT, {-56, 0}, {44, 44}), look::FADED_INK);
    return button;
}

Ref<LanguageOption> AddLanguage(const Ref<ui::Rect>& panel, const char* language, const char* ownName, int row) {
    const auto button = look::AddRowButton(panel, fmt::format("{} Option", language), "", "", RowPlace(row));
    const auto caption = look::CaptionOf(button);
    // Set as plain text rather than as a term, so a language keeps its own name whichever one is
    // in use.
    caption->SetText(ownName);
    const auto mark = ui::AddImage(FaceOf(button), "Mark", "home/option_off", ui::At(ui::RIGHT, {-76, 0}));
    return button->AddComponent<LanguageOption>(
        language, LanguageOption::Refs{button, caption, mark, "home/option_on", "home/option_off"});
}

/// A second sheet of paper that lies exactly over the settings.
Ref<PanelChangeLanguage> AddLanguagePanel(const Ref<ui::Rect>& settings) {
    // Has no close button of its own, because the one of the settings is raised above it.
    const look::Panel panel =
        look::AddPanel(settings, {.size = PANEL_SIZE, .title = "TXT_SETTINGS_LANGUAGE", .closable = false});
    panel.frame->SetName("Language Panel");
    panel.frame->AddComponent<ui::Blocker>();

    PanelChangeLanguage::Refs refs{.canvasGroup = panel.frame->AddComponent<ui::CanvasGroup>()};
    for (const auto& [language, ownName] : LANGUAGES) {
        // The row is worked out before the push, so the options land in rows 0, 1 and 2, and a
        // further entry in LANGUAGES takes the next row by itself.
        refs.options.push_back(AddLanguage(panel.frame, language, ownName, std::ssize(refs.options)));
    }
    ui::AddImage(panel.frame, "Globe", "icons/globe", ui::At(ui::BOTTOM, {0, 345}, {120, 120}), look::SAND);
    refs.btnBack =
        AddFootButton(panel, "Back", {.tone = look::Tone::Sky, .term = "TXT_DIALOG_BACK", .icon = "icons/back"});
    auto languages = panel.frame->AddComponent<PanelChangeLanguage>(refs);
    // Closed once the refs are in place, so the dialog opens on the settings.
    languages->SetOpen(false);
    return languages;
}

}  // namespace

void BuildSettingsDialog(Ref<engine::Object> root) {
    const auto [frame, panel] = MakePaperDialog(root, {.size = PANEL_SIZE, .title = "TXT_SETTINGS_TITLE"});
    const auto& paper = panel.frame;
    // Made ahead of the other rows because the refs below need it twice, as the button and as the
    // parent of the value label. Its place comes from the row number, not from the order of
    // creation.
    const auto language = AddLink(paper, "Language Row", "icons/globe", "TXT_SETTINGS_LANGUAGE", 2);
    // Keeps 350 free on the right for the name of the current language, whose label takes up 96 to
    // 346 from that edge.
    look::CaptionOf(language)->GetRect()->SetPlace(ui::Stretch({.left = 132, .right = 350}));

    // The initialisers run in order, so the language panel is created last and lies over the rows.
    const DialogSetting::Refs refs{
        .sound = AddSwitch(paper, "Sound Row", "icons/sound", "TXT_SETTINGS_SOUND", 0),
        .vibrate = AddSwitch(paper, "Vibration Row", "icons/vibration", "TXT_SETTINGS_VIBRATION", 1),
        .btnClose = panel.close,
        .btnChangeLanguage = language,
        .btnTutorial = AddLink(paper, "Tutorial Row", "icons/book", "TXT_SETTINGS_TUTORIAL", 3),
        .btnHelpCenter = AddLink(paper, "Help Row", "icons/help", "TXT_SETTINGS_HELP", 4),
        .txtVersion = ui::AddLabel(paper, "Version", "", look::text::INK_NOTE, ui::Band(ui::BOTTOM, 84, 50)),
        .txtCurrentLanguage =
            ui::AddLabel(FaceOf(language), "Value", "", look::text::INK_NOTE.Sized(44).Aligned(ui::RIGHT),
                         ui::At(ui::RIGHT, {-96, 0}, {250, 80}).Pivot(ui::RIGHT)),
        .pnlChangeLanguage = AddLanguagePanel(paper),
    };
    // The close button was made with the panel, before the language sheet, which would otherwise
    // cover it.
    panel.close->SetAsLastSibling();
    root->AddComponent<DialogSetting>(frame, refs);
}

}  // namespace shell
