/*
 * Supplies the shared parts of the home scene's dialogs and registers the functions that build
 * them. Registration only ties a build function to a template path. When a template is built, its
 * function gets a bare root, takes a backdrop and a content frame from `MakePaperDialog` or
 * `MakeBareDialog`, adds its own widgets, and last adds the dialog component, which receives the
 * frame and references to those widgets.
 */
#include "shell/templates/dialog_parts.h"

#include "engine/engine.h"
#include "look/look.h"
#include "shell/dialogs/dialog_common.h"
#include "shell/templates/shell_templates.h"
#include "shell/widgets/multi_image_title.h"
#include "toolkit/resources/resolution_resolver.h"
#include "toolkit/util/text.h"

namespace shell {

using engine::Ref;

namespace {

// Leaves `contentFrame` empty; each caller has to set it before the frame goes to a dialog.
BaseDialog::Frame MakeDimmedRoot(const Ref<engine::Object>& root, float dim) {
    root->AddComponent<ui::Rect>(ui::Stretch());
    return {.canvasGroup = root->AddComponent<ui::CanvasGroup>(), .darkPanel = look::AddDim(root, dim)};
}

}  // namespace

void RegisterTemplates() {
    // The same path that `PortalScreen` gives to `CScreen`, here with the resolution prefix. The
    // two have to stay equal for the page to find its template.
    assets::RegisterTemplate(ResolutionResolver::GetResourceFullPath("screens/portal_screen"), BuildPortal);
    RegisterDialog(DialogManager::DialogType::Setting, BuildSettingsDialog);
    RegisterDialog(DialogManager::DialogType::Common, BuildCommonDialog);
    RegisterNoticeDialogs();
    RegisterEventDialogs();
}

void RegisterDialog(DialogManager::DialogType type, engine::Template::Build build) {
    assets::RegisterTemplate(DialogManager::TemplatePath(type), std::move(build));
}

PaperDialog MakePaperDialog(const Ref<engine::Object>& root, const look::PanelLook& look) {
    // The members of a braced list are evaluated in order, so the backdrop is added to the root
    // before the panel.
    PaperDialog dialog{.frame = MakeDimmedRoot(root, look::DIM), .panel = look::AddPanel(root, look)};
    dialog.frame.contentFrame = dialog.panel.frame;
    return dialog;
}

BaseDialog::Frame MakeBareDialog(const Ref<engine::Object>& root, float dim) {
    BaseDialog::Frame frame = MakeDimmedRoot(root, dim);
    frame.contentFrame = ui::AddRect(root, "Content");
    return frame;
}

Ref<ui::Button> AddFootButton(const look::Panel& panel, std::string name, look::ButtonLook look, int row) {
    constexpr float LOWEST = 160, STEP = 186;
    // Counted from the foot upwards: row 0 stands at 160 and row 1 at 160 + 186 = 346.
    return look::AddButton(panel.frame, std::move(name), look, ui::At(ui::BOTTOM, {0, LOWEST + STEP * row}));
}

Ref<ui::Label> AddMessage(const Ref<engine::Node>& parent, const std::string& term, float y, float height) {
    // `y` is negative below the top: -255 with a height of 260 covers 125 to 385 under the edge.
    auto message = ui::AddLabel(parent, "Message", "", look::text::INK_BODY, ui::Band(ui::TOP, y, height, 50));
    if (!term.empty()) message->SetTerm(term);
    return message;
}

Ref<MultiImageTitle> AddLetterTitle(const Ref<engine::Node>& parent, std::string name, std::string_view text,
                                    const ui::TextStyle& style, ui::Place place) {
    const auto title = ui::AddRect(parent, std::move(name), place);
    const auto row = ui::AddRect(title, "Letters");
    const auto stack = row->AddComponent<ui::Stack>(ui::Stack::Options{});

    // The letters are measured without the outline and shown with it, so it does not widen the
    // spacing.
    ui::TextStyle measured = style.Outlined(0, {});
    measured.minScale = 1;
    ui::TextStyle shown = style;
    shown.minScale = 1;

    std::vector<Ref<render::Renderer>> letters;
    while (!text.empty()) {
        const std::string_view character = toolkit::FirstCharacters(text, 1);
        text.remove_prefix(character.size());
        const auto letter = ui::AddLabel(row, "Letter", character, measured, ui::At(ui::CENTER));
        // No letter is narrower than 0.3 of the font size, 34.8 at size 116, so a space or a thin
        // character keeps its room in the row.
        letter->GetRect()->SetSizeDelta({std::max(letter->PreferredSize().x, style.size * 0.3f), 0});
        letter->SetStyle(shown);
        // A space takes up width in the row but is not handed to the title as a letter.
        if (character != " ") letters.push_back(letter);
    }

    const float room = title->Size().x, width = stack->PreferredSize().x;
    // Shrinks the whole row evenly and never enlarges it: a width of 1175 in a room of 940 gives
    // 0.8. A title that has no size yet is left at full scale.
    if (room > 0 && width > room) row->SetScale(room / width);
    title->AddComponent<ui::CanvasGroup>();
    return title->AddComponent<MultiImageTitle>(std::move(letters));
}

void BuildCommonDialog(Ref<engine::Object> root) {
    const auto [frame, panel] = MakePaperDialog(root, {.size = {880, 640}});
    const auto answers = ui::AddRect(panel.frame, "Answers", ui::Band(ui::BOTTOM, 150, 150));
    answers->AddComponent<ui::Stack>(ui::Stack::Options{.spacing = 32});
    // The stack places the answers, so both are given the same position. Side by side they take
    // 370 + 32 + 370 = 772 of the panel's 880.
    const auto addAnswer = [&answers](const char* name, look::Tone tone) {
        return look::AddButton(answers, name, {.tone = tone, .fontSize = 54}, ui::At(ui::CENTER, {0, 0}, {370, 150}));
    };
    root->AddComponent<DialogCommon>(frame, DialogCommon::Refs{
                                                .btnYes = addAnswer("Yes", look::Tone::Gold),
                                                .btnNo = addAnswer("No", look::Tone::Sky),
                                                .btnClose = panel.close,
                                                .header = panel.title,
                                                .content = AddMessage(panel.frame, "", -255, 260),
                                            });
}

}  // namespace shell
