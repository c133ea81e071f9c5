// The gallery's props: components that a scene may place, each at work. Its captions are not translated.

#include "app/scenes/gallery_props.h"

#include "blockpuzzle/play/effects/decorations.h"
#include "blockpuzzle/play/magic_hat.h"
#include "blockpuzzle/play/services/audio_manager.h"
#include "blockpuzzle/play/services/screen_services.h"
#include "blockpuzzle/play/widgets/labels.h"
#include "blockpuzzle/play/widgets/more_games.h"
#include "engine/engine.h"
#include "look/look.h"
#include "platform/device.h"
#include "toolkit/input/rect_ex.h"
#include "toolkit/input/touch_object.h"
#include "toolkit/transitions/ui_view.h"

namespace app {
namespace {

using engine::Ref;
using look::Tone;
using Page = Ref<ui::Rect>;

// With wells 310 wide, this leaves a gap of 40 between neighbours.
constexpr float COLUMN = 350;
constexpr Vec2 CELL{310, 170};
/// The centres of the rows, down from the top of the page.
constexpr float ROWS[] = {130, 392, 654, 916, 1178, 1450};

/// In one of the three columns (-1, 0, 1) of a row.
ui::Place Cell(float column, int row, Vec2 size = CELL) {
    // The row picks an entry of ROWS and so has to be 0 to 5. Heights are negated because y grows
    // upwards: column -1 of row 1 has its centre at (-350, -392). A fraction puts the centre
    // between two columns, as the wide well of the last row does.
    return ui::At(ui::TOP, {column * COLUMN, -ROWS[row]}, size);
}

Ref<ui::Label> AddCaption(const Ref<engine::Node>& sample, std::string_view text) {
    // The caption's centre lies 32 below the sample's lower edge, in the space between two rows.
    // The name is what NoteOf searches for, so the two must agree.
    return ui::AddLabel(sample, "Note", text, look::text::NOTE.Sized(32), ui::At(ui::BOTTOM, {0, -32}));
}

Ref<ui::Label> NoteOf(const Ref<engine::Node>& sample) {
    // Works only on a sample that AddCaption has been given, since it requires the child of that
    // name.
    return sample->FindChild("Note")->RequireComponent<ui::Label>();
}

Ref<ui::Image> AddWell(const Page& page, std::string name, std::string_view caption, ui::Place place) {
    const auto well = look::AddWell(page, std::move(name), place);
    // The caption hangs under the well but is not returned; callers that change it later get it
    // through NoteOf.
    AddCaption(well, caption);
    return well;
}

/// A rectangle over all of a well that keeps particles inside it.
Ref<ui::Rect> AddClip(const Ref<engine::Node>& well) {
    const auto clip = ui::AddRect(well, "Clip");
    // The mask cuts off whatever is placed below this rectangle. The caption is a child of the
    // well instead, and so stays visible outside it.
    clip->AddComponent<ui::RectMask>();
    return clip;
}

/// A well that answers taps.
Ref<ui::Button> AddTapWell(const Page& page, std::string name, std::string_view caption, ui::Place place) {
    // The button sits on the well itself, so the whole well takes the tap and not just the picture
    // in it.
    return AddWell(page, std::move(name), caption, place)->AddComponent<ui::Button>();
}

/// Calls `each` on every tap, with true on every other one, starting with the first.
void OnEveryOtherTap(const Ref<ui::Button>& button, std::function<void(bool odd)> each) {
    // The flag lives on the heap so that it outlasts this call and is shared by copies of the
    // handler. It starts false and is flipped before it is passed on: the first tap gives true,
    // the second false.
    button->clicked.Connect(button,
                            [each = std::move(each), odd = std::make_shared<bool>(false)] { each(*odd = !*odd); });
}

void AddRollingDigits(const Page& page) {
    constexpr int PLACES = 4, START = 1260, STEP = 375;
    constexpr Vec2 WHEEL{66, 132};

    const auto well = AddTapWell(page, "Rolling Digits", "tap: digits roll", Cell(-1, 0));
    // Four wheels of 66 make a window 264 wide and one digit high. Its mask hides the parts of the
    // digits that roll out of it.
    const auto window = ui::AddRect(well, "Window", ui::At(ui::CENTER, {0, 0}, {PLACES * WHEEL.x, WHEEL.y}));
    window->AddComponent<ui::RectMask>();
    std::vector<Ref<AnimationLabel>> wheels;
    for (int place = 0; place < PLACES; ++place) {  // the units first, on the right
        // Centres the row of wheels on the window: the units stand at x = 99, then come 33, -33
        // and -99.
        const float x = ((PLACES - 1) / 2.0f - place) * WHEEL.x;
        const auto wheel = ui::AddRect(window, "Wheel", ui::At(ui::CENTER, {x, 0}, WHEEL));
        const auto addDigit = [&](std::string name) {
            return ui::AddLabel(wheel, std::move(name), "", look::text::SCORE.Sized(104));
        };
        // Each wheel has two labels, one for the digit and one for the old one that it replaces.
        // They start empty and are filled when the score is set.
        wheels.push_back(wheel->AddComponent<AnimationLabel>(AnimationLabel::Refs{addDigit("Digit"), addDigit("Old")}));
    }
    // The wheels are handed over with the units first, so their order in the list matters as much
    // as their places.
    const auto score = window->AddComponent<ScoreLabel>(wheels);
    // The opening number is set with false, and those that follow a tap with true, which makes
    // them roll.
    score->SetNumber(START, false);
    well->clicked.Connect(well, [score, number = std::make_shared<int>(START)] {
        *number = (*number + STEP) % 10000;
        score->SetNumber(*number, true);
    });
}

void AddSmile(const Page& page) {
    const auto well = AddTapWell(page, "Smile", "tap: smile rests", Cell(0, 0));
    const auto picture = ui::AddImage(well, "Face", "blockui/face_4", ui::At(ui::CENTER, {0, 0}, {130, 143}));
    const auto face = picture->AddComponent<SmileFace>(SmileFace::Refs{picture, "blockui/face_4", "blockui/face_5"});
    // The face moves from the start, so the first tap, which passes true, has to be the one that
    // stops it.
    face->StartAnimate();
    OnEveryOtherTap(well, [face, caption = NoteOf(well)](bool rest) {
        rest ? face->StopAnimate() : face->StartAnimate();
        // The caption tells what the next tap will do, not what the face is doing now.
        caption->SetText(rest ? "tap: smile flips" : "tap: smile rests");
    });
}

void AddMagicHat(const Page& page) {
    // A plain well, since the button inside it takes the taps.
    const auto well = AddWell(page, "Hat Well", "tap: the hat dims", Cell(1, 0));
    const auto button = look::AddButton(well, "Magic Hat", {.tone = Tone::Sky, .round = true, .sound = "ButtonClick"},
                                        ui::At(ui::CENTER, {0, 2}));
    button->SetScale(0.8f);
    // The hat, the wand and the count go below the button's face, not beside it.
    const auto face = button->FindChild("Face");
    const auto hat = ui::AddImage(face, "Hat", "blockui/hat", ui::At(ui::CENTER, {0, 6}, {124, 124}));
    const auto wand = ui::AddImage(face, "Wand", "kit/star", ui::At(ui::CENTER, {-46, 44}, {56, 56}));
    const auto count = look::AddCountBadge(face, ui::At(ui::TOP_RIGHT, {-20, -24}));
    count->SetText("3");
    // The count is a label, while the hat wants the picture behind it, so that is looked up among
    // its parents.
    const auto hatButton =
        button->AddComponent<MagicHat>(MagicHat::Refs{hat, wand, count->GetComponentInParent<ui::Image>()});
    button->clicked.Connect(button, [hatButton, button] {
        // The hat dims and the button stops answering, so this works once for each visit to the
        // page.
        hatButton->Disable();
        button->SetInteractable(false);
    });
}

void AddEmitters(const Page& page) {
    const auto line = AddWell(page, "Sequential Emitter", "sparks in turn", Cell(-1, 1));
    // The sparks sit inside the clip, which cuts off any that would leave the well.
    const auto sparks = ui::AddRect(AddClip(line), "Sparks", ui::At(ui::BOTTOM, {0, 34}))
                            ->AddComponent<render::Particles>(render::ParticleRecipe{
                                .sprites = {"fx/spark"},
                                .colors = {look::GOLD, look::LAMPLIGHT},
                                .area = {250, 0},
                                .direction = {88, 92},
                                .speed = {110, 130},
                                .lifetime = 0.9f,
                                .size = {34, 46},
                                .sizeOverLife = {{0, 1}, {1, 0.3f}},
                            });
    sparks->AddComponent<SequentialParticleEmitter>(sparks, 12);

    const auto crossWell = AddWell(page, "Cross Emitter", "a cross of sparks", Cell(0, 1));
    const auto cross = ui::AddRect(AddClip(crossWell), "Cross", ui::At(ui::CENTER));
    // At this scale they lie 70 out, within the 85 from the middle of the well to its upper and
    // lower edges.
    cross->SetScale(0.7f);  // the emitter's points lie a hundred units out
    const auto dots = cross->AddComponent<render::Particles>(render::ParticleRecipe{
        .sprites = {"fx/dot"},
        .colors = {look::MINT, look::SKY},
        .blend = render::Blend::Additive,
        .speed = {40, 140},
        .lifetime = {0.3f, 0.7f},
        .size = {10, 24},
        .sizeOverLife = {{0, 1}, {1, 0.4f}},
    });
    dots->AddComponent<ParticleFixPosComponent>(dots);

    const auto snow = AddTapWell(page, "Snow Burst", "tap: a snow burst", Cell(1, 1));
    ui::AddImage(snow, "Flake", "fx/star", ui::At(ui::CENTER, {0, 0}, {64, 64}), look::LAVENDER.WithAlpha(0.4f));
    // The clip is made once, when the handler is connected, and is kept by it. Each tap adds a new
    // burst under that same clip, so quick taps can overlap.
    snow->clicked.Connect(snow, [clip = AddClip(snow)] {
        engine::Instantiate({"Snowflakes",
                             [](Ref<engine::Object> root) {
                                 root->AddComponent<ui::Rect>(ui::At(ui::CENTER));
                                 // The burst plays as soon as it is enabled, so creating the
                                 // object is enough to start it.
                                 root->AddComponent<render::Particles>(render::ParticleRecipe{
                                     .sprites = {"fx/star", "fx/dot"},
                                     .colors = {look::WHITE, look::LAVENDER, look::SKY},
                                     .burst = 36,
                                     .duration = 1.2f,
                                     .playOnEnable = true,
                                     .speed = {120, 320},
                                     .gravity = {0, -160},
                                     .drag = 1.5f,
                                     .lifetime = {0.8f, 1.2f},
                                     .size = {14, 30},
                                     .spin = {-200, 200},
                                 });
                                 root->AddComponent<ParticleSnowExplosion>();
                             }},
                            clip);
    });
}

/// A frame whose picture, until it arrives, leaves a sign of waiting in view. There is no address to load one from
/// here, so it waits for good.
template <class Promotion>
Ref<Promotion> AddPromotion(const Page& page, std::string name, std::string_view caption, float column,
                            const std::function<Ref<ui::Button>(const Ref<ui::Image>& frame)>& addButton) {
    // The column is chosen by the caller, but the row is fixed: promotions stand in row 2.
    const auto frame = AddWell(page, std::move(name), caption, Cell(column, 2));
    ui::AddImage(frame, "Waiting", "icons/download", ui::At(ui::CENTER, {0, 0}, {80, 80}),
                 look::LAVENDER.WithAlpha(0.5f));
    // The picture has no sprite yet and lies over the sign of waiting, with a margin of 12 on each
    // side.
    const auto picture = ui::AddImage(frame, "Picture", {}, ui::Stretch(engine::Insets::All(12)));
    // Both kinds of promotion are built from the same parts. The caller decides whether the button
    // is the frame itself or something added to it.
    const auto promotion =
        frame->AddComponent<Promotion>(ButtonMoreGames::Refs{picture->AddComponent<WWWImage>(), addButton(frame)});
    promotion->LoadData("&" + platform::Device::Get().AppId());
    return promotion;
}

void AddPromotions(const Page& page) {
    const auto moreGames = AddPromotion<ButtonMoreGames>(page, "More Games", "more games", -1, [](const auto& frame) {
        // The frame's type is a parameter of this lambda, so the word template is needed for the
        // call to be parsed.
        return frame->template AddComponent<ui::Button>();
    });
    // The button was put on the frame, the same object as the promotion, which is why it can be
    // found from there.
    moreGames->GetComponent<ui::Button>()->clicked.Connect(moreGames, &ButtonMoreGames::ShowGame);

    AddPromotion<ButtonShowNewGame>(page, "New Game", "a new game", 0, [](const auto& frame) {
        // Here the button is a child of the frame, so only the round button answers taps and not
        // the whole well.
        const auto play = look::AddButton(frame, "Play", {.icon = "icons/play", .round = true}, ui::At(ui::CENTER));
        play->SetScale(0.7f);
        return play;
    });
}

void AddDelayedButton(const Page& page) {
    const auto button = look::AddButton(
        page, "Delayed Button", {.tone = Tone::Mint, .text = "Ring", .greyWhenLocked = true}, Cell(1, 2, {300, 150}));
    // There is no well here: the button fills the cell and carries the caption itself.
    AddCaption(button, "rests after a ring");
    const auto bell = button->AddComponent<audio::Source>();
    bell->clip = audio::Clip("ChangeTab");
    // The ring and the count are two separate handlers of the same tap.
    button->clicked.Connect(button->AddComponent<ButtonAudioSource>(bell), &ButtonAudioSource::PlayButtonClicked);
    // The count is kept on the heap between taps and is raised before it is shown, so the first
    // ring reads "Rang 1".
    button->clicked.Connect(button, [caption = look::CaptionOf(button), rings = std::make_shared<int>(0)] {
        caption->SetText(fmt::format("Rang {}", ++*rings));
    });
    // Given no time of its own, unlike the wells of the transitions, which pass theirs.
    button->AddComponent<DelayedButton>();
}

/// A well whose taps take its tile away and bring it back. It rests while the tile moves, since a transition that
/// has begun runs to its end.
Ref<ui::Button> AddTransitionWell(const Page& page, std::string name, std::string_view caption, float column) {
    constexpr float REST_SECONDS = 0.6f;

    const auto well = AddTapWell(page, std::move(name), caption, Cell(column, 3));
    // Must last at least as long as the transitions in these wells, or a tap could arrive while a
    // tile still moves and put the taps out of step with it.
    well->AddComponent<DelayedButton>(REST_SECONDS);
    return well;
}

Ref<ui::Image> AddTile(const Ref<engine::Node>& parent, std::string name, const char* sprite) {
    return ui::AddImage(parent, std::move(name), sprite, ui::At(ui::CENTER, {0, 0}, {130, 130}));
}

/// A rectangle that fills the well, with a canvas group for a transition of its own.
Ref<ui::Rect> AddGroup(const Ref<engine::Node>& well, std::string name) {
    const auto group = ui::AddRect(well, std::move(name));
    // The group comes before the transition that the callers add to the same object.
    group->AddComponent<ui::CanvasGroup>();
    return group;
}

void AddTransitions(const Page& page) {
    // The view hands each transition below it the actions that it runs when done.
    page->AddComponent<UIView>("Props");

    const auto scaleWell = AddTransitionWell(page, "Scale Transition", "tap: it scales", -1);
    // The transition is on the tile itself, so the well and its caption keep their size.
    const auto scale = AddTile(scaleWell, "Scaled Tile", "kit/logo_l")->AddComponent<UITransitionScale>();
    // The tile starts in view, so the first tap hides it.
    OnEveryOtherTap(scaleWell, [scale](bool away) { away ? scale->Hide() : scale->Show(); });

    const auto fadeWell = AddTransitionWell(page, "Fade Transition", "tap: it fades", 0);
    const auto fading = AddGroup(fadeWell, "Fading");
    AddTile(fading, "Faded Tile", "kit/logo_u");
    // Works on the group, so the tile inside fades with it and needs no transition of its own.
    const auto fade = fading->AddComponent<UITransitionCanvasFade>();
    OnEveryOtherTap(fadeWell, [fade](bool away) { away ? fade->Hide() : fade->Show(); });

    // The iris closes to show its group, as over a change of scene, and opens wide to hide it.
    const auto irisWell = AddTransitionWell(page, "Iris Transition", "tap: an iris", 1);
    const auto closing = AddGroup(irisWell, "Closing");
    // The hole is 150 wide and the tile 130, so at full size the mask leaves the whole tile in
    // view.
    const auto hole = ui::AddRect(closing, "Hole", ui::At(ui::CENTER, {0, 0}, {150, 150}));
    hole->AddComponent<ui::RectMask>();
    AddTile(hole, "Masked Tile", "kit/logo_m");
    const auto iris = closing->AddComponent<UITransitionCanvasScale>(hole, 1.0f);
    // The other way round from the two wells before: the first tap shows, because showing is what
    // closes the iris.
    OnEveryOtherTap(irisWell, [iris](bool close) { close ? iris->Show() : iris->Hide(); });
}

void AddTouchObjects(const Page& page) {
    constexpr Vec2 TILE{110, 110}, DISC{120, 127};

    const auto dragged = ui::AddImage(AddWell(page, "Drag Well", "drag the tile", Cell(-1, 4)), "Dragged Tile",
                                      "block/square1_3", ui::At(ui::CENTER, {0, 0}, TILE));
    // Takes the same size as the picture. Change the two together, or the tile will answer touches
    // where it is not seen.
    dragged->AddComponent<RectEx>(TILE);
    dragged->AddComponent<TouchDrag>();

    const auto zoneWell = AddWell(page, "Touch Zone", "tap the disc", Cell(0, 4));
    const auto disc = ui::AddImage(zoneWell, "Zone Disc", "kit/round_sky", ui::At(ui::CENTER, {0, 0}, DISC));
    disc->AddComponent<RectEx>(DISC);
    // The count is shared between touches and goes up on release, so the first tap reads "zone: 1
    // tap" and the next "zone: 2 taps".
    disc->AddComponent<TouchZone>()->onTouchReleased.Connect(
        disc, [caption = NoteOf(zoneWell), taps = std::make_shared<int>(0)] {
            ++*taps;
            caption->SetText(fmt::format("zone: {} {}", *taps, *taps == 1 ? "tap" : "taps"));
        });

    const auto pad = AddWell(page, "Touch Pad", "drag on the pad", Cell(1, 4));
    ui::AddImage(pad, "Hand", "kit/hand", ui::At(ui::CENTER, {0, -6}, {90, 110}), Color::White().WithAlpha(0.25f));
    const auto glow = look::AddGlow(pad, ui::At(ui::CENTER, {0, 0}, {90, 90}), look::LAMPLIGHT);
    // Stays hidden until a touch gives it a position.
    glow->SetActive(false);
    pad->AddComponent<RectEx>(CELL);
    const auto handle = pad->AddComponent<TouchHandle2D>();
    // A glow marks each position that the pad reports, in the world, and the caption gives it on the screen.
    const auto report = [glow, caption = NoteOf(pad)](const char* phase, bool held) {
        // The handler copies what it uses, because it is called long after this function has
        // returned.
        return [=](const TouchData& touch) {
            glow->SetActive(held);
            glow->SetPosition(touch.WorldPosition);
            caption->SetText(fmt::format("{} {:.0f}, {:.0f}", phase, touch.TouchPosition.x, touch.TouchPosition.y));
        };
    };
    handle->onTouchBegan.Connect(pad, report("down at", true));
    handle->onTouchMove.Connect(pad, report("at", true));
    // A release hides the glow but still writes where the finger was lifted.
    handle->onTouchReleased.Connect(pad, report("up at", false));
}

/// Tiles to drag into a ring, either held by the finger or eased after it. Either way takes any collider touched,
/// so only one of them is on at a time.
void AddColliders(const Page& page) {
    constexpr Vec2 TILE{110, 110}, RING{170, 170};

    const auto ground = AddWell(page, "Collider Ground", "drop a tile in the ring: it is logged",
                                Cell(-0.5f, 5, {CELL.x + COLUMN, CELL.y + 60}));
    const auto hold = ground->AddComponent<Dragging>();
    const auto ease = ground->AddComponent<TouchObject2DHandler>();
    // Holding is on at first, to match the button's caption. The first tap passes true and
    // switches to easing.
    ease->SetEnabled(false);
    const auto mode = look::AddButton(ground, "Drag Mode", {.tone = Tone::Sky, .text = "Hold", .sound = "ToggleSound"},
                                      ui::At(ui::LEFT, {100, 0}, {160, 130}));
    OnEveryOtherTap(mode, [hold, ease, caption = look::CaptionOf(mode)](bool easing) {
        // The caption names the way that is now in use, unlike the smile's, which names the next
        // one.
        hold->SetEnabled(!easing);
        ease->SetEnabled(easing);
        caption->SetText(easing ? "Ease" : "Hold");
    });

    const auto ring = ui::AddImage(ground, "Catcher", "fx/ring", ui::At(ui::RIGHT, {-115, 0}, RING), look::MINT);
    ring->AddComponent<input::Collider>(RING);
    // Only the ring is a trigger; the tiles have plain colliders. The check that follows is on the
    // ring as well, so one component serves both tiles.
    ring->AddComponent<input::Trigger>();
    ring->AddComponent<ParticleCollisionCheck>();
    for (const auto& [name, sprite, x] :
         {std::tuple{"Red Tile", "block/square1_1", -85.0f}, std::tuple{"Green Tile", "block/square1_2", 45.0f}}) {
        // The centres are 130 apart and the tiles 110 wide, so they start 20 apart and clear of
        // both the button and the ring.
        ui::AddImage(ground, name, sprite, ui::At(ui::CENTER, {x, 0}, TILE))->AddComponent<input::Collider>(TILE);
    }
}

void AddNativeSizes(const Page& page) {
    // Each picture is given a size of nothing, and takes its sprite's as it starts.
    constexpr Vec2 NOTHING{1, 1};

    // As tall as the collider ground beside it, so that the last row lines up.
    const auto well = AddWell(page, "Native Sizes", "native sizes", Cell(1, 5, {CELL.x, CELL.y + 60}));
    ui::AddImage(well, "Star", "blockui/star_full", ui::At(ui::CENTER, {-80, 0}, NOTHING))
        ->AddComponent<AutoNativeSize>();
    const auto row = ui::AddRect(well, "Row", ui::At(ui::CENTER, {72, 0}, {150, 100}));
    row->AddComponent<ui::Stack>(ui::Stack::Options{.spacing = 14});
    for (const char* sprite : {"fx/star", "kit/knob"})
        ui::AddImage(row, "Picture", sprite, ui::At(ui::CENTER, {}, NOTHING));
    // Added after the pictures, so that the row already has its children.
    row->AddComponent<AutoNativeSizeChilds>();
}

}  // namespace

void FillPropsPage(const Page& page) {
    // Each call places its samples by column and row, so the order here does not move them. A new
    // sample needs a free cell.
    AddRollingDigits(page);
    AddSmile(page);
    AddMagicHat(page);
    AddEmitters(page);
    AddPromotions(page);
    AddDelayedButton(page);
    AddTransitions(page);
    AddTouchObjects(page);
    AddColliders(page);
    AddNativeSizes(page);
}

}  // namespace app
