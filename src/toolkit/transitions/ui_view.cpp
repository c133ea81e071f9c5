/*
 * Passes a view's calls on to the transitions gathered in Awake, and keeps the list of enabled
 * views. Enabling a view adds it to the registry and disabling takes it out, so GetView finds a
 * view only in between.
 */
#include "toolkit/transitions/ui_view.h"

#include "engine/ui/canvas.h"
#include "toolkit/collections/collection_ext.h"

template <class Kind>
void UIView::ForEach(void (Kind::*operation)()) {
    for (const engine::Ref<UITransition>& transition : _uiTransitions) {
        // The cast does the filtering: an operation of UITransitionMove skips a scale or canvas
        // transition.
        if (const engine::Ref<Kind> ofKind = transition.As<Kind>()) std::invoke(operation, *ofKind);
    }
}

void UIView::Show() {
    ForEach(&UITransitionMove::ShowSimple);
}

void UIView::Bounce() {
    ForEach(&UITransitionMove::Bounce);
}

void UIView::Hide(bool bTransition) {
    // Both are virtual, so each transition runs its own override. Where a kind has none for
    // HideWithoutAnim, the empty base method leaves it as it is.
    ForEach(bTransition ? &UITransition::Hide : &UITransition::HideWithoutAnim);
}

void UIView::Fade(bool isFadein, float duration) {
    constexpr float RESTORE_DELAY = 0.2f;

    const engine::Ref<ui::CanvasGroup> group = GetComponent<ui::CanvasGroup>();
    if (!group) return;
    if (isFadein) {
        group->SetAlpha(0);
        tween::Fade(group, 1, duration);
        return;
    }
    // The restore waits for the fade and then the delay: with a duration of 0.5 the alpha is back
    // at 1 after about 0.7 seconds.
    tween::Fade(group, 0, duration).OnComplete(group, [group] {
        tween::DelayedCall(group, RESTORE_DELAY, [group] { group->SetAlpha(1); });
    });
}

float UIView::GetTotalTimeForAnim(bool isShow) const {
    float longest = 0;
    for (const engine::Ref<UITransition>& transition : _uiTransitions) {
        // Delays are not counted. Durations of 0.5 and 0.8 give 0.8, and a view without
        // transitions gives 0.
        if (transition) longest = std::max(longest, isShow ? transition->DurationShow : transition->DurationHide);
    }
    return longest;
}

void UIView::Awake() {
    // Inactive objects are included because a transition may switch its own off as it wakes. Those
    // added later are not picked up.
    _uiTransitions = GetComponentsInChildren<UITransition>(engine::Search::IncludeInactive);
    for (const engine::Ref<UITransition>& transition : _uiTransitions) transition->ViewParent = this;
}

void UIView::OnEnable() {
    _registry = UIViewManager::Instance();
    _registry->AddView(this);
}

void UIView::OnDisable() {
    // At the quit the registry may go first, and must not be made anew.
    if (_registry) _registry->RemoveView(this);
}

void UIViewManager::RemoveView(const engine::Ref<UIView>& view) {
    ListExt::Remove(_listView, [&](const engine::Ref<UIView>& listed) { return listed == view; });
}

engine::Ref<UIView> UIViewManager::GetView(std::string_view viewName) const {
    // When two views share a name, the one enabled earlier wins.
    return ICollectionExtension::FindFirst(_listView,
                                           [&](const auto& view) { return view && view->ViewName == viewName; });
}
