/*
 * Builds the small pieces of interface that several screens put together: a score track, a target
 * badge, a ribbon and a burst of stars. Each Add function hangs nodes on the given parent and
 * returns the inner part that changes later, so callers reach the outer node through Parent().
 * Sizes follow from the place or width passed in.
 */
#include "numberpair/flow/templates/flow_parts.h"

#include "numberpair/flow/goals.h"
#include "numberpair/flow/templates/flow_templates.h"

namespace numberpair {

using engine::Node;
using engine::Ref;

// Only registers builders; no page or dialog node is made here.
void RegisterFlowTemplates() {
    RegisterPageTemplates();
    RegisterDialogTemplates();
}

ScoreBar AddScoreBar(const Ref<Node>& parent, Vec2 position, float width, Color track) {
    const auto holder =
        ui::AddImage(parent, "Score Bar", "kit/pill", ui::At(ui::CENTER, position, {width, SCORE_BAR_HEIGHT}), track);
    // The fill is a window on a full bar, which so keeps the track's round end however little of it shows.
    const auto fill = ui::AddRect(holder, "Fill", ui::At(ui::LEFT, {0, 0}, {0, SCORE_BAR_HEIGHT}).Pivot(ui::LEFT));
    // The mask clips the full-width bar to the fill's own width, which starts at 0, so a new bar
    // looks empty until the fill is widened.
    fill->AddComponent<ui::RectMask>();
    const auto bar =
        ui::AddImage(fill, "Bar", "kit/bar_mint", ui::At(ui::LEFT, {0, 0}, {width, SCORE_BAR_HEIGHT}).Pivot(ui::LEFT));
    bar->SetSliceScale(SCORE_BAR_HEIGHT / bar->GetSprite().Size().y);
    return {holder->GetRect(), fill};
}

Ref<ui::Label> AddTargetBadge(const Ref<Node>& parent, ui::Place place) {
    const float width = place.sizeDelta.x;
    // Overwrites the caller's height: a width of 130 gives 137.15. The label's last inset below
    // takes the same 0.055 of the width back.
    place.sizeDelta.y = width * 1.055f;
    const auto disc = ui::AddImage(parent, "Target", "kit/round_gold", place);
    return ui::AddLabel(disc, "Target Score", "", look::text::HEADING.Sized(width * 0.36f).Colored(look::COCOA),
                        ui::Stretch({width * 0.08f, 0, width * 0.08f, width * 0.055f}));
}

Ref<ui::Label> AddBanner(const Ref<Node>& parent, ui::Place place) {
    const auto banner = ui::AddImage(parent, "Banner", LookOf(ScoreType::AllTime).Banner(), place);
    // Type size and insets share this factor, so a ribbon at half its sprite's height gets type of
    // 31 instead of 62.
    const float scale = place.sizeDelta.y / banner->GetSprite().Size().y;
    banner->SetSliceScale(scale);
    return ui::AddLabel(banner, "Banner Text", "", look::text::INK_TITLE.Sized(62 * scale),
                        ui::Stretch({88 * scale, 4 * scale, 88 * scale, 32 * scale}));
}

// Speed grows with the reach: 130 gives 195 to 520 at the start, which the drag then slows.
render::ParticleRecipe StarBurst(int count, float reach) {
    return {
        .sprites = {"fx/star", "fx/spark", "fx/dot"},
        .burst = count,
        .radius = {0, reach * 0.15f},
        .speed = {reach * 1.5f, reach * 4},
        .drag = 4,
        .lifetime = {0.5f, 0.9f},
        .size = {18, 44},
        .rotation = {0, 360},
        .spin = {-200, 200},
        .sizeOverLife = {{0, 1}, {1, 0.4f}},
    };
}

Ref<render::Particles> AddBurst(const Ref<Node>& parent, std::string name, ui::Place place,
                                render::ParticleRecipe recipe) {
    auto burst = ui::AddRect(parent, std::move(name), place)->AddComponent<render::Particles>(std::move(recipe));
    burst->SetColor(look::GOLD);
    return burst;
}

}  // namespace numberpair
