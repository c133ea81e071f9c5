#pragma once

#include <string>

#include "engine/ui/controls.h"
#include "toolkit/log/list_view.h"

struct LogModel;

/// The text of one row of the log viewer.
class LogRowViewObj : public engine::Component {
public:
    explicit LogRowViewObj(engine::Ref<ui::Label> text, float additionalHeight = 15)
        : _text(std::move(text)), _additionalHeight(additionalHeight) {}

    void SetData(std::string_view text);
    float GetPrefferedSize() const;

private:
    engine::Ref<ui::Label> _text;
    float _additionalHeight;
};

/// Binds such a row to a `std::string`.
class LogItemView : public ItemView {
public:
    explicit LogItemView(const engine::Ref<engine::Object>& object)
        : ItemView(object), _row(object->RequireComponent<LogRowViewObj>()) {}

    void SetData(const std::any& item, int, int) override { _row->SetData(std::any_cast<const std::string&>(item)); }
    float GetPrefferedSize() const override { return _row->GetPrefferedSize(); }

private:
    engine::Ref<LogRowViewObj> _row;
};

/// The viewer of the in-game log. It reads the store when it opens and when a column is switched, not as entries come.
class LogLayer : public engine::Component {
public:
    struct Refs {
        engine::Ref<engine::Node> logUI;
        engine::Ref<ui::ScrollView> scrollView;
        engine::Template row;
        engine::Ref<ui::Toggle> showId, showTime, showFrame, showStack;
        engine::Ref<ui::Button> copy, close;
        /// Opens the viewer on a tap, but not at the end of a drag.
        engine::Ref<ui::EventTrigger> opener;
    };

    /// The columns before the message.
    struct Columns {
        bool id = true, time = false, frame = false, stack = true;
    };

    explicit LogLayer(Refs refs) : _refs(std::move(refs)) {}

    static std::string RowText(const LogModel& entry, Columns columns);
    /// "2026:05:10 12:00:00 000"
    static std::string FormatTime_yymmdd_hh_mm_ss_mi(int64_t timestamp);

    bool IsOpen() const { return _refs.logUI->IsActive(); }
    void OnLogClick();
    void OnCloseLogClick();
    void OnBeginDrag() { _isDragging = true; }
    void OnEndDrag() { _isDragging = false; }
    void OnToggleId(bool on) { SetColumn(_columns.id, on); }
    void OnToggleTime(bool on) { SetColumn(_columns.time, on); }
    void OnToggleFrame(bool on) { SetColumn(_columns.frame, on); }
    void OnToggleStack(bool on) { SetColumn(_columns.stack, on); }

    void Awake() override;

private:
    void SetColumn(bool& column, bool on);
    void ShowLog();

    Refs _refs;
    Columns _columns;
    engine::Ref<ListView> _listView;
    bool _isDragging = false;
};
