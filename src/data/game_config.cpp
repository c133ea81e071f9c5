/*
 * Reads remote configuration values for the rest of the game and, after a successful fetch, puts
 * some of them to work. SetUp waits for the fetch signal and Init answers it: block priorities
 * first, then the pacing of interstitials, then the content downloads. The getters keep nothing;
 * they ask RemoteConfig anew at each call, so an answer can change once a fetch has come in.
 * Several of them swap an unusable number for the one in the defaults table.
 */
#include "data/game_config.h"

#include <algorithm>

#include "blockpuzzle/rules/block_random_data.h"
#include "data/config/firebase_remote_config_manager.h"
#include "data/content/journey_asset_bundle_manager.h"
#include "data/content/journey_bundle_manager.h"
#include "data/game_server.h"
#include "data/user_profile_data.h"
#include "services/ads/ads_manager.h"
#include "toolkit/util/text.h"

namespace {

namespace keys = RemoteDefines;

constexpr int MIN_AD_BREAK_SECONDS = 60;

// A value under the least is replaced by the key's default, not raised to the least: with a least
// of 60, a configured 45 yields the default, while 60 itself passes. There is no upper limit, and
// the default is returned unchecked.
int IntFrom(int least, std::string_view key) {
    const int value = RemoteConfig::GetInt(key);
    return value < least ? RemoteConfig::GetIntDefault(key) : value;
}

// Null stands both for a record that is missing and for a stage that no band covers, so PairsFor
// can treat the two alike.
const PairOnStageList* BandOf(const PairOnHighestStageData* bands, int highestStage) {
    return bands ? bands->GetPairOnStageData(highestStage) : nullptr;
}

/// Null when not even the defaults have a band for this stage.
const PairOnStageList* PairsFor(int highestStage) {
    constexpr std::string_view KEY = keys::MATCHING_PAIRS_HIGHEST_STAGE;

    const auto isSound = [](const PairOnStage& entry) { return entry.pair >= 1 && entry.stage >= 1; };
    const PairOnStageList* pairs = BandOf(RemoteConfig::GetValue<PairOnHighestStageData>(KEY), highestStage);
    // One entry with a pair or stage below 1 rejects the whole band, and the default band for the
    // same highest stage takes over. An empty band passes this test and is returned as it is,
    // which is why GetPairOnStage checks for emptiness before it looks at the last entry.
    if (pairs && std::ranges::all_of(pairs->array, isSound)) return pairs;
    return BandOf(RemoteConfig::GetValueDefault<PairOnHighestStageData>(KEY), highestStage);
}

void PaceInterstitials() {
    const int interval = GameConfig::GetTimeWaitShowInter();
    AdsManager::InterstitialShowingDelay = static_cast<float>(interval);
    AdsManager::ResetInterstitialDelayTime();

    UserProfileData& profile = UserProfileData::Ins();
    const int firstDelay = profile.IsFirstLogin ? GameConfig::GetTimeWaitFirstInter() : interval;
    AdsManager::SetInterstitialFirstDelay(static_cast<float>(firstDelay));
    // Cleared only after firstDelay has been chosen by it, since the other order would lose the
    // special first wait. The profile is saved only when the flag was set.
    if (std::exchange(profile.IsFirstLogin, false)) profile.Save();
}

void DownloadContent() {
    const auto* levels = RemoteConfig::GetValue<LevelRemoteConfig>(keys::LEVEL_COLLECTION);
    if (levels) engine::log::Info("levelCollection LevelRemoteConfig");
    // Called even without a record: the empty address tells the manager that there is no
    // collection, and it then drops its backup too. Skipping the call would leave the stored
    // collection in use.
    JourneyBundleManager::Instance()->CheckDownloadDataBundle(levels ? levels->GetData() : "",
                                                              levels ? levels->GetVersion() : 0);

    const std::string journeys = RemoteConfig::GetString(keys::JOURNEY_BUNDLE_CONFIG);
    engine::log::Info("dataRemote {}", journeys);
    // The list has to be stored before the pass starts, because the pass on the next line works
    // through it.
    JourneyAssetBundleManager::SetBundleRemoteConfig(journeys);
    JourneyAssetBundleManager::Instance()->DownloadAndLoadMasterBundle();
}

}  // namespace

void GameConfig::SetUp() {
    Instance();  // only a copy that was looked up outlives its scene
    FirebaseRemoteConfigManager::OnRemoteFetchSuccess.Connect(this, &GameConfig::Init);
}

void GameConfig::Init() {
    engine::log::Info("GameConfig.Init ");
    // Disconnected before anything else, so that a later fetch in the same run does not reset the
    // ad delays or start the downloads again.
    FirebaseRemoteConfigManager::OnRemoteFetchSuccess.Disconnect(this);

    BlockRandomData::getSharedInstance().SetDataPriorityBlockRemote();
    PaceInterstitials();
    DownloadContent();

    EngineLog::LogC("Mirel: GameConfig Fetch Success");
    RemoteConfig::ShowLogs();
    engine::log::Info("GameConfig.IsBannerPlacement() {}", toolkit::BoolText(IsBannerPlacement()));
}

int GameConfig::GetModeDeadBlock() {
    return IntFrom(0, keys::DEAD_BLOCK_MODE);
}

bool GameConfig::IsCanRotate() {
    return RemoteConfig::GetBool(keys::IS_CAN_ROTATE);
}

bool GameConfig::IsRandomBlockAfterRestart() {
    return RemoteConfig::GetBool(keys::RANDOM_BLOCK_AFTER_RESTART);
}

int GameConfig::GetScoreMaxEasy() {
    return IntFrom(0, keys::SCORE_MAX_EASY);
}

std::string GameConfig::GetPriorityBlockData() {
    return RemoteConfig::GetString(keys::PRIORITY_BLOCK);
}

bool GameConfig::IsSupportGenBlockJourney() {
    return RemoteConfig::GetBool(keys::SUPPORT_GEN_BLOCK_JOURNEY);
}

int GameConfig::GetGemSpawnRatioFull() {
    return IntFrom(0, keys::GEM_SPAWN_RATIO_FULL);
}

int GameConfig::GetGemSpawnRatioMiss() {
    return IntFrom(0, keys::GEM_SPAWN_RATIO_MISS);
}

int GameConfig::GetSpecialJourneyXmas() {
    return IntFrom(0, keys::SPECIAL_JOURNEY_XMAS);
}

bool GameConfig::IsMustShowAdsToPlayPreDaily() {
    return RemoteConfig::GetBool(keys::PLAY_PRE_DAILY_WITH_R_V);
}

bool GameConfig::GetOfflineConfig() {
    return RemoteConfig::GetBool(keys::OFFLINE_CONTENT);
}

int GameConfig::GetNumOfPlus() {
    // Zero is refused here as well, unlike in the getters whose least is 0.
    return IntFrom(1, keys::NUMBER_OF_PLUS);
}

int GameConfig::GetNumHintReward() {
    return IntFrom(1, keys::NUMBER_HINT_WITH_R_V);
}

// Take a band with pair 4 at stage 1, pair 3 at stage 2 and pair 2 at stage 5. Stage 2 gives 3,
// stage 9 gives 2 from the last entry, and stage 3, which has no entry, drops to the built-in rule
// and gives 1. The last entry answers for all stages from its own on, so the list must be in
// ascending order of stage.
int GameConfig::GetPairOnStage(int stage, int highestStage) {
    highestStage = std::max(highestStage, 0);
    EngineLog::LogI("[pair] get highest:{}", highestStage);

    if (const PairOnStageList* pairs = PairsFor(highestStage); pairs && !pairs->array.empty()) {
        if (stage >= pairs->array.back().stage) return pairs->array.back().pair;
        const auto entry = std::ranges::find(pairs->array, stage, &PairOnStage::stage);
        if (entry != pairs->array.end()) return entry->pair;
    }
    // Reached when there is no band, when the band is empty, or when it has a gap at this stage.
    return stage == 1 ? 3 : stage == 2 ? 2 : 1;
}

// Stages 1 and 2 give their own number; any other, 0 included, gives 3.
int GameConfig::GetBlocksOnStage(int stage) {
    return stage == 1 || stage == 2 ? stage : 3;
}

int GameConfig::GetPerRandomLevelManualJourney() {
    return RemoteConfig::GetInt(keys::PER_LEVEL_MANUAL_JOURNEY);
}

int GameConfig::GetPerRandomLevelManualDaily() {
    return RemoteConfig::GetInt(keys::PER_LEVEL_MANUAL_DAILY);
}

std::optional<SupportStageClassicUser> GameConfig::GetSupportClassicUser() {
    const auto* support = RemoteConfig::GetValue<SupportStageClassic>(keys::SUPPORT_STAGE_CLASSIC);
    if (!support) return std::nullopt;
    // The record decides by both identities, and the second may be empty. Asking for the first
    // also writes it to the preferences.
    return support->GetSupportStageClassicUser(GameServer::GetUDID(), GameServer::GetPseudoId());
}

int GameConfig::GetTimeWaitShowInter() {
    const int seconds = RemoteConfig::GetInt(keys::TIME_WAIT_TO_SHOW_INTERSTITIAL);
    engine::log::Info("GetTimeWaitShowInter = {}", seconds);
    // Zero is a valid wait and is kept; only a negative number gives way to the default.
    if (seconds < 0) return RemoteConfig::GetIntDefault(keys::TIME_WAIT_TO_SHOW_INTERSTITIAL);
    engine::log::Info("GetTimeWaitShowInter {}", seconds);
    return seconds;
}

int GameConfig::GetTimeWaitFirstInter() {
    const int seconds = RemoteConfig::GetInt(keys::WAITING_TIME_FOR_FIRST_INTERS);
    engine::log::Info("firstTimeWait {}", seconds);
    return seconds < 0 ? RemoteConfig::GetIntDefault(keys::WAITING_TIME_FOR_FIRST_INTERS) : seconds;
}

int GameConfig::GetTimeBetweenToAddRow() {
    return IntFrom(0, keys::TIME_BETWEEN2_ADD_ROW);
}

int GameConfig::GetTimeAdsBreak() {
    return IntFrom(MIN_AD_BREAK_SECONDS, keys::TIME_AD_BREAK);
}

bool GameConfig::IsShowSplashAd() {
    return RemoteConfig::GetBool(keys::SPLASH_ADS_ENABLED);
}

bool GameConfig::IsShowAppOpenAd() {
    return RemoteConfig::GetBool(keys::APP_OPEN_ENABLED);
}

bool GameConfig::IsBannerPlacement() {
    const bool isAtTop = RemoteConfig::GetBool(keys::BANNER_PLACEMENT);
    engine::log::Info("GameConfig isBanner {}", toolkit::BoolText(isAtTop));
    return isAtTop;
}
