#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "toolkit/events/payload.h"
#include "toolkit/singleton/component_singleton.h"

/// A scope like any text: `Event::Lose` and "Lose" are one.
enum class Event { NONE = 0, CoinChange = 1, EndGame = 2, SetInputBlocker = 3, Lose = 4, HideHintConnector = 5 };

namespace toolkit {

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
/// catch their failures. A listener takes the payload as the type it was sent in, or takes nothing:
///
///     EventDispatch::AddEvent(this, &Hud::OnBlocked, Event::SetInputBlocker);      // void OnBlocked(bool)
///     EventDispatch::AddEvent(this, [this] { Fit(); }, EventDispatch::UpdateCamera);
///     EventDispatch::Dispatch(true, Event::SetInputBlocker);
///     EventDispatch::Dispatch(EventDispatch::UpdateCamera);
///
/// After the bus is destroyed, at the quit, all of these do nothing.
class EventDispatch : public SingletonMono<EventDispatch> {
public:
    static constexpr const char* ShowEffectWinBlock = "ShowEffectWinBlock";
    static constexpr const char* ShowEffectCombo = "ShowEffectCombo";
    static constexpr const char* GameHightScore = "GameHightScore";
    static constexpr const char* ShowEffectHightScore = "ShowEffectHightScore";
    static constexpr const char* ShowEffectWinScore = "ShowEffectWinScore";
    static constexpr const char* ShowEffectClearBoard = "ShowEffectClearBoard";
    static constexpr const char* EffectWinBlockDone = "EffectWinBlockDone";
    static constexpr const char* ShowEffectComboDone = "ShowEffectComboDone";
    static constexpr const char* UpdateLayoutTutorial = "UpdateLayoutTutorial";
    static constexpr const char* UpdateCamera = "UpdateCamera";
    static constexpr const char* TriggerShakeStrong = "TriggerShakeStrong";
    static constexpr const char* TriggerShakeSuper = "TriggerShakeSuper";
    static constexpr const char* TriggerShakeWeak = "TriggerShakeWeak";
    static constexpr const char* TriggerEffectWhenEatLine = "TriggerEffectWhenEatLine";
    static constexpr const char* ActiveEffectHeart = "ActiveEffectHeart";
    static constexpr const char* ActiveEffectHeartExplosive = "ActiveEffectHeartExplosive";
    static constexpr const char* StopEffectHeart = "StopEffectHeart";
    static constexpr const char* ShowAnimTileHome = "ShowAnimTileHome";
    static constexpr const char* ShowNotify = "ShowNotify";
    static constexpr const char* StopNotify = "StopNotify";
    static constexpr const char* StartAdBreak = "StartAdBreak";
    static constexpr const char* ShowAdBreak = "ShowAdBreak";
    static constexpr const char* ShowNoSpaceLeft = "ShowNoSpaceLeft";
    static constexpr const char* ShowEndGame = "ShowEndGame";
    static constexpr const char* ResetAdBreak = "ResetAdBreak";
    static constexpr const char* SetupTopbarJourney = "SetupTopbarJourney";
    static constexpr const char* PassLevelJourney = "PassLevelJourney";
    static constexpr const char* UpdateGamMode = "UpdateGamMode";
    static constexpr const char* ShowPanelTargetGem = "ShowPanelTargetGem";
    static constexpr const char* ShowPanelWinJourney = "ShowPanelWinJourney";
    static constexpr const char* ShowPanelWinJourneyDone = "ShowPanelWinJourneyDone";
    static constexpr const char* CheckGemCollectRowColDone = "CheckGemCollectRowColDone";
    static constexpr const char* RestartGame = "RestartGame";
    static constexpr const char* SetActiveBadge = "SetActiveBadge";
    static constexpr const char* ResetMusicGameAfterPause = "ResetMusicGameAfterPause";
    static constexpr const char* StartShowAds = "StartShowAds";
    static constexpr const char* EndShowAds = "EndShowAds";
    static constexpr const char* UpdateBannerLobby = "UpdateBannerLobby";

    using Registrations = std::vector<std::shared_ptr<IEventData>>;

    /// An owner has one registration in a scope, and the first stays. It ends with `RemoveEvent` or the owner's death.
    static void AddEvent(engine::Owner owner, toolkit::PayloadCallback callback, const toolkit::Scopes& scopes);

    template <class T, class Method>
    requires std::is_member_function_pointer_v<Method>
    static void AddEvent(T* owner, Method method, const toolkit::Scopes& scopes) {
        AddEvent(engine::Owner(owner), toolkit::PayloadCallback(owner, method), scopes);
    }

    /// Takes the owner out of every scope.
    static void RemoveEvent(const engine::Owner& owner);

    /// A listener added during the walk of a scope is not called in it, and neither is one removed.
    static void Dispatch(const toolkit::Payload& payload, const toolkit::Scopes& scopes);
    static void Dispatch(const toolkit::Scopes& scopes) { Dispatch(nullptr, scopes); }

    Registrations& GetEventDatasByScope(const std::string& scope);

private:
    std::map<std::string, Registrations> _dispatchMaps;
};
