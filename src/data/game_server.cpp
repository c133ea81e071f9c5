/*
 * Settles who the player is and posts their saved records as a web form. SendSave takes the
 * address and token from the settings, joins both identities into one field with a bar between
 * them, and hands the request over; LogOutcome receives the result, and nothing goes back to the
 * caller.
 */
#include "data/game_server.h"

#include "engine/base/log.h"
#include "platform/device.h"
#include "platform/http.h"
#include "platform/preferences.h"
#include "platform/settings.h"
#include "services/ad_quality_manager.h"
#include "toolkit/util/text.h"

namespace GameServer {
namespace {

constexpr std::string_view USER_ID_KEY = "user_id_ml";

void LogOutcome(const platform::HttpResponse& response) {
    if (response.Succeeded()) {
        engine::log::Info("Send save success! = ");
    } else {
        engine::log::Info("Request fail:{}", response.error);
    }
}

}  // namespace

std::string GetUDID() {
    std::string id = platform::prefs::GetString(USER_ID_KEY);
    if (id.empty()) id = platform::Device::Get().UniqueId();
    // Trimmed for the test alone, so an identity made of blanks is also replaced by a new one.
    if (toolkit::Trim(id).empty()) id = platform::NewGuid();
    // Written back so that later calls find the same identity, above all a generated one, which
    // would otherwise differ each time.
    platform::prefs::SetString(USER_ID_KEY, id);
    return id;
}

std::string GetPseudoId() {
    return AdQualityManager::I ? AdQualityManager::I->UserPseudoID() : "";
}

void SendSave(std::string_view userProfileData, std::string_view dailyChallengeData, std::string_view reason) {
    const std::string server = platform::settings::Text("cloudSaveUrl");
    // A missing address is reported through the same path as a failed request.
    if (server.empty()) return LogOutcome({.error = "cloudSaveUrl is not set"});

    platform::HttpRequest request{
        .url = server + "/user",
        .headers = {{"Content-Type", "application/x-www-form-urlencoded"},
                    {"Authorization", "Bearer " + platform::settings::Text("cloudSaveToken")}},
        .form = {{"dailyChallengeSave", std::string(dailyChallengeData)},
                 {"userProfileSave", std::string(userProfileData)},
                 {"userID", GetUDID() + "|" + GetPseudoId()},
                 {"reason", std::string(reason)}},
        .statusOnly = true,
    };
    platform::Http::Get().Send(engine::TheRun(), std::move(request), &LogOutcome);
}

}  // namespace GameServer
