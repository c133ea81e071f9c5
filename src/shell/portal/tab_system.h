#pragma once

#include <string>
#include <vector>

#include "shell/portal/tab.h"

/// The bar at the foot of the portal, which switches between its tabs.
class TabSystem : public engine::Component {
public:
    struct Refs {
        engine::Ref<ui::Rect> footer;
        std::vector<engine::Ref<Tab>> tabList;
        /// The scenery behind the pages.
        engine::Ref<engine::Node> imgBG;
    };

    /// The tab shown last in this run; empty until the home scene has shown one.
    static inline std::string LastTab;

    /// None outside the home scene.
    static engine::Ref<TabSystem> Ins() { return _instance; }

    explicit TabSystem(Refs refs) : _refs(std::move(refs)) {}

    void Show(const engine::Ref<Tab>& tabToShow);
    engine::Ref<Tab> FindTabWithName(std::string_view name) const;
    void SetEnableTouch(bool isEnable);
    void BounceFooter();

    bool InTransition() const { return _inTransition; }
    /// None until the first switch has ended.
    engine::Ref<Tab> tabCurr() const { return _tabCurr; }
    /// Changes as soon as a switch starts.
    const std::string& CurrentTabName() const { return _currentTabName; }
    engine::Ref<engine::Node> imgBG() const { return _refs.imgBG; }

    void Awake() override;

private:
    void OnTabClicked(const engine::Ref<Tab>& tab);
    void SetTabsEnable(bool isEnable);
    /// `homeFade` is how long the Home tab takes to fade in; 0 for no fade.
    void Enter(const engine::Ref<Tab>& tab, float homeFade);

    static inline engine::Ref<TabSystem> _instance;

    Refs _refs;
    engine::Ref<Tab> _tabCurr, _tabEntering;
    std::string _currentTabName;
    tween::Handle _footerBounceAnim;
    bool _inTransition = false;
    bool _isEnableTouch = true;
};
