#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "toolkit/events/payload.h"
#include "toolkit/singleton/component_singleton.h"

// What the game's scopes carry, known here by name only.
struct EffectWinData;
struct InfoEffect;
struct InfoScore;
namespace blockpuzzle {
enum class GameMode;
}

/// A scope like any text: `Event::Lose` and "Lose" are one.
enum class Event { NONE = 0, CoinChange = 1, EndGame = 2, SetInputBlocker = 3, Lose = 4, HideHintConnector = 5 };

namespace toolkit {

/// The text of a member of `Event`, which is its name; null for a value that has none.
constexpr const char* NameOf(Event scope) {
    constexpr const char* NAMES[] = {"NONE", "CoinChange", "EndGame", "SetInputBlocker", "Lose", "HideHintConnector"};
    const int index = static_cast<int>(scope);
    return index >= 0 && index < static_cast<int>(std::size(NAMES)) ? NAMES[index] : nullptr;
}

/// One scope, or several in braces. An empty list stands for the empty text, or for `Event::NONE`.
struct Scopes {
    Scopes() : names{""} {}
    Scopes(const char* scope) : names{scope} {}
    Scopes(std::string_view scope) : names{std::string(scope)} {}
    Scopes(const std::string& scope) : names{scope} {}
    Scopes(Event scope) : Scopes({scope}) {}
    Scopes(std::initializer_list<std::string_view> scopes);
    Scopes(std::initializer_list<Event> scopes);

    std::vector<std::string> names;
};

}  // namespace toolkit

/// One registration on the bus.
struct IEventData {
    engine::Owner Owner;
    toolkit::PayloadCallback ActionCallBack;
};

/// The game's event bus. A dispatch calls the scope's listeners at once, in the order they registered, and does not
/// catch their failures. A listener takes the payload as the type it was sent in, or takes nothing. The game's scopes
/// are typed, so that a listener or a payload of another type does not compile:
///
///     EventDispatch::AddEvent(this, &Hud::OnBlocked, bus::SetInputBlocker);      // void OnBlocked(bool)
///     EventDispatch::AddEvent(this, [this] { Fit(); }, EventDispatch::UpdateCamera);
///     EventDispatch::Dispatch(true, bus::SetInputBlocker);
///     EventDispatch::Dispatch(EventDispatch::SetupTopbarJourney);
///
/// A scope by text or by `Event` reaches the same listeners, and its payload is checked as it arrives. After the bus is
/// destroyed, at the quit, all of these do nothing.
class EventDispatch : public SingletonMono<EventDispatch> {
public:
    // The catalogue: each scope with what it carries, who raises it and who hears it. The typed calls below hold
    // both ends to the type; on the bus a scope is its text, which is its name.

    /// One cleared line or ring. `Board` → `EffectGameController`.
    static constexpr toolkit::Scope<EffectWinData> ShowEffectWinBlock{"ShowEffectWinBlock"};
    /// A drop that continues a combo. `Board` → `EffectGameController`.
    static constexpr toolkit::Scope<InfoEffect> ShowEffectCombo{"ShowEffectCombo"};
    /// True, when the running game first beats the best. `GameController` → `GameController`.
    static constexpr toolkit::Scope<bool> GameHightScore{"GameHightScore"};
    /// The new-best banner. `GameController` → `EffectGameController`.
    static constexpr toolkit::Scope<InfoEffect> ShowEffectHightScore{"ShowEffectHightScore"};
    /// The points of a clearing drop. `Board`, `CheatComponent` → `EffectGameController`.
    static constexpr toolkit::Scope<InfoScore> ShowEffectWinScore{"ShowEffectWinScore"};
    /// True, for a classic drop that empties the board. `Board` → `EffectGameController`.
    static constexpr toolkit::Scope<bool> ShowEffectClearBoard{"ShowEffectClearBoard"};
    /// An empty text, as a line or ring effect ends. `EffectWinBlockComponent` → nobody.
    static constexpr toolkit::Scope<std::string> EffectWinBlockDone{"EffectWinBlockDone"};
    /// True, as the combo banner ends. `EffectComboComponent` → `EffectNoSpaceComponent`.
    static constexpr toolkit::Scope<bool> ShowEffectComboDone{"ShowEffectComboDone"};
    /// True, after each layout of the top bar. `TopComponent` → `TutorialController`.
    static constexpr toolkit::Scope<bool> UpdateLayoutTutorial{"UpdateLayoutTutorial"};
    /// True, each frame while the camera settles. `CameraScreenResolution` → `TopComponent`, `AdsBreakComponent`,
    /// `BlockList`.
    static constexpr toolkit::Scope<bool> UpdateCamera{"UpdateCamera"};
    /// True. `EffectComboComponent` → `CameraShake`.
    static constexpr toolkit::Scope<bool> TriggerShakeStrong{"TriggerShakeStrong"};
    /// True. `EffectComboComponent`, `EffectGameController` → `CameraShake`.
    static constexpr toolkit::Scope<bool> TriggerShakeSuper{"TriggerShakeSuper"};
    /// True. `EffectComboComponent`, `EffectGameController` → `CameraShake`.
    static constexpr toolkit::Scope<bool> TriggerShakeWeak{"TriggerShakeWeak"};
    /// The lines that a drop cleared, also 0. `Board` → `EffectGameController`.
    static constexpr toolkit::Scope<int> TriggerEffectWhenEatLine{"TriggerEffectWhenEatLine"};
    /// The half-period of the heart's pulse, or false for a trial pulse. `Board`, `CheatComponent` → `ComboHeart`.
    static constexpr toolkit::Scope<std::variant<float, bool>> ActiveEffectHeart{"ActiveEffectHeart"};
    /// True. `Board`, `CheatComponent` → `ComboHeart`.
    static constexpr toolkit::Scope<bool> ActiveEffectHeartExplosive{"ActiveEffectHeartExplosive"};
    /// True. `Board`, `GameController` → `ComboHeart`.
    static constexpr toolkit::Scope<bool> StopEffectHeart{"StopEffectHeart"};
    /// True. `SceneTransitionComponent`, `PortalScreenObject` → `PortalScreenObject`.
    static constexpr toolkit::Scope<bool> ShowAnimTileHome{"ShowAnimTileHome"};
    /// A notice. `CanvasGameOverContinue`, `AdsManager`, `PlayableGame` → `EffectNotifyComponent`.
    static constexpr toolkit::Scope<std::string> ShowNotify{"ShowNotify"};
    /// An empty text. `CanvasGameOverContinue` → `EffectNotifyComponent`.
    static constexpr toolkit::Scope<std::string> StopNotify{"StopNotify"};
    /// True. `GameController` → `AdsBreakComponent`.
    static constexpr toolkit::Scope<bool> StartAdBreak{"StartAdBreak"};
    /// True, after a classic drop that leaves a move. `GameController` → `AdsBreakComponent`.
    static constexpr toolkit::Scope<bool> ShowAdBreak{"ShowAdBreak"};
    /// Whether the end is forced. `GameController` → `EffectNoSpaceComponent`.
    static constexpr toolkit::Scope<bool> ShowNoSpaceLeft{"ShowNoSpaceLeft"};
    /// Whether the end is forced. `EffectNoSpaceComponent` → `GameController`.
    static constexpr toolkit::Scope<bool> ShowEndGame{"ShowEndGame"};
    /// True. `GameController` → `AdsBreakComponent`.
    static constexpr toolkit::Scope<bool> ResetAdBreak{"ResetAdBreak"};
    /// Nothing. `GameController` → `TopbarGemMode`.
    static constexpr toolkit::Scope<void> SetupTopbarJourney{"SetupTopbarJourney"};
    /// Nothing. `JourneyLogicController` → `JourneyLogicController`.
    static constexpr toolkit::Scope<void> PassLevelJourney{"PassLevelJourney"};
    /// The block game's mode. `GameController` → `BlockList`.
    static constexpr toolkit::Scope<blockpuzzle::GameMode> UpdateGamMode{"UpdateGamMode"};
    /// True. `GameController` → `PanelTargetGame`.
    static constexpr toolkit::Scope<bool> ShowPanelTargetGem{"ShowPanelTargetGem"};
    /// True. `JourneyLogicController` → `PanelWinGameJourney`.
    static constexpr toolkit::Scope<bool> ShowPanelWinJourney{"ShowPanelWinJourney"};
    /// True. `PanelWinGameJourney` → `JourneyLogicController`.
    static constexpr toolkit::Scope<bool> ShowPanelWinJourneyDone{"ShowPanelWinJourneyDone"};
    /// True, after a journey drop's clears. `Board` → `JourneyLogicController`.
    static constexpr toolkit::Scope<bool> CheckGemCollectRowColDone{"CheckGemCollectRowColDone"};
    /// Nothing. Nobody → nobody.
    static constexpr toolkit::Scope<void> RestartGame{"RestartGame"};
    /// Nothing. The collect-badge dialog → `JourneyController`.
    static constexpr toolkit::Scope<void> SetActiveBadge{"SetActiveBadge"};
    /// True. The pause and revive popups, `AdsBreakComponent`, `GameController`, `SplashAdCallback` → nobody.
    static constexpr toolkit::Scope<bool> ResetMusicGameAfterPause{"ResetMusicGameAfterPause"};
    /// True, as an ad begins. `AdsManager` → `GameController`, `CanvasGameOverContinue`.
    static constexpr toolkit::Scope<bool> StartShowAds{"StartShowAds"};
    /// True, as an ad ends. `AdsManager` → `GameController`, `CanvasGameOverContinue`.
    static constexpr toolkit::Scope<bool> EndShowAds{"EndShowAds"};
    /// Nothing. `JourneyAssetBundleManager`, `JourneyController` → `BannerJourneyObject`.
    static constexpr toolkit::Scope<void> UpdateBannerLobby{"UpdateBannerLobby"};

    using Registrations = std::vector<std::shared_ptr<IEventData>>;

    /// An owner has one registration in a scope, and the first stays. It ends with `RemoveEvent` or the owner's death.
    static void AddEvent(engine::Owner owner, toolkit::PayloadCallback callback, const toolkit::Scopes& scopes);

    template <class T, class Method>
    requires std::is_member_function_pointer_v<Method>
    static void AddEvent(T* owner, Method method, const toolkit::Scopes& scopes) {
        AddEvent(engine::Owner(owner), toolkit::PayloadCallback(owner, method), scopes);
    }

    /// The typed forms: the listener takes what each scope carries, or nothing.
    template <class P>
    static void AddEvent(engine::Owner owner, std::type_identity_t<toolkit::Listener<P>> listener,
                         toolkit::Scope<P> scope) {
        AddEvent(std::move(owner), std::move(listener.callback), toolkit::Scopes(scope.name));
    }

    template <class T, class Method, class P>
    requires toolkit::MethodHears<Method, T, P>
    static void AddEvent(T* owner, Method method, toolkit::Scope<P> scope) {
        AddEvent(engine::Owner(owner), toolkit::Listener<P>(owner, method), scope);
    }

    /// Takes the owner out of every scope.
    static void RemoveEvent(const engine::Owner& owner);

    /// A listener added during the walk of a scope is not called in it, and neither is one removed.
    static void Dispatch(const toolkit::Payload& payload, const toolkit::Scopes& scopes);
    static void Dispatch(const toolkit::Scopes& scopes) { Dispatch(nullptr, scopes); }

    /// The typed forms: the payload is what each scope carries, or there is none.
    template <class Value, class... P>
    requires toolkit::SentUnder<Value, P...>
    static void Dispatch(const Value& payload, toolkit::Scope<P>... scopes) {
        Dispatch(toolkit::Payload(payload), toolkit::Scopes{scopes.name...});
    }

    template <class... Void>
    requires toolkit::CarryNothing<Void...>
    static void Dispatch(toolkit::Scope<Void>... scopes) { Dispatch(nullptr, toolkit::Scopes{scopes.name...}); }

    Registrations& GetEventDatasByScope(const std::string& scope);

private:
    std::map<std::string, Registrations> _dispatchMaps;
};

/// The scopes that the game names by an `Event` member or by a text of its own, with what they carry, who raises them
/// and who hears them.
namespace bus {

/// Whether touches are held back. `AdsManager`, `GameManager`, `InGameHUD` → `InGameHUD`, `ZqGameBoardUI`.
inline constexpr toolkit::Scope<bool> SetInputBlocker{toolkit::NameOf(Event::SetInputBlocker)};
/// Nothing. `GameManager` → `InGameHUD`.
inline constexpr toolkit::Scope<void> Lose{toolkit::NameOf(Event::Lose)};
/// Nothing. `FsmChooseNumber` → `ZqGameBoardUI`.
inline constexpr toolkit::Scope<void> HideHintConnector{toolkit::NameOf(Event::HideHintConnector)};

/// Nothing. The collect-badge dialog → `JourneyController`.
inline constexpr toolkit::Scope<void> DestroyRibbon{"DestroyRibbon"};
/// Nothing. `ZqGameBoardUI`, the tutorial's game screen → `WorldListView`.
inline constexpr toolkit::Scope<void> DisableTutorialScroll{"DisableTutorialScroll"};
/// Nothing. Nobody → `GameWorld`.
inline constexpr toolkit::Scope<void> DoFadeGameWorldScreen{"DoFadeGameWorldScreen"};
/// Nothing. `PortalScreen` → nobody.
inline constexpr toolkit::Scope<void> KillSeq{"KillSeq"};
/// Nothing. `BezierWaypointController` → `JourneyController`.
inline constexpr toolkit::Scope<void> MoveBadge{"MoveBadge"};
/// Nothing. `JourneyController` → `JourneyTopHolderController`.
inline constexpr toolkit::Scope<void> OnClickTapAward{"OnClickTapAward"};
/// Nothing. The unlock-journey dialog, `JourneyTopHolderController` → `JourneyController`.
inline constexpr toolkit::Scope<void> OnClickTapMap{"OnClickTapMap"};
/// Nothing. `InGameHUD` → `TopbarGemMode`.
inline constexpr toolkit::Scope<void> SetEmptyGem{"SetEmptyGem"};
/// Nothing. Nobody → `WorldListView`.
inline constexpr toolkit::Scope<void> SetFalseFlagContent{"SetFalseFlagContent"};
/// Nothing. Nobody → `TopbarGemMode`.
inline constexpr toolkit::Scope<void> SetFalseGem{"SetFalseGem"};
/// Nothing. The unlock-journey dialog → `JourneyTopHolderController`.
inline constexpr toolkit::Scope<void> SetupJourney{"SetupJourney"};
/// True, as the splash opens the home scene. `SplashScreen` → `SceneTransitionComponent`.
inline constexpr toolkit::Scope<bool> ShowTransitionScene{"ShowTransitionScene"};
/// Nothing. `InGameHUD`, `ZqGameBoardUI` → `TopbarGemMode`.
inline constexpr toolkit::Scope<void> StartGemMode{"StartGemMode"};
/// Whether sound is on. Nobody → `Mirel::AudioManager`.
inline constexpr toolkit::Scope<bool> UpdateSound{"UpdateSound"};
/// Nothing, as a gem game is won. `GameManager` → `InGameHUD`.
inline constexpr toolkit::Scope<void> playGemPartical{"playGemPartical"};

}  // namespace bus
