/*
 * Builds a store page's address by adding the encoded app id to a setting, so "a b" ends it in
 * "?id=a%20b"; the setting must therefore carry no query of its own.
 */
#include "platform/store.h"

#include "platform/device.h"
#include "platform/http.h"
#include "platform/settings.h"

namespace platform {

std::string Links::StorePage(std::string_view appId) {
    const std::string store = settings::Text("storePageUrl");
    return store.empty() ? "" : store + "?id=" + UrlEncode(appId);
}

std::string Links::StorePage() {
    return StorePage(Device::Get().AppId());
}

}  // namespace platform
