/*
 * Assembles the awards page: a header for stepping through the quarters, a scrolling list below
 * it, and a notice that can stand in for both. AddAwards builds this frame and hands JourneyAwards
 * references to its parts, together with a template that runs BuildBadgeGroup for each group of
 * badges. Badge pictures, titles and the quarter's name start out empty, and the components hold
 * references to them.
 */
#include "engine/engine.h"
#include "events/journey/map/journey_awards.h"
#include "events/journey/templates/map_templates.h"
#include "look/look.h"

namespace journey {
namespace {

constexpr float CARD_WIDTH = 960, INNER_WIDTH = 890;
// Four slots of 204 with three gaps of 20 take 876, which fits INNER_WIDTH. A fifth would not.
constexpr int SLOTS_PER_LINE = 4;

engine::Ref<ui::Rect> AddRow(const engine::Ref<engine::Node>& card, std::string name, float height) {
    return ui::AddRect(card, std::move(name), ui::At(ui::TOP, {0, 0}, {INNER_WIDTH, height}));
}

std::vector<engine::Ref<ui::Image>> AddLine(const engine::Ref<engine::Node>& card, std::string name) {
    const auto line = AddRow(card, std::move(name), 218);
    line->AddComponent<ui::Stack>(ui::Stack::Options{.spacing = 20});

    std::vector<engine::Ref<ui::Image>> slots;
    for (int i = 0; i < SLOTS_PER_LINE; ++i) {
        const auto slot = ui::AddRect(line, "Slot", ui::At(ui::CENTER, {0, 0}, {204, 218}));
        slots.push_back(ui::AddImage(slot, "Badge", {}, ui::At(ui::CENTER, {0, 0}, {200, 217})));
    }
    return slots;
}

void BuildBadgeGroup(engine::Ref<engine::Object> root) {
    // The height of 0 is a placeholder: the fitter below takes it from the stacked rows. With all
    // four rows it comes to 798, made of 706 for the rows, 18 for the gaps and 74 for the padding.
    root->AddComponent<ui::Rect>(ui::At(ui::TOP, {0, 0}, {CARD_WIDTH, 0}));
    root->AddComponent<ui::Stack>(
        ui::Stack::Options{.axis = ui::Axis::Vertical, .spacing = 6, .padding = {0, 34, 0, 40}, .align = ui::TOP});
    root->AddComponent<ui::ContentFitter>(ui::ContentFitter::Options{.height = true});
    // The card stretches behind the whole group. Without IgnoreLayout the stack would place it as
    // one more row.
    look::AddCard(root, "Card", ui::Stretch())->AddComponent<ui::IgnoreLayout>();

    const auto head = AddRow(root, "Head", 200);
    BadgeGroup::Refs refs;
    refs.titleSprite = ui::AddImage(head, "Picture", {}, ui::At(ui::TOP_LEFT, {0, 0}, {264, 176}).Pivot(ui::TOP_LEFT));
    // The left inset of 296 clears the picture's 264 and leaves a gap of 32.
    refs.title = ui::AddLabel(head, "Title", "", look::text::HEADING.Aligned(ui::LEFT), ui::Stretch({296, 6, 0, 110}));
    refs.remainTimeText = look::AddPill(head, "Time Left", {.icon = "icons/clock"},
                                        ui::At(ui::TOP_LEFT, {296, -132}, {330, 68}).Pivot(ui::LEFT));
    refs.timeRemain = refs.remainTimeText->Parent();
    refs.firstLineLayout = AddLine(root, "First Line");
    refs.secondLineLayout = AddLine(root, "Second Line");
    refs.txtPlayJourney = ui::AddTermLabel(root, "Invitation", "TXT_JOURNEY_INVITATION",
                                           look::text::LABEL.Sized(42).Colored(look::LAMPLIGHT),
                                           ui::At(ui::TOP, {0, 0}, {INNER_WIDTH, 70}));
    root->AddComponent<BadgeGroup>(refs);
}

}  // namespace

engine::Ref<JourneyAwards> AddAwards(const engine::Ref<engine::Node>& parent) {
    constexpr float HEADER_Y = -TOP_BAR_HEIGHT - 84;

    const auto page = ui::AddRect(parent, "Awards Page");
    const auto shelves = ui::AddRect(page, "Shelves");
    const auto header =
        ui::AddImage(shelves, "Quarter", "kit/pill", ui::At(ui::TOP, {0, HEADER_Y}, {CARD_WIDTH, 124}), look::NIGHT);

    // The list starts 76 below the header's middle. Half the header is 62, so 14 stay free between
    // them.
    const auto list = ui::AddScrollView(shelves, "Badges", ui::Axis::Vertical, ui::Stretch({0, -HEADER_Y + 76, 0, 0}));
    list->Content()->AddComponent<ui::Stack>(
        ui::Stack::Options{.axis = ui::Axis::Vertical, .spacing = 36, .padding = {0, 16, 0, 50}, .align = ui::TOP});
    list->Content()->AddComponent<ui::ContentFitter>(ui::ContentFitter::Options{.height = true});

    page->SetActive(false);
    // The shelves and the notice are siblings under the page, so either can be shown without the
    // other. The notice comes back from AddNotice already hidden.
    return page->AddComponent<JourneyAwards>(JourneyAwards::Refs{
        .btnPreviousQuarter = look::AddIconButton(header, "Previous Quarter", "icons/back", ui::At(ui::LEFT, {64, 0})),
        .btnNextQuarter = look::AddIconButton(header, "Next Quarter", "icons/forward", ui::At(ui::RIGHT, {-64, 0})),
        .txtQuarterDisplay = ui::AddLabel(header, "Name", "", look::text::HEADING, ui::Stretch({140, 0, 140, 0})),
        .objTemplateBadgeGroup = {"Badge Group", BuildBadgeGroup},
        .content = list->Content(),
        .unlockGroup = shelves,
        .lockGroup = AddNotice(page, "No Awards", "TXT_JOURNEY_AWARDS", "TXT_JOURNEY_NO_AWARDS"),
    });
}

}  // namespace journey
