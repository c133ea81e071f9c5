#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "toolkit/singleton/component_singleton.h"
#include "toolkit/transitions/ui_transition.h"

class UIViewManager;

/// A panel that drives, as one, the transitions on and below its object.
class UIView : public engine::Component {
public:
    explicit UIView(std::string viewName = {}) : ViewName(std::move(viewName)) {}

    std::string ViewName;
    /// A move transition that finishes runs these and clears them; the other kinds leave them set.
    engine::Action OnShowAction, OnHideAction;

    /// Snaps the move transitions to their destinations. Like `Bounce`, it passes over the other kinds.
    void Show();
    void Bounce();
    void Hide(bool bTransition = true);
    /// Fades the canvas group on its object, if there is one. Shortly after a fade-out the alpha is 1 again.
    void Fade(bool isFadein, float duration);

    void InvokeActionOnShow() { engine::Invoke(std::exchange(OnShowAction, nullptr)); }
    void InvokeActionOnHide() { engine::Invoke(std::exchange(OnHideAction, nullptr)); }
    /// The longest of its transitions.
    float GetTotalTimeForAnim(bool isShow) const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    template <class Kind>
    void ForEach(void (Kind::*operation)());

    std::vector<engine::Ref<UITransition>> _uiTransitions;
    engine::Ref<UIViewManager> _registry;
};

/// Lists the enabled views, in the order they were enabled.
class UIViewManager : public SingletonPersistentAutoCreate<UIViewManager> {
public:
    void AddView(engine::Ref<UIView> view) { _listView.push_back(std::move(view)); }
    void RemoveView(const engine::Ref<UIView>& view);
    /// The first of this name, or none.
    engine::Ref<UIView> GetView(std::string_view viewName) const;

private:
    std::vector<engine::Ref<UIView>> _listView;
};
