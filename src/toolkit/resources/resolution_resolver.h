#pragma once

#include <string>
#include <string_view>

#include "toolkit/singleton/singleton.h"

/// The prefix under which screens, dialogs and game worlds are registered.
class ResolutionResolver : public Singleton<ResolutionResolver> {
public:
    static constexpr const char* resolutionPrefix = "hd/";

    static std::string GetResourceFullPath(std::string_view resourcePath) {
        return std::string(resolutionPrefix).append(resourcePath);
    }
};
