// A developer's view of the kit and of every way the engine draws. Its own headings are not translated.

#include "app/scenes/gallery_props.h"
#include "app/scenes/scenes.h"
#include "engine/engine.h"
#include "look/look.h"
#include "shell/templates/dialog_parts.h"
#include "shell/widgets/buttons.h"
#include "shell/widgets/decorations.h"
#include "shell/widgets/multi_image_title.h"
#include "shell/widgets/toggles.h"
#include "toolkit/components/shining_item.h"

namespace app {
namespace {

using engine::Ref;
using look::Tone;
using Page = Ref<ui::Rect>;

/// From the top centre of a page.
ui::Place Spot(float x, float y, Vec2 size = {0, 0}) {
    // Positions on a page are measured downwards while the anchor's y points up, so the sign flips
    // here: Spot(0, 150) lies 150 below the top edge.
    return ui::At(ui::TOP, {x, -y}, size);
}

// The note is a child of its sample and hangs 32 below the lower edge, so it follows the sample,
// and rows need room for it.
void AddNote(const Ref<engine::Node>& sample, const char* text) {
    ui::AddLabel(sample, "Note", text, look::text::NOTE.Sized(32), ui::At(ui::BOTTOM, {0, -32}));
}

// Buttons stand in two columns, 255 either side of the middle: centres 510 apart and 480 wide,
// they leave a gap of 30.
void FillKitPage(const Page& page) {
    look::AddLogo(page, Spot(0, 150));
    look::AddButton(page, "Gold", {.term = "TXT_HOME_PLAY", .icon = "icons/play", .sound = "Play"},
                    Spot(-255, 380, {480, 154}));
    look::AddButton(page, "Mint", {.tone = Tone::Mint, .term = "TXT_DIALOG_CONTINUE"}, Spot(255, 380, {480, 154}));
    look::AddButton(page, "Sky", {.tone = Tone::Sky, .term = "TXT_HOME_NUMBER_PAIRS", .icon = "icons/video"},
                    Spot(-255, 560, {480, 154}));
    look::AddButton(page, "Coral", {.tone = Tone::Coral, .term = "TXT_DIALOG_RESTART"}, Spot(255, 560, {480, 154}));

    const auto add =
        look::AddButton(page, "Add", {.tone = Tone::Sky, .icon = "icons/plus", .round = true}, Spot(-400, 770));
    // The offset pulls the badge in from the button's corner, so that it overlaps the round face.
    look::AddCountBadge(add, ui::At(ui::TOP_RIGHT, {-20, -24}))->SetText("4");
    look::AddButton(page, "Locked", {.icon = "icons/lock", .round = true, .greyWhenLocked = true}, Spot(-180, 770))
        ->SetInteractable(false);
    look::AddIconButton(page, "Gear", "icons/gear", Spot(10, 770));
    look::AddCloseButton(page, Spot(170, 770));
    ui::AddImage(page, "Hand", "kit/hand", Spot(380, 780));

    const auto card = look::AddCard(page, "Card", Spot(0, 1010, {980, 200}));
    look::AddPill(card, "Pill", {.icon = "icons/clock"}, ui::At(ui::LEFT, {180, 0}, {270, 68}))->SetText("6d 23h");
    look::AddProgressBar(card, "Bar", ui::At(ui::RIGHT, {-330, 0}, {560, 44}))->SetValue(0.38f);

    const auto icons = ui::AddRect(page, "Icons", Spot(0, 1400, {980, 480}));
    // Ten cells of 72 with nine gaps of 26 take 954 of the 980 width. Five rows take 5 * 72 + 4 *
    // 24 = 456 of the 480 height, so the box holds 50 icons.
    icons->AddComponent<ui::Grid>(ui::Grid::Options{.columns = 10, .cell = {72, 72}, .spacing = {26, 24}});
    // The icons are found by their path, so a new one under "icons/" shows up without a change
    // here.
    for (const render::Sprite& icon : render::Sprite::FindAll("icons/")) ui::AddImage(icons, "Icon", icon);
}

// The two places are bare rects that draw nothing: they only tell the widget where the knob rests,
// 42 to either side of the track's middle.
void AddToggleSlide(const Ref<ui::Rect>& paper, ui::Place place) {
    const auto track = ui::AddImage(paper, "Toggle Slide", "kit/switch_off", place);
    track->AddComponent<ui::Button>();
    const ToggleSlide::Refs refs{
        .onState = ui::AddImage(track, "On", "kit/switch_on"),
        .offState = ui::AddImage(track, "Off", "kit/switch_off"),
        .handle = ui::AddImage(track, "Knob", "kit/knob"),
        .onPos = ui::AddRect(track, "On Place", ui::At(ui::CENTER, {42, -2})),
        .offPos = ui::AddRect(track, "Off Place", ui::At(ui::CENTER, {-42, -2})),
    };
    // Sets the starting state explicitly, as both the on and the off picture have just been added.
    track->AddComponent<ToggleSlide>(refs)->SetIsSet(false);
}

// The caption starts as "Hold me" and turns into 1, 2, 3 as the hold signal repeats, which makes
// its pace visible.
void AddHoldCounter(const Ref<ui::Rect>& paper, ui::Place place) {
    const auto button = look::AddButton(paper, "Hold", {.tone = Tone::Mint, .text = "Hold me"}, place);
    const auto push = button->AddComponent<PushButton>();
    // The count is held by a shared pointer because a lambda's own copies are constant, and so
    // that copies of the handler go on with one count.
    push->OnPushAndHold.Connect(button, [button, count = std::make_shared<int>(0)] {
        look::CaptionOf(button)->SetText(std::to_string(++*count));
    });
}

// Everything is placed in the panel's frame, not in the page, so positions count from the top of
// the paper. Rows of 800 leave 50 on each side of its 900.
void FillPaperPage(const Page& page) {
    const Ref<ui::Rect> paper = look::AddPanel(page, {.size = {900, 1440}, .title = "TXT_SETTINGS_TITLE"}).frame;
    look::AddSwitchRow(paper, "Switch Row", "icons/sound", "TXT_SETTINGS_SOUND", Spot(0, 195, {800, look::ROW_HEIGHT}))
        ->SetOn(true);
    look::AddRowButton(paper, "Row", "icons/book", "TXT_SETTINGS_TUTORIAL", Spot(0, 345, {800, look::ROW_HEIGHT}));
    AddToggleSlide(paper, Spot(-300, 510));
    AddHoldCounter(paper, Spot(130, 510, {540, 140}));
    look::AddProgressBar(paper, "Bar", Spot(0, 650, {800, 44}), Tone::Gold, look::Ground::Paper)->SetValue(0.7f);

    const auto field = look::AddWell(paper, "Field", Spot(0, 770, {800, 110}), look::Ground::Paper);
    // The input field sits on the well itself and is given both labels: the typed text, empty at
    // first, and the hint.
    field->AddComponent<ui::InputField>(ui::InputField::Refs{
        .label = ui::AddLabel(field, "Text", "", look::text::INK_LABEL),
        .placeholder = ui::AddLabel(field, "Placeholder", "Type here", look::text::INK_NOTE),
    });

    // Each language gets a box 150 high and a step of 170. Three of them start at 920, 1090 and
    // 1260; a fourth at 1430 would run past the paper's 1440.
    float y = 920;
    for (const std::string& language : terms::Languages()) {
        // Translates into the named language without switching the current one, so the languages
        // can be compared side by side.
        ui::AddLabel(paper, language, terms::TranslateTo(language, "TXT_DAILY_HELP_TROPHY"), look::text::INK_BODY,
                     Spot(0, y, {800, 150}));
        y += 170;
    }
}

// Columns count from the middle, 200 apart: column -2 is at -400, and pictures of 160 leave gaps
// of 40. The image is returned so that the caller can apply the one effect its note names.
Ref<ui::Image> AddSample(const Page& page, const char* note, const char* sprite, int column, float y) {
    auto sample = ui::AddImage(page, note, sprite, Spot(column * 200.0f, y, {160, 160}));
    AddNote(sample, note);
    return sample;
}

void AddImageSamples(const Page& page) {
    AddSample(page, "tinted", "icons/heart", -2, 130)->SetColor(look::CORAL);
    AddSample(page, "greyscale", "kit/logo_l", -1, 130)->effects.greyscale = true;
    AddSample(page, "dissolve", "kit/logo_m", 0, 130)->effects.dissolve = 0.45f;
    AddSample(page, "shine", "kit/logo_b", 1, 130)->AddComponent<ShiningItem>();
    AddSample(page, "additive", "fx/glow", 2, 130)->SetBlend(render::Blend::Additive);

    AddSample(page, "sliced", "kit/card", -2, 390);
    // Only the amount is set here, so the fill runs in its default direction; the dial below names
    // its own.
    AddSample(page, "linear fill", "kit/star", -1, 390)->SetFillAmount(0.6f);
    const auto dial = AddSample(page, "radial fill", "kit/round_mint", 0, 390);
    dial->SetFillFrom(ui::FillFrom::Clockwise);
    dial->SetFillAmount(0.7f);
    AddSample(page, "group", "kit/logo_u", 1, 390)->AddComponent<ui::CanvasGroup>()->SetAlpha(0.5f);

    // A polyline is no image, so it can't go through AddSample. Its place is worked out by hand to
    // match column 2: 2 * 200 = 400.
    const auto line = ui::AddRect(page, "polyline", Spot(400, 390, {160, 160}))->AddComponent<render::Polyline>();
    // Points are offsets from the rect's middle, and stay within the 80 that half of its size
    // allows.
    line->points = {{-70, -50}, {-25, 55}, {20, -35}, {70, 50}};
    line->startWidth = 6;
    line->endWidth = 22;
    line->SetColor(look::GOLD);
    AddNote(line, "polyline");
}

void AddMaskSamples(const Page& page) {
    const auto window = look::AddWell(page, "Masked Particles", Spot(-340, 690, {300, 220}));
    AddNote(window, "particles in a mask");
    // The mask has a rect of its own inside the window. The note hangs below the window's edge,
    // and a mask on the window itself would cut it off.
    const auto clip = ui::AddRect(window, "Clip");
    clip->AddComponent<ui::RectMask>();
    // This must stay a reference: the lines below change the recipe inside the component, and
    // changes to a copy would be lost.
    render::ParticleRecipe& recipe = look::AddConfetti(clip, ui::At(ui::BOTTOM))->recipe;
    recipe.rate = 40;
    recipe.loop = true;
    recipe.speed = {300, 900};

    const auto stage = look::AddWell(page, "Moving Mask", Spot(0, 690, {300, 220}));
    AddNote(stage, "moving mask");
    // The first star fills the content's box, centred at -65 on the stage; the second lies 130
    // further right, outside that box, at 65.
    const auto content = ui::AddRect(stage, "Content", ui::At(ui::CENTER, {-65, 0}, {130, 130}));
    for (const float x : {0, 130}) ui::AddImage(content, "Star", "kit/star", ui::At(ui::CENTER, {x, 0}, {120, 120}));
    // The edge starts exactly over the first star. Its tween to 65 covers the 130 between the
    // stars, so the window swings from one to the other and back.
    const auto edge = ui::AddRect(stage, "Edge", content->GetPlace());
    stage->AddComponent<MovingMask>(edge, content);
    tween::AnchorX(edge, 65, 1.5f).Ease(Ease::InOutSine).Loops(tween::FOREVER, tween::Loop::Yoyo);
}

/// A tile that hops and turns over, and comes down wearing the next letter.
void AddAnimationSample(const Page& page) {
    // One round is a hop and a rest, 1.4 seconds in all.
    constexpr float HOP_SECONDS = 0.8f, REST_SECONDS = 0.6f;
    constexpr std::array<const char*, 4> LETTERS{"l", "u", "m", "b"};

    const auto stage = look::AddWell(page, "Animation", Spot(340, 690, {300, 220}));
    AddNote(stage, "animation");
    const auto shadow = ui::AddImage(stage, "Shadow", "fx/glow", ui::At(ui::BOTTOM, {0, 36}, {150, 40}), look::SHADOW);
    const auto tile = ui::AddImage(stage, "Tile", {}, ui::At(ui::BOTTOM, {0, 90}, {100, 100}));

    const auto figure = stage->AddComponent<tween::Animator>();
    for (const char* letter : LETTERS) {
        // The sprite is looked up once, while the skin is being registered; putting the skin on
        // later only assigns it.
        figure->AddSkin(
            letter, [tile, sprite = render::Sprite(fmt::format("kit/logo_{}", letter))] { tile->SetSprite(sprite); });
    }
    figure->AddClip("Hop", [tile, shadow] {
        // Each hop begins upright, whatever angle the last turn left behind.
        tile->SetLocalRotation(0);
        // The jump ends at the position it started from, and the joined tweens run beside it for
        // the same 0.8 seconds. Turn::Full makes -360 a real turn: by the shortest way, start and
        // end are one angle and nothing would move. The shadow shrinks while the tile is up.
        return tween::Sequence(tile)
            .Append(tween::LocalJump(tile, tile->LocalPosition(), 60, 1, HOP_SECONDS))
            .Join(tween::LocalRotate(tile, -360, HOP_SECONDS, tween::Turn::Full).Ease(Ease::InOutQuad))
            .Join(tween::PunchScale(shadow, {-0.5f, -0.3f}, HOP_SECONDS, 1, 0));
    });
    // This handler keeps the animation going: it changes the letter at the landing, rests, then
    // plays the next hop, which completes here again. The count wraps by the number of letters: 1,
    // 2, 3 give u, m, b, and 4 % 4 = 0 gives l. The letters are captured by copy, since the
    // handler outlives this function.
    figure->completed.Connect(figure, [figure, worn = std::make_shared<size_t>(0), LETTERS](const std::string&) {
        figure->SetSkin(LETTERS[++*worn % LETTERS.size()]);
        tween::DelayedCall(figure, REST_SECONDS, [figure] { figure->Play("Hop"); });
    });
    // The tile was made without a sprite, so it needs a skin before the first hop.
    figure->SetSkin(LETTERS[0]);
    figure->Play("Hop");
}

// The title mixes Latin, Japanese and accented Vietnamese letters, so a font that lacks any of
// these shows it here.
void AddTextSamples(const Page& page) {
    const auto title =
        shell::AddLetterTitle(page, "Letters", "Combo コンボ Tuyệt", look::text::SHOUT, Spot(0, 960, {980, 140}));
    title->SetupTitle();
    title->ScaleContinuouslyTitle();
    ui::AddLabel(page, "Rich", "Colours <color=#ffc651>inside</color> a <color=#29d5b1>text</color>", look::text::LABEL,
                 Spot(0, 1090));
    const auto narrow = look::AddWell(page, "Narrow", Spot(0, 1200, {600, 90}));
    // With 20 kept free on each side, the line has 560 of the well's 600 to fit into.
    ui::AddLabel(narrow, "Text", "A long line shrinks to fit its box", look::text::HEADING,
                 ui::Stretch({.left = 20, .right = 20}));

    const auto list = ui::AddScrollView(page, "Scroll View", ui::Axis::Horizontal, Spot(0, 1420, {980, 220}));
    list->Content()->AddComponent<ui::Stack>(ui::Stack::Options{.spacing = 30});
    // The stack sets the discs in a row and the fitter widens the content to hold them; that extra
    // width is what there is to scroll.
    list->Content()->AddComponent<ui::ContentFitter>(ui::ContentFitter::Options{.width = true});
    for (const render::Sprite& disc : render::Sprite::FindAll("kit/round_"))
        ui::AddImage(list->Content(), "Disc", disc);
    ui::AddLabel(page, "Note", "scroll view", look::text::NOTE.Sized(32), Spot(0, 1560));
}

void FillDrawingPage(const Page& page) {
    AddImageSamples(page);
    AddMaskSamples(page);
    AddAnimationSample(page);
    AddTextSamples(page);
}

// Steps through the list and wraps: with three languages, index 2 leads to (2 + 1) % 3 = 0. The
// list must hold at least one, as its size is the divisor.
void NextLanguage() {
    const auto& languages = terms::Languages();
    const size_t current = std::ranges::find(languages, terms::Language()) - languages.begin();
    terms::SetLanguage(languages[(current + 1) % languages.size()]);
}

}  // namespace

// Each page is a name and a function that fills it. A further page needs a row in this table and a
// higher array size; its button follows from the loop below.
void BuildGalleryScene(Ref<engine::Object> scene) {
    constexpr std::array<std::pair<const char*, void (*)(const Page&)>, 4> PAGES{
        {{"Kit", FillKitPage}, {"Paper", FillPaperPage}, {"Drawing", FillDrawingPage}, {"Props", FillPropsPage}}};

    look::AddBackdrop(scene, look::Scenery::Night);
    const auto canvas = ui::AddCanvas(scene, "Gallery");
    const auto stage = ui::AddRect(canvas, "Stage", ui::At(ui::CENTER, {0, 90}, {1080, 1680}));
    // Only one page exists at a time. The old one is destroyed before the next is built, so
    // returning to a page starts it afresh, with its counters and switches reset.
    const auto show = [stage](void (*fill)(const Page&)) {
        stage->DestroyChildren();
        engine::Instantiate(
            {"Page", [fill](Ref<engine::Object> page) { fill(page->AddComponent<ui::Rect>(ui::Stretch())); }}, stage);
    };

    const auto bar = ui::AddRect(canvas, "Bar", ui::Band(ui::BOTTOM, 100, 130));
    bar->AddComponent<ui::Stack>(ui::Stack::Options{.spacing = 16});
    // Four buttons of 216 with a gap of 16 after each take 928 of the stage's 1080 width, which
    // leaves 152 for the globe.
    for (const auto& [name, fill] : PAGES) {
        look::AddButton(bar, fmt::format("{} Button", name), {.tone = Tone::Night, .text = name},
                        ui::At(ui::CENTER, {0, 0}, {216, 130}))
            ->clicked.Connect(stage, [show, fill = fill] { show(fill); });
    }
    look::AddIconButton(bar, "Language", "icons/globe", {})->clicked.Connect(stage, NextLanguage);
    // Without this the stage would stay bare until the first press.
    show(FillKitPage);
}

}  // namespace app
