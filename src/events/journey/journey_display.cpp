/*
 * Finds pictures by name, shows a text as a term where one exists, and picks a time format by the
 * largest unit left.
 */
#include "events/journey/journey_display.h"

#include "engine/assets/terms.h"
#include "engine/ui/label.h"
#include "toolkit/log/engine_log.h"

namespace journey {

render::Sprite FindSprite(const std::string& name) {
    if (name.empty()) return {};
    render::Sprite sprite = render::Sprite::Find(name);
    if (!sprite) EngineLog::LogW("[Journey Asset] There is no picture {}", name);
    return sprite;
}

void ShowText(ui::Label& label, const std::string& termOrText) {
    if (terms::Has(termOrText)) {
        label.SetTerm(termOrText);
    } else {
        label.SetText(termOrText);
    }
}

std::string FormatTimeLeft(engine::TimeSpan left) {
    if (left.Days() > 0) return terms::Format("TXT_JOURNEY_DAYS_LEFT", left.Days(), left.Hours());
    // The leading number is not padded, while those after it have two digits: nine minutes and
    // five seconds read 9:05.
    if (left.Hours() > 0) return fmt::format("{}:{:02}:{:02}", left.Hours(), left.Minutes(), left.Seconds());
    return fmt::format("{}:{:02}", left.Minutes(), left.Seconds());
}

}  // namespace journey
