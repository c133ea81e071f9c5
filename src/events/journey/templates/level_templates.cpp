// The counters of a level's targets, the bars that hold them, and the panels that frame a level.

#include "blockpuzzle/play/effects/bezier_curve.h"
#include "engine/engine.h"
#include "events/journey/play/level_panels.h"
#include "events/journey/play/target_bar_end_screen.h"
#include "events/journey/play/topbar_gem_mode.h"
#include "events/journey/templates/journey_templates.h"
#include "events/journey/templates/map_templates.h"
#include "look/look.h"

namespace journey {
namespace {

/// The proportions of a counter. Positions count from its middle.
struct CounterLook {
    // The box that a row's layout goes by. Picture and count may reach beyond it: on the result
    // popup the picture is 160 high in a box of 130.
    Vec2 size;
    float picture;
    Vec2 pictureAt, countAt;
    ui::TextStyle count;
};

constexpr ui::TextStyle COUNT{.weight = look::text::BLACK, .size = 50, .outline = 5, .outlineColor = look::BOARD};
constexpr ui::TextStyle LARGE_COUNT{.weight = look::text::BLACK, .size = 62, .outline = 6, .outlineColor = look::BOARD};
constexpr ui::TextStyle INK_COUNT{.weight = look::text::BLACK, .size = 56, .color = look::INK};

// The count hangs below the box: its middle is 74 under the box's middle, and the box ends at 50.
// Whatever holds the row has to leave room for that.
constexpr CounterLook IN_TOP_BAR{{116, 100}, 92, {0, 0}, {0, -74}, COUNT};
constexpr CounterLook IN_INTRO{{150, 130}, 128, {0, 0}, {0, -104}, LARGE_COUNT};
constexpr CounterLook ON_RESULT{{144, 130}, 160, {0, 34}, {0, -70}, LARGE_COUNT};
// The one look with the count beside the picture. The picture covers -71 to 7 across, and the
// count is centred at 40, inside a box that ends at 78.
constexpr CounterLook ON_PAPER{{156, 104}, 78, {-32, 0}, {40, 0}, INK_COUNT};
constexpr CounterLook PLAIN{{120, 120}, 120, {0, 0}, {0, -96}, LARGE_COUNT};

// Each length and speed is a share of the picture's size, so a burst looks alike on small and
// large counters. For a picture of 128 the sparks start within about 38 and fly at 192 to about
// 410. The object starts switched off.
engine::Ref<render::Particles> AddBurst(const engine::Ref<engine::Node>& parent, std::string name,
                                        const render::Sprite& sprite, const CounterLook& shape) {
    const auto burst = ui::AddRect(parent, std::move(name), ui::At(ui::CENTER, shape.pictureAt));
    burst->SetActive(false);
    return burst->AddComponent<render::Particles>(render::ParticleRecipe{
        .sprites = {sprite},
        .burst = 9,
        .radius = shape.picture * 0.3f,
        .speed = {shape.picture * 1.5f, shape.picture * 3.2f},
        .drag = 4,
        .lifetime = {0.35f, 0.6f},
        .size = {shape.picture * 0.2f, shape.picture * 0.42f},
        .spin = {-200, 200},
    });
}

// Parts made later are drawn over earlier ones, so the order matters: the blue light and the ring
// lie behind the picture, the white light in front of it. Lights, ticks, bursts and the count
// itself start hidden, which leaves a fresh counter with just its picture.
engine::Ref<GemUI> MakeCounter(const engine::Ref<engine::Node>& root, const CounterLook& shape) {
    const auto addHidden = [&](std::string name, const char* sprite, Vec2 at, float size, Color color) {
        const auto image = ui::AddImage(root, std::move(name), sprite, ui::At(ui::CENTER, at, Vec2(size)), color);
        image->SetActive(false);
        return image;
    };

    GemUI::Refs refs;
    refs.canvasGroup = root->AddComponent<ui::CanvasGroup>();
    refs.imgLightBlue = addHidden("Blue Light", "fx/glow", shape.pictureAt, shape.picture * 0.9f, look::SKY);
    refs.imgCircle = addHidden("Ring", "fx/ring", shape.pictureAt, shape.picture * 1.4f, look::LAMPLIGHT);
    refs.gemImage = ui::AddImage(root, "Picture", {}, ui::At(ui::CENTER, shape.pictureAt, Vec2(shape.picture)));
    // A child of the picture, so it moves, scales and hides along with it. Its anchor lies at 86%
    // of the width and 20% of the height, near the lower right corner.
    refs.rockMark = ui::AddImage(refs.gemImage, "Rock", {}, ui::At({0.86f, 0.2f}, {0, 0}, Vec2(shape.picture * 0.46f)));
    refs.imgLightWhite = addHidden("White Light", "fx/glow", shape.pictureAt, shape.picture * 0.5f, look::WHITE);
    refs.gemAmount = ui::AddLabel(root, "Count", "", shape.count, ui::At(ui::CENTER, shape.countAt));
    refs.gemAmount->SetActive(false);
    // The tick and its light sit where the count does and take their size from its text: a count
    // of 62 gives a light of 124 and a tick of about 68.
    refs.imgTickHL = addHidden("Tick Light", "fx/glow", shape.countAt, shape.count.size * 2, look::MINT);
    refs.tickDone = addHidden("Tick", "journey/tick", shape.countAt, shape.count.size * 1.1f, look::WHITE);
    refs.blinkPar = AddBurst(root, "Blink", "fx/spark", shape);
    refs.starWinPar = AddBurst(root, "Stars", "fx/star", shape);
    refs.starWinPar->SetColor(look::GOLD);
    return root->AddComponent<GemUI>(refs);
}

/// `finish` adds whatever else the counter needs.
engine::Template CounterTemplate(const CounterLook& shape, engine::Template::Build finish = {}) {
    // Both captures are copies, because the build runs later, when the arguments of this call are
    // gone.
    return {"Target", [shape, finish](engine::Ref<engine::Object> root) {
                root->AddComponent<ui::Rect>(ui::At(ui::CENTER, {0, 0}, shape.size));
                MakeCounter(root, shape);
                // Runs last, so `finish` finds a complete counter on the root. It may be empty, as
                // it is for the top bar.
                engine::Invoke(finish, root);
            }};
}

/// A dim that starts out clear, in a panel that starts out hidden.
engine::Ref<ui::Image> AddHiddenPanel(const engine::Ref<engine::Node>& parent) {
    const auto panel = ui::AddRect(parent, "Panel");
    panel->SetActive(false);
    // Gives the dim and not the panel. Callers reach the panel through Parent().
    return look::AddDim(panel, 0);
}

// Only the inner panel is hidden. The root stays active and carries PanelTargetGame, so the
// component is not switched off along with what it shows.
void AddIntro(const engine::Ref<engine::Node>& canvas) {
    const auto root = ui::AddRect(canvas, "Level Intro");
    const auto dim = AddHiddenPanel(root);
    const auto panel = dim->Parent();

    const auto content = ui::AddRect(panel, "Content", ui::At(ui::CENTER, {0, 0}, {980, 440}));
    look::AddCard(content, "Card", ui::Stretch());
    look::AddWell(content, "Well", ui::Stretch({30, 130, 30, 36}));
    const auto title = ui::AddTermLabel(content, "Title", "TXT_JOURNEY_TARGETS",
                                        look::text::TITLE.Colored(look::LAMPLIGHT), ui::Band(ui::TOP, -68, 100, 40));
    const auto row = ui::AddRect(content, "Targets", ui::Band(ui::CENTER, -6, 130));

    const auto addFlight = [](engine::Ref<engine::Object> item) {
        // Goes on each counter's root, so every target in the intro can fly along a curve of its
        // own.
        item->AddComponent<BezierCurve>(BezierCurve::Settings{.duration = 0.7f, .minYDistance = 0.6f, .maxXOffset = 1});
    };
    // The entrance lies 520 left of the panel's edge. Content 980 wide, centred there, ends 30
    // short of that edge and is out of sight. The initialisers run in the order written, so the
    // flights' layer is made after the content and is drawn over the card.
    root->AddComponent<PanelTargetGame>(PanelTargetGame::Refs{
        .background = dim,
        .panel = panel,
        .content = content,
        .objectLeft = ui::AddRect(panel, "Entrance", ui::At(ui::LEFT, {-520, 0})),
        .ui = content->AddComponent<ui::CanvasGroup>(),
        .templateGem = CounterTemplate(IN_INTRO, addFlight),
        .gemSlotHolder = row->AddComponent<ui::Stack>(ui::Stack::Options{}),
        .flights = ui::AddRect(panel, "Flights"),
        .title = title,
    });
}

void AddGreatJob(const engine::Ref<engine::Node>& canvas) {
    const auto root = ui::AddRect(canvas, "Level Won");
    const auto dim = AddHiddenPanel(root);
    const auto panel = dim->Parent();

    // Made before the content, so the confetti bursts behind the title and the stars.
    const auto leftBurst = look::AddConfetti(panel, ui::At(ui::CENTER, {-260, -60}));
    const auto middleBurst = look::AddConfetti(panel, ui::At(ui::CENTER, {140, 60}));
    const auto content = ui::AddRect(panel, "Content", ui::At(ui::CENTER, {0, 80}, {1000, 400}));
    ui::AddImage(content, "Rays", "fx/rays", ui::At(ui::CENTER, {0, 0}, {1100, 1100}), look::GOLD.WithAlpha(0.3f));
    look::AddGlow(content, ui::At(ui::CENTER, {0, 0}, {1000, 700}), look::GOLD.WithAlpha(0.35f));
    // The middle star comes last, so that it is drawn over its neighbours.
    for (const float side : {-1.0f, 1.0f, 0.0f}) {
        const float size = side == 0 ? 210 : 150;
        // Adding half the size puts the lower edges of all three boxes at 125: the middle star is
        // centred at 230, the side ones at 200. The side stars lean by 16 degrees in opposite
        // directions, and the middle one stays upright.
        ui::AddImage(content, "Star", "kit/star", ui::At(ui::CENTER, {side * 185, 125 + size / 2}, Vec2(size)))
            ->SetLocalRotation(side * -16);
    }
    const auto title = ui::AddTermLabel(content, "Title", "TXT_JOURNEY_GREAT_JOB", look::text::SHOUT.Sized(150));

    root->AddComponent<PanelWinGameJourney>(PanelWinGameJourney::Refs{
        .bg = dim,
        .panel = panel,
        .goParticle = look::AddSparkles(content, ui::Stretch()),
        .content = content->AddComponent<ui::CanvasGroup>(),
        .title = title,
        .particleConfettiLeft = leftBurst,
        .particleConfettiCenter = middleBurst,
    });
}

}  // namespace

void AddLevelPanels(const engine::Ref<engine::Node>& parent) {
    const auto backdrop = ui::AddCanvas(parent, "Journey Backdrop", {"Background", 1});
    // The scenery comes back switched off. LevelBackdrop sits on the canvas, which stays active,
    // and holds the reference for switching it on.
    backdrop->AddComponent<LevelBackdrop>(AddQuietPlace(backdrop));

    const auto canvas = ui::AddCanvas(parent, "Journey Panels", {"Gem", 200});
    AddIntro(canvas);
    AddGreatJob(canvas);
}

engine::Ref<TopbarGemMode> AddTargetBar(const engine::Ref<engine::Node>& parent, ui::Place place) {
    const auto bar = ui::AddRect(parent, "Target Bar", place);
    const auto level =
        ui::AddLabel(bar, "Level", "", look::text::HEADING.Colored(look::LAMPLIGHT), ui::Band(ui::TOP, -36, 72));

    // The tray hugs however many slots the level has.
    const auto tray = ui::AddImage(bar, "Slots", "kit/rounded_48", ui::At(ui::TOP, {0, -84}, {0, 176}).Pivot(ui::TOP),
                                   look::SHADOW.WithAlpha(0.4f));
    // The bottom padding is 0 because the counts hang below their boxes. With 12 on top, a box of
    // 100 has its middle at 62 and its count at 136, so text of 50 ends near 161 in a tray of 176.
    tray->AddComponent<ui::Stack>(ui::Stack::Options{.padding = {24, 12, 24, 0}, .align = ui::TOP});
    // Replaces the tray's starting width of 0: one slot of 116 with 24 on either side makes 164.
    tray->AddComponent<ui::ContentFitter>(ui::ContentFitter::Options{.width = true});
    // Giving a holder is what makes the bar follow a journey level instead of Gem mode, and that
    // set-up also needs the level's label.
    return bar->AddComponent<TopbarGemMode>(
        TopbarGemMode::Refs{.templateGem = CounterTemplate(IN_TOP_BAR), .gemSlotHolder = tray, .tmpLevel = level});
}

engine::Ref<TargetBarEndScreen> AddEndScreenBar(const engine::Ref<engine::Node>& parent, ui::Place place) {
    const auto row = ui::AddRect(parent, "Targets", place);
    row->AddComponent<ui::Stack>(ui::Stack::Options{});
    // Lies behind the slots over the whole row. It must ignore the layout, or the stack would
    // treat it as a target. It starts out clear but active, so fading its alpha is enough to show
    // it.
    const auto well = look::AddWell(row, "Well", ui::Stretch());
    well->AddComponent<ui::IgnoreLayout>();
    well->SetAlpha(0);
    return row->AddComponent<TargetBarEndScreen>(TargetBarEndScreen::Refs{CounterTemplate(ON_RESULT), well});
}

engine::Ref<TopbarGemMode> AddGemModeBar(const engine::Ref<engine::Node>& parent, ui::Place place) {
    const auto bar = ui::AddRect(parent, "Gem Bar", place);
    // The stack goes on the bar because Gem mode's slots are added straight to it.
    bar->AddComponent<ui::Stack>(ui::Stack::Options{.spacing = 10});

    // The holder is an image on the slot's own root, so it lies behind the picture and the count,
    // which are children of that root.
    const auto addHolder = [](engine::Ref<engine::Object> slot) {
        slot->AddComponent<ui::Image>("journey/gem_holder");
    };
    // Leaves the holder and the label empty on purpose: the missing holder selects Gem mode's
    // events in OnEnable.
    return bar->AddComponent<TopbarGemMode>(TopbarGemMode::Refs{.templateGem = CounterTemplate(ON_PAPER, addHolder)});
}

// Built at once instead of through a template. `place` sets the position and the box, while
// picture and count keep PLAIN's measures whatever its size.
engine::Ref<GemUI> AddGemCounter(const engine::Ref<engine::Node>& parent, ui::Place place) {
    return MakeCounter(ui::AddRect(parent, "Gem", place), PLAIN);
}

}  // namespace journey
