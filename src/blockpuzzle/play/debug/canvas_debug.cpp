/*
 * Appends messages to the on-screen debug text. The first message or request settles the search,
 * so the canvas must exist by then; without one, messages are dropped.
 */
#include "blockpuzzle/play/debug/canvas_debug.h"

engine::Ref<CanvasDebug> CanvasDebug::GetSharedInstance() {
    static const engine::Ref<CanvasDebug> sharedInstance = [] {
        const auto object = engine::FindObject("CanvasDebug");
        return object ? object->GetComponent<CanvasDebug>() : nullptr;
    }();
    return sharedInstance;
}

void CanvasDebug::LogMessage(std::string_view message) {
    if (const auto canvas = GetSharedInstance()) {
        canvas->_textDebug->SetText(canvas->_textDebug->Text() + std::string(message) + "\r\n");
    }
}
