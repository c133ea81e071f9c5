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
#include "events/journey/level_rules.h"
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
    /// A bundle: afterwards every level of the journey in play must be one that the game accepts.
    bool isBundle = false;
    /// It must be refused, quickly, by a line that says this.
    std::string refusal;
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

/// The value at such a path.
const Json& At(const Json& value, std::span<const Json> path) {
    if (path.empty()) return value;
    const Json& next = path[0].IsString() ? value.At(path[0].AsString()) : value.AsArray().at(path[0].AsInt());
    return At(next, path.subspan(1));
}

/// A record that cannot be read stays as it was; only a start sets it aside.
void RereadRecords() {
    if (Game::instance) Game::instance->DailyChallengeDataCurrent = nullptr;
    for (const std::string& name : Records()) {
        try {
            LocalData::Replace(name, ReadStored(name));
        } catch (const engine::Error& error) {
            engine::log::Warning("{} cannot be read: {}", name, error.what());
        }
    }
}

/// The levels are worked out anew when the journey changes.
void ForgetLevels() {
    const int journey = std::exchange(UserProfileData::Ins().currentJourneyEvent, -1);
    JourneyController::JourneyLevels();
    UserProfileData::Ins().currentJourneyEvent = journey;
}

/// As the map does, which takes in a new level collection.
void RenewLevels() {
    ForgetLevels();
    JourneyController::JourneyLevels();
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
        for (const std::string& name : Records()) _soundRecords[name] = ReadStored(name);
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
            // Nothing is read before the start, where a damaged record would complain before it is listened for.
            const bool hadJourney = hasStarted && damage.isBundle && JourneyController::CurrentJourney() != nullptr;
            _hasComplained = false;
            _complaints.clear();
            const std::clock_t started = std::clock();
            hasStarted ? Reread(damage) : _player.Launch();
            if (!damage.refusal.empty()) ExpectRefused(damage.refusal, hasStarted, started);
            JourneyProfileData::Ins();  // few screens would read it by themselves
            Play(damage);
            if (damage.isBundle) ExpectPlayableJourney(hadJourney);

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
        if (level == engine::log::Level::Info) return;
        if (std::ranges::any_of(COMPLAINTS, isSaid)) _hasComplained = true;
        _complaints.emplace_back(line);
    }

    /// Content that would freeze the game, or a level that would never end, is turned away at once and says why.
    void ExpectRefused(const std::string& refusal, bool hasStarted, std::clock_t started) {
        constexpr double MOST_SECONDS = 10, START_SECONDS = 3;

        if (!hasStarted) {
            _player.Hands().Wait(START_SECONDS);  // for the fetch, and the downloads that it starts
            RenewLevels();
        }
        const double seconds = static_cast<double>(std::clock() - started) / CLOCKS_PER_SEC;
        if (seconds > MOST_SECONDS) throw engine::Error(fmt::format("the refusal took {:.1f} s", seconds));
        const auto says = [&](const std::string& line) { return line.find(refusal) != line.npos; };
        if (std::ranges::none_of(_complaints, says)) throw engine::Error(fmt::format("no line said \"{}\"", refusal));
        Count("outsized or endless mutations refused");
    }

    /// Whatever was refused, the journey in play can be played: its own levels, or those that replaced them.
    static void ExpectPlayableJourney(bool mustBeThere) {
        const engine::Ref<JourneyLevelData> journey = JourneyController::CurrentJourney();
        if (!journey) {
            if (mustBeThere) throw engine::Error("the journey in play is gone");
            return;
        }
        if (journey->LevelCount() > journey::MOST_LEVELS) {
            throw engine::Error("a journey of too many levels is in play");
        }
        for (int number = 1; const LevelData& level : journey->levelDatas) {
            if (const auto fault = journey::FindFault(level, journey->journeyAsset.gemSet)) {
                throw engine::Error(fmt::format("level {} is in play, although {}", number, *fault));
            }
            ++number;
        }
    }

    void Restore() {
        if (app::number_player::IsInPlay()) _player.LeaveNumberGame();
        _player.Await([] { return !engine::IsPaused(); });
        scenes::Load(EMPTY_SCENE);
        _player.Await([] { return scenes::ActiveName() == EMPTY_SCENE; });

        ForgetLevels();

        for (const auto& [name, text] : _soundRecords) {
            Store(name, text);
            prefs::DeleteKey(LocalData::KeyOf(fmt::format("{}{}1", name, platform::DAMAGED)));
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
            if (damage.isBundle) RenewLevels();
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
    /// The warnings and errors of this mutation.
    std::vector<std::string> _complaints;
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

/// From the site, since no address is stored while every download so far has failed.
void DownloadLevelsAgain() {
    JourneyBundleManager::Instance()->CheckDownloadDataBundle(fmt::format("{}{}", Site::ADDRESS, Site::LEVELS),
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

struct DamagedContent {
    std::string bundle;
    /// What the refusal must say, when the content must be refused.
    std::string refusal;
};

/// A layout of far more than the board: the game used to take its corner without a word.
const std::string& HugeLayout() {
    static const std::string layout = [] {
        std::string line = "0";
        for (int column = 1; column < 1000; ++column) line += ",0";
        std::string lines = line;
        for (int row = 1; row < 1000; ++row) lines += "\n" + line;
        return lines;
    }();
    return layout;
}

/// Content that passed every check and then froze the game, or a level that could never end. `level` is the path to
/// the first level, and the path to its journey but for the last two steps.
DamagedContent Outsized(const std::string& page, const Json::Array& level, engine::Random& random) {
    constexpr int HUGE_TITLE_BYTES = 8 << 20;

    const Json& sound = Site::SampleContent(page);
    const Json::Array journey(level.begin(), level.end() - 2);
    const auto set = [&](const Json::Array& path, const std::string& member, Json value) {
        fmt::print(stderr, "mutation: {} of {} made outsized\n", member, Json(path).Dump());
        return Site::Pack(Edited(sound, path, [&](Json at) { return at.Set(member, std::move(value)); }).Dump());
    };

    switch (random.Range(0, 4)) {
        case 0: {
            std::string layout = At(sound, level).At("MapMatrix").AsString();
            const float choice = random.Value();
            layout = choice < 0.2f ? HugeLayout() : choice < 0.6f ? layout + "\n0,0,0,0,0,0,0,0,0" : layout.erase(0, 2);
            return {set(level, "MapMatrix", layout), "its MapMatrix is not nine lines of nine values"};
        }
        case 1: {
            std::string layout = At(sound, level).At("MapMatrix").AsString();
            std::ranges::replace(layout, '0', '1');
            return {set(level, "MapMatrix", layout), "none of its opening pieces fits"};
        }
        case 2:
            if (random.Value() < 0.5f) {
                return {set(journey, "title", std::string(HUGE_TITLE_BYTES, 'W')), "it is larger than 4 MB"};
            }
            return {set(journey, "title", std::string(random.Range(201, 2001), 'W')), "title is longer than 200 bytes"};
        default:
            if (journey.empty() || random.Value() < 0.5f) {
                return {set(journey, "levelDatas", Json::Array(random.Range(501, 4001), At(sound, level))),
                        "more than 500 levels"};
            }
            return {set({}, "journeyLevelData",
                        Json::Array(random.Range(101, 1001), sound.At("journeyLevelData").AsArray().at(0))),
                    "more than 100 journeys"};
    }
}

/// Half of the changes fall on the level that is about to be played.
DamagedContent DamagedBundle(const std::string& page, const Json::Array& level, Mutator& mutator,
                             engine::Random& random) {
    constexpr float SHARE_OUTSIZED = 0.2f;

    const float choice = random.Value();
    if (choice < SHARE_OUTSIZED) return Outsized(page, level, random);
    if (choice < 0.28f) return {mutator.Bytes(Site::SamplePages().at(page))};
    if (choice < 0.6f) return {Site::Pack(mutator.Document(Site::SampleContent(page).Dump()))};
    const auto change = [&](const Json& value) { return mutator.Value(value, "the first level"); };
    return {Site::Pack(Edited(Site::SampleContent(page), level, change).Dump())};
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
        damage.record = choice < 0.6f ? PROFILE : choice < 0.9f ? DAILY_STORE : JOURNEY;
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
            LocalData::Replace(DAILY_STORE, R"({"MonthYearChallenges": []})");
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
        DamagedContent content;
        if (!isJourney) {
            content = DamagedBundle(Site::LEVELS, {"journeyLevelData", 0, "levelDatas", 0}, mutator, random);
            Serve(Site::LEVELS, content.bundle);
        } else if (content = DamagedBundle(Site::JOURNEY, {"levelDatas", 0}, mutator, random); random.Value() < 0.5f) {
            platform::WriteFile(folder / "journey4", content.bundle);
        } else {
            prefs::SetInt("asset_bundle_version_0", 0);
            Serve(Site::JOURNEY, content.bundle);
        }
        return Damage{.game = Puzzle::Journey,
                      .isUnreadable = !content.refusal.empty(),
                      .showsOnPortal = random.Value() < 0.1f,
                      .reread = isJourney ? LoadJourneysAgain : DownloadLevelsAgain,
                      .isBundle = true,
                      .refusal = content.refusal};
    });
}

}  // namespace soak
