/*
 * Runs a ListView over a hundred items whose heights are their own values, 100 to 199, so that
 * offsets and the total size can be worked out by hand. The fixture builds the scroll view, hands
 * the list its row type and pull handler, and steps once so the first rows exist. The tests then
 * scroll, edit the data or pull, and read the outcome from the position of the named rows.
 */
#include "toolkit/log/list_view.h"

#include "support/console_capture.h"
#include "support/fixtures.h"

namespace {

using engine::Object;

/// A row as tall as its item, a number, says; it takes that number for its name.
struct NumberRow : ItemView {
    // Static, so it counts across the rows together; the fixture does not set it back.
    static inline int bindings = 0;

    using ItemView::ItemView;
    // Must run before GetPrefferedSize, which returns 0 until a height has been bound.
    void SetData(const std::any& item, int, int) override {
        ++bindings;
        height = std::any_cast<int>(item);
        rectTransform->SetName(std::to_string(height));
    }
    float GetPrefferedSize() const override { return height; }

    int height = 0;
};

struct Refresher : IPullHandler {
    float GetPullingLimit() const override { return 100; }
    void OnBeginPulling() override { heard += "begin "; }
    void OnEndPulling() override { heard += "end "; }
    void OnPulling(float) override {}
    void OnActionPerformed() override { heard += "action "; }

    std::string heard;
};

class ListViewTest : public EngineTest {
protected:
    ListViewTest() {
        const auto buildRow = [](engine::Ref<Object> row) { row->AddComponent<ui::Rect>(ui::Band(ui::TOP, 0, 0)); };
        list->Init<NumberRow>(true, {"Row", buildRow}, refresher);
        for (int height = 100; height < 200; ++height) list->AddData(height);
        Step();
    }

    // Finds a row by the name its item gave it, so the item has to be in view. Offsets grow
    // downwards while y falls, hence the sign.
    float OffsetOf(int item) const {
        return -ui::RectOf(content->FindChild(std::to_string(item)))->AnchoredPosition().y;
    }

    const engine::Ref<ui::ScrollView> scroller =
        ui::AddScrollView(ui::AddCanvas(Object::Create("Root"), "Canvas"), "List", ui::Axis::Vertical,
                          ui::At(ui::CENTER, {}, {500, 450}));
    const engine::Ref<ui::Rect> content = scroller->Content();
    const engine::Ref<ListView> list = scroller->AddComponent<ListView>();
    const std::shared_ptr<Refresher> refresher = std::make_shared<Refresher>();
};

TEST_F(ListViewTest, ScrollsThroughAHundredItemsOnAHandfulOfRows) {
    content->SetAnchoredY(30);
    Step();
    // The first five rows end at 510. The view is 450 high and shows 30 to 480 after the scroll,
    // so neither end needs a new row.
    EXPECT_EQ(NumberRow::bindings, 5) << "rows that stay in view keep their items";

    list->ScrollToEnd(2);
    Wait(2.1);
    // The heights 100 to 199 add up to 14950.
    EXPECT_EQ(content->Size().y, 14950);
    EXPECT_EQ(content->AnchoredPosition().y, 14950 - 450);
    EXPECT_EQ(OffsetOf(199), 14950 - 199);
    EXPECT_LE(content->ChildCount(), 10);
}

TEST_F(ListViewTest, InsertsAndRemovesAtTheIndexGiven) {
    ConsoleCapture console;
    list->AddDataAt(50, 1);
    Step();
    EXPECT_EQ(OffsetOf(50), 100);
    // Item 101 now follows the 100 and the inserted 50.
    EXPECT_EQ(OffsetOf(101), 150);

    list->RemoveData({0, 500});
    Step();
    EXPECT_EQ(OffsetOf(101), 50);
    EXPECT_EQ(console.Count("index out of bounds"), 1);
}

TEST_F(ListViewTest, OnlyAFullPullActs) {
    for (const float distance : {60.0f, 300.0f}) {
        hands.Down({540, 1100});
        hands.Move({540, 1080});
        // The pull is measured from 1080, where the first short move left the finger, and the
        // content stops following at the limit of 100.
        hands.Move({540, 1080 - distance});
        EXPECT_NEAR(content->AnchoredPosition().y, -std::min(distance, 100.0f), 0.1f);
        hands.Up();
        Wait(2);
    }
    EXPECT_EQ(refresher->heard, "begin end begin action end ");
}

}  // namespace
