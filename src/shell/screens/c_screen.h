#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/object.h"
#include "numberpair/flow/game_mode.h"

enum class ScreenType {
    PortalScreen = 0,
    ClassicGameScreen = 1,
    TutorialGameScreen = 2,
    BlockGameScreen = 3,
    ScoreGameScreen = 4,
    GemGameScreen = 5,
};

/// A full-screen page of the home scene, and the registry and history of all pages. A page is a plain object that
/// outlives the scene; its template is built when it is first shown, and again after the scene has taken it away.
class CScreen : public engine::Tracked, public std::enable_shared_from_this<CScreen> {
public:
    /// The page shown last. Hiding it does not change this.
    static inline std::shared_ptr<CScreen> currentScreen;
    /// While set, `Back` does nothing: for hiding a page whose `OnHide` goes back.
    static inline bool IsSkipPullBack = false;

    /// Once in a run.
    static void RegisterScreenFactory();
    /// The one page of this type. `mode` counts only when the page has to be made.
    static std::shared_ptr<CScreen> GetScreen(ScreenType type, GameMode mode = GameMode::None);
    static void RemoveScreen(const CScreen& screen);
    static std::shared_ptr<CScreen> GetCurrentScreen() { return currentScreen; }
    static void Update(float dt);
    /// Shows the page that was pushed last.
    static void Back();

    ScreenType SType() const { return _sType; }
    engine::Ref<engine::Object> Root() const { return root; }

    /// Makes this the current page, without hiding the last one. When the template cannot be built, nothing changes
    /// and there is no root to give.
    engine::Ref<engine::Object> Show(bool pushCurrentScreen = false);
    /// With `destroy`, the template goes and the registry forgets the page.
    void Hide(CScreen* nextScreen, bool destroy);
    virtual void Hide(bool isDestroy) { Hide(nullptr, isDestroy); }

    virtual void OnReconnect() {}
    virtual void OnShowAction() {}

protected:
    /// The template's path under the resolution prefix.
    explicit CScreen(std::string resourcePath = {}) : resourcePath(std::move(resourcePath)) {}

    /// Each time the template has been built.
    virtual void OnInit() = 0;
    /// Before a destroying hide destroys the template.
    virtual void OnRelease() = 0;
    virtual void OnShow() = 0;
    virtual void OnHide(CScreen* nextScreen) = 0;
    virtual void OnUpdate(float dt) = 0;
    /// Another page is about to become current in place of this one.
    virtual void OnCovered() {}

    std::string resourcePath;
    engine::Ref<engine::Object> root;

private:
    bool BuildRoot();

    static inline std::map<ScreenType, std::shared_ptr<CScreen>> screensDic;
    /// By template: roots that a destroying hide has let go of, until the end of their frame.
    static inline std::map<std::string, engine::Ref<engine::Object>> leavingRoots;
    static inline std::vector<std::shared_ptr<CScreen>> historyStack;

    ScreenType _sType = ScreenType::PortalScreen;
};
