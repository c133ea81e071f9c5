/*
 * Passes messages to the LogManager singleton with one frame built from the call site. The level
 * functions and their conditional forms all end in Print, and hand on the Site they were given, so
 * the frame names that place and not a line in here.
 */
#include "toolkit/log/log.h"

#include "toolkit/log/log_manager.h"

namespace Log {

std::vector<LogFrame> GetFrameInfo(Site site) {
    // The compiler gives the whole signature, as in "void Portal::Show(int)".
    std::string_view name = site.function_name();
    // The parameters go first, since a space among them would mislead the search for the last
    // space.
    name = name.substr(0, name.find('('));
    // Without a space, npos + 1 wraps to 0 and the name stays whole.
    name.remove_prefix(name.rfind(' ') + 1);

    LogFrame frame{.file = site.file_name(), .function = std::string(name), .line = static_cast<int>(site.line())};
    // "Portal::Show" splits into "Portal" and "Show"; a name without a separator sets no type.
    if (const size_t separator = name.rfind("::"); separator != name.npos) {
        frame.reflectedType = name.substr(0, separator);
        frame.function = name.substr(separator + 2);
    }
    return {frame};
}

void Print(LogType type, std::string_view message, const Tags& tags, Site site) {
    LogManager::Instance()->AddLog(GetFrameInfo(site), type, message, tags);
}

void LogI(std::string_view message, const Tags& tags, Site site) {
    Print(LogType::Info, message, tags, site);
}

void LogW(std::string_view message, const Tags& tags, Site site) {
    Print(LogType::Warning, message, tags, site);
}

void LogE(std::string_view message, const Tags& tags, Site site) {
    Print(LogType::Error, message, tags, site);
}

void LogIfI(bool condition, std::string_view message, const Tags& tags, Site site) {
    if (condition) LogI(message, tags, site);
}

void LogIfW(bool condition, std::string_view message, const Tags& tags, Site site) {
    if (condition) LogW(message, tags, site);
}

void LogIfE(bool condition, std::string_view message, const Tags& tags, Site site) {
    if (condition) LogE(message, tags, site);
}

}  // namespace Log
