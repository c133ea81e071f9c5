#pragma once

#include <vector>

#include "engine/scene/object.h"
#include "engine/tween/tween.h"
#include "numberpair/board/game_mode.h"

class CustomInput;
class ZqGameBoardUI;

namespace render {
class SpriteMask;
}

/// The board's lines as a column behind a window, which scrolls by drag and by command. A few extra lines of empty
/// cells always follow the last one. Lines far from the window are switched off, so a long board costs no more to
/// draw than a short one. Heights are in the content's units; scrolling down raises the content.
class WorldListView : public engine::Component {
public:
    struct Line {
        int Id = 0;
        float Height = 0;
        /// None in the empty line, which stands for no line.
        engine::Ref<engine::Object> LineObj;

        bool operator==(const Line&) const = default;
    };

    struct Refs {
        /// These three are made when the template gives none.
        engine::Ref<engine::Object> view, content, viewMask;
        /// Shown while lines are hidden above the window. Optional.
        engine::Ref<engine::Node> fade;
        /// Optional.
        engine::Template lineTemplate;
        float lineHeight = 1;
        Vec2 viewSize{0};
        /// How many of the extra lines can be scrolled to.
        int numExtraLines = 0;
        /// How far a release coasts, for each unit a second.
        float scrollSensitive = 1;
        /// A squared travel below x does not coast; one above y coasts by y.
        Vec2 scrollThreshold{0.1f, 16};
    };

    explicit WorldListView(Refs refs) : _refs(std::move(refs)) {}

    void SetGameMode(GameMode mode, engine::Ref<ZqGameBoardUI> boardUI);
    void SetInput(engine::Ref<CustomInput> input) { _input = input; }
    bool EnableScroll() const { return _enableScroll; }
    void SetEnableScroll(bool enable) { _enableScroll = enable; }

    engine::Ref<engine::Object> GetViewMask() const { return _refs.viewMask; }
    engine::Ref<engine::Object> Content() const { return _refs.content; }
    Vec2 GetViewSize() const { return _refs.viewSize; }
    /// The window's top edge, then its bottom edge.
    Vec2 GetMinMaxY() const { return Vec2(0.5f, -0.5f) * _refs.viewSize.y; }
    /// The content's place in the world.
    Vec2 BoardPosition() const { return _refs.content->Position(); }
    void SetBoardPosition(Vec2 position) { _refs.content->SetPosition(position); }

    // Lines

    const std::vector<Line>& LinesList() const { return _lines; }
    int LineCount() const { return static_cast<int>(_lines.size()); }
    bool IsContainLine(int lineIndex) const { return lineIndex >= 0 && lineIndex < LineCount(); }
    Line GetLine(int lineIndex) const { return IsContainLine(lineIndex) ? _lines[lineIndex] : Line(); }
    Line Last() const { return GetLine(LineCount() - 1); }
    float GetLineHeight() const { return _refs.lineHeight; }
    /// For any index, also beyond the list.
    Vec2 GetLinePosition(int lineIndex) const;

    Line NewLine() { return InsertLine(LineCount()); }
    /// Inserting and removing renumber the following lines; `UpdateLinePosition` moves them.
    Line InsertLine(int lineIndex);
    bool RemoveLine(int index, bool detachChildren);
    void RemoveLines(std::vector<int> lineIndexes, bool detachChildren);
    /// Destroys those of the given lines that the list holds, with their tiles.
    void RemoveExtraLines(std::vector<Line> lines);
    void UpdateLinePosition(bool animation);
    /// Removes every line but keeps its tiles. The first time, it also makes the extra lines.
    void Clear();

    void UpdateExtraLineIndex();
    void SetEnableExtraLines(bool enable);
    /// At most 2.
    int GetActiveExtraLineCount() const;

    // Heights

    float GetContentHeight() const { return Heights(LineCount()); }
    float GetMinContentHeight() const;
    float GetContentHeightWithLineBeforeMove(int removeLines) const;
    /// How far the content can be raised.
    float GetMaxContentY() const;
    float GetMaxContentYBaseOnRemoveLine(int line) const;

    // Scrolling. The commands give the tween that they started, if any.

    /// How far the content is raised.
    float ScrollOffset() const { return _refs.content->LocalPosition().y; }
    /// From the head at 0 to the end at 1, at once.
    void SetView(float percent);
    tween::Handle ScrollToHead() { return ScrollTo(0); }
    tween::Handle ScrollToLast() { return ScrollTo(GetMaxContentY()); }
    /// Unless the line is in view, brings it second from the top.
    tween::Handle ScrollToLine(int lineIdx);
    /// Comes back from where there will be no lines once these are gone.
    tween::Handle ScrollBeforeRemoveLines(const std::vector<int>& removedLines);
    /// Ends the coasting.
    void StopScrollAnimation() { _scrollTime.Kill(); }
    /// Tells whether the content stands at either end.
    bool ClampContentPosition();

    /// Whether the player can read the line.
    bool IsLineViewPort(int lineIndex) const;
    /// Whether any of the line could show, now or after rising by `rise`.
    bool IsLineNearWindow(int lineIndex, float rise = 0) const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override { UpdateScroll(); }
    void LateUpdate() override { SwitchFarLinesOff(); }

private:
    void Reset();
    void CreateView();
    void CreateViewMask();
    engine::Ref<engine::Object> CreateLineObject(int lineIndex);
    void CreateExtraLines();
    void RenumberFrom(int lineIndex);

    void UpdateScroll();
    bool CanScroll() const;
    bool FitsInWindow() const;
    bool IsOnBoard(Vec2 point) const;
    void Coast();
    void CheckSetupFade();
    void RecordRestHeight();
    void SwitchFarLinesOff();

    float Heights(int lines) const { return _refs.lineHeight * static_cast<float>(lines); }
    void SetScrollOffset(float offset) { _refs.content->SetLocalPosition({0, offset}); }
    tween::Handle ScrollTo(float offset);
    /// The part of the content that the mask shows.
    engine::Box Window() const;
    bool IsNear(const engine::Box& window, int lineIndex, float rise) const;

    Refs _refs;
    engine::Ref<render::SpriteMask> _mask;
    GameMode _mode = GameMode::Classic;
    engine::Ref<ZqGameBoardUI> _boardUI;
    engine::Ref<CustomInput> _input;
    std::vector<Line> _lines, _extraLines;
    bool _enableScroll = true;
    bool _isScrolling = false;
    bool _flagContentPositionY = false;
    tween::Handle _scrollTime, _seqScrollToHead;
};
