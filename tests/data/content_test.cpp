/*
 * Runs the path by which new journeys and level collections reach the game: a local web server
 * offers versions, the game downloads, checks and stores them, and later launches load them again.
 * Many tests let an earlier launch download version 1, offer version 2, disturb the update, and
 * then look at the version in use, the log and the files left. Servers and disk recorders must be
 * set up before Start, which runs the downloads. Further tests cover the command line tool that
 * packs and checks bundles, and the registry that loads single bundles and sets by manifest.
 */
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <fstream>

#include "data/content/asset_bundle_manager.h"
#include "data/content/journey_asset_bundle_manager.h"
#include "data/content/journey_bundle_manager.h"
#include "data/data_test.h"
#include "data/user_profile_data.h"
#include "events/journey/journey_controller.h"
#include "platform/digest.h"
#include "platform/files.h"
#include "platform/preferences.h"
#include "support/console_capture.h"
#include "support/cost.h"
#include "support/disk_calls.h"
#include "support/web_server.h"

namespace {

namespace fs = std::filesystem;
using engine::Json;
using engine::ToJson;
using platform::Bundle;

/// Among the error lines of the log, one that says that the download failed, and why.
void ExpectFailure(const ConsoleCapture& log, std::string_view failure, const std::string& reason) {
    // An empty reason is part of any text, so then the start of the line alone decides.
    EXPECT_THAT(log.lines, testing::Contains(testing::AllOf(testing::StartsWith(std::string(failure) + ": "),
                                                            testing::HasSubstr(reason))))
        << "wanted the reason \"" << reason << "\"";
}

/// Every bundle here lasts as many days as its version says, which shows the version in use.
class ContentTest : public DataTest {
protected:
    static JourneyAssetBundleManager& Journeys() { return *JourneyAssetBundleManager::Instance(); }

    // 0 stands for no journey at that index; the versions offered here start at 1.
    static int JourneyVersion(int index = 0) {
        return Journeys().GetJourney(index) ? Journeys().GetJourney(index)->durationInDays : 0;
    }

    static int CollectionVersion() {
        const auto collection = JourneyBundleManager::Instance()->GetJourneyManual();
        return collection ? collection->journeyLevelData.at(0)->durationInDays : 0;
    }

public:
    // Public, since OutsizedContent is no member of the fixture. The sample must be there: the
    // result of reading it is used unchecked.
    static Json Sample(const std::string& name) {
        return Json::Parse(*platform::ReadFile(fs::path(LUMBO_SAMPLES) / name));
    }

protected:
    static std::string Tool() { return (assets::Root() / "../../bin/lumbo-bundle").string(); }

    static cost::Ran RunTool(const std::string& subcommand, const fs::path& file) {
        return cost::RunProgram({Tool(), subcommand, file.string()});
    }

    /// None when the tool refuses the source.
    std::optional<std::string> PackWithTool(const Json& source) {
        // The working files lie beside the data folder and not in it, where they would mix with
        // what the game stores.
        const fs::path folder = options.dataDir.parent_path(), output = folder / "packed";
        platform::WriteFile(folder / "source.json", source.Dump());
        // A package left by an earlier call would otherwise pass for the result of this one.
        fs::remove(output);
        // A bare name is in the working folder.
        const std::string command =
            fmt::format("cd '{1}' && '{0}' pack source.json -o packed && '{0}' check packed", Tool(), folder.string());
        const bool succeeded = std::system(command.c_str()) == 0;
        // Success needs both commands, so a refusal may leave no package behind, and a package
        // that the tool's own check refuses fails the test.
        EXPECT_EQ(succeeded, fs::exists(output));
        return platform::ReadFile(output);
    }

    std::string PackJourney(int version) {
        return PackWithTool(Sample("sample_journey/journey.json").Set("durationInDays", version)).value();
    }

    std::string PackCollection(int version) {
        // Keeps just the first journey of the sample, whose durationInDays CollectionVersion reads
        // back.
        Json first = Sample("sample_levels/collection.json").At("journeyLevelData").AsArray().at(0);
        return PackWithTool(Json().Set("journeyLevelData", Json::Array{first.Set("durationInDays", version)})).value();
    }

    /// Offers the collection and this many journeys, all at "/journey".
    void Offer(WebServer& server, int version, int journeyCount = 1, const std::string& collection = "/levels") {
        JourneyMasterBundleConfig list;
        // All entries share one address, so the requests there count the downloads of all journeys
        // together.
        list.AndroidBundle.assign(journeyCount, {server.Url("/journey"), version});
        const LevelRemoteConfig levels{{server.Url(collection), version}, true};
        const Json config = Json::Object{{"JourneyBundleConfig", ToJson(list)}, {"LevelCollection", ToJson(levels)}};
        server.Serve("/config.json", {config.Dump()});
        // The game finds config.json through this address, so the server has to live until Start
        // returns.
        options.services = server.Url();
    }

    /// The splash's reloads, then the fetch and its downloads.
    void Start() {
        Boot();
        // Both callbacks hold a reference to this local, so they have to run before Start returns;
        // the check after StartServices wants two calls in total.
        int completions = 0;
        Journeys().CheckDataBackup([&] { ++completions; });
        JourneyBundleManager::Instance()->CheckDataBackup([&] { ++completions; });
        StartServices();
        EXPECT_EQ(completions, 2);
    }

    static void FinishJourneysUpTo(int index) {
        // A journey is downloaded only once the player has come close enough to it, so a test that
        // wants a download moves the player first. Index 2 is the last of the three journeys that
        // the game brings along.
        UserProfileData::Ins().currentJourneyEvent = index;
        UserProfileData::Ins().allJourneysCompleted = true;
    }

    void DownloadVersionOneEarlier() {
        InEarlierLaunch([&] {
            WebServer server;
            server.Serve("/journey", {PackJourney(1)});
            server.Serve("/levels", {PackCollection(1)});
            Offer(server, 1);
            Boot();
            FinishJourneysUpTo(2);
            Start();
            ExpectVersion(1);
            // Later launches begin without the flag that FinishJourneysUpTo raised for the
            // download.
            UserProfileData::Ins().allJourneysCompleted = false;
        });
    }

    static void ExpectVersion(int version) {
        EXPECT_EQ(JourneyVersion(), version);
        EXPECT_EQ(CollectionVersion(), version);
        // Three journeys of the game's own and the one downloaded.
        EXPECT_EQ(JourneyController::GetCountJourney(), 4);
    }
};

TEST_F(ContentTest, DownloadsLoadAgainWithTheServerGone) {
    DownloadVersionOneEarlier();
    EXPECT_TRUE(fs::exists(options.dataDir / "journey4"));

    // The temporary server is gone by the end of this line, so its address answers nobody.
    options.services = WebServer().Url();
    Start();
    ExpectVersion(1);
}

TEST_F(ContentTest, ANewVersionReplacesTheOldOneAndIsDownloadedOnce) {
    DownloadVersionOneEarlier();
    WebServer server;
    server.Serve("/journey", {PackJourney(2)});
    server.Serve("/levels", {PackCollection(2)});
    Offer(server, 2);
    // This launch downloads version 2. The one below must take it from the disk, so the counts
    // stay at one request for both launches.
    DriveAnotherLaunch("--services " + server.Url(), "wait 4");

    Start();
    ExpectVersion(2);
    EXPECT_EQ(server.Requests("/journey").size(), 1u);
    EXPECT_EQ(server.Requests("/levels").size(), 1u);
}

/// The versions in the cache, of every address.
int CachedCollections(const fs::path& dataFolder) {
    // A version is a file in a folder named after the digest of its address, so folders are passed
    // over; a leftover .new file would count and fail the test.
    const auto isFile = [](const fs::directory_entry& entry) { return entry.is_regular_file(); };
    return static_cast<int>(std::ranges::count_if(fs::recursive_directory_iterator(dataFolder / "bundles"), isFile));
}

TEST_F(ContentTest, TheCacheKeepsOnlyTheCollectionInUse) {
    for (int version = 1; version <= 6; ++version) {
        InEarlierLaunch([&] {
            // The last one also moves, which leaves nothing at the earlier address.
            const std::string path = version < 6 ? "/levels" : "/moved/levels";
            WebServer server;
            server.Serve(path, {PackCollection(version)});
            Offer(server, version, 1, path);
            Start();
            EXPECT_EQ(CollectionVersion(), version);
            EXPECT_EQ(CachedCollections(options.dataDir), 1) << "after version " << version;
        });
    }

    options.services = WebServer().Url();
    Start();
    EXPECT_EQ(CollectionVersion(), 6);
}

TEST_F(ContentTest, AFailedUpdateLeavesVersionOneWorkingAndSaysWhy) {
    using Fault = WebServer::Fault;

    // Shortens the wait of the stalled case, whose message names this one second.
    platform::WriteFile(options.dataDir / "settings.json", R"({"httpStallSeconds": 1})");
    DownloadVersionOneEarlier();
    const std::string archive = PackJourney(2);
    // In order: a body that breaks off, a good body under status 404, a body that stops arriving,
    // text that is no archive, four bytes overwritten in the middle with the length unchanged, and
    // a sound archive whose members have the wrong type. An empty reason leaves the wording of the
    // error open.
    const std::pair<WebServer::Reply, std::string> failures[] = {
        {{.body = archive, .fault = Fault::Cut}, ""},
        {{.body = archive, .status = 404}, "404"},
        {{.body = archive, .fault = Fault::Stall}, "Nothing has arrived for 1 s"},
        {{.body = "<html>Moved</html>"}, "Not a zip archive"},
        {{.body = std::string(archive).replace(archive.size() / 2, 4, "oops")}, ""},
        {{.body = Bundle("sound archive", {{"journey.json", R"({"levelDatas": 5, "journeyLevelData": 5})"}}).Pack()},
         "expected an array"},
    };
    for (const auto& [failure, reason] : failures) {
        InEarlierLaunch([&] {
            WebServer server;
            server.Serve("/journey", failure);
            server.Serve("/levels", failure);
            Offer(server, 2);
            const ConsoleCapture log(engine::log::Level::Error);
            Start();
            // One request to each address shows that a failed download is not repeated within the
            // launch.
            EXPECT_EQ(server.Requests("/journey").size(), 1u);
            EXPECT_EQ(server.Requests("/levels").size(), 1u);
            ExpectVersion(1);
            // A new archive reaches its place by a rename from this name, so a failure must not
            // leave it behind.
            EXPECT_FALSE(fs::exists(options.dataDir / "journey4.new"));
            ExpectFailure(log, "[Journey Asset] Fail to download master bundle", reason);
            ExpectFailure(log, "[LevelCollection] Fail to download bundle", reason);
        });
    }

    options.services = "offline";
    Start();
    ExpectVersion(1);
}

TEST_F(ContentTest, AnUpdateRemovesNoVersionBeforeWhatReplacesItLasts) {
    using Kind = DiskCalls::Kind;
    DownloadVersionOneEarlier();
    WebServer server;  // at another address than the earlier one
    server.Serve("/journey", {PackJourney(2)});
    server.Serve("/levels", {PackCollection(2)});
    Offer(server, 2);
    const std::string cache = "bundles/" + platform::Digest(server.Url("/levels"));

    const DiskCalls disk(options.dataDir);
    Start();
    ExpectVersion(2);
    ExpectEachLasts(disk.calls);
    EXPECT_NE(disk.Find({Kind::Rename, "journey4.new", "journey4"}), std::string::npos);
    EXPECT_NE(disk.Find({Kind::Rename, "remote_values.json.new", "remote_values.json"}), std::string::npos);
    // The order to prove: the new archive is synced, then the preferences name it, then their
    // write-ahead log is synced, and only then is version 1 removed. If the power went earlier in
    // the chain, the preferences would still name a version that exists. Each search starts where
    // the one before ended; if the last step is not found, its npos fails the comparison below.
    const size_t named = disk.Find({Kind::Store, "level_bundle_version"}, disk.Find({Kind::Sync, cache + "/2.new"}));
    const size_t synced = disk.Find({Kind::Sync, "preferences.db-wal"}, named);
    // The old version lies in the folder of another address, so any folder under bundles counts.
    const auto removed = std::ranges::find_if(disk.calls, [](const DiskCalls::Call& call) {
        return call.kind == Kind::Remove && call.path.starts_with("bundles/") && call.path.ends_with("/1");
    });
    ASSERT_NE(removed, disk.calls.end()) << testing::PrintToString(disk.calls);
    EXPECT_LT(synced, static_cast<size_t>(removed - disk.calls.begin())) << testing::PrintToString(disk.calls);
}

TEST_F(ContentTest, ACollectionThatTheCacheCannotTakeLeavesTheEarlierOneForTheNextStart) {
    using Call = DiskCalls::Call;
    DownloadVersionOneEarlier();
    InEarlierLaunch([&] {
        WebServer server;
        server.Serve("/levels", {PackCollection(2)});
        Offer(server, 2);
        DiskCalls disk(options.dataDir);
        // The archive arrives whole, but its move to its place in the cache fails.
        disk.fails = [](const Call& call) { return call.kind == DiskCalls::Kind::Rename && call.to.ends_with("/2"); };
        Start();
        // This launch still plays version 2 from what it downloaded; the next one, offline, finds
        // version 1.
        EXPECT_EQ(CollectionVersion(), 2);
    });

    options.services = "offline";
    Start();
    EXPECT_EQ(CollectionVersion(), 1);
}

TEST_F(ContentTest, AMalformedListKeepsTheStoredOneAndNoAddressDropsTheCollection) {
    DownloadVersionOneEarlier();
    options.configFile = options.dataDir / "values.json";
    // The list is JSON inside a JSON string and breaks off in the middle, while the outer file is
    // sound. LevelCollection is left out, which takes the collection out of use.
    platform::WriteFile(options.configFile, R"({"JourneyBundleConfig": "{\"AndroidBundle\": [{"})");
    Start();
    EXPECT_EQ(JourneyController::GetCountJourney(), 4);
    EXPECT_EQ(CollectionVersion(), 0);
}

TEST_F(ContentTest, AJourneyIsFetchedOnlyWhenItIsNextAndRetriesKeepTheirDistance) {
    WebServer server;
    // Nothing is served at /journey yet, so the first attempt to fetch one fails.
    Offer(server, 1, 60);
    const ConsoleCapture log(engine::log::Level::Error);
    Start();
    EXPECT_EQ(server.Requests("/journey").size(), 0u) << "the player is still on the first journey";
    EXPECT_EQ(JourneyAssetBundleManager::GetNumJourneyBundle(), 50);
    EXPECT_THAT(log.lines, testing::Contains("[Journey Asset] The list of bundles names 60 journeys, and only the "
                                             "first 50 are taken"));

    FinishJourneysUpTo(3);
    // Two taps, one request: the second comes too soon after the failure.
    for (int tap = 0; tap < 2; ++tap) {
        Journeys().CheckRetryDownloadingBundle();
        Settle();
    }
    EXPECT_EQ(server.Requests("/journey").size(), 1u);

    server.Serve("/journey", {PackJourney(1)});
    Wait(5);
    Journeys().CheckRetryDownloadingBundle();
    Settle();
    // Index 3 is the first downloaded journey, so it and the one after it are due.
    EXPECT_EQ(Journeys().GetNumJourneyAvail(), 2);
    EXPECT_TRUE(Journeys().IsHaveNewBundle());
}

TEST_F(ContentTest, AJourneyThatLeavesTheListLeavesTheDataFolderAtTheNextStart) {
    const auto offer = [&](int journeyCount) {
        WebServer server;
        server.Serve("/journey", {PackJourney(1)});
        server.Serve("/levels", {PackCollection(1)});
        Offer(server, 1, journeyCount);
        Boot();
        // Far enough along for three offered journeys to be fetched in one launch.
        FinishJourneysUpTo(10);
        Start();
        EXPECT_EQ(Journeys().GetNumJourneyAvail(), journeyCount);
    };
    InEarlierLaunch([&] { offer(3); });
    InEarlierLaunch([&] { offer(1); });
    // The launch that met the shorter list leaves the files of the other two alone; the start
    // after it removes them, together with their preferences.
    for (const char* file : {"journey4", "journey5", "journey6"}) EXPECT_TRUE(fs::exists(options.dataDir / file));

    options.services = "offline";
    Start();
    EXPECT_TRUE(fs::exists(options.dataDir / "journey4"));
    EXPECT_EQ(JourneyController::GetCountJourney(), 4);
    for (int index : {1, 2}) {
        EXPECT_FALSE(fs::exists(options.dataDir / JourneyAssetBundleManager::GetBundleFileName(index))) << index;
        EXPECT_FALSE(platform::prefs::HasKey(fmt::format("asset_bundle_url_{}", index))) << index;
        EXPECT_FALSE(platform::prefs::HasKey(fmt::format("asset_bundle_version_{}", index))) << index;
    }
}

/// Content that the game must refuse: a level that could never end, and more than the game takes in.
struct Outsized {
    // Each entry holds a spoiled journey and a spoiled collection, which need not share a fault,
    // and a part of the message expected for each.
    Json journey, collection;
    std::string journeyReason, collectionReason;
};

std::vector<Outsized> OutsizedContent() {
    // Version 2, so that content taken in by mistake would show up against the version 1 in use.
    const Json journey = ContentTest::Sample("sample_journey/journey.json").Set("durationInDays", 2);
    const Json collection = ContentTest::Sample("sample_levels/collection.json");
    const Json firstJourney = Json(collection.At("journeyLevelData").AsArray().at(0)).Set("durationInDays", 2);
    // Works on a copy of the levels, so the entries do not spoil one another.
    const auto withFirstLevel = [&](const std::string& member, const std::string& value) {
        Json::Array levels = journey.At("levelDatas").AsArray();
        levels.at(0).Set(member, value);
        return Json(journey).Set("levelDatas", levels);
    };
    const auto timesOver = [](const Json& element, int count) { return Json::Array(count, element); };

    // Builds 1000 lines of 1000 values, a million cells where 81 are expected.
    std::string row = "0";
    for (int column = 1; column < 1000; ++column) row += ",0";
    std::string hugeLayout = row;
    for (int line = 1; line < 1000; ++line) hugeLayout += "\n" + row;
    std::string fullBoard = "1,1,1,1,1,1,1,1,1";
    for (int line = 1; line < 9; ++line) fullBoard += "\n1,1,1,1,1,1,1,1,1";

    // Limits on counts and on the title are passed by exactly one: 101 journeys, 501 levels, 201
    // bytes, 101 quotes. The collection with the long title carries 8 << 20 = 8388608 bytes of it,
    // twice the 4 MB allowed, so its size is what gets reported.
    return {
        {withFirstLevel("MapMatrix", fullBoard),
         Json().Set("journeyLevelData", timesOver(firstJourney, journey::MOST_JOURNEYS + 1)),
         "level 1: none of its opening pieces fits on its layout", "it has more than 100 journeys"},
        {withFirstLevel("MapMatrix", hugeLayout),
         Json().Set(
             "journeyLevelData",
             Json::Array{
                 Json(firstJourney).Set("levelDatas", timesOver(firstJourney.At("levelDatas").AsArray().at(0), 501))}),
         "level 1: its MapMatrix is not nine lines of nine values", "journey 1: it has more than 500 levels"},
        {Json(journey).Set("title", std::string(201, 'W')),
         Json().Set("journeyLevelData", Json::Array{Json(firstJourney).Set("title", std::string(8 << 20, 'W'))}),
         "its title is longer than 200 bytes", "it is larger than 4 MB"},
        {Json(journey).Set("levelDatas", timesOver(journey.At("levelDatas").AsArray().at(0), 501)),
         Json().Set("journeyLevelData", Json::Array{Json(firstJourney).Set("ListQuote", timesOver("TXT_QUOTE", 101))}),
         "it has more than 500 levels", "journey 1: its ListQuote has more than 100 entries"},
    };
}

TEST_F(ContentTest, OutsizedContentOrALevelThatCouldNeverEndIsRefusedAndSaysWhy) {
    DownloadVersionOneEarlier();
    for (const Outsized& content : OutsizedContent()) {
        InEarlierLaunch([&] {
            WebServer server;
            // Packed here and not by PackWithTool, which would refuse this content.
            server.Serve("/journey", {Bundle("", {{"content.json", content.journey.Dump()}}).Pack()});
            server.Serve("/levels", {Bundle("", {{"content.json", content.collection.Dump()}}).Pack()});
            Offer(server, 2);
            const ConsoleCapture log(engine::log::Level::Error);
            Start();
            ExpectVersion(1);
            ExpectFailure(log, "[Journey Asset] Fail to download master bundle", content.journeyReason);
            ExpectFailure(log, "[LevelCollection] Fail to download bundle", content.collectionReason);
        });
    }
}

TEST_F(ContentTest, TheToolRefusesWhatTheGameRefuses) {
    EXPECT_FALSE(PackWithTool(Sample("sample_journey/journey.json").Set("levelDatas", Json::Array())));
    for (const Outsized& content : OutsizedContent()) {
        EXPECT_FALSE(PackWithTool(content.journey)) << content.journeyReason;
        EXPECT_FALSE(PackWithTool(content.collection)) << content.collectionReason;
    }
    // The game keeps its own level in place of one that it refuses; the tool says so at once.
    std::string nothing = "-1,-1,-1,-1,-1,-1,-1,-1,-1";
    for (int line = 1; line < 9; ++line) nothing += "\n-1,-1,-1,-1,-1,-1,-1,-1,-1";
    // Each entry spoils one member of the second level and leaves the rest of the collection
    // sound.
    const std::pair<std::string, Json> spoilers[] = {
        {"ColorMatrix", "0"},
        {"MapMatrix", nothing},
        {"FirstBlockSpawn", Json::Array{0, -1, 99999}},
        {"targetScore", INT32_MAX},
    };
    for (const auto& [member, value] : spoilers) {
        Json collection = Sample("sample_levels/collection.json");
        Json::Array journeys = collection.At("journeyLevelData").AsArray();
        // These arrays are copies, so the changed level has to be put back into its journey, and
        // that into the collection.
        Json::Array levels = journeys.at(0).At("levelDatas").AsArray();
        levels.at(1).Set(member, value);
        journeys.at(0).Set("levelDatas", levels);
        EXPECT_FALSE(PackWithTool(collection.Set("journeyLevelData", journeys))) << member;
    }
    Json journey = Sample("sample_journey/journey.json");
    EXPECT_FALSE(PackWithTool(journey.Set("theme", Json(journey.At("theme")).Set("badges", 99))));
}

TEST_F(ContentTest, TheToolChecksAJourneyWithManyKeysAsFastAsOneWithAsManyNumbers) {
    // Were each key compared with those before it, 40,000 keys would cost about 800 million
    // comparisons, which the factor of 3 allowed below is there to catch.
    constexpr int COUNT = 40'000;
    const std::string sample = *platform::ReadFile(fs::path(LUMBO_SAMPLES) / "sample_journey/journey.json");
    std::string keys, numbers = "\"extra\":[";
    for (int i = 0; i < COUNT; ++i) {
        keys += fmt::format("\"extra{}\":{},", i, i);
        numbers += fmt::format("{}{}", i ? "," : "", i);
    }
    numbers += "],";

    const fs::path bundle = options.dataDir.parent_path() / "bundle";
    // Processor time, so that a busy machine does not slow one of the two more than the other; the quickest of a
    // few checks of the sample with these members first.
    const auto secondsToCheck = [&](const std::string& members) {
        // The members go right after the opening brace, so they must end in a comma to join the
        // sample's own.
        const std::string text = "{" + members + sample.substr(sample.find('{') + 1);
        platform::WriteFile(bundle, Bundle("bundle", {{"journey.json", text}}).Pack());
        double best = std::numeric_limits<double>::infinity();
        for (int run = 0; run < 3; ++run) {
            const cost::Ran ran = RunTool("check", bundle);
            EXPECT_EQ(ran.status, 0) << ran.output;
            best = std::min(best, ran.processorSeconds);
        }
        return best;
    };
    const double withNumbers = secondsToCheck(numbers);
    EXPECT_LE(secondsToCheck(keys), 3 * withNumbers);
}

TEST_F(ContentTest, TheToolRefusesAnOutsizedFileBeforeReadingIt) {
    // What reading a little of the file may add to what the tool takes to refuse one that is not there.
    constexpr uintmax_t MOST_GROWTH = 16 << 20;
    const fs::path huge = options.dataDir.parent_path() / "huge.bundle";
    std::ofstream(huge).close();
    fs::resize_file(huge, 3ull << 30);  // sparse: it takes no room on the disk

    // This run has no file to read, so its peak is the tool's own footprint; refusing the 3 GB
    // file, 48 times the limit, must add less than 16 MB.
    const cost::Ran absent = RunTool("check", options.dataDir.parent_path() / "absent.bundle");
    const cost::Ran refused = RunTool("check", huge);
    EXPECT_NE(refused.status, 0);
    EXPECT_EQ(refused.output, huge.string() + ": cannot be read: it is larger than 64 MB\n");
    EXPECT_LT(refused.peakBytes, absent.peakBytes + MOST_GROWTH);
    EXPECT_LT(refused.processorSeconds, 1);
}

class BundleRegistryTest : public DataTest {
protected:
    static std::string Archive(const std::string& text, const std::string& asset = "asset") {
        return Bundle("", {{asset, text}}).Pack();
    }

    /// What the bundle's asset holds, or -1.
    int Load(const std::string& key, const std::string& manifest) {
        server.Serve("/manifest", {manifest});
        // Stays 0 if neither callback has run when Settle returns; both write through a reference,
        // so none may run later.
        int value = 0;
        const auto onComplete = [&](auto bundle) {
            value = AssetBundleManager::GetAsset<int>(bundle, "asset").value();
        };
        AssetBundleManager::LoadAssetBundle(server.Url("/bundle"), server.Url("/manifest"), key, onComplete,
                                            [&] { value = -1; });
        Settle();
        return value;
    }

    WebServer server;
};

TEST_F(BundleRegistryTest, TheManifestPicksTheVersionAndChecksTheArchive) {
    Boot();
    server.Serve("/bundle", {Archive("1")});
    // The hash stands on the sixth line of the manifest and becomes the version in the cache.
    EXPECT_EQ(Load("a", "\n\n\n\n\n  Hash: aa\n"), 1);

    server.Serve("/bundle", {Archive("2")});
    EXPECT_EQ(Load("b", "\n\n\n\n\n  Hash: aa\n"), 1) << "from the cache";
    EXPECT_EQ(Load("c", "too short"), 1) << "the newest in the cache";
    // A new hash brings a new download, which takes the place of version aa in the cache.
    EXPECT_EQ(Load("d", "\n\n\n\n\n  Hash: bb\n"), 2);
    EXPECT_THAT(platform::bundle_cache::Versions(server.Url("/bundle")), testing::ElementsAre("bb"));
    EXPECT_EQ(Load("e", "\nCRC: 12345\n"), -1);

    // A zip stores the CRC-32 of its entry at byte 14, so wrapping the archive has another program work it out.
    uint32_t crc = 0;
    // The four bytes are copied as they stand; a zip stores them little-endian, so this needs a
    // little-endian machine.
    Archive(Archive("2")).copy(reinterpret_cast<char*>(&crc), sizeof crc, 14);
    EXPECT_EQ(Load("f", fmt::format("\nCRC: {}\n", crc)), 2);

    EXPECT_EQ(Load("e", ""), -1) << "a failed key stays failed";
    AssetBundleManager::UnloadAssetBundle("a");
    EXPECT_FALSE(AssetBundleManager::GetBundle("a"));
    // Unloading frees the key, so it can load again, now with the newer archive.
    EXPECT_EQ(Load("a", ""), 2);
}

TEST_F(BundleRegistryTest, ASetIsDoneWhenEachBundleHasLoadedOrFailed) {
    Boot();
    // The master's asset is the list of the set; "missing" is on it but is served nowhere.
    server.Serve("/set/master", {Archive(R"(["one", "missing"])", "AssetBundleManifest")});
    server.Serve("/set/one", {Archive("1")});
    EXPECT_EQ(AssetBundleManager::Progress(), -1);

    AssetBundleManager::DownloadAllWithManifest(server.Url("/set/master"));
    EXPECT_FALSE(AssetBundleManager::IsDone());
    Settle();
    EXPECT_TRUE(AssetBundleManager::IsDone());
    // The master itself is listed as AssetBundles, and the failed bundle stays in with false.
    EXPECT_EQ(AssetBundleManager::GetBundleActivity(),
              (std::map<std::string, bool>{{"AssetBundles", true}, {"missing", false}, {"one", true}}));

    // The text records the order too: the failure of the first bundle does not keep the second
    // from loading.
    std::string outcomes;
    AssetBundleManager::DownloadAllBundlesFromList(
        {server.Url("/set/missing"), server.Url("/set/one")}, 1, [&](auto bundle) { outcomes += bundle->Name(); },
        [&] { outcomes += "failed, "; });
    Settle();
    EXPECT_EQ(outcomes, "failed, one");
}

TEST_F(ContentTest, TheToolWritesOnlyAFileOrThroughALinkToOne) {
    const fs::path folder = options.dataDir.parent_path(), output = folder / "output", file = folder / "file";
    const std::string source = (fs::path(LUMBO_SAMPLES) / "sample_journey/journey.json").string();
    platform::WriteFile(file, "earlier");
    const std::pair<const char*, std::function<int()>> oddities[] = {
        {"it is a device, not a file", [&] { return mknod(output.c_str(), S_IFCHR | 0600, makedev(1, 7)); }},
        {"it is a pipe, not a file", [&] { return mkfifo(output.c_str(), 0600); }},
        {"it is a folder, not a file", [&] { return mkdir(output.c_str(), 0700); }},
        {"it is a link that leads to no file", [&] { return symlink("absent", output.c_str()); }},
    };
    for (const auto& [reason, plant] : oddities) {
        fs::remove_all(output);
        if (plant() != 0) {
            ASSERT_EQ(errno, EPERM) << reason;  // only a device may be beyond this user's rights to make
            continue;
        }
        // symlink_status looks at the link itself, so a tool that put a file in place of the
        // oddity would be caught below.
        const fs::file_type type = fs::symlink_status(output).type();
        const cost::Ran ran = cost::RunProgram({Tool(), "pack", source, "-o", output.string()});
        EXPECT_NE(ran.status, 0) << reason;
        EXPECT_EQ(ran.output, output.string() + ": " + reason + "\n");
        EXPECT_EQ(fs::symlink_status(output).type(), type) << reason;
    }

    fs::remove_all(output);
    // The link is relative, so it leads to the file in the same folder, which must then hold a
    // package in place of "earlier".
    fs::create_symlink("file", output);
    EXPECT_EQ(cost::RunProgram({Tool(), "pack", source, "-o", output.string()}).status, 0);
    EXPECT_TRUE(fs::is_symlink(output));
    EXPECT_EQ(RunTool("check", file).status, 0);
}

// A journey that has taken the place of the earlier one is there to be played, though its folder's sync has failed;
// one whose rename has failed is refused, and the earlier one stays.
TEST_F(ContentTest, AJourneyIsPlayedWhereItsRenameWasMadeAndTheEarlierWhereNot) {
    using Call = DiskCalls::Call;
    DownloadVersionOneEarlier();
    // The expected log line holds the resolved path, so links in it are resolved here too.
    const fs::path journey = fs::canonical(options.dataDir) / "journey4";
    const struct {
        Call fails;
        int version;
        std::string line;
    } cases[] = {
        {{DiskCalls::Kind::Rename, "journey4.new", "journey4"},
         1,
         "[Journey Asset] Fail to download master bundle: it could not take the place of the earlier one"},
        {{DiskCalls::Kind::Sync, "."},
         2,
         fmt::format("Cannot sync {}: Input/output error, so {} may not last a loss of power",
                     journey.parent_path().string(), journey.string())},
    };
    for (const auto& [fails, version, line] : cases) {
        InEarlierLaunch([&] {
            WebServer server;
            server.Serve("/journey", {PackJourney(2)});
            server.Serve("/levels", {PackCollection(2)});
            Offer(server, 2);
            DiskCalls disk(options.dataDir);
            // The first case fails the rename itself. The second fails a sync of the data folder
            // only when it comes right after that rename, so other syncs of the folder go through.
            disk.fails = [&](const Call& call) {
                const Call rename{DiskCalls::Kind::Rename, "journey4.new", "journey4"};
                return call == fails && (call == rename || (!disk.calls.empty() && disk.calls.back() == rename));
            };
            const ConsoleCapture log(engine::log::Level::Error);
            Start();
            EXPECT_EQ(JourneyVersion(), version);
            EXPECT_FALSE(fs::exists(options.dataDir / "journey4.new"));
            EXPECT_EQ(std::ranges::count(log.lines, line), 1) << testing::PrintToString(log.lines);
            // A failed sync leaves the new journey in place, so no failed download may be reported
            // for it.
            EXPECT_EQ(std::ranges::count_if(log.lines,
                                            [](const std::string& logged) {
                                                return logged.find("Fail to download master bundle") !=
                                                       std::string::npos;
                                            }),
                      version == 1 ? 1 : 0);
        });
    }

    // Holds because the sync case comes last: it left version 2 in place, and the offline start
    // must load it.
    options.services = "offline";
    Start();
    EXPECT_EQ(JourneyVersion(), 2);
}

}  // namespace
