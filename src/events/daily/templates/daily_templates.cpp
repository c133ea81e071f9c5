/*
 * Builds the node trees of the Daily page and of the trophy cabinet, then hands them to the
 * components that drive them. The helpers add nodes under a parent and return references, which
 * are gathered in `Refs` structs. A component is added once its struct is filled, so the trophy
 * controller comes before the calendar that takes it, and the tab comes last. Labels and trophy
 * pictures that depend on a date start empty and are filled by the components.
 */
#include "events/daily/templates/daily_templates.h"

#include "engine/engine.h"
#include "events/daily/calendar.h"
#include "events/daily/daily_trophy_controller.h"
#include "events/daily/day_button.h"
#include "events/daily/tab_daily.h"
#include "events/daily/trophy_view.h"
#include "look/look.h"

namespace daily {
namespace {

using engine::Ref;
using Parent = const Ref<engine::Node>&;

// Six rows are needed, not five: a month of 31 days that starts in the last column takes 6 + 31 =
// 37 cells, and five rows hold 35.
constexpr int WEEKS = 6, WEEKDAYS = 7;
constexpr Vec2 CELL{132, 128}, DISC{112, 112};
constexpr const char* GREY_SHELF = "daily/shelf_grey";

// Entries count from 0 and pictures from 1, so entry 0 names "daily/trophy_1" and its grey twin.
// The calendar and the cabinet both take their pictures from here, which keeps them alike.
TrophyCollectionData Trophies() {
    TrophyCollectionData collection{.year = 2024};
    for (size_t i = 0; i < collection.MonthData.size(); ++i) {
        collection.MonthData[i] = {fmt::format("daily/trophy_{}", i + 1), fmt::format("daily/trophy_grey_{}", i + 1)};
    }
    return collection;
}

CalendarRef MakeCalendarRef() {
    return {
        .NumberColorNormal = look::WHITE,
        .NumberColorSelected = look::NIGHT,
        .NumberColorDisabled = Color::Hex(0x8984c4),
        .TrophyShelfComplete = "daily/shelf_complete",
        .TrophyShelfDisable = GREY_SHELF,
        .dateStartDailyChallenge = {2023, 10, 1},
        .YearlyTrophyCollections = {Trophies()},
    };
}

// The calendar

Ref<ui::Image> AddDisc(Parent parent, std::string name, Color color, float scale = 1) {
    // The scale works on the diameter of 112: 1.06 gives about 118.7 and 0.92 about 103.
    return ui::AddImage(parent, std::move(name), "kit/circle", ui::At(ui::CENTER, {0, 0}, DISC * scale), color);
}

// Makes one cell of the grid with the nodes for all its states at once. Nothing is hidden here;
// showing the right ones is left to `DayButton`.
Ref<DayButton> AddDay(Parent grid, Vec2 position) {
    const auto button = ui::AddRect(grid, "Day", ui::At(ui::CENTER, position, CELL))->AddComponent<ui::Button>();
    const auto face = look::AddPressedFace(button);
    DayButton::Refs refs{
        .button = button,
        .goSelected = AddDisc(face, "Selected", look::MINT, 1.06f),
        .inProgressBG = AddDisc(face, "In Progress", look::NIGHT),
        .inProgressBGSelected = AddDisc(face, "In Progress Selected", look::MINT, 1.06f),
    };
    // A child of the mint disc, so the two are shown and hidden together. The sizes 118.7 and 103
    // leave a mint rim of nearly 8 on each side.
    AddDisc(refs.inProgressBGSelected, "Inside", look::NIGHT, 0.92f);
    refs.txtDay = ui::AddLabel(face, "Number", "", look::text::LABEL.Sized(52));

    refs.goProgress =
        ui::AddImage(face, "Progress", "icons/star", ui::At(ui::CENTER, {42, -38}, {62, 62}), look::LAVENDER);
    // The gold star stretches over the lavender one, so a partial fill shows gold rising from the
    // bottom with lavender above it.
    refs.imgStarYellow = ui::AddImage(refs.goProgress, "Fill", "icons/star", ui::Stretch(), look::GOLD);
    refs.imgStarYellow->SetFillFrom(ui::FillFrom::Bottom);
    refs.goFull = AddDisc(face, "Won", look::NIGHT, 0.92f);
    ui::AddImage(refs.goFull, "Star", "kit/star", ui::At(ui::CENTER, {0, 0}, {96, 96}));
    return button->AddComponent<DayButton>(refs);
}

// Returns 42 buttons, row by row from the top left, so a button's index is week * 7 + weekday.
// Keep this order: the index is all that tells the calendar where a button stands.
std::vector<Ref<DayButton>> AddDays(Parent card) {
    // The well measures 7 * 132 + 12 = 936 by 6 * 128 + 12 = 780. On the card of 980 by 1000 that
    // leaves 22 at each side and, above the well, 198 for the weekday names and the heading.
    const auto well = look::AddWell(
        card, "Days", ui::At(ui::BOTTOM, {0, 22}, {WEEKDAYS * CELL.x + 12, WEEKS * CELL.y + 12}).Pivot(ui::BOTTOM));
    well->SetAlpha(0.45f);
    // Centres the columns on the well: weekday 0 is at -396, 3 at 0 and 6 at 396.
    const auto columnX = [](int weekday) { return (weekday - (WEEKDAYS - 1) / 2.0f) * CELL.x; };
    for (int weekday = 0; weekday < WEEKDAYS; ++weekday) {
        // The terms count from 1, the columns from 0. An offset of 36 from the top puts the names
        // above the well's edge, clear of the first row.
        ui::AddTermLabel(well, "Weekday", fmt::format("TXT_WEEKDAY_{}", weekday + 1), look::text::NOTE,
                         ui::At(ui::TOP, {columnX(weekday), 36}, {CELL.x, 56}));
    }

    std::vector<Ref<DayButton>> days;
    for (int cell = 0; cell < WEEKS * WEEKDAYS; ++cell) {
        // `cell / WEEKDAYS` must stay an integer division, since it gives the row. Cell 9 is in
        // column 2 of row 1, at x = -132 and y = (2.5 - 1) * 128 = 192.
        days.push_back(AddDay(well, {columnX(cell % WEEKDAYS), ((WEEKS - 1) / 2.0f - cell / WEEKDAYS) * CELL.y}));
    }
    return days;
}

// The trophy is first in the pair and the shelf second, and both callers untie them in that order.
std::pair<Ref<ui::Image>, Ref<ui::Image>> AddTrophyOnShelf(Parent parent) {
    return {ui::AddImage(parent, "Trophy", {}, ui::At(ui::CENTER, {0, 22}, {300, 330})),
            ui::AddImage(parent, "Shelf", GREY_SHELF, ui::At(ui::CENTER, {0, -164}, {440, 56}))};
}

DailyTrophyController::Refs AddTrophyStand(Parent content) {
    const auto stand = ui::AddRect(content, "Trophy Stand", ui::At(ui::CENTER, {0, 610}));
    look::AddGlow(stand, ui::At(ui::CENTER, {0, 20}, {700, 620}), look::LAMPLIGHT.WithAlpha(0.3f));

    DailyTrophyController::Refs refs{.colorTrophyComplete = look::GOLD, .colorTrophyDisable = look::LAVENDER};
    std::tie(refs.imgTrophy, refs.imgTrophyShelf) = AddTrophyOnShelf(stand);
    // The cover holds a second trophy and shelf with the same offsets as the first pair, so that
    // one picture can be animated over the other. It starts hidden.
    refs.holderTrophyAnim = ui::AddRect(stand, "Trophy Cover")->AddComponent<ui::CanvasGroup>();
    std::tie(refs.imgTrophyAnim, refs.imgTrophyShelfAnim) = AddTrophyOnShelf(refs.holderTrophyAnim);
    refs.holderTrophyAnim->SetActive(false);
    return refs;
}

// The cabinet

Ref<Trophy> AddCabinetTrophy(Parent row, float x) {
    const auto slot = ui::AddRect(row, "Trophy", ui::At(ui::CENTER, {x, 0}, {290, 330}));
    return slot->AddComponent<Trophy>(Trophy::Refs{
        .monthText = ui::AddLabel(slot, "Month", "", look::text::LABEL.Sized(36), ui::Band(ui::BOTTOM, 83, 48)),
        .dayWin =
            ui::AddLabel(slot, "Days Won", "", look::text::NOTE.Colored(look::LAMPLIGHT), ui::Band(ui::BOTTOM, 20, 44)),
        .trophy = ui::AddImage(slot, "Picture", {}, ui::At(ui::BOTTOM, {0, 109}, {191, 210}).Pivot(ui::BOTTOM)),
        .pictures = Trophies(),
    });
}

// Four rows of three make twelve slots, one for each month of a full year. The slots are listed
// row by row, because `TrophyView` finds the row of a slot by dividing its index by three.
void BuildTrophyView(Ref<engine::Object> root) {
    constexpr int ROWS = 4;
    constexpr float ROW_HEIGHT = 336, COLUMN_WIDTH = 296;

    root->AddComponent<ui::Rect>(ui::Stretch());
    TrophyView::Refs refs;
    for (int index = 0; index < ROWS; ++index) {
        // Rows hang from the top by their centres: -168, -504, -840 and -1176.
        const auto row = ui::AddRect(root, "Row", ui::Band(ui::TOP, -ROW_HEIGHT * (index + 0.5f), ROW_HEIGHT));
        ui::AddImage(row, "Shelf", GREY_SHELF, ui::Band(ui::BOTTOM, 78, 68, 20));
        refs.quarterHolder.push_back(row);
        for (int column = 0; column < TrophyView::TROPHIES_IN_A_ROW; ++column) {
            // Columns stand at -296, 0 and 296. Subtracting 1 centres them only while a row has
            // three.
            refs.trophies.push_back(AddCabinetTrophy(row, (column - 1) * COLUMN_WIDTH));
        }
    }
    root->AddComponent<TrophyView>(refs);
}

}  // namespace

Ref<Tab> AddDailyPage(const Ref<ui::Rect>& page, const Tab::Refs& tabRefs) {
    const auto content = ui::AddRect(page, "Calendar", ui::At(ui::CENTER));
    DailyTrophyController::Refs trophy = AddTrophyStand(content);

    const auto card = look::AddCard(content, "Month", ui::At(ui::CENTER, {0, -105}, {980, 1000}));
    // The stand supplied only the pictures; the references set from here on complete the same
    // struct before the controller receives it.
    trophy.calendarSweep = card->AddComponent<CalendarSweep>();
    trophy.btnBack = look::AddIconButton(card, "Previous Month", "icons/back", ui::At(ui::TOP_LEFT, {88, -78}));
    trophy.btnNext = look::AddIconButton(card, "Next Month", "icons/forward", ui::At(ui::TOP_RIGHT, {-88, -78}));

    const auto play = look::AddButton(content, "Play Daily", {.term = "TXT_CALENDAR_PLAY", .fontSize = 72},
                                      ui::At(ui::CENTER, {0, -730}, {620, 160}));
    const Calendar::Refs calendar{
        .days = AddDays(card),
        .txtMonthYear = ui::AddLabel(card, "Month And Year", "", look::text::HEADING, ui::Band(ui::TOP, -78, 90, 170)),
        .txtMonthWinProgress = look::AddPill(page, "Days Won", {.fill = look::TWILIGHT, .icon = "icons/star"},
                                             ui::At(ui::TOP_LEFT, {170, -110}, {250, 84})),
        .imgAds = ui::AddImage(play->FindChild("Face"), "Video", "icons/video", ui::At(ui::LEFT, {100, 6}, {88, 88}),
                               look::COCOA),
    };
    // The lock hangs on the page, outside the calendar's content, and starts inactive so that
    // presses get through until it is switched on.
    trophy.imgBlockInput = ui::AddRect(page, "Reveal Lock")->AddComponent<ui::Blocker>();
    trophy.imgBlockInput->SetActive(false);

    const CalendarRef calendarRef = MakeCalendarRef();
    content->AddComponent<Calendar>(calendarRef, content->AddComponent<DailyTrophyController>(calendarRef, trophy),
                                    calendar);
    return page->AddComponent<TabDaily>(tabRefs, play);
}

void RegisterTemplates() {
    // This must run before the template is asked for by name.
    assets::RegisterTemplate("TrophyView", BuildTrophyView);
}

}  // namespace daily
