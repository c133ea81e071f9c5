#pragma once

#include <string_view>

#include "engine/ui/label.h"

/// An on-screen text that the save code reports to, where there is one. Its object is named "CanvasDebug".
class CanvasDebug : public engine::Component {
public:
    explicit CanvasDebug(engine::Ref<ui::Label> textDebug) : _textDebug(std::move(textDebug)) {}

    /// Searched for once in a run; none when that search found nothing.
    static engine::Ref<CanvasDebug> GetSharedInstance();
    static void LogMessage(std::string_view message);

    void CloseCanvas() { DestroyObject(); }

    void Awake() override { KeepAcrossScenes(); }

private:
    engine::Ref<ui::Label> _textDebug;
};
