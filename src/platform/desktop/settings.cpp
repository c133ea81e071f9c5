/*
 * Answers lookups of settings from a single JSON object shared by the whole file. LoadSettings
 * fills it from the packaged settings, then lays the player's own file over them, so it has to run
 * before a lookup can find anything. The lookups report no errors: a missing key or a value of
 * another type gives an empty text, 0 or an empty list.
 */
#include "platform/settings.h"

#include "engine/assets/assets.h"
#include "engine/base/log.h"
#include "platform/desktop/desktop.h"
#include "platform/files.h"

namespace platform {
namespace {

engine::Json values;

bool IsNumber(const engine::Json& value) {
    return value.IsInteger() && std::in_range<int>(value.AsInt64());
}

}  // namespace

void desktop::LoadSettings() {
    values = ReadJsonObject(assets::Root() / "config/settings.json");

    const std::filesystem::path own = DataFolder() / "settings.json";
    // A link there counts as there, and is refused.
    if (std::error_code error; !std::filesystem::exists(std::filesystem::symlink_status(own, error))) return;
    // Copied before the overlay, which replaces values in place; the loop below restores from this
    // copy.
    const engine::Json packaged = values;
    values.SetAll(ReadJsonObject(own, most_bytes::SETTINGS));

    // Taken as 0, such a value would be a wrong one.
    for (const auto& [key, value] : packaged.AsObject()) {
        // Only keys packaged as numbers are checked: a packaged 30 overlaid with "30" or
        // 3000000000 goes back to 30.
        if (!IsNumber(value) || IsNumber(*values.Find(key))) continue;
        engine::log::Warning("{}: {} is not a whole number that fits 32 bits, so it stays {}", own.string(), key,
                             value.AsInt());
        values.Set(key, value);
    }
}

std::string settings::Text(std::string_view key) {
    const engine::Json* value = values.Find(key);
    return value && value->IsString() ? value->AsString() : "";
}

int settings::Number(std::string_view key) {
    const engine::Json* value = values.Find(key);
    return value && IsNumber(*value) ? value->AsInt() : 0;
}

std::vector<std::string> settings::List(std::string_view key) {
    std::vector<std::string> texts;
    if (const engine::Json* value = values.Find(key); value && value->IsArray()) {
        for (const engine::Json& element : value->AsArray()) {
            if (element.IsString()) texts.push_back(element.AsString());
        }
    }
    return texts;
}

}  // namespace platform
