#pragma once

#include <string>
#include <string_view>

/// The device's identity, and the upload of the player's records for the support team.
namespace GameServer {

/// The same for as long as the game is installed.
std::string GetUDID();
/// What the ad-quality service calls this player; empty when it has no name for them.
std::string GetPseudoId();

/// Posts the stored texts of the two records to the settings' "cloudSaveUrl". The outcome is only logged.
void SendSave(std::string_view userProfileData, std::string_view dailyChallengeData, std::string_view reason);

}  // namespace GameServer
