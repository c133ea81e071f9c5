/*
 * Searches the records of the remote configuration and names their JSON members. Each `Fields`
 * pairs a JSON name with a variable, so renaming the text there changes which member is read,
 * whatever the variable is called.
 */
#include "data/config/remote_records.h"

#include <algorithm>

std::optional<JourneyBundle> JourneyMasterBundleConfig::GetJourneyBundle(int index) const {
    // With two bundles, 0 and 1 are answered, while -1 and 2 give nothing.
    if (index < 0 || index >= GetNumBundle()) return std::nullopt;
    return AndroidBundle[index];
}

const PairOnStageList* PairOnHighestStageData::GetPairOnStageData(int highestStage) const {
    // Walks from the highest band down, so the first one that fits is the closest; this relies on
    // the ascending order. With bands from 0, 10 and 20, stage 15 passes over 20 and takes the
    // list of 10.
    for (auto band = PairOnHighestStages.rbegin(); band != PairOnHighestStages.rend(); ++band) {
        if (band->FromHighestStage <= highestStage) return &band->ListPairOnStage;
    }
    return nullptr;
}

std::optional<SupportStageClassicUser> SupportStageClassic::GetSupportStageClassicUser(
    std::string_view udid, std::string_view pseudoId) const {
    const auto find = [&](std::string_view id, std::string SupportStageClassicUser::*member) {
        // A user whose JSON lacks an id keeps it empty, so without this test an empty id would
        // find that user.
        return id.empty() ? Users.end() : std::ranges::find(Users, id, member);
    };
    auto user = find(udid, &SupportStageClassicUser::UDID);
    if (user == Users.end()) user = find(pseudoId, &SupportStageClassicUser::UserPseudoID);
    if (user == Users.end()) return std::nullopt;
    return *user;
}

void JourneyRemoteConfig::Fields(engine::Archive& field) {
    field("AndroidData", AndroidData);
    field("AndroidVersion", AndroidVersion);
    field("IOSData", IOSData);
    field("IOSVersion", IOSVersion);
}

void LevelRemoteConfig::Fields(engine::Archive& field) {
    // The base's members are listed into the same archive, so they stand beside the two flags in
    // the JSON, not in an object of their own.
    JourneyRemoteConfig::Fields(field);
    field("IsUsingRemoteAndroid", IsUsingRemoteAndroid);
    field("IsUsingRemoteIOS", IsUsingRemoteIOS);
}

void JourneyBundle::Fields(engine::Archive& field) {
    field("BundleUrl", BundleUrl);
    field("BundleVersion", BundleVersion);
}

void JourneyMasterBundleConfig::Fields(engine::Archive& field) {
    field("AndroidBundle", AndroidBundle);
    field("IOSBundle", IOSBundle);
}

void PairOnStage::Fields(engine::Archive& field) {
    field("stage", stage);
    field("pair", pair);
}

void PairOnStageList::Fields(engine::Archive& field) {
    field("array", array);
}

void PairOnStageData::Fields(engine::Archive& field) {
    field("ListPairOnStage", ListPairOnStage);
}

void PairOnHighestStage::Fields(engine::Archive& field) {
    field("FromHighestStage", FromHighestStage);
    field("ListPairOnStage", ListPairOnStage);
}

void PairOnHighestStageData::Fields(engine::Archive& field) {
    field("PairOnHighestStages", PairOnHighestStages);
}

void SupportStageClassicUser::Fields(engine::Archive& field) {
    field("UDID", UDID);
    field("UserPseudoID", UserPseudoID);
    field("Stage", Stage);
    field("Score", Score);
    field("Version", Version);
}

void SupportStageClassic::Fields(engine::Archive& field) {
    field("Users", Users);
}
