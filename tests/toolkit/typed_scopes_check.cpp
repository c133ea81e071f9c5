// The typed scopes of the bus, held at compile time: a listener or a payload of another type than its scope carries
// does not compile. The build compiles this file as it stands; a test compiles it once more with the wrong listener
// below switched on, and expects the compiler to refuse it.

#include <string>
#include <string_view>

#include "blockpuzzle/rules/effect_payloads.h"
#include "toolkit/events/event_dispatch.h"

namespace {

template <class Body, class P>
constexpr bool LISTENS = requires(Body body) {
    EventDispatch::AddEvent(std::declval<engine::Owner>(), body, toolkit::Scope<P>{"Scope"});
};

template <class P, class... Args>
constexpr bool METHOD_LISTENS = requires(engine::Component* owner, void (engine::Component::*method)(Args...)) {
    EventDispatch::AddEvent(owner, method, toolkit::Scope<P>{"Scope"});
};

template <class Value, class P>
constexpr bool SENDS = requires(Value value) {
    EventDispatch::Dispatch(value, toolkit::Scope<P>{"Scope"});
};

template <class P>
constexpr bool SENDS_NOTHING = requires {
    EventDispatch::Dispatch(toolkit::Scope<P>{"Scope"});
};

template <class... Args>
using Lambda = void (*)(Args...);

// A listener takes what its scope carries, as a value or a constant reference, or the payload itself, or nothing.
static_assert(LISTENS<Lambda<const InfoScore&>, InfoScore>);
static_assert(LISTENS<Lambda<InfoScore>, InfoScore>);
static_assert(LISTENS<Lambda<>, InfoScore>);
static_assert(LISTENS<Lambda<const toolkit::Payload&>, std::variant<float, bool>>);
static_assert(LISTENS<Lambda<std::string_view>, std::string>);
static_assert(LISTENS<Lambda<>, void>);
static_assert(METHOD_LISTENS<bool, bool>);
static_assert(METHOD_LISTENS<void>);

static_assert(!LISTENS<Lambda<const EffectWinData&>, InfoScore>);
static_assert(!LISTENS<Lambda<int>, bool>);
static_assert(!LISTENS<Lambda<bool&>, bool>);
static_assert(!LISTENS<Lambda<float>, std::variant<float, bool>>);
static_assert(!LISTENS<Lambda<const char*>, std::string>);
static_assert(!LISTENS<Lambda<bool>, void>);
static_assert(!LISTENS<Lambda<bool, bool>, bool>);
static_assert(!METHOD_LISTENS<bool, int>);
static_assert(!METHOD_LISTENS<void, bool>);

// A dispatch sends what its scope carries: one of a variant's types, any text for a text, or nothing for nothing.
static_assert(SENDS<InfoScore, InfoScore>);
static_assert(SENDS<bool, bool>);
static_assert(SENDS<float, std::variant<float, bool>>);
static_assert(SENDS<bool, std::variant<float, bool>>);
static_assert(SENDS<const char*, std::string>);
static_assert(SENDS<blockpuzzle::GameMode, blockpuzzle::GameMode>);
static_assert(SENDS_NOTHING<void>);

static_assert(!SENDS<int, bool>);
static_assert(!SENDS<EffectWinData, InfoScore>);
static_assert(!SENDS<double, std::variant<float, bool>>);
static_assert(!SENDS<int, std::string>);
static_assert(!SENDS<bool, void>);
static_assert(!SENDS_NOTHING<bool>);

// The catalogue's own scopes carry what their raisers send.
static_assert(std::is_same_v<decltype(EventDispatch::ShowEffectWinScore), const toolkit::Scope<InfoScore>>);
static_assert(std::is_same_v<decltype(bus::SetInputBlocker), const toolkit::Scope<bool>>);

[[maybe_unused]] void ListenAsTheGameDoes(engine::Component* owner) {
    EventDispatch::AddEvent(
        owner, [](const InfoScore&) {}, EventDispatch::ShowEffectWinScore);
    EventDispatch::AddEvent(
        owner, [](bool) {}, bus::SetInputBlocker);
#ifdef LUMBO_WRONG_LISTENER
    EventDispatch::AddEvent(
        owner, [](const EffectWinData&) {}, EventDispatch::ShowEffectWinScore);
#endif
}

}  // namespace
