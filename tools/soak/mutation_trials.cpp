// Something that the game reads is damaged, and then the game is played on it. A case is one run with many mutations:
// the game starts on the first, and is made to read each of the others anew, which costs a fraction of a start.

#include "app/drive/players.h"
#include "app/scenes/scenes.h"
#include "blockpuzzle/play/progress_data.h"
#include "blockpuzzle/play/utilities.h"
#include "data/config/firebase_remote_config_manager.h"
#include "data/content/journey_asset_bundle_manager.h"
#include "data/content/journey_bundle_manager.h"
#include "data/game_config.h"
#include "data/journey_profile_data.h"
#include "data/local_data.h"
#include "data/user_profile_data.h"
#include "engine/engine.h"
#include "engine/render/draw_list.h"
#include "events/journey/journey_controller.h"
#include "mutator.h"
#include "numberpair/flow/game.h"
#include "pick.h"
#include "platform/files.h"
#include "platform/preferences.h"
#include "player.h"
#include "saves.h"
#include "trials.h"

namespace soak {
namespace {

namespace fs = std::filesystem;
namespace prefs = platform::prefs;
using engine::Json;
using Puzzle = Player::Puzzle;

constexpr int MUTATIONS_IN_CASE = 50;
constexpr const char* EMPTY_SCENE = "Empty";

constexpr Stage BUILT_IN_STAGES[] = {Stage::FirstJourney, Stage::BeforeBadge, Stage::SecondJourney, Stage::LastLevel};
constexpr Puzzle GAMES[] = {Puzzle::Block, Puzzle::Journey, Puzzle::NumberClassic, Puzzle::Daily};

struct Damage {
    /// The game in which it would show.
    Puzzle game;
    /// The record that is damaged, if one is.
    std::string record;
    /// It is not even well formed, so the game cannot help noticing and must say so.
    bool isUnreadable = false;
    bool showsOnPortal = false;
    /// Makes a running game read it, if that takes more than reading the records and the progress file.
    engine::Action reread;
};

/// Damages something. Before the game has started it may be anything; later, only what can be read again.
using Harm = std::function<Damage(Mutator&, bool hasStarted)>;

bool IsUnreadable(const std::string& text) {
    return !text.empty() && !Json::TryParse(text);
}

bool IsCbor(const std::string& bytes) {
    try {
        Json::FromCbor(bytes);
        return true;
    } catch (const engine::JsonError&) {
        return false;
    }
}

void Store(const std::string& record, const std::string& text) {
    prefs::SetString(LocalData::KeyOf(record), text);
}

/// With the value at this path of members and elements changed; a number in the path is an index.
Json Edited(Json value, std::span<const Json> path, const std::function<Json(const Json&)>& change) {
    if (path.empty()) return change(value);
    if (path[0].IsString()) {
        return value.Set(path[0].AsString(), Edited(value.At(path[0].AsString()), path.subspan(1), change));
    }
    Json::Array elements = value.AsArray();
    Json& element = elements.at(path[0].AsInt());
    element = Edited(element, path.subspan(1), change);
    return elements;
}

/// A record that cannot be read stays as it was; only a start sets it aside.
void RereadRecords() {
    if (Game::instance) Game::instance->DailyChallengeDataCurrent = nullptr;
    for (const char* name : RECORDS) {
        try {
            LocalData::Replace(name, ReadStored(name));
        } catch (const engine::Error& error) {
            engine::log::Warning("{} cannot be read: {}", name, error.what());
        }
    }
}

/// Straight into a block game, as the portal's buttons go.
void OpenBlockScene(Puzzle game) {
    UserProfileData& profile = UserProfileData::Ins();
    const auto level = JourneyController::GetJourneyNodeByLevel(profile.journeyLevelToPlay);
    profile.lastGamePlay = game == Puzzle::Journey && level ? GamePlay::Journey : GamePlay::None;
    if (profile.lastGamePlay == GamePlay::Journey) profile.PlayJourneyLevel(level);
    scenes::Load(app::BLOCK_SCENE);
}

/// One run's mutations.
class Ordeal : public engine::Tracked {
public:
    Ordeal(const app::Options& options, engine::Random& random, Harm harm)
        : _player(options), _random(random), _harm(std::move(harm)) {
        scenes::Register(EMPTY_SCENE, [](engine::Ref<engine::Object>) {});
        engine::log::Written().Connect(this, &Ordeal::Hear);
        for (const char* name : RECORDS) _soundRecords[name] = ReadStored(name);
        _soundProgress = ReadStored(PROGRESS_FILE);
    }

    void Undergo() {
        constexpr float SHARE_SAVED = 0.2f;

        for (int round = 0; round < MUTATIONS_IN_CASE; ++round) {
            const bool hasStarted = round > 0;
            fmt::print(stderr, "round {}\n", round);
            if (hasStarted) Restore();

            Mutator mutator(_random);
            const Damage damage = _harm(mutator, hasStarted);
            _hasComplained = false;
            hasStarted ? Reread(damage) : _player.Launch();
            JourneyProfileData::Ins();  // few screens would read it by themselves
            Play(damage);

            if (!hasStarted || _random.Value() < SHARE_SAVED) {
                _player.Hands().SetInBackground(true);
                _player.Hands().SetInBackground(false);
                _belongings.ExpectIntact(damage.record);
            }
            if (damage.isUnreadable && !_hasComplained) throw engine::Error("the damage went unmentioned");
            Count(_hasComplained ? "mutations refused or mended, and logged" : "mutations played as they were");
        }
        _player.GoHome();
        _player.Quit();
    }

private:
    void Hear(engine::log::Level level, std::string_view line) {
        constexpr std::string_view COMPLAINTS[] = {"annot", "Fail", "rejected", "journey null"};

        const auto isSaid = [&](std::string_view words) { return line.find(words) != line.npos; };
        if (level != engine::log::Level::Info && std::ranges::any_of(COMPLAINTS, isSaid)) _hasComplained = true;
    }

    void Restore() {
        if (app::number_player::IsInPlay()) _player.LeaveNumberGame();
        _player.Await([] { return !engine::IsPaused(); });
        scenes::Load(EMPTY_SCENE);
        _player.Await([] { return scenes::ActiveName() == EMPTY_SCENE; });

        // The levels are worked out anew when the journey changes.
        const int journey = std::exchange(UserProfileData::Ins().currentJourneyEvent, -1);
        JourneyController::JourneyLevels();
        UserProfileData::Ins().currentJourneyEvent = journey;

        for (const auto& [name, text] : _soundRecords) {
            Store(name, text);
            prefs::DeleteKey(LocalData::KeyOf(name + ".damaged-1"));
        }
        platform::WriteFile(platform::DataFolder() / PROGRESS_FILE, _soundProgress);
    }

    void Reread(const Damage& damage) {
        constexpr double NETWORK_SECONDS = 0.8;

        RereadRecords();
        ProgressData::GetSharedProgressData() = SaveLoadProgress::LoadGame2();
        if (damage.reread) {
            damage.reread();
            _player.Hands().Wait(NETWORK_SECONDS);
        }
        if (!damage.showsOnPortal && (damage.game == Puzzle::Block || damage.game == Puzzle::Journey)) {
            OpenBlockScene(damage.game);
        } else {
            Utilities::IS_BACK_TO_HOME = true;
            scenes::Load(app::HOME_SCENE);
        }
        _player.Hands().Frame();
    }

    void Play(const Damage& damage) {
        constexpr int MANY_MOVES = 40;
        constexpr float SHARE_PLAYED_LONG = 0.01f, SHARE_DRAWN = 0.05f;

        if (damage.showsOnPortal) _player.LookAround();
        if (!_player.TryEnter(damage.game)) {
            Count("left another game to play");
            _player.GoHome();
            _player.Enter(Puzzle::Block);
        }
        _player.Play(_random.Value() < SHARE_PLAYED_LONG ? MANY_MOVES : _random.Range(1, 3));
        if (_random.Value() < SHARE_DRAWN) render::DrawList().Record();
    }

    Player _player;
    Belongings _belongings;
    engine::Random& _random;
    Harm _harm;
    std::map<std::string, std::string> _soundRecords;
    std::string _soundProgress;
    bool _hasComplained = false;
};

void Try(Stage stage, const app::Options& options, engine::Random& random, const Harm& harm) {
    WriteFolder(options.dataDir, SaveAt(stage, options.dataDir).files);
    Live([&] { Ordeal(options, random, harm).Undergo(); }).ExpectSuccess();
}

app::Options WithSite(app::Options options) {
    options.services = Site::ADDRESS;
    return options;
}

void Serve(const std::string& path, std::string content) {
    Site::Pages pages = Site::SamplePages();
    pages[path] = std::move(content);
    platform::Http::Install<Site>(std::move(pages));
}

void DamagePreference(const std::string& key, Mutator& mutator) {
    if (const std::string text = prefs::GetString(key); !text.empty()) {
        prefs::SetString(key, mutator.Text(text));
    } else {
        prefs::SetInt(key, mutator.Integer(prefs::GetInt(key)));
    }
    fmt::print(stderr, "mutation: {} = {} \"{:.80}\"\n", key, prefs::GetInt(key), prefs::GetString(key));
}

void FetchAgain() {
    FirebaseRemoteConfigManager* manager = FirebaseRemoteConfigManager::Instance();
    std::destroy_at(manager);
    std::construct_at(manager)->FirebaseInitialised();
    FirebaseRemoteConfigManager::OnRemoteFetchSuccess.Connect(manager, [] { GameConfig::Instance()->Init(); });
}

void LoadJourneysAgain() {
    JourneyAssetBundleManager::Instance()->CheckDataBackup({});
    JourneyAssetBundleManager::Instance()->DownloadAndLoadMasterBundle();
}

void DownloadLevelsAgain() {
    JourneyBundleManager::Instance()->CheckDownloadDataBundle(JourneyBundleManager::DataUrlBackup(),
                                                              JourneyBundleManager::DataBundleVersion() + 1);
}

/// The path to the board of the Classic game, or to that of the last day played.
Json::Array PathToBoard(const Json& record, Puzzle game) {
    if (game == Puzzle::Daily) return {"MonthYearChallenges", 0, "Value", "Data", 1, "Value", "jDataCurrent"};
    const Json::Array& slots = record.At("SaveGameBoard").AsArray();
    const auto slot = std::ranges::find(slots, Json(SaveUtils::SlotName(GamePlay::None)),
                                        [](const Json& slot) { return slot.At("mode"); });
    return {"SaveGameBoard", slot - slots.begin(), "save"};
}

/// Half of the changes fall on the level that is about to be played.
std::string DamagedBundle(const std::string& page, const Json::Array& level, Mutator& mutator, engine::Random& random) {
    const float choice = random.Value();
    if (choice < 0.1f) return mutator.Bytes(Site::SamplePages().at(page));
    if (choice < 0.5f) return Site::Pack(mutator.Document(Site::SampleContent(page).Dump()));
    const auto change = [&](const Json& value) { return mutator.Value(value, "the first level"); };
    return Site::Pack(Edited(Site::SampleContent(page), level, change).Dump());
}

}  // namespace

void ProgressTrial(int number, const fs::path& folder) {
    engine::Random random(number);
    Try(Pick(random, BUILT_IN_STAGES), OptionsFor(folder, number), random, [&](Mutator& mutator, bool) {
        const bool isJourney = random.Value() < 0.5f;
        std::string bytes = ReadStored(PROGRESS_FILE);
        if (random.Value() < 0.3f) {
            bytes = mutator.Document(bytes, Mutator::Format::Cbor);
        } else {
            const std::string slot = isJourney ? "ProgressJourney" : "progressClassic";
            Json store = Json::FromCbor(bytes);
            bytes = store.Set(slot, mutator.Value(store.At(slot), slot)).ToCbor();
        }
        platform::WriteFile(folder / PROGRESS_FILE, bytes);
        return Damage{.game = isJourney ? Puzzle::Journey : Puzzle::Block, .isUnreadable = !IsCbor(bytes)};
    });
}

void RecordTrial(int number, const fs::path& folder) {
    engine::Random random(number);
    const Stage stage = Pick(random, BUILT_IN_STAGES);
    Try(stage, OptionsFor(folder, number), random, [&](Mutator& mutator, bool hasStarted) {
        Damage damage{.game = Pick(random, GAMES), .showsOnPortal = random.Value() < 0.15f};
        const float choice = random.Value();
        if (!hasStarted && random.Value() < 0.5f) {
            DamagePreference(Pick(random, SaveAt(stage, folder).keys), mutator);
            return damage;
        }
        damage.record = choice < 0.6f ? PROFILE : choice < 0.9f ? DAILY_STORE : RECORDS[2];
        if (damage.record == DAILY_STORE) damage.game = Puzzle::Daily;
        const std::string text = mutator.Document(ReadStored(damage.record));
        Store(damage.record, text);
        damage.isUnreadable = IsUnreadable(text);
        return damage;
    });
}

void BoardTrial(int number, const fs::path& folder) {
    engine::Random random(number);
    Try(Stage::FirstJourney, OptionsFor(folder, number), random, [&](Mutator& mutator, bool) {
        Damage damage{.game = random.Value() < 0.5f ? Puzzle::NumberClassic : Puzzle::Daily};
        const std::string name = damage.game == Puzzle::Daily ? DAILY_STORE : PROFILE;
        const Json record = Json::Parse(ReadStored(name));
        const auto change = [&](const Json& board) {
            const std::string text = mutator.Document(board.AsString());
            damage.isUnreadable = IsUnreadable(text) && IsUnreadable(Json::Parse(Json(text).Dump()).AsString());
            return Json(text);
        };
        Store(name, Edited(record, PathToBoard(record, damage.game), change).Dump());
        return damage;
    });
}

void ConfigTrial(int number, const fs::path& folder) {
    engine::Random random(number);
    Try(Pick(random, BUILT_IN_STAGES), WithSite(OptionsFor(folder, number)), random, [&](Mutator& mutator, bool) {
        const std::string text = mutator.Document(Site::SamplePages().at(Site::CONFIG));
        Serve(Site::CONFIG, text);
        // With no game to go back to, a new one is dealt by the new values.
        if (random.Value() < 0.5f) {
            fs::remove(folder / PROGRESS_FILE);
            Store(DAILY_STORE, R"({"MonthYearChallenges": []})");
        }
        return Damage{.game = Pick(random, GAMES),
                      .record = DAILY_STORE,
                      .isUnreadable = IsUnreadable(text),
                      .reread = FetchAgain};
    });
}

void BundleTrial(int number, const fs::path& folder) {
    engine::Random random(number);
    const bool isJourney = random.Value() < 0.6f;
    const Stage stage = isJourney ? Stage::DownloadedJourney : Stage::FirstJourney;
    Try(stage, WithSite(OptionsFor(folder, number)), random, [&](Mutator& mutator, bool) {
        fs::remove(folder / PROGRESS_FILE);  // or the level would be resumed, not built
        if (!isJourney) {
            Serve(Site::LEVELS, DamagedBundle(Site::LEVELS, {"journeyLevelData", 0, "levelDatas", 0}, mutator, random));
        } else if (const std::string bundle = DamagedBundle(Site::JOURNEY, {"levelDatas", 0}, mutator, random);
                   random.Value() < 0.5f) {
            platform::WriteFile(folder / "journey4", bundle);
        } else {
            prefs::SetInt("asset_bundle_version_0", 0);
            Serve(Site::JOURNEY, bundle);
        }
        return Damage{.game = Puzzle::Journey,
                      .showsOnPortal = random.Value() < 0.1f,
                      .reread = isJourney ? LoadJourneysAgain : DownloadLevelsAgain};
    });
}

}  // namespace soak
