/*
 * Builds the objects of the journey map: nodes along a waving path, the ribbon at its end, the
 * badge that flies to its slot, and the scenery behind. NodeTemplates gives one template for each
 * quarter of the wave; BuildNode fills a JourneyNode::Refs through its helpers and attaches the
 * component last, once the references are complete. The scenery is gathered as layers, each a
 * sprite name with empty images and a pace, and handed to JourneyScenery in one go. Within a
 * parent, what is added later is drawn on top, so the order of the calls is part of the look.
 */
#include "events/journey/templates/map_templates.h"

#include "engine/engine.h"
#include "events/journey/map/bezier_waypoint_controller.h"
#include "events/journey/map/journey_node.h"
#include "events/journey/map/journey_scenery.h"
#include "look/look.h"
#include "shell/widgets/buttons.h"

namespace journey {
namespace {

// Heights count from the middle of the page.
constexpr float HORIZON_Y = 0, PATH_Y = -330, WAVE_HEIGHT = 170;
constexpr float LINE_FILL_SECONDS = 0.5f;
// A badge's size on screen, shared by its slot on the map and the flying copy. Each divides it by
// its own scale, so the two match when the copy lands.
constexpr Vec2 BADGE_SIZE{186, 202};

/// A node's place in the wave. The path's one picture runs from the crest down to the middle; mirrored, it makes the
/// other three quarters.
struct WavePlace {
    // In units of WAVE_HEIGHT: 1 is the crest, 0 the middle and -1 the trough.
    float height, nextHeight;
    Vec2 mirror;
};
// Each `nextHeight` must equal the height of the entry after it, and the last one that of the
// first, or the path breaks between nodes. From the middle down to the trough the picture is
// flipped both ways, from the trough up only vertically, and from the middle up to the crest only
// sideways.
constexpr std::array<WavePlace, 4> WAVE = {{{1, 0, {1, 1}}, {0, -1, {-1, -1}}, {-1, 0, {1, -1}}, {0, 1, {-1, 1}}}};

/// A press button that lets touches through until its node becomes the current one.
engine::Ref<ui::Button> AddDormantButton(const engine::Ref<engine::Node>& parent, std::string name, ui::Place place) {
    const auto button = ui::AddRect(parent, std::move(name), place)->AddComponent<MoveWithButton>();
    button->AddComponent<ButtonSpamPrevention>(button);
    button->SetEnabled(false);
    return button;
}

void AddPath(const engine::Ref<engine::Node>& root, const WavePlace& wave, JourneyNode::Refs& refs) {
    // Halfway to the next node, in both directions. From the crest that is a height of -330 + 170
    // * (1 + 0) / 2 = -245.
    const Vec2 middle{NODE_SPACING / 2, PATH_Y + WAVE_HEIGHT * (wave.height + wave.nextHeight) / 2};
    const auto road = ui::AddImage(root, "Path", "journey/path_road", ui::At(ui::CENTER, middle));
    const auto light = ui::AddImage(road, "Light", "journey/path_light");
    road->SetScale(wave.mirror);
    // The light is a child of the road and is mirrored with it, so in a road flipped sideways a
    // fill from the left would run backwards. Filling those from the right makes the light run
    // towards the next node in all four quarters.
    light->SetFillFrom(wave.mirror.x > 0 ? ui::FillFrom::Left : ui::FillFrom::Right);

    refs.lineProgress = road;
    refs.fillLevelAnim = root->AddComponent<FillLevelAnimation>(std::vector{light}, LINE_FILL_SECONDS);
}

// Builds a numbered marker and a badge slot at the same spot for every node, so that either can be
// shown there. Each has a dormant button of its own.
void AddMarkers(const engine::Ref<engine::Node>& root, Vec2 at, JourneyNode::Refs& refs) {
    const ui::TextStyle number = look::text::HEADING.Sized(60);
    const ui::Place marker = ui::At(ui::CENTER, {0, -3}, {144, 144});

    const auto level = refs.objLevelIndicator = AddDormantButton(root, "Marker", ui::At(ui::CENTER, at, {170, 170}));
    refs.ImgNormalIndicator = ui::AddImage(level, "Ahead", {}, marker);
    refs.imgCompletedLevel = ui::AddImage(level, "Passed", {}, marker);
    refs.imgCurrentLevel = ui::AddImage(level, "Current", {}, ui::At(ui::CENTER, {0, -3}, {180, 180}));
    refs.imgCurrentLevel->SetFillFrom(ui::FillFrom::Clockwise);
    refs.txtLevelUnlock = ui::AddLabel(level, "Number Ahead", "", number.Colored(look::WHITE.WithAlpha(0.86f)));
    refs.txtLevel = ui::AddLabel(level, "Number", "", number.Sized(64));
    refs.currentInk = Color::Hex(0x0a4436);
    refs.completedInk = look::COCOA;

    // A badge's ribbons hang below its disc.
    const ui::Place badge = ui::At(ui::CENTER, {0, -9}, BADGE_SIZE);
    const auto slot = refs.badgeSlot = AddDormantButton(root, "Badge Slot", ui::At(ui::CENTER, at, BADGE_SIZE));
    refs.imgBadgeSlot = ui::AddImage(slot, "Empty", {}, badge);
    refs.imgCurrentBadgeIndicator = ui::AddImage(slot, "Lit", {}, badge);
    refs.imgCurrentBadgeIndicator->SetFillFrom(ui::FillFrom::Clockwise);
    // Made larger or smaller by the inverse of the scale set below, so it still covers BADGE_SIZE.
    // At a scale of 0.5, say, it would be made 372 by 404 and shown at 186 by 202.
    refs.imgBadge =
        ui::AddImage(slot, "Badge", {}, ui::At(ui::CENTER, badge.position, BADGE_SIZE / JourneyNode::BADGE_SCALE));
    refs.imgBadge->SetScale(JourneyNode::BADGE_SCALE);
}

// Fits only above a trough. Counted from PATH_Y, the badge slot there ends near -69, the plaque
// covers -42 to 70 and the picture starts at 75. A marker at the middle height would lie across
// the plaque.
void AddPicture(const engine::Ref<engine::Node>& root, JourneyNode::Refs& refs) {
    refs.btnImageHolder = AddDormantButton(root, "Picture", ui::At(ui::CENTER, {0, PATH_Y + 285}, {420, 420}));
    refs.imgLevel = ui::AddImage(refs.btnImageHolder, "Sight", {}, ui::Stretch());

    const auto plaque = ui::AddImage(root, "Plaque", "kit/rounded_32", ui::At(ui::CENTER, {0, PATH_Y + 14}, {376, 112}),
                                     look::SHADOW.WithAlpha(0.5f));
    ui::TextStyle style = look::text::NOTE.Sized(33).Colored(look::LAMPLIGHT);
    style.lineHeight = 1.25f;
    refs.Quote = ui::AddLabel(plaque, "Quote", "", style, ui::Stretch(engine::Insets::All(8)));
}

// A trough gets a picture above it and a crest gets a prop below it. The nodes at middle height
// get neither, so JourneyNode receives empty references for these. The path is added before the
// markers, which keeps it beneath them.
void BuildNode(const engine::Ref<engine::Object>& root, const WavePlace& wave) {
    root->AddComponent<ui::Rect>(ui::At(ui::LEFT, {0, 0}, {NODE_SPACING, 0}));

    JourneyNode::Refs refs;
    if (wave.height < 0) AddPicture(root, refs);
    if (wave.height > 0) refs.prop = ui::AddImage(root, "Prop", {}, ui::At(ui::CENTER, {0, PATH_Y - 120}, {170, 170}));
    AddPath(root, wave, refs);
    AddMarkers(root, {0, PATH_Y + WAVE_HEIGHT * wave.height}, refs);
    root->AddComponent<JourneyNode>(refs);
}

/// A place's picture, stretched over the upper or the lower half of the page and on under the screen's notch.
JourneyScenery::Layer AddWash(const engine::Ref<engine::Node>& parent, const std::string& sprite, bool isUpper) {
    const float bottom = isUpper ? 0.5f : 0, beyond = isUpper ? NOTCH_ROOM : 0;
    // With the pivot at the bottom, the extra height goes up past the top edge. A centred pivot
    // would spend half of it downwards, over the lower wash.
    const ui::Place place{.anchorMin = {0, bottom}, .anchorMax = {1, bottom + 0.5f}, .sizeDelta = {0, beyond}};
    return {sprite, {ui::AddImage(parent, sprite, {}, place.Pivot(ui::BOTTOM))}};
}

/// Enough tiles for the widest screen, with their bottom edge `y` above the anchor.
JourneyScenery::Layer AddStrip(const engine::Ref<engine::Node>& parent, const std::string& sprite, Vec2 anchor, float y,
                               float height, float pace) {
    constexpr int TILES = 3;
    constexpr float WIDTH = JourneyScenery::TILE_WIDTH;

    JourneyScenery::Layer layer{sprite, {}, pace};
    const auto strip = ui::AddRect(parent, sprite, ui::At(anchor, {0, y}));
    for (int i = 0; i < TILES; ++i) {
        // The tiles stand edge to edge, at 0, WIDTH and twice WIDTH. The pivot in the lower left
        // corner makes `y` their bottom edge, whatever their height.
        const ui::Place place = ui::At(ui::CENTER, {WIDTH * i, 0}, {WIDTH, height}).Pivot(ui::BOTTOM_LEFT);
        layer.tiles.push_back(ui::AddImage(strip, "Tile", {}, place));
    }
    return layer;
}

}  // namespace

// The templates come in the order of WAVE. The path joins up only if the nodes use them in that
// order, over and over.
std::vector<engine::Template> NodeTemplates() {
    std::vector<engine::Template> templates;
    for (const WavePlace& wave : WAVE) templates.push_back({"Node", [wave](auto root) { BuildNode(root, wave); }});
    return templates;
}

// The root stays active with the component on it, while ribbon and confetti start hidden. The
// ribbon is passed twice, once as the object and once as the image.
void BuildEndRibbon(engine::Ref<engine::Object> root) {
    root->AddComponent<ui::Rect>(ui::Stretch());
    const auto confetti = look::AddConfetti(root, ui::At(ui::CENTER, {0, 100}));
    const auto ribbon = ui::AddImage(root, "Ribbon", {}, ui::At(ui::CENTER, {0, 0}, {980, 190}));
    const auto crest = ui::AddImage(ribbon, "Crest", {}, ui::At(ui::TOP, {0, 30}, {110, 96}));
    crest->SetPreserveAspect(true);
    ui::AddTermLabel(ribbon, "Caption", "TXT_JOURNEY_FINISHED", look::text::TITLE, ui::Stretch({100, 16, 100, 60}));

    confetti->SetActive(false);
    ribbon->SetActive(false);
    root->AddComponent<JourneyEndRibbon>(
        JourneyEndRibbon::Refs{.ribbonObject = ribbon, .confetti = confetti, .ribbon = ribbon, .ribbonContent = crest});
}

void BuildFlyingBadge(engine::Ref<engine::Object> root) {
    constexpr int WAYPOINTS = 10;
    constexpr float RADIUS = 170, SPEED = 1100;

    root->AddComponent<ui::Rect>(ui::At(ui::CENTER));
    std::vector<engine::Ref<engine::Node>> waypoints;
    for (int i = 1; i <= WAYPOINTS; ++i) {
        const auto waypoint = waypoints.emplace_back(root->AddChild("Waypoint"));
        // The points lie on a circle through the root's origin, centred 170 above it. They go in
        // steps of 30 degrees from 30 to 300, so the sixth, at 180, is the top at (0, 340) and the
        // last 60 degrees stay open.
        waypoint->SetLocalPosition(Vec2(0, RADIUS) + engine::Rotated({0, -RADIUS}, 300.0f * i / WAYPOINTS));
    }

    const Vec2 size = BADGE_SIZE / BezierWaypointController::LANDED_SCALE;
    const auto badge = ui::AddImage(root, "Flying Badge", {}, ui::At(ui::CENTER, {0, 0}, size));
    // The waypoints are children of the root and not of the badge, so they stay in place while the
    // badge moves past them.
    badge->AddComponent<BezierWaypointController>(waypoints, SPEED);
    badge->AddChild("Trail")->AddComponent<render::Particles>(render::ParticleRecipe{
        .sprites = {"fx/spark"},
        .colors = {look::LAMPLIGHT, look::WHITE},
        .blend = render::Blend::Additive,
        .rate = 40,
        .loop = true,
        .playOnEnable = true,
        .radius = {90, 130},
        .speed = {30, 90},
        .lifetime = {0.4f, 0.7f},
        .size = {30, 60},
        .leaveBehind = true,
    });
}

engine::Ref<engine::Node> AddGlowRing(const engine::Ref<engine::Node>& parent) {
    const auto ring = ui::AddImage(parent, "Glow", "journey/halo");
    look::AddSparkles(ring, ui::At(ui::CENTER, {0, 0}, {280, 280}));
    ring->SetActive(false);
    return ring;
}

engine::Ref<JourneyScenery> AddPlace(const engine::Ref<engine::Node>& parent, const engine::Ref<ui::Rect>& mapContent) {
    const auto root = ui::AddRect(parent, "Place");
    std::vector<JourneyScenery::Layer> layers;
    layers.push_back(AddWash(root, "sky", true));
    layers.push_back(AddWash(root, "ground", false));
    ui::AddImage(root, "Stars", "kit/stars", ui::At(ui::TOP).Pivot(ui::TOP));
    ui::AddImage(root, "Moon", "journey/moon", ui::At({0.85f, 0.77f}));

    // The strips go from back to front, with paces that rise from 0.12 for the far one through 1
    // for the floor to 1.35 for the nearest.
    layers.push_back(AddStrip(root, "far", ui::LEFT, HORIZON_Y - 20, 480, 0.12f));
    layers.push_back(AddStrip(root, "mid", ui::LEFT, HORIZON_Y - 24, 400, 0.4f));
    // The bottom lies 900 below the wanted top, which is 40 above the horizon. The far and middle
    // strips start just under the horizon, so the floor covers their lower edges.
    layers.push_back(AddStrip(root, "floor", ui::LEFT, HORIZON_Y + 40 - 900, 900, 1));
    layers.push_back(AddStrip(root, "near", ui::BOTTOM_LEFT, 0, 240, 1.35f));
    look::AddLantern(root, ui::At({0.11f, 0.75f}, {0, 0}, {64, 70}));
    look::AddLantern(root, ui::At({0.22f, 0.7f}, {0, 0}, {38, 42}));
    return root->AddComponent<JourneyScenery>(layers, mapContent);
}

// The still version for behind a level: there is no map to follow, so the paces are 0 and no
// content is passed. One sky covers the whole screen, as there is no ground or floor.
engine::Ref<JourneyScenery> AddQuietPlace(const engine::Ref<engine::Node>& parent) {
    const auto root = ui::AddRect(parent, "Place");
    std::vector<JourneyScenery::Layer> layers = {{"sky", {ui::AddImage(root, "sky", {}, ui::Stretch())}}};
    ui::AddImage(root, "Stars", "kit/stars", ui::At(ui::TOP).Pivot(ui::TOP));
    layers.push_back(AddStrip(root, "far", ui::BOTTOM_LEFT, 20, 480, 0));
    layers.push_back(AddStrip(root, "near", ui::BOTTOM_LEFT, 0, 240, 0));
    // The pieces in the tray need a darker ground than the map does.
    ui::AddImage(root, "Dusk", "kit/white", ui::Stretch(), look::BOARD.WithAlpha(0.55f));
    // Handed over hidden, so the caller has to switch it on.
    root->SetActive(false);
    return root->AddComponent<JourneyScenery>(layers, nullptr);
}

// The card comes back hidden, and showing it is up to the caller.
engine::Ref<ui::Rect> AddNotice(const engine::Ref<engine::Node>& parent, std::string name, const std::string& titleTerm,
                                const std::string& bodyTerm) {
    const auto card = look::AddCard(parent, std::move(name), ui::At(ui::CENTER, {0, -110}, {820, 740}));
    ui::AddImage(card, "Signpost", "journey/unbuilt", ui::At(ui::TOP, {0, -220}, {380, 380}));
    ui::AddTermLabel(card, "Title", titleTerm, look::text::TITLE, ui::Band(ui::BOTTOM, 260, 100, 50));
    ui::AddTermLabel(card, "Body", bodyTerm, look::text::BODY.Colored(look::LAVENDER),
                     ui::Band(ui::BOTTOM, 130, 150, 50));
    card->SetActive(false);
    return card;
}

}  // namespace journey
