/*
 * Keeps one object per screen type, moves between them and remembers the way back. GetScreen makes
 * a screen through the factory, which RegisterScreenFactory must have filled, and Show builds its
 * root on first use, covers the previous screen and makes itself current. Hide can also destroy
 * the root and drop the screen from the registry; the next build from that template then clears
 * the old copy first.
 */
#include "shell/screens/c_screen.h"

#include "engine/base/log.h"
#include "numberpair/flow/game.h"
#include "numberpair/flow/game_screens.h"
#include "shell/screens/factory.h"
#include "shell/screens/portal_screen.h"
#include "toolkit/log/log.h"
#include "toolkit/resources/resource_manager.h"

namespace {

using Screens = Factory<CScreen, GameMode>;

const char* NameOf(ScreenType type) {
    // The order has to match ScreenType, since the value is the index; at() throws for one past
    // the end.
    constexpr std::array NAMES{"PortalScreen",    "ClassicGameScreen", "TutorialGameScreen",
                               "BlockGameScreen", "ScoreGameScreen",   "GemGameScreen"};
    return NAMES.at(static_cast<size_t>(type));
}

template <class Page>
void Register(ScreenType type) {
    Screens::Register<Page>(static_cast<int>(type));
}

}  // namespace

void CScreen::RegisterScreenFactory() {
    Register<PortalScreen>(ScreenType::PortalScreen);
    Register<ClassicGameScreen>(ScreenType::ClassicGameScreen);
    Register<TutorialGameScreen>(ScreenType::TutorialGameScreen);
    Register<ScoreGameScreen>(ScreenType::ScoreGameScreen);
    Register<GemGameScreen>(ScreenType::GemGameScreen);
    Register<BlockGameScreen>(ScreenType::BlockGameScreen);
}

std::shared_ptr<CScreen> CScreen::GetScreen(ScreenType type, GameMode mode) {
    // A known screen is returned as it is, so mode counts only when the screen is first made.
    if (const auto known = screensDic.find(type); known != screensDic.end()) return known->second;

    auto screen = Screens::Create(static_cast<int>(type), mode);
    screen->_sType = type;
    return screensDic[type] = std::move(screen);
}

void CScreen::RemoveScreen(const CScreen& screen) {
    screensDic.erase(screen.SType());
}

void CScreen::Update(float dt) {
    // The local copy keeps the screen alive if its update replaces currentScreen.
    if (const auto screen = currentScreen) screen->OnUpdate(dt);
}

void CScreen::Back() {
    if (historyStack.empty()) return Log::LogE("Screen history stack is empty", {LogTag::Screen});
    if (IsSkipPullBack) return;

    const auto previous = std::move(historyStack.back());
    historyStack.pop_back();
    // Shown without a push, or the screen being left would join the history and the next Back
    // would return to it.
    previous->Show(false);
}

engine::Ref<engine::Object> CScreen::Show(bool pushCurrentScreen) {
    const auto self = shared_from_this();
    // If the root cannot be built, the history and the current screen stay as they were.
    if (!root && !BuildRoot()) return {};

    if (const auto previous = currentScreen) {
        if (pushCurrentScreen) historyStack.push_back(previous);
        if (previous != self) previous->OnCovered();
    }
    root->SetActive(true);
    currentScreen = self;
    Log::LogI(fmt::format("Show screen: {}", NameOf(_sType)), {LogTag::Screen});
    OnShow();
    return root;
}

void CScreen::Hide(CScreen* nextScreen, bool destroy) {
    const auto self = shared_from_this();  // the registry may hold the last reference
    OnHide(nextScreen);
    if (!root) return;

    root->SetActive(false);
    if (!destroy) return;
    OnRelease();
    if (root) {
        // DestroyObject does not take the root away at once, so it is noted here for BuildRoot to
        // finish off if the same template returns in this frame.
        leavingRoots[resourcePath] = root;
        std::exchange(root, {})->DestroyObject();
    }
    RemoveScreen(*this);
}

bool CScreen::BuildRoot() {
    // The last copy of this template, hidden for good in this frame, goes before the new one wakes: its one-of-a-kind
    // components would otherwise still be in office and turn the newcomers away.
    if (const auto leaving = leavingRoots.extract(resourcePath); leaving && leaving.mapped()) {
        leaving.mapped()->DestroyObjectNow();
    }

    engine::log::Info("Create Screen: {}", resourcePath);
    Log::LogI("Create screen: " + resourcePath, {LogTag::Screen});
    const engine::Template source =
        ResourceManager::Instance()->LoadResourceObject(ResolutionResolver::GetResourceFullPath(resourcePath));
    if (!source) {
        Log::LogE("Cannot instantiate gameobject from resource: " + resourcePath, {LogTag::Resource});
        return false;
    }
    root = engine::Instantiate(source, Game::uiLayer1);
    OnInit();
    return true;
}
