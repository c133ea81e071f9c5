/*
 * Drives the UI, input and drawing through whole frames and checks what comes back. Buttons made
 * by AddButton write each pointer event and click into one story string, so a single comparison
 * checks both which events arrived and their order. Touches and keys that go in through
 * input::feed show their effect once the runtime is stepped, while the hands helper is followed by
 * checks at once. Where a test makes several checks in a row, it empties the story with
 * std::exchange so that each starts from nothing. The Resources tests at the end look at lookups,
 * translations and texture reading instead.
 */
#include "engine/render/draw_list.h"
#include "engine/render/lineup.h"
#include "engine/render/painter.h"
#include "support/fixtures.h"

namespace {

using engine::Ref;

class Interface : public EngineTest {
protected:
    /// A button in the middle of the screen that tells its story.
    Ref<ui::Button> AddButton(const Ref<engine::Node>& parent) {
        const auto button =
            ui::AddRect(parent, "button", ui::At(ui::CENTER, {0, 0}, {200, 200}))->AddComponent<ui::Button>();
        // The listener sits beside the button on the same object and hears a press even when the
        // button refuses to click. That is how the tests tell "down up " from "down up click ".
        button->AddComponent<Listener>(story);
        button->clicked.Connect(button, [this] { story += "click "; });
        return button;
    }

    // Holds a reference to the fixture's string, not a copy, so its notes and those of the clicked
    // signal fall into one sequence.
    struct Listener : ui::PointerHandler {
        explicit Listener(std::string& story) : story(story) {}
        void OnPointerDown(const ui::Pointer&) override { story += "down "; }
        void OnPointerUp(const ui::Pointer&) override { story += "up "; }
        std::string& story;
    };

    // Joins the component names in the order in which the lineup hands them over for drawing, so
    // objects with one-letter names read back as a word.
    static std::string DrawingOrder() {
        std::string names;
        render::Lineup lineup(render::Lineup::Purpose::Drawing);
        for (const auto& entry : lineup.Gather()) names += entry.component->Name();
        return names;
    }

    // The centre of a 1080 by 1920 logical screen. AddButton centres its button on its parent, so
    // a touch here lands on it.
    const Vec2 middle{540, 960};
    Ref<ui::Canvas> canvas = ui::AddCanvas({}, "canvas");
    std::string story;
};

TEST_F(Interface, TheLogicalScreenFollowsTheWindow) {
    // Pairs of window size in pixels and expected logical size. The logical screen is at least
    // 1080 wide and 1920 high in each: a taller window gains height, and a wider one gains width
    // up to 1440.
    const std::pair<Vec2i, Vec2> sizes[] = {{{540, 960}, {1080, 1920}},
                                            {{1080, 2400}, {1080, 2400}},
                                            {{1536, 2048}, {1440, 1920}},
                                            {{1920, 1080}, {1440, 1920}}};
    // Its centre lies 50 in from the top right and it is 100 wide and high, so its upper corner
    // must coincide with the screen's at each size.
    const auto corner = ui::AddRect(canvas, "corner", ui::At(ui::TOP_RIGHT, {-50, -50}, {100, 100}));
    for (const auto& [pixels, logical] : sizes) {
        screen::SetPixelSize(pixels);
        EXPECT_EQ(screen::Size(), logical);
        EXPECT_LT(glm::distance(corner->ScreenBounds().max, logical), 0.01f);
    }
    // Still the last window, 1920 by 1080. A logical 1440 by 1920 scaled to 1080 pixels of height
    // is 810 wide, which leaves (1920 - 810) / 2 = 555 for each side bar.
    EXPECT_EQ(screen::PixelViewport().min.x, 555);
}

TEST_F(Interface, CanvasesShareTheCamerasSpace) {
    // The 5 is half the visible height in world units, so the canvas's 1920 span 10 units, or 192
    // to a unit. The top edge is therefore at y = 5, around the camera's x of 2.
    const auto camera = engine::Object::Create("camera")->AddComponent<render::Camera>(5.0f);
    camera->SetPosition({2, 0});
    const auto top = ui::AddRect(canvas, "top", ui::At(ui::TOP));
    EXPECT_LT(glm::distance(top->Position(), Vec2(2, 5)), 1e-4f);
    top->SetPosition({3, 0});
    // World (3, 0) is one unit right of the top anchor and five below it: 1 * 192 and -5 * 192.
    EXPECT_LT(glm::distance(top->AnchoredPosition(), Vec2(192, -960)), 0.01f);
}

TEST_F(Interface, AFittedRowGrowsAroundItsActiveChildren) {
    const auto row = ui::AddRect(canvas, "row", ui::At(ui::CENTER));
    row->AddComponent<ui::Stack>(ui::Stack::Options{.spacing = 10, .padding = engine::Insets::All(5)});
    row->AddComponent<ui::ContentFitter>(ui::ContentFitter::Options{true, true});
    // The 999 is there to be left out: if the inactive middle child were counted, both the row's
    // size and its places would be far off.
    for (float width : {100, 999, 50}) ui::AddRect(row, "item", ui::At(ui::CENTER, {0, 0}, {width, 40}));
    row->Child(1)->SetActive(false);

    ui::RebuildLayout(row);
    // Width is 5 + 100 + 10 + 50 + 5 = 170 and height 5 + 40 + 5 = 50. Only one gap counts, as
    // only two children are active.
    EXPECT_EQ(row->Size(), Vec2(170, 50));
    // From the left edge at -85, the first centre is -85 + 5 + 50 = -30 and the last is -85 + 5 +
    // 100 + 10 + 25 = 55.
    EXPECT_EQ(row->Child(0)->LocalPosition(), Vec2(-30, 0));
    EXPECT_EQ(row->Child(2)->LocalPosition(), Vec2(55, 0));
}

TEST_F(Interface, APressAndReleaseInOneFrameStillClick) {
    AddButton(canvas);
    // Both events are fed before any frame runs. The release has to be held back for the second
    // frame, or code that looks at the touch once a frame would never see it begin.
    input::feed::TouchDown(middle);
    input::feed::TouchUp(middle);
    Step();
    EXPECT_EQ(input::FirstTouch()->phase, input::TouchPhase::Began);
    Step();
    EXPECT_EQ(input::FirstTouch()->phase, input::TouchPhase::Ended);
    EXPECT_EQ(story, "down up click ");
}

TEST_F(Interface, WhatKeepsAButtonFromClicking) {
    const auto group = ui::AddRect(canvas, "group")->AddComponent<ui::CanvasGroup>();
    const auto button = AddButton(group);
    // Applies a change, taps, undoes the change and hands back what the tap caused. The undo comes
    // before the next case, so each obstacle is tested alone.
    const auto tapWith = [&](const engine::Action& change, const engine::Action& undo) {
        change();
        hands.Tap(middle);
        undo();
        return std::exchange(story, {});
    };

    // A button that is not interactable, by itself or through its group, still receives the
    // pointer events and only withholds the click. A group that does not block touches lets them
    // pass, so not even the listener hears them.
    EXPECT_EQ(tapWith([&] { button->SetInteractable(false); }, [&] { button->SetInteractable(true); }), "down up ");
    EXPECT_EQ(tapWith([&] { group->SetInteractable(false); }, [&] { group->SetInteractable(true); }), "down up ");
    EXPECT_EQ(tapWith([&] { group->SetBlocksTouches(false); }, [&] { group->SetBlocksTouches(true); }), "");
    // Sorted above the first canvas, so that its blocker takes the touch first. Its undo
    // deactivates it, which the drag below depends on.
    const auto lock = ui::AddCanvas({}, "lock", {"UI", 1});
    EXPECT_EQ(tapWith([&] { lock->AddComponent<ui::Blocker>(); }, [&] { lock->SetActive(false); }), "");

    // The press ends away from the button: the release is still told to it, but is no click.
    hands.Drag(middle, {0, 0});
    EXPECT_EQ(std::exchange(story, {}), "down up ");
    hands.Down(middle);
    // Deactivated under the finger, the button must still hear one "up", so that nothing stays
    // pressed.
    button->SetActive(false);
    hands.Up();
    EXPECT_EQ(story, "down up ");
}

TEST_F(Interface, APopupsButtonTakesNoPressBegunBeforeItWasReadyOrInItsFirstMoments) {
    const auto popup = ui::AddRect(canvas, "popup");
    ui::Popup::Mark(popup);
    const auto button = AddButton(popup);
    // Waits, taps and takes the story. The wait is what places the tap inside or outside the
    // settling time.
    const auto tapAfter = [&](double seconds) {
        Wait(seconds);
        hands.Tap(middle);
        return std::exchange(story, {});
    };

    EXPECT_EQ(tapAfter(0), "down up ") << "just shown";
    EXPECT_EQ(tapAfter(ui::Control::SETTLE_SECONDS), "down up click ");
    // Showing the popup again starts the settling time anew, although the button had long settled
    // before.
    popup->SetActive(false);
    popup->SetActive(true);
    EXPECT_EQ(tapAfter(0.1), "down up ") << "shown again";
    button->SetInteractable(false);
    EXPECT_EQ(tapAfter(1), "down up ");
    // Becoming interactable starts the settling time too, even though the popup has been visible
    // for over a second.
    button->SetInteractable(true);
    EXPECT_EQ(tapAfter(0.1), "down up ") << "just made interactable";
    EXPECT_EQ(tapAfter(ui::Control::SETTLE_SECONDS), "down up click ");

    // A finger that was down before the button popped in under it.
    button->SetInteractable(false);
    hands.Down(middle);
    button->SetInteractable(true);
    // Longer than the settling time, so it is the moment of the press that counts here, not that
    // of the release.
    Wait(1);
    hands.Up();
    EXPECT_EQ(std::exchange(story, {}), "down up ");

    // Outside a popup a button takes a press at once.
    const auto plain = ui::AddCanvas({}, "plain", {"UI", 1});
    AddButton(plain);
    EXPECT_EQ(tapAfter(0), "down up click ");
}

TEST_F(Interface, APressThatIsCutShortEndsWithoutAClick) {
    AddButton(canvas);
    const auto cover = engine::Object::Create("cover");
    const std::pair<const char*, engine::Action> cuts[] = {
        {"focus lost", [&] { runtime.SetFocused(false); }},
        {"an ad", [&] { engine::BeginInterruption(cover); }},
        {"a new press, the release having been lost",
         [] {
             input::feed::TouchDown({10, 10});
         }},
    };
    // The first check comes before the finger is lifted, so the "up" must stem from the cut
    // itself. The second shows that the late release adds neither another "up" nor a click.
    for (const auto& [name, cut] : cuts) {
        hands.Down(middle);
        cut();
        Step(2);
        engine::EndInterruption();
        EXPECT_EQ(story, "down up ") << name;
        hands.Up();
        EXPECT_EQ(std::exchange(story, {}), "down up ") << name;
    }
}

TEST_F(Interface, NothingIsPressedThroughTheSideBarsOrInTheBackground) {
    const auto button = AddButton(canvas);
    runtime.SetInBackground(true);
    hands.Tap(middle);
    runtime.SetInBackground(false);
    // Gives a tap that had merely been queued in the background the frames it would need to
    // surface.
    Step(3);
    EXPECT_EQ(story, "");

    screen::SetPixelSize({1920, 1080});
    // The button's centre moves from 720 to 720 - 1440 = -720. At 0.5625 pixels to a unit that is
    // pixel 555 - 405 = 150, inside the window but in its left side bar.
    ui::RectOf(button)->SetAnchoredX(-screen::Width());  // a page that has slid away
    hands.Tap(ui::RectOf(button)->ScreenBounds().Center());
    EXPECT_EQ(story, "");
}

TEST_F(Interface, TypingFasterThanTheFramesKeepsItsOrder) {
    const auto field = canvas->AddComponent<ui::InputField>(ui::InputField::Refs{ui::AddLabel(canvas, "text", "", {})});
    field->submitted.Connect(field, [&](const std::string& text) { story += text; });
    field->Focus();
    // Everything is fed before the first frame. The two backspaces remove "c" and the whole
    // three-byte "あ", so Enter submits "abd"; the later "e" joins the text but not what was
    // submitted.
    input::feed::Type("abあc");
    input::feed::Press(input::Key::Backspace);
    input::feed::Press(input::Key::Backspace);
    input::feed::Type("d");
    input::feed::Press(input::Key::Enter);
    input::feed::Type("e");
    Step(4);
    EXPECT_EQ(story, "abd");
    EXPECT_EQ(field->Text(), "abde");
}

TEST_F(Interface, OnePressReachesBothAButtonAndTheColliderUnderIt) {
    struct Cell : input::ColliderHandler {
        void OnTouchDown() override { ++presses; }
        int presses = 0;
    };
    AddButton(canvas);
    const auto cell = engine::Object::Create("cell")->AddComponent<input::Collider>()->AddComponent<Cell>();
    hands.Tap(middle);
    // A second tap in the screen's corner, off both button and collider, must add nothing to
    // either count.
    hands.Tap({0, 0});
    EXPECT_EQ(cell->presses, 1);
    EXPECT_EQ(story, "down up click ");
}

TEST_F(Interface, AScrollViewTakesTheDragFromAButtonCoastsAndStopsAtItsEnd) {
    const auto view = ui::AddScrollView(canvas, "list", ui::Axis::Vertical);
    // The content is higher than the 1920 of the view, which leaves 2600 - 1920 = 680 to scroll.
    view->Content()->SetSize({1080, 2600});
    AddButton(view->Content())->SetPosition({0, 0});

    hands.Drag(middle, middle + Vec2(0, 300));
    EXPECT_EQ(story, "down up ");
    // On release the content has followed the finger for about 300. The remaining way to 680 is
    // coasting, and it must stop there and not overshoot.
    EXPECT_LT(view->Content()->AnchoredPosition().y, 340);
    Wait(3);
    EXPECT_NEAR(view->Content()->AnchoredPosition().y, 2600 - 1920, 0.1f);
    EXPECT_NEAR(view->NormalizedPosition(), 0, 1e-3f);
}

TEST_F(Interface, LabelsWrapShrinkAndColour) {
    const auto label =
        ui::AddLabel(canvas, "label", "one <color=#ff0000>two</color> three", {.size = 100}, ui::At(ui::CENTER));
    const float wholeWidth = label->PreferredSize().x;
    // Four fifths of the natural width calls for about four fifths of size 100, hence near 78. At
    // two fifths shrinking no longer suffices and the label reports an overflow.
    label->GetRect()->SetSize({wholeWidth * 0.8f, 0});
    EXPECT_NEAR(label->FittedFontSize(), 78, 2);
    EXPECT_FALSE(label->Overflows());
    label->GetRect()->SetSize({wholeWidth * 0.4f, 0});
    EXPECT_TRUE(label->Overflows());

    const auto english = ui::TextLayout::Of(label->Text(), render::FontWeight::Bold, 4.5f);
    ASSERT_EQ(english.lines.size(), 2u);
    // "one two" is seven characters: the tags take no place in the line. Index 4 is the "t", the
    // first one inside the colour tag.
    EXPECT_EQ(english.lines[0].characters.size(), 7u);
    EXPECT_EQ(english.lines[0].characters[4].color, Color::Hex(0xff0000));
    // A full stop never begins a line.
    EXPECT_EQ(ui::TextLayout::Of("あいう。えお", render::FontWeight::Bold, 3.1f).lines[0].characters.size(), 2u);
    // The stray byte and the sequence cut off at the end give one replacement character each.
    EXPECT_EQ(ui::DecodeUtf8("a\xff\xe3\x81"), U"a\uFFFD\uFFFD");
}

TEST_F(Interface, ALabelSaysItsTermAgainInEachLanguageUntilItIsGivenAText) {
    const auto label = ui::AddLabel(canvas, "label", "", {}, ui::At(ui::CENTER));
    // The month is itself a phrase, kept as a term rather than as finished text, so it changes
    // language together with the sentence around it.
    label->SetTerm("TXT_DATE_TITLE", 1, terms::Phrase::Of("TXT_MONTH_SHORT_3"), 2025);
    EXPECT_EQ(label->Text(), "01 Mar 2025");
    terms::SetLanguage("Japanese");
    EXPECT_EQ(label->Text(), "2025年3月1日");

    // A plain text releases the label from its term; the next change of language must leave it
    // alone.
    label->SetText("3");
    terms::SetLanguage("English");
    EXPECT_EQ(label->Text(), "3");
}

TEST_F(Interface, BrokenTextIsShownAsItStands) {
    for (const char* bytes : {"\xc0\x8a", "\xed\xa0\x80", "\xf7\xbf\xbf\xbf"}) {  // overlong, surrogate, too high
        EXPECT_EQ(ui::DecodeUtf8(bytes), U"\uFFFD");
    }
    // Expected counts of visible characters. An unfinished or malformed tag stays as text, so
    // "<color=#12>a" keeps all 12. A proper tag vanishes even without a partner:
    // "</color>a</color" leaves "a" and seven literal characters. The last string has its length
    // given, since its zero byte would otherwise end it.
    const std::pair<std::string, size_t> lengths[] = {
        {"<color=", 7}, {"<color=#12>a", 12}, {"</color>a</color", 8}, {"<<color=#fff>>", 2}, {{"a\0b", 3}, 3}};
    render::DrawList picture;
    for (const auto& [text, length] : lengths) {
        EXPECT_EQ(ui::TextLayout::Of(text, render::FontWeight::Bold, {}).lines.at(0).characters.size(), length) << text;
        // Lays out and draws the same strings with wrapping and an outline in a box of one by one,
        // where hardly anything fits. No result is compared; the frame just has to get through.
        ui::AddLabel(canvas, "label", text, {.wrap = true, .outline = 4}, ui::At(ui::CENTER, {0, 0}, {1, 1}));
        runtime.Step(0.1, &picture);
    }
}

TEST_F(Interface, DrawingSortsByLayerOrderAndGroup) {
    const auto add = [](const Ref<engine::Node>& parent, const char* name, int order) {
        render::AddSprite(parent, name, render::Sprite::White(), {"Default", order});
    };
    const auto world = engine::Object::Create("world");
    // Objects are added out of order on purpose. In the world "a" has 0, the group 1 and "d" 2;
    // the group's 50 and -50 only order "c" and "b" within it. The canvas follows, and the 9 on
    // "e" does not lift it above its later sibling "f".
    ui::AddImage(canvas, "e", render::Sprite::White())->SetSortingOrder(9);
    ui::AddImage(canvas, "f", render::Sprite::White());
    add(world, "d", 2);
    const auto group = world->AddChild("group")->AddComponent<render::SortingGroup>(render::Sorting("Default", 1));
    add(group, "c", 50);
    add(group, "b", -50);
    add(world, "a", 0);
    EXPECT_EQ(DrawingOrder(), "abcdef");
}

TEST_F(Interface, AMaskClipsParticlesAndAStillPictureIsRecognised) {
    const auto window =
        ui::AddRect(canvas, "window", ui::At(ui::CENTER, {0, 0}, {100, 100}))->AddComponent<ui::RectMask>();
    // Particles of size 400 reach far beyond the window of 100, so without clipping the vertices
    // would leave the range of 50 around x = 540.
    window->AddChild("sparks")
        ->AddComponent<render::Particles>(render::ParticleRecipe{.sprites = {"fx/dot"}, .speed = 200, .size = 400})
        ->Emit(5);
    render::DrawList first, second;
    runtime.Step(0.1, &first);
    ASSERT_EQ(first.Batches().size(), 1u);
    for (const render::Vertex& vertex : first.Batches()[0].vertices) {
        EXPECT_LE(std::abs(vertex.position.x - 540), 50.01f);
    }

    runtime.Step(0.1, &second);
    // Moving particles must make two successive frames differ; a second later the frames have to
    // match.
    EXPECT_FALSE(second.LooksLike(first));
    Wait(1);
    runtime.Step(0.1, &first);
    runtime.Step(0.1, &second);
    EXPECT_TRUE(second.LooksLike(first));
}

TEST_F(Interface, ADissolveBurnsAwayTheShareThatItIsAskedFor) {
    const auto picture =
        ui::AddImage(canvas, "picture", render::Sprite::White(), ui::At(ui::CENTER, {0, 0}, Vec2(400)));
    // In pixels, each triangle weighted by the mean opacity of its corners.
    const auto drawn = [&](float dissolve) {
        picture->effects.dissolve = dissolve;
        render::DrawList list;
        runtime.Step(0.1, &list);
        double shown = 0;
        for (const render::DrawList::Batch& batch : list.Batches()) {
            for (size_t i = 0; i + 2 < batch.vertices.size(); i += 3) {
                const render::Vertex* corner = &batch.vertices[i];
                const Vec2 side = corner[1].position - corner[0].position;
                const Vec2 other = corner[2].position - corner[0].position;
                // The corners' opacities run to 255, so dividing their sum by 3 * 255 gives a mean
                // from 0 to 1. The line below multiplies it by the area, half the cross product of
                // two sides.
                const double alpha = (corner[0].color.a + corner[1].color.a + corner[2].color.a) / (3 * 255.0);
                shown += std::abs(side.x * other.y - side.y * other.x) / 2 * alpha;
            }
        }
        return shown;
    };
    const double whole = drawn(0);
    // The share of the undissolved picture that is gone: 0 when it is whole, 1 when nothing is
    // drawn.
    const auto seenBurnt = [&](float dissolve) { return 1 - drawn(dissolve) / whole; };
    ASSERT_GT(whole, 0);

    for (const float share : {0.0f, 0.25f, 0.5f, 0.7f, 0.9f, 1.0f}) {
        // DissolveBurning turns a wanted share into the effect's amount. The check after the loop
        // passes 0.7 directly and loses over 0.73, so the two scales must not be mixed up.
        EXPECT_NEAR(seenBurnt(render::DissolveBurning(share)), share, 0.01) << share;
    }
    EXPECT_GT(seenBurnt(0.7f), 0.73) << "the amount itself burns more than its share";
}

using Resources = EngineTest;

TEST_F(Resources, AMissingOneIsAFailureButAProbeIsNot) {
    // Asking by Find, Has or Read yields nothing for what is not there and records no failure.
    EXPECT_FALSE(render::Sprite::Find("kit/nothing") || audio::Clip::Find("Nothing") || terms::Has("NOTHING"));
    EXPECT_FALSE(assets::Read("../../bin/lumbo-tests"));
    EXPECT_TRUE(engine::TakeFailures().empty());

    // Constructing by name and translating do record one: the sprite, the clip and the term make
    // the three counted below. The right side of the || only runs because the sprite is false.
    EXPECT_FALSE(render::Sprite("kit/nothing") || audio::Clip("Nothing"));
    EXPECT_EQ(terms::Translate("NOTHING"), "NOTHING");
    EXPECT_EQ(engine::TakeFailures().size(), 3u);
}

TEST_F(Resources, EveryTermIsTranslatedWithTheSameBlanksInCharactersThatTheFontHas) {
    for (const std::string& term : terms::All()) {
        for (const std::string& language : terms::Languages()) {
            const std::string text = terms::TranslateTo(language, term);
            EXPECT_FALSE(text.empty()) << term;
            // Counts opening braces against the current language's text, as a differing number of
            // blanks would not match the arguments given.
            EXPECT_EQ(std::ranges::count(text, '{'), std::ranges::count(terms::Translate(term), '{')) << term;
            // Checked by code point, not by byte. A line break is let through because it needs no
            // glyph.
            for (char32_t code : ui::DecodeUtf8(text))
                EXPECT_TRUE(code == '\n' || render::font::Has(code)) << term << ": " << text;
        }
    }
}

TEST_F(Resources, AnAtlasPageReadInStripsIsThePictureInItsFile) {
    const render::Bitmap expected = render::Bitmap::Decode(assets::Read("art/kit-0.qoi").value());
    const render::Bitmap read = render::Texture::Packaged("art/kit-0.qoi")->ReadWhole();
    EXPECT_EQ(read.size, expected.size);
    EXPECT_TRUE(read.pixels == expected.pixels);
}

}  // namespace
