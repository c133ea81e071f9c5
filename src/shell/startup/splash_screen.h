#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/ui/label.h"

/// Holds the logo while consent settles and the downloaded content comes back, then chooses the first scene.
class SplashScreen : public engine::Component {
public:
    struct Refs {
        engine::Ref<ui::Label> txtVersion;
        /// The title's letters.
        std::vector<engine::Ref<engine::Node>> alphaObjArray;
        engine::Ref<engine::Node> dialogContainer;
    };

    explicit SplashScreen(Refs refs, float minTimeStayInLogo = 2)
        : _refs(std::move(refs)), _minTimeStayInLogo(minTimeStayInLogo) {}

    // These outlive the splash, so they are static.

    /// Goes to the block tutorial while that is still to be played, and otherwise home.
    static void CheckTutorial();
    /// A stage of the playable tutorial has ended.
    static void DoneTutorialStep();
    /// Asks for the permission to notify, on the Android levels that have one.
    static void AskNotifyAndroid();
    /// The platform says that the application is active, so its tracking prompt can show.
    static void DidBecomeActive() { _canShowATT = true; }

    engine::Routine DoSplashAndroid();
    /// The same start with the tracking prompt in place of the notification one.
    engine::Routine DoSplashIos();
    void UpdateVersion();
    void ShowTitle();

    void Awake() override;
    void Start() override;

private:
    engine::Routine RequestAuthorization();
    engine::Routine GoToGame();

    static inline bool _canShowATT = false;

    Refs _refs;
    float _minTimeStayInLogo;
    bool _isDownloadedBundle = false;
};
