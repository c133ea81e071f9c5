/*
 * Vets addresses and encodes text for them, without sending anything or keeping state.
 */
#include "platform/http.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>

namespace platform {

bool IsWebAddress(std::string_view url) {
    if (std::ranges::any_of(url, [](unsigned char letter) { return letter <= ' '; })) return false;
    for (const std::string_view scheme : {"http://", "https://"}) {
        if (url.starts_with(scheme)) return url.size() > scheme.size() && url[scheme.size()] != '/';
    }
    return false;
}

std::string UrlEncode(std::string_view text) {
    constexpr std::string_view UNRESERVED = "-._~";

    std::string encoded;
    for (const unsigned char letter : text) {
        if (std::isalnum(letter) || UNRESERVED.find(letter) != UNRESERVED.npos) {
            encoded += letter;
        } else {
            // Works byte by byte: a space becomes %20, a UTF-8 "é" becomes %C3%A9.
            encoded += fmt::format("%{:02X}", letter);
        }
    }
    return encoded;
}

}  // namespace platform
