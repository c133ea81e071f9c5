/*
 * Keeps the lines as objects under one content object and scrolls by moving that object's local
 * height. A line's place follows from its index through GetLinePosition; RenumberFrom restores the
 * indexes after an insert or a removal and makes the extra lines follow the new end. Each frame
 * UpdateScroll turns the pointer's drag into an offset, and the late update then measures the
 * lines against the mask to switch them on or off. SetGameMode has to supply the board before the
 * first Clear, because the extra lines are filled with tiles that the board creates.
 */
#include "numberpair/board/view/world_list_view.h"

#include <ranges>

#include "data/user_profile_data.h"
#include "numberpair/board/game_in_play.h"
#include "numberpair/board/view/zq_game_board_ui.h"
#include "numberpair/flow/game.h"
#include "numberpair/flow/game_manager.h"
#include "numberpair/flow/hud/in_game_hud.h"
#include "shell/screens/c_screen.h"
#include "toolkit/collections/list_ext.h"
#include "toolkit/events/event_dispatch.h"
#include "toolkit/input/custom_input.h"
#include "toolkit/input/rect_ex.h"
#include "toolkit/log/engine_log.h"

using numberpair::InTutorial;

namespace {

constexpr float SCROLL_SECONDS = 0.35f;
/// What the heights that count the extra lines leave out: about one line.
constexpr float EXTRA_LINE_ALLOWANCE = 1.3f;

// Asked anew on each call, so a change in the answer takes effect at the next use.
int LinesInView() {
    return ZqGameBoardLogic::FULL_LINE_IN_VIEW();
}

}  // namespace

void WorldListView::Awake() {
    EngineLog::LogI("[WorldListView] line height: {}", _refs.lineHeight);
    Reset();
}

void WorldListView::Reset() {
    CreateView();
    CreateViewMask();
    // The mask is moved after the view, so it ends up as the first child with the view right
    // behind it.
    _refs.view->SetAsFirstSibling();
    _refs.viewMask->SetAsFirstSibling();
    // A mask object from the template may carry its SpriteMask on a child or be switched off, so
    // the search covers both. Window uses _mask without a check, hence the error when there is
    // none.
    _mask = _refs.viewMask->GetComponentInChildren<render::SpriteMask>(engine::Search::IncludeInactive);
    if (!_mask) throw engine::Error("Let assgin sprite ViewMask object");
}

// Makes only what is absent, so it can run repeatedly. CreateLineObject calls it too, which lets
// lines be made before Awake.
void WorldListView::CreateView() {
    if (!_refs.view) _refs.view = AddChild("View");
    if (!_refs.content) _refs.content = _refs.view->AddChild("Content");
}

void WorldListView::CreateViewMask() {
    if (_refs.viewMask) return;
    _refs.viewMask = AddChild("ViewMask");
    _refs.viewMask->AddComponent<render::SpriteMask>(_refs.viewSize);
}

// Both handlers are registered under this object, so OnDisable drops them with one call. They
// capture `this` and must not outlive the component.
void WorldListView::OnEnable() {
    EventDispatch::AddEvent(
        GetObject(),
        [this] {
            // Clearing the flag makes CheckSetupFade record the height once more the next time it
            // runs.
            if (!InTutorial()) RecordRestHeight();
            _flagContentPositionY = false;
        },
        bus::SetFalseFlagContent);
    EventDispatch::AddEvent(
        GetObject(),
        [this] {
            if (InTutorial()) _enableScroll = false;
        },
        bus::DisableTutorialScroll);
}

void WorldListView::OnDisable() {
    EventDispatch::RemoveEvent(GetObject());
}

void WorldListView::SetGameMode(GameMode mode, engine::Ref<ZqGameBoardUI> boardUI) {
    _mode = mode;
    _boardUI = boardUI;
    _enableScroll = true;
}

// Lines

Vec2 WorldListView::GetLinePosition(int lineIndex) const {
    return {0, GetMinMaxY().x - _refs.lineHeight / 2 - Heights(lineIndex)};
}

engine::Ref<engine::Object> WorldListView::CreateLineObject(int lineIndex) {
    CreateView();
    const auto line =
        _refs.lineTemplate ? engine::Instantiate(_refs.lineTemplate, _refs.content) : _refs.content->AddChild("");
    line->SetName(std::to_string(lineIndex));
    line->SetLocalPosition(GetLinePosition(lineIndex));
    line->SetActive(true);
    return line;
}

// Accepts 0 up to LineCount(), where the last value appends. The new object takes its final place
// at once and overlaps the line it pushes down until UpdateLinePosition runs. The result is a
// copy, so its Id goes stale when a later insert or removal renumbers the list.
WorldListView::Line WorldListView::InsertLine(int lineIndex) {
    if (lineIndex < 0 || lineIndex > LineCount()) {
        throw engine::Error("You are trying to insert invalid line index: " + std::to_string(lineIndex));
    }
    _lines.insert(_lines.begin() + lineIndex, {lineIndex, _refs.lineHeight, CreateLineObject(lineIndex)});
    RenumberFrom(lineIndex + 1);
    return _lines[lineIndex];
}

bool WorldListView::RemoveLine(int index, bool detachChildren) {
    if (!IsContainLine(index)) return false;

    const engine::Ref<engine::Object> line = toolkit::TakeAt(_lines, index).LineObj;
    if (detachChildren) {
        // Children that are not moved out here are destroyed together with the line.
        for (const auto& child : line->Children()) child->SetParent(this);
    }
    line->DestroyObject();
    RenumberFrom(index);
    return true;
}

void WorldListView::RemoveLines(std::vector<int> lineIndexes, bool detachChildren) {
    std::ranges::sort(lineIndexes, std::greater());
    for (const int index : lineIndexes) RemoveLine(index, detachChildren);
}

void WorldListView::RemoveExtraLines(std::vector<Line> lines) {
    // Works on the ordinary lines, not on _extraLines. Lines are matched by value, Id included,
    // and a removal renumbers those behind it. Going from the back keeps the earlier copies equal
    // to their entries, provided that the caller lists them from top to bottom.
    for (const Line& line : lines | std::views::reverse) RemoveLine(toolkit::IndexOf(_lines, line), false);
}

void WorldListView::RenumberFrom(int lineIndex) {
    for (int index = lineIndex; index < LineCount(); ++index) {
        _lines[index].Id = index;
        _lines[index].LineObj->SetName(std::to_string(index));
    }
    // Needed even when no line follows the index, since the line count has changed and the extra
    // lines must start right after it.
    UpdateExtraLineIndex();
}

void WorldListView::UpdateLinePosition(bool animation) {
    constexpr float SECONDS = 0.5f;

    // Goals come from the Ids, so the lines must be renumbered before this is called.
    for (const auto* lines : {&_lines, &_extraLines}) {
        for (const Line& line : *lines) {
            if (animation) {
                tween::LocalMoveY(line.LineObj, GetLinePosition(line.Id).y, SECONDS).Ease(Ease::InQuad);
            } else {
                line.LineObj->SetLocalPosition(GetLinePosition(line.Id));
            }
        }
    }
}

void WorldListView::Clear() {
    // On an empty list the index is -1, which RemoveLine refuses, and that ends the loop.
    while (RemoveLine(LineCount() - 1, true)) {
    }
    if (_extraLines.empty()) CreateExtraLines();
}

void WorldListView::CreateExtraLines() {
    constexpr int COUNT = 4;

    for (int index = 0; index < COUNT; ++index) {
        // There are no lines yet, so these are placed just below the window. The first InsertLine
        // moves them up behind the real end through UpdateExtraLineIndex.
        const Line line{index, _refs.lineHeight, CreateLineObject(LinesInView() + index)};
        for (int x = 0; x < ZqGameBoardLogic::FIXED_BOARD_WIDTH; ++x) {
            _boardUI->CreateZqBoardItemWithSpecifiedLine(ZqBoardItemData::Empty(x, index), line);
        }
        _extraLines.push_back(line);
    }
}

void WorldListView::UpdateExtraLineIndex() {
    // Ids continue the list: after 7 lines the four extra ones are 7 to 10.
    int id = LineCount();
    for (Line& line : _extraLines) {
        line.Id = id++;
        line.LineObj->SetName("extraLine " + std::to_string(line.Id));
        line.LineObj->SetLocalPosition(GetLinePosition(line.Id));
    }
}

void WorldListView::SetEnableExtraLines(bool enable) {
    for (const Line& line : _extraLines) line.LineObj->SetActive(enable);
}

int WorldListView::GetActiveExtraLineCount() const {
    constexpr int MOST_COUNTED = 2;
    // Asks about the whole hierarchy, so extra lines under a switched-off parent do not count.
    const auto isShown = [](const Line& line) { return line.LineObj->IsActiveInHierarchy(); };
    return std::min(static_cast<int>(std::ranges::count_if(_extraLines, isShown)), MOST_COUNTED);
}

// Heights

float WorldListView::GetMinContentHeight() const {
    return Heights(LinesInView());
}

float WorldListView::GetContentHeightWithLineBeforeMove(int removeLines) const {
    return Heights(LineCount() + GetActiveExtraLineCount() - removeLines) - EXTRA_LINE_ALLOWANCE;
}

float WorldListView::GetMaxContentY() const {
    // With 12 lines of height 1, 8 in view and 2 extra lines to reach, the content can rise by 6.
    // A board shorter than the window would give a negative height, so the result stops at 0.
    return std::max(0.0f, Heights(LineCount() - LinesInView() + _refs.numExtraLines));
}

float WorldListView::GetMaxContentYBaseOnRemoveLine(int line) const {
    return std::max(0.0f, GetContentHeightWithLineBeforeMove(line) - GetMinContentHeight());
}

// What can be seen

engine::Box WorldListView::Window() const {
    // Brings the mask's box into the content's own space, where line positions can be compared
    // with it directly. The result holds only until the content moves, so it is computed afresh
    // for each use.
    const engine::Affine maskToContent = _refs.content->WorldPlacement().Inverse() * _mask->WorldPlacement();
    return maskToContent * engine::Box::Around({0, 0}, _mask->Size());
}

bool WorldListView::IsLineViewPort(int lineIndex) const {
    if (!IsContainLine(lineIndex)) return false;

    const engine::Ref<engine::Object>& line = _lines[lineIndex].LineObj;
    // The tutorial measures the line's centre against the configured window size and leaves out
    // both the mask and the HUD.
    if (InTutorial()) return std::abs(line->LocalPosition().y + ScrollOffset()) < GetMinMaxY().x;

    // The HUD's area may reach past the window, and a number that is cut off is not in view.
    const float margin = _refs.lineHeight / 4;
    const engine::Box window = Window();
    const float height = line->LocalPosition().y;
    if (height < window.min.y + margin || height > window.max.y - margin) return false;

    const engine::Ref<InGameHUD> hud = _boardUI->InGameHUD();
    return line->Position().y > hud->GetInputBotPosition().y && line->Position().y < hud->GetInputTopPosition().y;
}

bool WorldListView::IsLineNearWindow(int lineIndex, float rise) const {
    return IsNear(Window(), lineIndex, rise);
}

bool WorldListView::IsNear(const engine::Box& window, int lineIndex, float rise) const {
    // Judges the place that the index stands for, not where the object is during a tween. A line
    // touches the window when its centre is within half a line of it; the full line allowed here
    // leaves half a line to spare. `rise` counts only at the lower edge, for lines that are about
    // to come up.
    const float height = GetLinePosition(lineIndex).y;
    return height < window.max.y + _refs.lineHeight && height + rise > window.min.y - _refs.lineHeight;
}

void WorldListView::SwitchFarLinesOff() {
    const engine::Box window = Window();
    // Extra lines are left alone; SetEnableExtraLines governs them.
    for (const Line& line : _lines) {
        const bool isNear = IsNear(window, line.Id, 0);
        if (line.LineObj->IsActive() != isNear) line.LineObj->SetActive(isNear);
    }
}

// Scrolling by command

void WorldListView::SetView(float percent) {
    // A coasting tween left alive would overwrite the new offset.
    StopScrollAnimation();
    SetScrollOffset(percent * GetMaxContentY());
}

// The tween is not stored, so StopScrollAnimation does not end it. A caller that may need to
// cancel it must keep the handle.
tween::Handle WorldListView::ScrollTo(float offset) {
    StopScrollAnimation();
    return tween::LocalMoveY(_refs.content, offset, SCROLL_SECONDS);
}

tween::Handle WorldListView::ScrollToLine(int lineIdx) {
    if (IsLineViewPort(lineIdx)) return {};
    return ScrollTo(Heights(lineIdx < 1 ? 0 : std::min(lineIdx - 1, LineCount() - LinesInView())));
}

tween::Handle WorldListView::ScrollBeforeRemoveLines(const std::vector<int>& removedLines) {
    if (removedLines.empty()) return {};

    // A line that goes from the first window is replaced by an empty one.
    const int inView = LinesInView();
    const auto goneForGood = std::ranges::count_if(removedLines, [inView](int line) { return line >= inView; });
    const bool shrinksToWindow = LineCount() > inView && LineCount() - std::ssize(removedLines) <= inView;
    const int linesLeft = shrinksToWindow ? inView : LineCount() - static_cast<int>(goneForGood);

    // A board that was dealt for a shorter screen has fewer lines than the window.
    const float target = Heights(std::max(linesLeft + _refs.numExtraLines - inView, 0));
    // A content that stands above the target already shows lines that will remain, so it is not
    // moved.
    return ScrollOffset() >= target ? ScrollTo(target) : tween::Handle();
}

bool WorldListView::ClampContentPosition() {
    const float end = GetMaxContentY();
    // Both comparisons are strict, so standing exactly at an end counts as being there. Coast
    // relies on this to stop.
    if (ScrollOffset() > 0 && ScrollOffset() < end) return false;
    SetScrollOffset(std::clamp(ScrollOffset(), 0.0f, end));
    return true;
}

// Scrolling by touch

void WorldListView::UpdateScroll() {
    if (!CanScroll()) return;
    if (_refs.fade) CheckSetupFade();

    if (FitsInWindow()) {
        // The check for a running tween keeps this from starting a new one every frame.
        if (ScrollOffset() != 0 && !_seqScrollToHead.IsActive()) _seqScrollToHead = ScrollToHead();
        return;
    }
    if (!_input) return;

    // A pointer that leaves the board ends the drag just as a release does.
    const bool isDragged = _input->IsDragging && IsOnBoard(_input->GetPointerWorldPosition());
    // A mere press also stops the coasting.
    if (isDragged || _input->IsPressed) StopScrollAnimation();
    if (isDragged) {
        // The pointer moves in world units and the content in its own: at a scale of 0.5, a drag
        // of 1 moves the content by 2.
        SetScrollOffset(ScrollOffset() + _input->DragTickDeltaPosition.y / WorldScale().y);
        ClampContentPosition();
    } else if (_isScrolling) {
        // _isScrolling still holds the previous frame's state here, so coasting starts once, in
        // the frame in which the drag ends.
        Coast();
    }
    _isScrolling = isDragged;
}

bool WorldListView::CanScroll() const {
    // The page check also protects FitsInWindow, which uses the page without asking.
    if (!_enableScroll || InTutorial() || !numberpair::PageInPlay() || Game::instance->IsDestroyed) return false;
    return !CScreen::currentScreen || CScreen::currentScreen->SType() != ScreenType::TutorialGameScreen;
}

bool WorldListView::FitsInWindow() const {
    constexpr int TUTORIAL_LINES = 3;
    const int inView = LinesInView();
    // Rows count from 0. With 8 in view, a last tile in row 6 fits (7 < 8), while one in row 7
    // fills the window and the board scrolls.
    return inView == TUTORIAL_LINES || numberpair::PageInPlay()->BoardLogic.GetLastItem().y + 1 < inView;
}

bool WorldListView::IsOnBoard(Vec2 point) const {
    return _refs.viewMask->RequireComponent<RectEx>()->IsContainsPoint(point);
}

void WorldListView::Coast() {
    constexpr float SECONDS = 1;

    float travel = _input->DragAcceleration.y * _refs.scrollSensitive;
    // Squaring drops the sign, so both directions share one threshold: at the default 0.1, a
    // travel of 0.3 or -0.3 gives 0.09 and does not coast.
    if (travel * travel < _refs.scrollThreshold.x) return;
    if (travel * travel > _refs.scrollThreshold.y) travel = std::copysign(_refs.scrollThreshold.y, travel);

    _scrollTime = tween::Value(this, ScrollOffset(), ScrollOffset() + travel, SECONDS, [this](float offset) {
        SetScrollOffset(offset);
        // Reaching either end stops the tween early, or it would go on pushing against the clamp.
        if (ClampContentPosition()) StopScrollAnimation();
    });
}

void WorldListView::CheckSetupFade() {
    constexpr float AT_REST = 0.01f;

    // The exchange sets the flag while reading it, so the height is recorded once until the flag
    // is cleared again.
    if (!std::exchange(_flagContentPositionY, true)) RecordRestHeight();
    _refs.fade->SetActive(ScrollOffset() > AT_REST);
}

void WorldListView::RecordRestHeight() {
    UserProfileData::Ins()._contentPosition.y = Position().y;
}
