/*
 * Checks the life of objects and components by stepping the runtime and comparing the order of
 * their hooks. Each Witness writes its object's name and the hook into the one global story, so
 * calls on different objects appear in their true sequence. A Witness can also act inside a chosen
 * hook, which is how the tests destroy or deactivate things at awkward moments. Routines and
 * delayed calls write into the same story, and TakeStory empties it between the phases of a test.
 */
#include "support/fixtures.h"

namespace {

using engine::Object;
using engine::Ref;
using Scene = EngineTest;

// One string for all objects, since the order between them is what most comparisons are about.
std::string story;

// Returns what was told and leaves the story empty. Some tests call it just to drop the awake and
// enable notes of their setup.
std::string TakeStory() {
    return std::exchange(story, {});
}

/// Writes its hooks into the story, and can be given something to do in one of them.
class Witness : public engine::Component {
public:
    // By default actsIn is empty and matches no hook name, so the equally empty function is never
    // called.
    explicit Witness(std::string actsIn = "", std::function<void(Witness&)> act = {})
        : _actsIn(std::move(actsIn)), _act(std::move(act)) {}

    void Awake() override { Note("awake"); }
    void OnEnable() override { Note("enable"); }
    void Start() override { Note("start"); }
    void Update() override { Note("update"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnApplicationPause(bool paused) override { Note(paused ? "pause" : "resume"); }
    void OnApplicationFocus(bool focused) override { Note(focused ? "focus" : "blur"); }
    void OnApplicationQuit() override { Note("quit"); }

    using Component::HandleMessage;

private:
    void Note(const std::string& hook) {
        // Written before acting: the act may destroy this very object, after which its name could
        // no longer be asked for.
        story += GetObject()->Name() + "." + hook + " ";
        if (hook == _actsIn) _act(*this);
    }

    std::string _actsIn;
    std::function<void(Witness&)> _act;
};

// Speaks once before its wait and once after it, so the story shows how far it got. Half a second
// is 30 steps.
engine::Routine Narrate() {
    story += "begun ";
    co_await engine::Seconds(0.5f);
    story += "waited ";
}

TEST_F(Scene, ATemplateIsWiredBeforeItWakesAndStartsBeforeItUpdates) {
    bool foundSibling = false;
    // While the template is being built no hook runs, as the empty story inside it shows. Only
    // afterwards do the objects wake, parent first, so "a" can already find the Witness on "b" in
    // its own awake.
    engine::Instantiate({"a", [&](Ref<Object> root) {
                             root->AddComponent<Witness>("awake", [&](Witness&) {
                                 foundSibling = engine::FindComponents<Witness>().size() == 2;
                             });
                             root->AddChild("b")->AddComponent<Witness>();
                             EXPECT_EQ(story, "");
                         }});
    EXPECT_TRUE(foundSibling);
    EXPECT_EQ(TakeStory(), "a.awake a.enable b.awake b.enable ");
    Step();
    // All starts come before the first update, so an update may rely on what another object's
    // start has set up.
    EXPECT_EQ(TakeStory(), "a.start b.start a.update b.update ");
}

TEST_F(Scene, AnInactiveObjectWakesWhenActivatedAndMayDeactivateItselfThen) {
    const auto object = Object::Create("a");
    object->SetActive(false);
    // Added to an inactive object, the component stays silent until activation. Deactivating
    // itself in awake then skips enable, and as it was never enabled, no disable is told either.
    object->AddComponent<Witness>("awake", [](Witness& self) { self.SetActive(false); });
    EXPECT_EQ(story, "");

    object->SetActive(true);
    Step();
    EXPECT_EQ(TakeStory(), "a.awake ");
    object->SetActive(true);
    Step();
    // Awake is not repeated on the second activation.
    EXPECT_EQ(TakeStory(), "a.enable a.start a.update ");
}

TEST_F(Scene, ADestroyedObjectLastsTheFrameAndItsHandleKeepsItsIdentity) {
    const auto object = Object::Create("a");
    const Ref<Object> twin = object;
    // Destruction asked for in update is put off to the end of the frame: "b" still updates, then
    // both are disabled, and only then are both destroyed.
    object->AddComponent<Witness>("update", [](Witness& self) { self.DestroyObject(); });
    object->AddChild("b")->AddComponent<Witness>();
    TakeStory();

    Step();
    EXPECT_EQ(story, "a.start b.start a.update b.update a.disable b.disable a.destroy b.destroy ");
    EXPECT_FALSE(object);
    // A dead handle tests false but still equals its copies and no newer object. Using it throws.
    EXPECT_EQ(object, twin);
    EXPECT_NE(object, Object::Create("other"));
    EXPECT_THROW(object->Name(), engine::Error);
}

TEST_F(Scene, AnObjectCanBeDestroyedFromInsideAnyOfItsHooks) {
    for (const char* hook : {"awake", "enable", "start", "update", "disable", "destroy"}) {
        const auto parent = Object::Create("parent");
        // The hook belongs to the child but destroys the parent, so the child is torn down while
        // its own hook is still running.
        parent->AddChild("a")->AddComponent<Witness>(hook, [parent](Witness&) { parent->DestroyObjectNow(); });
        Step();
        // For "disable" and "destroy" nothing has happened yet and the parent still lives.
        // Destroying the child brings those hooks about.
        if (parent) parent->Child(0)->DestroyObject();
        Step();
        EXPECT_FALSE(parent) << hook;
        const std::string told = TakeStory();
        // First and last occurrence being the same means at most one destroy; the next check makes
        // it exactly one.
        EXPECT_EQ(told.find("a.destroy"), told.rfind("a.destroy")) << told;
        EXPECT_NE(told.find("a.destroy"), std::string::npos) << told;
    }
}

TEST_F(Scene, AFailingHookIsReportedAndTheFrameGoesOn) {
    // There is no child 0, so Child throws out of the update. The frame goes on to "b", and the
    // message names the hook and the object.
    Object::Create("a")->AddComponent<Witness>("update", [](Witness& self) { self.Child(0); });
    Object::Create("b")->AddComponent<Witness>();
    Step();
    EXPECT_TRUE(story.ends_with("b.update "));
    EXPECT_EQ(engine::TakeFailures(), std::vector<std::string>{"Update of \"a\": \"a\" has no child 0"});
}

TEST_F(Scene, ReparentingKeepsTheWorldOrTheLocalPlacement) {
    const auto parent = Object::Create("parent"), world = Object::Create("world"), local = Object::Create("local");
    parent->SetPosition({10, 0});
    parent->SetRotation(90);
    parent->SetScale(2);
    for (const auto& object : {world, local}) object->SetPosition({1, 0});

    world->SetParent(parent);
    // Keeping the local (1, 0): scaled by 2 and turned by 90 degrees it becomes (0, 2), and the
    // parent's (10, 0) makes that (10, 2). The other object keeps its world placement instead.
    local->SetParent(parent, engine::Keep::Local);
    EXPECT_LT(glm::distance(world->Position(), Vec2(1, 0)), 1e-4f);
    EXPECT_EQ(world->WorldScale(), Vec2(1));
    EXPECT_EQ(world->Rotation(), 0);
    EXPECT_LT(glm::distance(local->Position(), Vec2(10, 2)), 1e-4f);
    // The new parent would be a child of the object itself, which would close a loop in the tree.
    EXPECT_THROW(parent->SetParent(local), engine::Error);

    // A scale of 0 in x has no inverse, so no local x can produce the wanted world position. The
    // result only has to stay finite.
    parent->SetScale({0, 1});
    world->SetPosition({3, 3});
    EXPECT_TRUE(std::isfinite(world->Position().x + world->Position().y));
}

TEST_F(Scene, ARoutineRunsToItsFirstWaitAtOnceAndEndsWithItsObject) {
    const auto host = Object::Create("host")->AddComponent<engine::Component>();
    const auto outer = []() -> engine::Routine {
        co_await Narrate();
        co_await engine::Until([] { return true; });
        story += "outer ";
    };
    host->StartRoutine(outer());
    EXPECT_EQ(TakeStory(), "begun ");
    // The wait of 0.5 seconds ends on the 30th step. An Until that already holds costs no further
    // frame, so "outer" follows in the same one.
    Step(29);
    EXPECT_EQ(story, "");
    Step();
    EXPECT_EQ(TakeStory(), "waited outer ");

    const engine::RoutineHandle handle = host->StartRoutine(Narrate());
    // Deactivating ends the routine for good; activating again does not take it up where it stood.
    host->SetActive(false);
    host->SetActive(true);
    Wait(1);
    EXPECT_EQ(story, "begun ");
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(Scene, ARoutineCanDestroyItsOwnObject) {
    const auto host = Object::Create("host")->AddComponent<engine::Component>();
    // The component comes in as a parameter, which the coroutine keeps in its own frame. A
    // captured one would live in the lambda object instead.
    const auto leave = [](Ref<engine::Component> self) -> engine::Routine {
        co_await engine::NextFrame();
        self->DestroyObjectNow();
        // Destroying the host does not cut the running stretch short; the routine goes on to its
        // next wait and is not resumed from there.
        story += "ran on ";
        co_await engine::NextFrame();
        story += "too far ";
    };
    host->StartRoutine(leave(host));
    Step(3);
    EXPECT_EQ(story, "ran on ");
}

TEST_F(Scene, LoadingWaitsForTheFramesEndAndSparesWhatIsKept) {
    scenes::Register("_Scenes/next", [](Ref<Object> scene) { scene->AddChild("new")->AddComponent<Witness>(); });
    const auto old = Object::Create("old"), kept = Object::Create("kept");
    kept->KeepAcrossScenes();
    // Bound to an object of the old scene, this call must disappear with it, while the one bound
    // to TheRun outlasts the change.
    tween::DelayedCall(old, 0.1f, [] { story += "stale "; });
    tween::Move(old, {1, 1}, 1);
    tween::DelayedCall(engine::TheRun(), 0.1f, [] { story += "lasting "; });

    scenes::Load("next");
    // Load only asks for the change. The old object lives until the end of the next step, and the
    // new one wakes there without being started yet.
    EXPECT_TRUE(old);
    Step();
    EXPECT_FALSE(old);
    EXPECT_TRUE(kept);
    EXPECT_EQ(scenes::ActiveName(), "next");
    EXPECT_EQ(TakeStory(), "new.awake new.enable ");

    // Silences the updates, which would otherwise fill the story during the wait.
    engine::FindObject("new")->SetActive(false);
    Wait(1);
    EXPECT_EQ(story, "new.disable lasting ");
    EXPECT_THROW(scenes::Load("nowhere"), engine::Error);
}

TEST_F(Scene, MessagesGoThroughEachComponentsTable) {
    const auto witness = Object::Create("a")->AddComponent<Witness>();
    int received = 0;
    // The any_cast needs exactly the type that was sent, an int here; any other would throw.
    witness->HandleMessage("Add", [&](const std::any& amount) { received += std::any_cast<int>(amount); });
    EXPECT_TRUE(witness->SendMessage("Add", 2));
    EXPECT_FALSE(witness->SendMessage("Unknown"));
    EXPECT_EQ(received, 2);
}

TEST_F(Scene, QuittingLosesFocusAndPausesBeforeAnythingIsDestroyed) {
    Object::Create("a")->AddComponent<Witness>();
    TakeStory();
    runtime.Quit();
    EXPECT_EQ(story, "a.blur a.pause a.quit a.disable a.destroy ");
}

TEST_F(Scene, AGameThatRanOnWithoutFocusHearsOfItAgainBeforeItQuits) {
    Object::Create("a")->AddComponent<Witness>();
    runtime.SetFocused(false);
    // The blur and pause of this change are taken out of the story, so those expected below must
    // be told anew by Quit.
    Step();
    TakeStory();
    runtime.Quit();
    EXPECT_EQ(story, "a.blur a.pause a.quit a.disable a.destroy ");
}

TEST_F(Scene, AnInterruptionStopsEverythingButItsCover) {
    Object::Create("game")->AddComponent<Witness>();
    tween::DelayedCall(engine::TheRun(), 0.1f, [] { story += "due "; });
    const auto cover = Object::Create("cover")->AddComponent<Witness>();
    // One frame passes before the interruption and counts towards the delay of 0.1; what is left
    // of it must stand still for the whole second.
    Step();
    TakeStory();
    const double before = engine::time::Now();

    engine::BeginInterruption(cover);
    Wait(1);
    // Both objects are told of the pause, but afterwards only the cover updates, and the engine's
    // clock does not move.
    EXPECT_TRUE(story.starts_with("game.pause cover.pause cover.update cover.update "));
    EXPECT_EQ(story.find("game.update"), std::string::npos);
    EXPECT_EQ(TakeStory().find("due"), std::string::npos);
    EXPECT_EQ(engine::time::Now(), before);

    // Destroying the cover ends the interruption without a call to EndInterruption.
    cover->DestroyObjectNow();
    Wait(0.1);
    EXPECT_NE(story.find("game.resume game.update"), std::string::npos);
    EXPECT_NE(story.find("due"), std::string::npos);
}

}  // namespace
