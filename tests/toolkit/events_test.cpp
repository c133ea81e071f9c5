/*
 * Drives the toolkit's three message carriers: the scoped EventDispatch, the enum-keyed
 * EventCenter and the NotificationCenter. The bus tests register listeners that append their names
 * to one shared string, so a single comparison shows who was called and in what order.
 * Registrations stay in place between the steps of a test, so later expectations build on earlier
 * lines. The EventCenter test runs without the engine fixture and adds up payloads instead.
 */
#include "support/console_capture.h"
#include "support/fixtures.h"
#include "toolkit/events/event_center.h"
#include "toolkit/events/event_dispatch.h"
#include "toolkit/events/notification_center.h"

namespace {

using engine::Object;

class EventBusTest : public EngineTest {
protected:
    /// A listener of its own that notes its name and then does something.
    engine::Ref<Object> Listen(const std::string& name, const toolkit::Scopes& scopes, engine::Action then = {}) {
        const auto owner = Object::Create(name);
        // Copies name and then, because both parameters are gone by the time the bus calls the
        // listener.
        const auto listener = [=, this] {
            heard += name;
            engine::Invoke(then);
        };
        EventDispatch::AddEvent(owner, listener, scopes);
        return owner;
    }

    // Empties the string as it returns it, so each result covers one dispatch only.
    std::string Heard(const toolkit::Scopes& scopes) {
        EventDispatch::Dispatch(scopes);
        return std::exchange(heard, "");
    }

    std::string heard;
};

TEST_F(EventBusTest, CallsScopeByScopeAndKeepsAnOwnersFirstRegistration) {
    const auto first = Listen("a", {"One", "Lose"});
    Listen("b", "One");
    Listen("c", Event::Lose);
    Listen("d", {});
    // The owner already listens to "One", so this second listener is dropped and no "!" turns up
    // below.
    EventDispatch::AddEvent(
        first, [&] { heard += "!"; }, "One");

    // Scopes are walked in the order given: "One" calls a and b, then "Lose" calls a again and c.
    EXPECT_EQ(Heard({"One", "Lose"}), "abac");
    EXPECT_EQ(Heard({}), "d");
    EventDispatch::RemoveEvent(first);
    EXPECT_EQ(Heard(Event::Lose), "c");
}

TEST_F(EventBusTest, ListenersMayAddRemoveDestroyAndDispatchDuringAWalk) {
    engine::Ref<Object> changer, removed, destroyed;
    // Captures by reference because removed and destroyed are still empty here and are filled in
    // before the dispatch.
    changer = Listen("a", "Outer", [&] {
        EventDispatch::RemoveEvent(changer);
        EventDispatch::RemoveEvent(removed);
        destroyed->DestroyObjectNow();
        Listen("n", {"Outer", "Later"});
        EventDispatch::Dispatch("Inner");
    });
    removed = Listen("r", "Outer");
    destroyed = Listen("d", "Outer");
    Listen("z", "Outer");
    Listen("i", "Inner");

    // Listener a runs i through the nested dispatch, r and d are gone before their turn, and z
    // follows. The new n misses the walk of "Outer" already under way but is called for "Later".
    EXPECT_EQ(Heard({"Outer", "Later"}), "aizn");
    EXPECT_EQ(Heard("Outer"), "zn");
    EXPECT_EQ(EventDispatch::Ins()->GetEventDatasByScope("Outer").size(), 2u);
}

TEST_F(EventBusTest, APayloadOfAnotherTypeFailsTheDispatch) {
    std::optional<std::string> text = "none yet";
    EventDispatch::AddEvent(
        engine::TheRun(), [&](std::optional<std::string> sent) { text = sent; }, "Text");
    // Registered after the payload listener, so a is heard only when that one has accepted the
    // payload.
    Listen("a", "Text");

    EventDispatch::Dispatch("hello", "Text");
    EXPECT_EQ(text, "hello");
    EventDispatch::Dispatch({}, "Text");
    EXPECT_EQ(text, std::nullopt);
    EXPECT_THROW(EventDispatch::Dispatch(7, "Text"), engine::Error);
    EXPECT_EQ(heard, "aa") << "the failure stops the listeners after it";
}

TEST_F(EventBusTest, ATypedScopeIsItsTextOnTheBus) {
    constexpr toolkit::Scope<std::variant<float, bool>> BEAT{"Beat"};
    std::vector<std::variant<float, bool>> beats;
    EventDispatch::AddEvent(
        engine::TheRun(), [&](const std::variant<float, bool>& beat) { beats.push_back(beat); }, BEAT);
    Listen("a", {"Beat", "SetInputBlocker"});
    EventDispatch::AddEvent(
        engine::TheRun(), [&](bool blocked) { heard += blocked ? "B" : "b"; }, bus::SetInputBlocker);

    EventDispatch::Dispatch(0.15f, BEAT);
    EventDispatch::Dispatch(false, "Beat");
    EventDispatch::Dispatch(true, Event::SetInputBlocker);
    EventDispatch::Dispatch(false, bus::SetInputBlocker);
    EXPECT_EQ(beats, (std::vector<std::variant<float, bool>>{0.15f, false}));
    // Two beats give "aa"; each blocker dispatch then calls a first, giving "aB" and "ab".
    EXPECT_EQ(heard, "aaaBab");
    EXPECT_THROW(EventDispatch::Dispatch(2, "Beat"), engine::Error) << "a text dispatch is checked as it arrives";
}

TEST_F(EventBusTest, IsHarmlessAfterTheQuit) {
    EventDispatch::AddEvent(
        engine::TheRun(), [] { FAIL(); }, "Late");
    runtime.Quit();

    EventDispatch::Dispatch("Late");
    EventDispatch::RemoveEvent(engine::TheRun());
    EXPECT_FALSE(EventDispatch::Ins());
}

TEST(EventCenter, HoldsEachEventToOneSignature) {
    int sum = 0;
    const Callback<int> add([&](int value) { sum += value; });
    const Callback<> plain([] {});
    // GameRestart gets the same callback twice, and both registrations count.
    for (const GameEvent event : {GameEvent::GameRestart, GameEvent::GameRestart, GameEvent::WatchVideoSuccess}) {
        EventCenter::AddListener(event, add);
    }

    EXPECT_THROW(EventCenter::AddListener(GameEvent::GameRestart, plain), ListenerException);
    EXPECT_THROW(EventCenter::Broadcast(GameEvent::GameRestart, 1, 2), BroadcastException);
    // Cleanup spares only the event marked permanent, so the broadcast of 100 reaches nobody.
    EventCenter::MarkAsPermanent(GameEvent::GameRestart);
    EventCenter::Cleanup();
    EventCenter::Broadcast(GameEvent::WatchVideoSuccess, 100);
    EventCenter::Broadcast(GameEvent::GameRestart, 10);
    EventCenter::RemoveListener(GameEvent::GameRestart, add);
    EventCenter::Broadcast(GameEvent::GameRestart, 1);
    // Two registrations add 10 each, and the one left after a removal adds 1: 20 + 1 = 21.
    EXPECT_EQ(sum, 21);

    EventCenter::RemoveListener(GameEvent::GameRestart, add);
    EXPECT_THROW(EventCenter::RemoveListener(GameEvent::GameRestart, add), ListenerException);
}

struct Observer : engine::Component {
    Observer() {
        // The argument is unwrapped twice: first to the Notification, then to the int under "by".
        HandleMessage("Changed", [this](const std::any& argument) {
            sum += std::any_cast<int>(std::any_cast<NotificationCenter::Notification>(argument).data.at("by"));
        });
    }
    int sum = 0;
};

using NotificationCenterTest = EngineTest;

TEST_F(NotificationCenterTest, DeliversOnceToEachLivingObserver) {
    ConsoleCapture console;
    EXPECT_FALSE(NotificationCenter::DefaultCenter());
    Object::Create("Default Notification Center")->AddComponent<NotificationCenter>();
    const auto center = NotificationCenter::DefaultCenter();
    const auto gone = Object::Create("Gone")->AddComponent<Observer>();
    const auto observer = Object::Create("Observer")->AddComponent<Observer>();
    for (const auto& each : {gone, observer, observer}) center->AddObserver(each, "Changed");
    gone->DestroyObjectNow();

    center->PostNotification({}, "Changed", {{"by", 3}});
    center->RemoveObserver(observer, "Changed");
    // Carries no "by", which is fine because no observer is left to read it; the empty list is
    // logged instead.
    center->PostNotification({}, "Changed");

    // Registered twice but called once, otherwise the sum would be 6.
    EXPECT_EQ(observer->sum, 3);
    EXPECT_EQ(console.Count("Notify list not found in PostNotification: Changed"), 1);
}

}  // namespace
