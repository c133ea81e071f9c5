/*
 * Shows a long list through a small pool of rows. Changes to the items mark the layout as stale,
 * and LateUpdate then binds rows to the items in view, serves a waiting scroll to the end and
 * tracks the pulls. An item's position is the sum of the sizes before it, so measuring goes in
 * index order, and _highestCoveredItemIndex tells how far it has come. Init has to supply the row
 * factory before CoverData or a layout can make a row.
 */
#include "toolkit/log/list_view.h"

#include <limits>

#include "engine/base/log.h"
#include "engine/tween/tween.h"
#include "toolkit/collections/list_ext.h"

namespace {

bool CheckIndex(int index, int count) {
    if (index >= 0 && index < count) return true;
    engine::log::Error("index out of bounds");
    return false;
}

}  // namespace

ListView::Pull::Pull(PullHandler handler)
    : _handler(std::move(handler)), _limit(_handler ? _handler->GetPullingLimit() : 0) {}

float ListView::Pull::Reach() const {
    // Infinity makes the comparisons in OnDrag fail, so an end without a handler is not clamped
    // there.
    return _handler ? _limit : std::numeric_limits<float>::infinity();
}

void ListView::Pull::Track(float distance) {
    constexpr float DEAD_ZONE = 0.1f;

    if (!_handler) return;
    if (distance <= DEAD_ZONE) {
        // Without this, letting go after pushing the list back would still perform the action.
        _lastValue = 0;
        if (std::exchange(_isPulling, false)) _handler->OnEndPulling();
        return;
    }
    if (!std::exchange(_isPulling, true)) _handler->OnBeginPulling();
    // With a limit of 50, a distance of 25 gives 0.5. An unchanged value is not reported again.
    const float value = engine::InverseLerp(0, _limit, distance);
    if (std::exchange(_lastValue, value) != value) _handler->OnPulling(value);
}

void ListView::Pull::Release() {
    constexpr float ALL_THE_WAY = 0.99f;

    // Without a handler the value stays 0, so the null pointer is not reached.
    if (_lastValue > ALL_THE_WAY) _handler->OnActionPerformed();
}

void ListView::AddData(std::any item) {
    _items.push_back({std::move(item)});
    _dataChanged = true;
}

void ListView::AddData(const std::vector<std::any>& items) {
    for (const std::any& item : items) AddData(item);
}

// Inserting at 2 with items covered up to 5 lowers the mark to 1 and measures again up to 6, where
// the old item 5 now lies.
void ListView::AddDataAt(std::any item, int index) {
    // One more than the count, so that an index equal to the count appends.
    if (!CheckIndex(index, Count() + 1)) return;
    _items.insert(_items.begin() + index, {std::move(item)});
    Rebind();

    // What was measured behind it has moved.
    if (index <= _highestCoveredItemIndex) CoverData(std::exchange(_highestCoveredItemIndex, index - 1) + 1);
}

void ListView::SetData(int index, std::any item) {
    if (!CheckIndex(index, Count())) return;
    _items[index].data = std::move(item);
    Rebind();
}

void ListView::RemoveData(const std::vector<int>& indexes) {
    for (const int index : indexes) {
        // Items are emptied first and erased together later, so the indexes keep their meaning and
        // a repeated one does no harm. An item that was added empty goes too.
        if (CheckIndex(index, Count())) _items[index].data.reset();
    }
    std::vector<std::any> kept = ListExt::Map(_items, &Item::data);
    std::erase_if(kept, [](const std::any& item) { return !item.has_value(); });

    // ClearData resets the mark and the offset, so both are saved before it. The position is
    // restored last, because it is a share of the extent that CoverData rebuilds.
    const int covered = _highestCoveredItemIndex;
    const float position = Scroller()->NormalizedPosition();
    ClearData();
    AddData(kept);
    CoverData(covered);
    Scroller()->SetNormalizedPosition(position);
}

void ListView::ClearData() {
    _items.clear();
    _highestCoveredItemIndex = -1;
    Rebind();
    SetExtent(0);
    SetOffset(0);
}

void ListView::CoverData(int targetIndex) {
    // In an empty list this gives -1, and the next line returns before a row is made.
    targetIndex = std::min(targetIndex, Count() - 1);
    if (targetIndex <= _highestCoveredItemIndex) return;

    // A spare row outside the pool is bound to each item in turn just to read its size, and is
    // destroyed at the end.
    const std::unique_ptr<ItemView> gauge = MakeRow();
    for (int index = _highestCoveredItemIndex + 1; index <= targetIndex; ++index) {
        gauge->SetData(_items[index].data, index, Count());
        Measure(index, *gauge);
    }
    SetExtent(_items[targetIndex].position + _items[targetIndex].size);
    gauge->rectTransform->DestroyObjectNow();
}

void ListView::Start() {
    if (Scroller()->Content()->GetComponent<ui::Stack>()) {
        engine::log::Error("Please remove <*LayoutGroup>, etc... in the content object");
    }
    // Items covered before Start have already set the extent, which must stay.
    if (_highestCoveredItemIndex < 0) SetExtent(0);
}

void ListView::LateUpdate() {
    if (!_makeItemView) return;
    LayOutRows();
    if (_scrollToEndDuration) {
        ServeScrollToEnd(*std::exchange(_scrollToEndDuration, std::nullopt));
        LayOutRows();  // or a jump would show an empty list for a frame
    }

    // With an extent of 1000 and a viewport of 300 the travel is 700, so an offset of 730 is a
    // pull of 30 at the end and one of -20 a pull of 20 at the beginning. A list that fits its
    // viewport has no pull at the end.
    const float travel = Extent() - ViewportSize();
    _pullAtBeginning.Track(-Offset());
    _pullAtEnding.Track(travel > 0 ? Offset() - travel : 0);
}

void ListView::OnPointerDown(const ui::Pointer&) {
    Scroller()->SetUnrestricted(true);
}

void ListView::OnPointerUp(const ui::Pointer&) {
    Scroller()->SetUnrestricted(false);
}

void ListView::OnDrag(const ui::Pointer&) {
    const float travel = Extent() - ViewportSize();
    if (Offset() < -_pullAtBeginning.Reach()) SetOffset(-_pullAtBeginning.Reach());
    if (travel > 0 && Offset() > travel + _pullAtEnding.Reach()) SetOffset(travel + _pullAtEnding.Reach());
}

void ListView::OnEndDrag(const ui::Pointer&) {
    _pullAtEnding.Release();
    _pullAtBeginning.Release();
}

void ListView::SetExtent(float extent) {
    const engine::Ref<ui::Rect> content = Scroller()->Content();
    Vec2 size = content->Size();
    size[_axis] = extent;
    content->SetSize(size);
}

float ListView::Offset() const {
    // Horizontal content moves towards negative x as the list scrolls on, so an x of -40 is an
    // offset of 40.
    return Direction() * Scroller()->Content()->AnchoredPosition()[_axis];
}

void ListView::SetOffset(float offset) {
    const engine::Ref<ui::Rect> content = Scroller()->Content();
    Vec2 position = content->AnchoredPosition();
    position[_axis] = Direction() * offset;
    content->SetAnchoredPosition(position);
}

void ListView::LayOutRows() {
    if (!_dataChanged && Offset() == _lastContentPos && ViewportSize() == _viewportSize) return;
    // Cleared before the rows are shown, since a listener that adds items sets it again for the
    // next layout.
    _dataChanged = false;
    _lastContentPos = Offset();
    _viewportSize = ViewportSize();

    for (const auto& row : _recycleItemViews) row->_isShowing = false;
    const int first = FirstVisibleIndex();
    float filledTo = first < Count() ? _items[first].position : 0;
    for (int index = first; index < Count(); ++index) {
        ItemView& row = RowFor(index);
        ShowItem(index, row);
        filledTo += row.GetPrefferedSize();
        // With an offset of 100, a viewport of 200 and rows of 90 starting at 90, the ends are
        // 180, 270 and 360, so three rows are enough.
        if (filledTo > _lastContentPos + _viewportSize) break;
    }
    // Rows are freed only after the loop, so one that has just left the view can serve another
    // item from the next layout on.
    for (const auto& row : _recycleItemViews) {
        if (row->_isShowing) continue;
        row->_lastDataIndex = ItemView::FREE;
        row->rectTransform->SetActive(false);
    }
}

int ListView::FirstVisibleIndex() const {
    // At offset 0 an unmeasured first item matches too, as 0 >= 0, which gets a new list started.
    const auto reachesViewport = [this](const Item& item) { return item.position + item.size >= _lastContentPos; };
    return static_cast<int>(std::ranges::find_if(_items, reachesViewport) - _items.begin());
}

std::unique_ptr<ItemView> ListView::MakeRow() const {
    const engine::Ref<engine::Object> object = engine::Instantiate(_itemTemplate, Scroller()->Content());
    object->SetName(fmt::format("{}_{}", _itemTemplate.name, _recycleItemViews.size()));
    return _makeItemView(object);
}

ItemView& ListView::RowFor(int index) {
    // The row already bound to the item is preferred, as it needs no new SetData; then a free one.
    for (const int binding : {index, ItemView::FREE}) {
        const auto found = std::ranges::find(_recycleItemViews, binding, &ItemView::_lastDataIndex);
        if (found != _recycleItemViews.end()) return **found;
    }
    return *_recycleItemViews.emplace_back(MakeRow());
}

void ListView::ShowItem(int index, ItemView& row) {
    row._isShowing = true;
    row.rectTransform->SetActive(true);
    if (std::exchange(row._lastDataIndex, index) != index) row.SetData(_items[index].data, index, Count());

    const bool isNew = index > _highestCoveredItemIndex;
    if (isNew) Measure(index, row);
    const Item& item = _items[index];
    // The extent may already reach further, after CoverData, and must not shrink.
    SetExtent(std::max(Extent(), item.position + item.size));

    Vec2 position = row.rectTransform->AnchoredPosition();
    // Rows run against the content: an item at 120 lies at y -120 in a vertical list and at x 120
    // in a horizontal one.
    position[_axis] = -Direction() * item.position;
    row.rectTransform->SetAnchoredPosition(position);

    // Last, since the listener may add items.
    if (isNew) engine::Invoke(_onCoverItemListener, index, Count());
}

void ListView::Measure(int index, const ItemView& row) {
    _items[index].size = row.GetPrefferedSize();
    // Sizes of 40 and 60 put the first three items at 0, 40 and 100. The item before must have
    // been measured.
    _items[index].position = index > 0 ? _items[index - 1].position + _items[index - 1].size : 0;
    _highestCoveredItemIndex = index;
}

void ListView::Rebind() {
    // A free row is bound again even when it gets the same index, so changed data shows.
    for (const auto& row : _recycleItemViews) row->_lastDataIndex = ItemView::FREE;
    _dataChanged = true;
}

void ListView::ServeScrollToEnd(float duration) {
    // The end is known only once every item has been measured.
    CoverData(Count() - 1);
    const engine::Ref<ui::ScrollView> scroller = Scroller();
    const float end = std::max(Extent() - ViewportSize(), 0.0f);
    // An earlier tween or leftover scrolling would go on changing the offset against this one.
    tween::KillOwnedBy(this);
    scroller->StopMovement();
    if (duration == 0) return SetOffset(end);
    tween::Value(this, Offset(), end, duration, [this](float offset) { SetOffset(offset); });
}
