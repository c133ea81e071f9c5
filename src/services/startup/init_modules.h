/*
 * Describes the services that can start with the game, one module class for each, with its
 * settings as plain fields. Whoever builds the list fills the fields in first; Initialiser then
 * calls CreateComponent on each module in turn. Modules that own a service object, such as the
 * audio and push ones, must live as long as that service is used.
 */
#pragma once

#include <optional>

#include "engine/scene/object.h"
#include "services/ads/ads_data.h"
#include "services/consent/push_messages.h"
#include "services/startup/audio_controller.h"
#include "services/startup/init_module.h"
#include "toolkit/tweening/quorv_tween.h"

// The kinds of start-up module. The game's own list is in app/scenes/services.cpp.

class TweenInitModule : public InitModule {
public:
    TweenInitModule() : InitModule("Tween") {}

    // Read once, in CreateComponent; a later change has no effect on the tweens already set up.
    Quorv::Tween::Capacity capacity;

    void CreateComponent(Initialiser& initialiser) override;
};

// The values are the frame rates themselves, since CreateComponent casts them straight to int. 30
// can be had only as the default, because the automatic choice starts at 60.
enum class AllowedFrameRates { Rate30 = 30, Rate60 = 60, Rate90 = 90, Rate120 = 120 };

class FrameRateInitModule : public InitModule {
public:
    FrameRateInitModule() : InitModule("Frame Rate Manager") {}

    /// Follow the display in place of the default.
    bool setFrameRateAutomatically = false;
    // Ignored when setFrameRateAutomatically is on.
    AllowedFrameRates defaultFrameRate = AllowedFrameRates::Rate60;

    /// 60, 90 or 120; of two that are as near, the lower.
    static int GetClosestSupportedFrameRate(int refreshRate);

    void CreateComponent(Initialiser& initialiser) override;
};

// Hands itself to AdsManager::Init, so the settings and the canvas template travel together.
class AdsManagerInitModule : public InitModule {
public:
    explicit AdsManagerInitModule(std::optional<AdsData> settings, engine::Template dummyCanvasTemplate = {})
        : InitModule("Ads Manager"),
          settings(std::move(settings)),
          dummyCanvasTemplate(std::move(dummyCanvasTemplate)) {}

    std::optional<AdsData> settings;
    engine::Template dummyCanvasTemplate;
    // Passed to AdsManager::Init as an argument of its own, beside the module.
    bool loadAdOnStart = true;

    void CreateComponent(Initialiser& initialiser) override;
};

class FloatingMessageInitModule : public InitModule {
public:
    explicit FloatingMessageInitModule(engine::Template canvas)
        : InitModule("Floating Message"), _canvas(std::move(canvas)) {}

    void CreateComponent(Initialiser& initialiser) override;

private:
    // Must carry a FloatingMessage, since CreateComponent instantiates it as one and calls its
    // Init.
    engine::Template _canvas;
};

// Calls Load for its side effect: the preferences are read now and not at the first use.
// AudioController calls Load itself and does not depend on this module.
class PrefsInitModule : public InitModule {
public:
    PrefsInitModule() : InitModule("Prefs Settings") {}

    void CreateComponent(Initialiser&) override { Quorv::PrefsSettings::Load(); }
};

class AudioControllerInitModule : public InitModule {
public:
    AudioControllerInitModule() : InitModule("Audio Controller") {}

    // Left empty, it makes Init log an error and leaves AudioController::instance unset.
    std::optional<Quorv::AudioSettings> audioSettings;

    void CreateComponent(Initialiser& initialiser) override;

private:
    // AudioController::instance refers to this member, so the module has to outlive every use of
    // the instance.
    Quorv::AudioController _controller;
};

/// Makes one copy of each of its templates.
class TemplateInitModule : public InitModule {
public:
    TemplateInitModule() : InitModule("Templates") {}

    std::vector<engine::Template> templates;

    void CreateComponent(Initialiser& initialiser) override;
};

/// Has each of its data assets set itself up.
class DataAssetInitModule : public InitModule {
public:
    // Init reports nothing back, so an asset has to deal with its own failures.
    struct Initialisable {
        virtual ~Initialisable() = default;
        virtual void Init() = 0;
    };

    DataAssetInitModule() : InitModule("Data Assets") {}

    // Shared, so an asset can also be held elsewhere; empty entries are logged and skipped.
    std::vector<std::shared_ptr<Initialisable>> dataAssets;

    void CreateComponent(Initialiser& initialiser) override;
};

class FirebaseMessagesInitModule : public InitModule {
public:
    FirebaseMessagesInitModule() : InitModule("Firebase Messages") {}

    void CreateComponent(Initialiser&) override { _messages.Init(); }

private:
    // A member and not a local, because its subscriptions are tied to this object and the back end
    // may become ready long after CreateComponent has returned.
    Quorv::FirebaseMessages _messages;
};

// The modules below hold the places of services that the game does not start.

class FirebaseDynamicLinksInitModule : public InitModule {
public:
    FirebaseDynamicLinksInitModule() : InitModule("Firebase Dynamic Links") {}

    void CreateComponent(Initialiser& initialiser) override;
};

/// The credentials of a second attribution service. They are secrets: never log them.
struct AdjustManager {
    std::string devKey;
    std::vector<int64_t> appSecret;
    bool isSandBox = false, isShowLog = false;
};

class AdjustInitModule : public InitModule {
public:
    explicit AdjustInitModule(AdjustManager manager) : InitModule("Adjust Manager"), manager(std::move(manager)) {}

    const AdjustManager manager;

    void CreateComponent(Initialiser& initialiser) override;
};

// Has no behaviour of its own; the module below only puts it on the start-up object.
class FacebookManager : public engine::Component {};

class FacebookInitModule : public InitModule {
public:
    FacebookInitModule() : InitModule("Facebook Manager") {}

    void CreateComponent(Initialiser& initialiser) override;
};

class OneSignalInitModule : public InitModule {
public:
    OneSignalInitModule() : InitModule("OneSignal Manager") {}

    // Reads the settings afresh on each call and needs no module instance.
    static std::string GetAppID();

    void CreateComponent(Initialiser&) override {}
};
