#pragma once

#include <vector>

#include "engine/tween/tween.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"

class ComboHeart;
class TopbarGemMode;
enum class TileType;

/// The bar above the board: score and best score or a journey's targets, the combo heart, and the menu buttons.
class TopComponent : public engine::Component {
public:
    struct Refs {
        /// Each label's parent is the block that is shown and hidden with it.
        engine::Ref<ui::Label> tmpScore, tmpBestScore;
        engine::Ref<ComboHeart> heart;
        engine::Ref<ui::Button> objectSetting, _btnBack;
        engine::Ref<engine::Node> objectBestScore, _dotNoti;
        engine::Ref<render::SpriteRenderer> objectBoard;
        engine::Ref<TopbarGemMode> _targetJourney;
    };

    explicit TopComponent(Refs refs) : _refs(std::move(refs)) {}

    void UpdateScore(int score, int bestScore, bool animation);
    /// Shows the best score at once.
    void UpdateBestScore(int bestScore);
    /// Counts up to a best score that has risen.
    void UpdateNewBestScore(int bestScore, float duration);

    void ShowHideScore(bool isShow);
    void ShowBestScore(bool isShow);
    void ShowJourneyTarget(bool isShow);
    void ShowBackButton(bool isShow) { _refs._btnBack->SetActive(isShow); }
    void ShowBtnSetting() { _refs.objectSetting->SetActive(true); }
    void HideBtnSetting() { _refs.objectSetting->SetActive(false); }
    void EnableTouchMenu() { SetTouchMenu(true); }
    void DisableTouchMenu() { SetTouchMenu(false); }

    /// An item has reached the target bar: its type, its kind (−1 for a vase), how many, and its place in the flight.
    void UpdateJourneyTarget(TileType type, int key, int amount, int index);
    engine::Ref<TopbarGemMode> TargetJourney() const { return _refs._targetJourney; }
    void CheatPassJourney();
    /// The settings button pauses the game.
    void OpenSettings();
    void BackToJourney();

    /// Whether the dot that announces journey news is lit.
    bool CanShowDotNoti() const { return _canShowDotNoti; }
    /// Halfway between the board's top edge and the best score, in that rectangle's units.
    float GetYCenterBoardAndCup(const engine::Ref<ui::Rect>& rect) const;

    void Awake() override;
    void OnEnable() override;
    void Start() override;

private:
    void SetTouchMenu(bool interactable);
    void UpdateLayout();
    Vec2 BoardTop() const;
    engine::Routine WatchForJourneyNews();
    bool CheckShowNoti();

    Refs _refs;
    int lastPointsScored = 0;
    std::optional<int> lastBestScored;
    engine::RoutineHandle _scoreCount, _bestCount;
    bool _canShowDotNoti = false;
};
