#pragma once

#include "engine/scene/component.h"

namespace ui {
class Button;
}

/// The question that comes before the system's own prompt about following the player across apps.
class ATTController : public engine::Component {
public:
    struct Refs {
        engine::Ref<engine::Node> PopupAskingShowNative;
        /// The buttons for a player whom the system can still ask, and for one whom it has asked already.
        engine::Ref<engine::Node> AskingShowNativePart, NotAskingShowNativePart;
        engine::Ref<ui::Button> Background, allow, askNotToTrack, notNow;
    };

    static constexpr const char* ClickedATTSettingKey = "ClickedATTSettingKey";
    static inline engine::Ref<ATTController> I;

    explicit ATTController(Refs refs = {}) : _refs(std::move(refs)) {}

    static void AskATT();
    static void SaveShowNativeATT();
    static bool UsedToShowATTNative();
    /// The system is version 14.5 or later.
    static bool ConditionToShowAskingATT();
    static void CheckAndTrackEventReaskATT();

    void Awake() override;

private:
    void OnAllowclicked();
    void Decline();

    Refs _refs;
};
