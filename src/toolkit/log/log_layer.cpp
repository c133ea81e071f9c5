/*
 * Shows the in-game log as rows of text and reacts to the viewer's buttons, toggles and opener.
 * Awake has to run first, since it creates the list view that the handlers use. Opening the viewer
 * or switching a column makes ShowLog copy the entries from the LogManager, turn the newest into
 * finished strings through RowText and append them to the list. The rows hold plain text, so a
 * change of columns means clearing the list and building it again.
 */
#include "toolkit/log/log_layer.h"

#include <fmt/format.h>

#include <ranges>

#include "engine/base/date_time.h"
#include "engine/ui/label.h"
#include "platform/device.h"
#include "toolkit/log/log_manager.h"
#include "toolkit/util/text.h"

namespace {

constexpr int MAX_ROWS = 160, MAX_MESSAGE_LENGTH = 350;
constexpr int MILLISECONDS = 1000;

// Timestamps count milliseconds while DateTime takes ticks, so the value is multiplied by the
// ticks in one millisecond.
engine::DateTime TimeOf(int64_t timestamp) {
    return engine::DateTime::FromTicks(timestamp * (engine::TimeSpan::SECOND / MILLISECONDS));
}

// The remainder of the division by 1000 is the millisecond part: a timestamp ending in 042 at five
// past nine gives "09:05:00 042".
std::string TimeOfDay(int64_t timestamp) {
    const engine::DateTime time = TimeOf(timestamp);
    return fmt::format("{:02}:{:02}:{:02} {:03}", time.Hour(), time.Minute(), time.Second(), timestamp % MILLISECONDS);
}

// Only the front frame is shown. An entry without frames gives an empty string, as front() must
// not be called on an empty vector.
std::string CallSite(const LogModel& entry) {
    if (entry.stackFrames.empty()) return {};
    const LogFrame& frame = entry.stackFrames.front();
    return fmt::format("{}::{}({})", frame.reflectedType, frame.function, frame.line);
}

}  // namespace

void LogRowViewObj::SetData(std::string_view text) {
    _text->SetText(text);
}

float LogRowViewObj::GetPrefferedSize() const {
    return _text->PreferredSize().y + _additionalHeight;
}

std::string LogLayer::RowText(const LogModel& entry, Columns columns) {
    std::string text = " ";
    if (columns.id) text += fmt::format("{:<6} ", entry.id);
    if (columns.time) text += TimeOfDay(entry.timestamp) + " ";
    if (columns.frame) text += fmt::format("{} ", entry.frame);
    if (columns.stack) text += CallSite(entry) + ":     ";
    // The message is shortened before the colour tags go around the row, so the closing tag cannot
    // be cut off.
    text += toolkit::FirstCharacters(entry.log, MAX_MESSAGE_LENGTH);

    switch (entry.type) {
        case LogType::Warning: return "<color=#D35400>" + text + "</color>";
        case LogType::Error: return "<color=#FF0000FF>" + text + "</color>";
        default: return text;
    }
}

std::string LogLayer::FormatTime_yymmdd_hh_mm_ss_mi(int64_t timestamp) {
    const engine::DateTime time = TimeOf(timestamp);
    return fmt::format("{:03}:{:02}:{:02} {}", time.Year(), time.Month(), time.Day(), TimeOfDay(timestamp));
}

// The list view comes first because the toggle handlers clear and refill it.
void LogLayer::Awake() {
    _listView = _refs.scrollView->AddComponent<ListView>();
    _listView->Init<LogItemView>(true, _refs.row);

    const auto wire = [this](const engine::Ref<ui::Toggle>& toggle, bool on, void (LogLayer::*handler)(bool)) {
        // Setting the toggle without a notification, and before connecting, keeps start-up from
        // running SetColumn and filling the list while nobody has opened the viewer.
        toggle->SetOnWithoutNotify(on);
        toggle->changed.Connect(this, handler);
    };
    wire(_refs.showId, _columns.id, &LogLayer::OnToggleId);
    wire(_refs.showTime, _columns.time, &LogLayer::OnToggleTime);
    wire(_refs.showFrame, _columns.frame, &LogLayer::OnToggleFrame);
    wire(_refs.showStack, _columns.stack, &LogLayer::OnToggleStack);

    _refs.copy->clicked.Connect(this, [] { platform::Clipboard::Get().SetText(LogManager::Instance()->CopyLog()); });
    _refs.close->clicked.Connect(this, &LogLayer::OnCloseLogClick);
    _refs.opener->clicked.Connect(this, [this](const ui::Pointer&) { OnLogClick(); });
    _refs.opener->dragBegan.Connect(this, [this](const ui::Pointer&) { OnBeginDrag(); });
    _refs.opener->dragEnded.Connect(this, [this](const ui::Pointer&) { OnEndDrag(); });
}

// A click that arrives between dragBegan and dragEnded is ignored. ShowLog only appends, so the
// list must be empty at this point, which OnCloseLogClick sees to.
void LogLayer::OnLogClick() {
    if (_isDragging) return;
    ShowLog();
    _refs.logUI->SetActive(true);
}

void LogLayer::OnCloseLogClick() {
    _listView->ClearData();
    _refs.logUI->SetActive(false);
}

// The reference points into _columns, so the new value must be stored before ShowLog reads it.
void LogLayer::SetColumn(bool& column, bool on) {
    column = on;
    _listView->ClearData();
    ShowLog();
}

void LogLayer::ShowLog() {
    const std::vector<LogModel> entries = LogManager::Instance()->GetLogByTags("*");
    // Keeps the last 160 entries: with 200 in the store the first 40 are skipped, with 100 the
    // difference is −60 and max turns it into 0. The signed size matters, as an unsigned
    // subtraction would wrap round to a huge count.
    for (const LogModel& entry : entries | std::views::drop(std::max<ptrdiff_t>(std::ssize(entries) - MAX_ROWS, 0))) {
        _listView->AddData(RowText(entry, _columns));
    }
    _listView->ScrollToEnd(0);
}
