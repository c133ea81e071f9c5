/*
 * Builds the developer tools in code: one canvas with a rate label, a console page and a log
 * viewer page. AddSheet makes the frame that both pages share and returns its parts, which
 * AddConsole and AddLogViewer fill and pass on to the components that run them. The console's
 * action button is also what opens the log viewer, so the console's sheet has to exist before the
 * viewer is added. AddDeveloperTools is the way in and decides whether anything is built.
 */
#include "app/developer/cheats.h"
#include "app/developer/developer_tools.h"
#include "engine/engine.h"
#include "look/look.h"
#include "platform/platform.h"
#include "toolkit/components/markers.h"
#include "toolkit/debug/frame_rate.h"
#include "toolkit/log/log_layer.h"

namespace app {
namespace {

using Parent = const engine::Ref<engine::Node>&;

/// Above the ads, which share the layer.
constexpr int SORTING_ORDER = 1000;
// The header's height is shared by the frame and the pages: AddSheet puts its title and buttons at
// -170 / 2 = -85, and the pages keep their content clear of the upper 170.
constexpr float MARGIN = 40, HEADER_HEIGHT = 170, TEXT_SIZE = 32;
constexpr Vec2 HEADER_BUTTON{250, 110};

// What a page's builder gets from AddSheet. Content belongs under the body, which keeps to the
// safe area, while the panel is the full-screen ground behind it.
struct Sheet {
    engine::Ref<ui::Image> panel;
    engine::Ref<ui::Rect> body;
    engine::Ref<ui::Button> close, action;
};

/// A full-screen page that starts hidden, with a title, one action and a close button along its top.
Sheet AddSheet(Parent parent, const std::string& name, const std::string& title, const std::string& action,
               look::Ground ground) {
    // Paper gets ink-coloured text on a solid ground; the other ground is 97 % opaque, so a little
    // of the game shows through.
    const bool onPaper = ground == look::Ground::Paper;
    const auto panel = ui::AddImage(parent, name, render::Sprite::White(), ui::Stretch(),
                                    onPaper ? look::PAPER : look::BOARD.WithAlpha(0.97f));
    panel->AddComponent<ui::Blocker>();
    panel->AddComponent<CheatEnable>();
    const auto body = ui::AddRect(panel, "Body");
    body->AddComponent<ui::SafeArea>();

    const float middle = -HEADER_HEIGHT / 2;
    ui::AddTermLabel(body, "Title", title, (onPaper ? look::text::INK_TITLE : look::text::TITLE).Aligned(ui::LEFT),
                     ui::At(ui::TOP_LEFT, {MARGIN, middle}, {520, 100}).Pivot(ui::LEFT));
    // The button is named after its page, "Console Action" or "Log Viewer Action", which keeps the
    // two apart by name.
    return {panel, body, look::AddCloseButton(body, ui::At(ui::TOP_RIGHT, {-95, middle})),
            look::AddButton(body, name + " Action", {.tone = look::Tone::Sky, .term = action},
                            ui::At(ui::TOP_RIGHT, {-310, middle}, HEADER_BUTTON))};
}

// The prompt takes the same place and style as the typed text and differs in colour, so both start
// at the same spot, 32 in from the field's edge.
engine::Ref<ui::InputField> AddCommandField(Parent body, ui::Place place) {
    const auto well = ui::AddImage(body, "Command", "kit/rounded_32", place, look::TWILIGHT);
    const ui::Place inside = ui::Stretch({.left = 32, .right = 32});
    const ui::TextStyle style = look::text::LABEL.Aligned(ui::LEFT);
    return well->AddComponent<ui::InputField>(ui::InputField::Refs{
        .label = ui::AddLabel(well, "Text", "", style, inside),
        .placeholder = ui::AddTermLabel(well, "Prompt", "TXT_DEV_PROMPT", style.Colored(look::LAVENDER), inside),
    });
}

engine::Ref<toolkit::CommandConsole> AddConsole(Parent root, const Sheet& sheet) {
    constexpr float FIELD_HEIGHT = 130, RATE_HEIGHT = 60;

    const auto rate = ui::AddLabel(sheet.body, "Frame Rate", "", look::text::NOTE.Aligned(ui::LEFT),
                                   ui::Band(ui::TOP, -HEADER_HEIGHT, RATE_HEIGHT, MARGIN));
    rate->AddComponent<FPSDisplay>(rate);

    // Keeps 170 + 60 = 230 free above for the header and the frame rate, and 130 + 2 * 40 = 210
    // below. The field covers 40 to 170 from the bottom, which leaves a gap of 40 between the two.
    const auto transcript =
        ui::AddRect(sheet.body, "Transcript",
                    ui::Stretch({MARGIN, HEADER_HEIGHT + RATE_HEIGHT, MARGIN, FIELD_HEIGHT + 2 * MARGIN}));
    // Cuts off the lines that grow past the transcript's top, which would otherwise run across the
    // frame rate and the header.
    transcript->AddComponent<ui::RectMask>();
    // With no height of its own the text grows upward, and its oldest lines leave by the top.
    const auto output = ui::AddLabel(transcript, "Output", "", look::text::BODY.Sized(40).Aligned(ui::BOTTOM_LEFT),
                                     ui::Band(ui::BOTTOM, 0, 0));

    const auto field =
        AddCommandField(sheet.body, ui::Band(ui::BOTTOM, MARGIN + FIELD_HEIGHT / 2, FIELD_HEIGHT, MARGIN));
    // The component sits on the root and not on the panel it shows and hides, so hiding the panel
    // does not switch off the console itself.
    return root->AddComponent<toolkit::CommandConsole>(
        toolkit::CommandConsole::Refs{.panel = sheet.panel, .input = field, .output = output, .close = sheet.close},
        CheatGame::Commands());
}

// LogLayer receives this function as its row builder, not a finished row. A row spans the list's
// width and hangs from its top with no height of its own at first.
void BuildLogRow(engine::Ref<engine::Object> row) {
    row->AddComponent<ui::Rect>(ui::Band(ui::TOP, 0, 0).Pivot(ui::TOP));
    const auto text = row->AddComponent<ui::Label>(look::text::INK_BODY.Sized(TEXT_SIZE).Aligned(ui::TOP_LEFT));
    row->AddComponent<LogRowViewObj>(text);
}

engine::Ref<LogLayer> AddLogViewer(Parent root, const engine::Ref<ui::EventTrigger>& opener) {
    // Room for two rows of switches with a gap of 20 to each, and the margin of 40 beneath them.
    // The list of entries ends where this strip begins.
    constexpr float GAP = 20, SWITCHES_HEIGHT = 2 * (look::ROW_HEIGHT + GAP) + MARGIN;

    const Sheet sheet = AddSheet(root, "Log Viewer", "TXT_DEV_LOG", "TXT_DEV_COPY", look::Ground::Paper);
    // Column 0 or 1 picks the left or right half, and row 0 lies above row 1. A switch is 40 + 20
    // / 2 = 50 narrower than its half and is shifted by (40 - 10) / 2 = 15 towards the middle of
    // the page. That leaves 40 at the outer edge and 10 at the inner one, so the two columns stand
    // 20 apart.
    const auto addSwitch = [&](const char* name, const char* term, int column, int row) {
        const float left = 0.5f * column, y = MARGIN + look::ROW_HEIGHT / 2 + (1 - row) * (look::ROW_HEIGHT + GAP);
        const float inset = MARGIN + GAP / 2, shift = (MARGIN - GAP / 2) * (0.5f - column);
        return look::AddSwitchRow(sheet.body, name, "", term,
                                  {{left, 0}, {left + 0.5f, 0}, {shift, y}, {-inset, look::ROW_HEIGHT}});
    };
    return root->AddComponent<LogLayer>(LogLayer::Refs{
        .logUI = sheet.panel,
        .scrollView = ui::AddScrollView(sheet.body, "Entries", ui::Axis::Vertical,
                                        ui::Stretch({MARGIN, HEADER_HEIGHT, MARGIN, SWITCHES_HEIGHT})),
        .row = {"Row", BuildLogRow},
        .showId = addSwitch("Show Id", "TXT_DEV_LOG_ID", 0, 0),
        .showTime = addSwitch("Show Time", "TXT_DEV_LOG_TIME", 1, 0),
        .showFrame = addSwitch("Show Frame", "TXT_DEV_LOG_FRAME", 0, 1),
        .showStack = addSwitch("Show Stack", "TXT_DEV_LOG_STACK", 1, 1),
        .copy = sheet.action,
        .close = sheet.close,
        .opener = opener,
    });
}

// Hangs on the canvas itself and not on a sheet, so the label does not depend on a page being
// open.
void AddResolutionController(Parent root) {
    constexpr Color GREEN = Color::Hex(0x00ff00);

    const auto label = ui::AddLabel(root, "Average Rate", "", {.color = GREEN, .align = ui::TOP_LEFT},
                                    ui::At(ui::TOP_LEFT, {25, -15}));
    label->AddComponent<FpsAndResolutionController>(FpsAndResolutionController::Options{.label = label});
}

}  // namespace

void AddDeveloperTools(const engine::Ref<engine::Object>& scene) {
    // The second test keeps a repeated call from adding another set while the first one exists.
    if (platform::IsProduction() || DeveloperTools::Instance()) return;

    const auto root = ui::AddCanvas(scene, "Developer Tools", {"System", SORTING_ORDER});
    AddResolutionController(root);
    const Sheet console = AddSheet(root, "Console", "TXT_DEV_CONSOLE", "TXT_DEV_LOG", look::Ground::Night);
    // Braced initialisers run in order: the console is filled first, then the log viewer, and the
    // component is created once both references are there.
    root->AddComponent<DeveloperTools>(DeveloperTools::Refs{
        .console = AddConsole(root, console),
        .log = AddLogViewer(root, console.action->AddComponent<ui::EventTrigger>()),
    });
}

}  // namespace app
