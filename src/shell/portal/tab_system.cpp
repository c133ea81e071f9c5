/*
 * Switches the portal between its tabs. Show hides the page being left, Enter lights the new one,
 * and the new page's callback ends the switch by setting the current tab and LastTab and enabling
 * the buttons again. A Journey page may call back some frames later, and until then _tabEntering
 * marks it as the page to leave if another switch begins.
 */
#include "shell/portal/tab_system.h"

#include "events/journey/journey_controller.h"
#include "toolkit/audio/sound_manager.h"

void TabSystem::Awake() {
    if (_instance) return DestroyObject();
    _instance = this;

    for (const auto& tab : _refs.tabList) {
        tab->Button()->clicked.Connect(this, [this, tab] { OnTabClicked(tab); });
        if (tab->Name() == TabDefines::TabHome) tab->Hide(false);
    }
}

void TabSystem::OnTabClicked(const engine::Ref<Tab>& tab) {
    // Taps are turned away during a switch, but a direct call of Show can still replace one that
    // is waiting.
    if (_inTransition || !_isEnableTouch || tab == _tabCurr) return;
    SoundManager::Play("ButtonClick");
    Show(tab);
}

void TabSystem::Show(const engine::Ref<Tab>& tabToShow) {
    constexpr float RETURN_FADE_SECONDS = 0.3f;

    _currentTabName = tabToShow->Name();
    tabToShow->SetActive(true);
    _inTransition = true;
    SetTabsEnable(false);

    // A switch that was still waiting for its page has already hidden the current one.
    const engine::Ref<Tab> leaving = _tabEntering ? _tabEntering : _tabCurr;
    // With no page to leave, the first tab in a run appears without a fade, while on a later visit
    // Home fades in over 0.3 s.
    if (!leaving) return Enter(tabToShow, LastTab.empty() ? 0 : RETURN_FADE_SECONDS);

    leaving->Button()->SetInteractable(true);
    if (leaving != tabToShow) leaving->Hide(false);
    if (LastTab == TabDefines::TabJourney && JourneyController::Ins()) JourneyController::Ins()->ToggleAwardsTab(false);
    Enter(tabToShow, Tab::FADE_SECONDS);
}

void TabSystem::Enter(const engine::Ref<Tab>& tab, float homeFade) {
    _tabEntering = tab;
    tab->ChangeDisplay(true);
    tab->Show([this, tab, homeFade] {
        if (homeFade > 0 && tab->Name() == TabDefines::TabHome) tab->Fade(true, homeFade);
        _inTransition = false;
        _tabCurr = tab;
        _tabEntering = {};
        LastTab = tab->Name();
        SetTabsEnable(true);
    });
}

engine::Ref<Tab> TabSystem::FindTabWithName(std::string_view name) const {
    const auto found = std::ranges::find(_refs.tabList, name, [](const auto& tab) { return tab->Name(); });
    return found != _refs.tabList.end() ? *found : nullptr;
}

void TabSystem::SetEnableTouch(bool isEnable) {
    _isEnableTouch = isEnable;
    for (const auto& tab : _refs.tabList) tab->Button()->SetInteractable(isEnable);
}

void TabSystem::SetTabsEnable(bool isEnable) {
    for (const auto& tab : _refs.tabList) tab->Button()->SetEnabled(isEnable);
}

void TabSystem::BounceFooter() {
    constexpr float DIP = -0.35f, SECONDS = 0.222f;

    // Killing a running bounce puts the footer back through its OnKill, so the position read next
    // is the true rest and not a point in mid-jump.
    _footerBounceAnim.Kill();
    const Vec2 rest = _refs.footer->AnchoredPosition();
    _footerBounceAnim = tween::Jump(_refs.footer, _refs.footer->Position(), DIP, 1, SECONDS).OnKill(this, [this, rest] {
        _refs.footer->SetAnchoredPosition(rest);
    });
}
