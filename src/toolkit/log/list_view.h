#pragma once

#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/ui/scroll_view.h"

/// One row of a `ListView`, which binds it to one item after another.
class ItemView {
public:
    explicit ItemView(const engine::Ref<engine::Object>& object) : rectTransform(ui::RectOf(object)) {}
    virtual ~ItemView() = default;

    virtual void SetData(const std::any& item, int index, int count) = 0;
    /// The row's length along the list.
    virtual float GetPrefferedSize() const = 0;

    const engine::Ref<ui::Rect> rectTransform;

private:
    friend class ListView;

    static constexpr int FREE = -1;

    bool _isShowing = false;
    int _lastDataIndex = FREE;
};

/// Hears of a list being pulled past one of its ends, as for "pull to refresh".
class IPullHandler {
public:
    virtual ~IPullHandler() = default;

    virtual float GetPullingLimit() const = 0;
    virtual void OnBeginPulling() = 0;
    virtual void OnEndPulling() = 0;
    /// From 0 to 1 at the limit.
    virtual void OnPulling(float value) = 0;
    /// The list was let go at the limit.
    virtual void OnActionPerformed() = 0;
};

/// Fills the scroll view on its object with a long list, using only as many rows as the viewport needs. Each item is
/// measured once, when it is first reached. Add it after the scroll view.
class ListView : public ui::PointerHandler {
public:
    using PullHandler = std::shared_ptr<IPullHandler>;

    /// Nothing is laid out before this. The rows' pivots lie on their top, or in a horizontal list their left, edge.
    template <std::derived_from<ItemView> View>
    void Init(bool isVertical, engine::Template itemTemplate, PullHandler atBeginning = {}, PullHandler atEnding = {}) {
        _axis = isVertical ? 1 : 0;
        _itemTemplate = std::move(itemTemplate);
        _makeItemView = [](const engine::Ref<engine::Object>& object) { return std::make_unique<View>(object); };
        _pullAtBeginning = Pull(std::move(atBeginning));
        _pullAtEnding = Pull(std::move(atEnding));
    }

    int Count() const { return static_cast<int>(_items.size()); }

    // A bad index is an error on the console, and is passed over.

    void AddData(std::any item);
    void AddData(const std::vector<std::any>& items);
    void AddDataAt(std::any item, int index);
    /// The row keeps the size that it was measured at.
    void SetData(int index, std::any item);
    void RemoveData(const std::vector<int>& indexes);
    void ClearData();

    /// Measures every item up to this one.
    void CoverData(int targetIndex);
    /// With the next layout; in 0 seconds it is a jump.
    void ScrollToEnd(float duration) { _scrollToEndDuration = duration; }
    /// Called with an item's index and the count when scrolling first reaches it.
    void SetOnCoverItemListener(std::function<void(int, int)> listener) { _onCoverItemListener = std::move(listener); }

    void Start() override;
    void LateUpdate() override;
    bool TakesDrags() const override { return true; }
    void OnPointerDown(const ui::Pointer&) override;
    void OnPointerUp(const ui::Pointer&) override;
    void OnDrag(const ui::Pointer&) override;
    void OnEndDrag(const ui::Pointer&) override;

private:
    struct Item {
        std::any data;
        /// Along the list; both 0 until the item is measured.
        float position = 0, size = 0;
    };

    /// The state of the pull at one end.
    class Pull {
    public:
        explicit Pull(PullHandler handler = {});

        /// How far past the end the content may be dragged.
        float Reach() const;
        void Track(float distance);
        void Release();

    private:
        PullHandler _handler;
        float _limit = 0, _lastValue = 0;
        bool _isPulling = false;
    };

    engine::Ref<ui::ScrollView> Scroller() const { return RequireComponent<ui::ScrollView>(); }
    float ViewportSize() const { return Scroller()->Viewport()->Size()[_axis]; }
    float Extent() const { return Scroller()->Content()->Size()[_axis]; }
    void SetExtent(float extent);
    /// Grows as the list scrolls towards its end.
    float Offset() const;
    void SetOffset(float offset);
    /// From a distance along the list to the content's axis, which runs the other way.
    float Direction() const { return _axis == 1 ? 1 : -1; }

    void LayOutRows();
    int FirstVisibleIndex() const;
    std::unique_ptr<ItemView> MakeRow() const;
    ItemView& RowFor(int index);
    void ShowItem(int index, ItemView& row);
    void Measure(int index, const ItemView& row);
    void Rebind();
    void ServeScrollToEnd(float duration);

    int _axis = 1;
    engine::Template _itemTemplate;
    std::function<std::unique_ptr<ItemView>(const engine::Ref<engine::Object>&)> _makeItemView;
    std::vector<std::unique_ptr<ItemView>> _recycleItemViews;
    std::vector<Item> _items;
    int _highestCoveredItemIndex = -1;
    float _lastContentPos = 0, _viewportSize = 0;
    bool _dataChanged = false;
    std::optional<float> _scrollToEndDuration;
    Pull _pullAtBeginning, _pullAtEnding;
    std::function<void(int, int)> _onCoverItemListener;
};
