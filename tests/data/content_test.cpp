#include "data/content/asset_bundle_manager.h"
#include "data/content/journey_asset_bundle_manager.h"
#include "data/content/journey_bundle_manager.h"
#include "data/data_test.h"
#include "data/user_profile_data.h"
#include "events/journey/journey_controller.h"
#include "platform/files.h"
#include "support/web_server.h"

namespace {

namespace fs = std::filesystem;
using engine::Json;
using engine::ToJson;
using platform::Bundle;

/// Every bundle here lasts as many days as its version says, which shows the version in use.
class ContentTest : public DataTest {
protected:
    static JourneyAssetBundleManager& Journeys() { return *JourneyAssetBundleManager::Instance(); }

    static int JourneyVersion(int index = 0) {
        return Journeys().GetJourney(index) ? Journeys().GetJourney(index)->durationInDays : 0;
    }

    static int CollectionVersion() {
        const auto collection = JourneyBundleManager::Instance()->GetJourneyManual();
        return collection ? collection->journeyLevelData.at(0)->durationInDays : 0;
    }

    static Json Sample(const std::string& name) {
        return Json::Parse(*platform::ReadFile(fs::path(LUMBO_SAMPLES) / name));
    }

    /// None when the tool refuses the source.
    std::optional<std::string> PackWithTool(const Json& source) {
        const fs::path folder = options.dataDir.parent_path(), output = folder / "packed";
        platform::WriteFile(folder / "source.json", source.Dump());
        fs::remove(output);
        const std::string command = fmt::format("'{0}' pack '{1}' -o '{2}' && '{0}' check '{2}'",
                                                (assets::Root() / "../../bin/lumbo-bundle").string(),
                                                (folder / "source.json").string(), output.string());
        const bool succeeded = std::system(command.c_str()) == 0;
        EXPECT_EQ(succeeded, fs::exists(output));
        return platform::ReadFile(output);
    }

    std::string PackJourney(int version) {
        return PackWithTool(Sample("sample_journey/journey.json").Set("durationInDays", version)).value();
    }

    std::string PackCollection(int version) {
        Json first = Sample("sample_levels/collection.json").At("journeyLevelData").AsArray().at(0);
        return PackWithTool(Json().Set("journeyLevelData", Json::Array{first.Set("durationInDays", version)})).value();
    }

    /// Offers "/levels" and this many journeys, all at "/journey".
    void Offer(WebServer& server, int version, int journeyCount = 1) {
        JourneyMasterBundleConfig list;
        list.AndroidBundle.assign(journeyCount, {server.Url("/journey"), version});
        const LevelRemoteConfig levels{{server.Url("/levels"), version}, true};
        const Json config = Json::Object{{"JourneyBundleConfig", ToJson(list)}, {"LevelCollection", ToJson(levels)}};
        server.Serve("/config.json", {config.Dump()});
        options.services = server.Url();
    }

    /// The splash's reloads, then the fetch and its downloads.
    void Start() {
        Boot();
        int completions = 0;
        Journeys().CheckDataBackup([&] { ++completions; });
        JourneyBundleManager::Instance()->CheckDataBackup([&] { ++completions; });
        StartServices();
        EXPECT_EQ(completions, 2);
    }

    static void FinishJourneysUpTo(int index) {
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
            UserProfileData::Ins().allJourneysCompleted = false;
        });
    }

    static void ExpectVersion(int version) {
        EXPECT_EQ(JourneyVersion(), version);
        EXPECT_EQ(CollectionVersion(), version);
        EXPECT_EQ(JourneyController::GetCountJourney(), 4);
    }
};

TEST_F(ContentTest, DownloadsLoadAgainWithTheServerGone) {
    DownloadVersionOneEarlier();
    EXPECT_TRUE(fs::exists(options.dataDir / "journey4"));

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
    DriveAnotherLaunch("--services " + server.Url(), "wait 4");

    Start();
    ExpectVersion(2);
    EXPECT_EQ(server.Requests("/journey").size(), 1u);
    EXPECT_EQ(server.Requests("/levels").size(), 1u);
}

TEST_F(ContentTest, AFailedUpdateLeavesVersionOneWorking) {
    using Fault = WebServer::Fault;

    platform::WriteFile(options.dataDir / "settings.json", R"({"httpStallSeconds": 1})");
    DownloadVersionOneEarlier();
    const std::string archive = PackJourney(2);
    const WebServer::Reply failures[] = {
        {.body = archive, .fault = Fault::Cut},
        {.body = archive, .status = 404},
        {.body = archive, .fault = Fault::Stall},
        {.body = std::string(archive).replace(archive.size() / 2, 4, "oops")},
        {.body = Bundle("sound archive", {{"journey.json", R"({"levelDatas": 5, "journeyLevelData": 5})"}}).Pack()},
    };
    for (const WebServer::Reply& failure : failures) {
        InEarlierLaunch([&] {
            WebServer server;
            server.Serve("/journey", failure);
            server.Serve("/levels", failure);
            Offer(server, 2);
            Start();
            EXPECT_EQ(server.Requests("/journey").size(), 1u);
            EXPECT_EQ(server.Requests("/levels").size(), 1u);
            ExpectVersion(1);
            EXPECT_FALSE(fs::exists(options.dataDir / "journey4.part"));
        });
    }

    options.services = "offline";
    Start();
    ExpectVersion(1);
}

TEST_F(ContentTest, AMalformedListKeepsTheStoredOneAndNoAddressDropsTheCollection) {
    DownloadVersionOneEarlier();
    options.configFile = options.dataDir / "values.json";
    platform::WriteFile(options.configFile, R"({"JourneyBundleConfig": "{\"AndroidBundle\": [{"})");
    Start();
    EXPECT_EQ(JourneyController::GetCountJourney(), 4);
    EXPECT_EQ(CollectionVersion(), 0);
}

TEST_F(ContentTest, AJourneyIsFetchedOnlyWhenItIsNextAndRetriesKeepTheirDistance) {
    WebServer server;
    Offer(server, 1, 60);
    Start();
    EXPECT_EQ(server.Requests("/journey").size(), 0u) << "the player is still on the first journey";
    EXPECT_EQ(JourneyAssetBundleManager::GetNumJourneyBundle(), 50);

    FinishJourneysUpTo(3);
    for (int tap = 0; tap < 2; ++tap) {
        Journeys().CheckRetryDownloadingBundle();
        Settle();
    }
    EXPECT_EQ(server.Requests("/journey").size(), 1u);

    server.Serve("/journey", {PackJourney(1)});
    Wait(5);
    Journeys().CheckRetryDownloadingBundle();
    Settle();
    EXPECT_EQ(Journeys().GetNumJourneyAvail(), 2);
    EXPECT_TRUE(Journeys().IsHaveNewBundle());
}

TEST_F(ContentTest, TheToolRefusesAJourneyThatCannotBePlayed) {
    EXPECT_FALSE(PackWithTool(Sample("sample_journey/journey.json").Set("levelDatas", Json::Array())));
}

TEST_F(ContentTest, TheToolChecksAJourneyWithManyKeysAsFastAsOneWithAsManyNumbers) {
    constexpr int COUNT = 40'000;
    const std::string sample = *platform::ReadFile(fs::path(LUMBO_SAMPLES) / "sample_journey/journey.json");
    std::string keys, numbers = "\"extra\":[";
    for (int i = 0; i < COUNT; ++i) {
        keys += fmt::format("\"extra{}\":{},", i, i);
        numbers += fmt::format("{}{}", i ? "," : "", i);
    }
    numbers += "],";

    const fs::path bundle = options.dataDir.parent_path() / "bundle";
    const std::string command = fmt::format("'{}' check '{}' >/dev/null",
                                            (assets::Root() / "../../bin/lumbo-bundle").string(), bundle.string());
    /// The quickest of a few checks of the sample with these members first.
    const auto secondsToCheck = [&](const std::string& members) {
        const std::string text = "{" + members + sample.substr(sample.find('{') + 1);
        platform::WriteFile(bundle, Bundle("bundle", {{"journey.json", text}}).Pack());
        double best = std::numeric_limits<double>::infinity();
        for (int run = 0; run < 3; ++run) {
            const auto start = std::chrono::steady_clock::now();
            EXPECT_EQ(std::system(command.c_str()), 0);
            best = std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        }
        return best;
    };
    const double withNumbers = secondsToCheck(numbers);
    EXPECT_LE(secondsToCheck(keys), 3 * withNumbers);
}

class BundleRegistryTest : public DataTest {
protected:
    static std::string Archive(const std::string& text, const std::string& asset = "asset") {
        return Bundle("", {{asset, text}}).Pack();
    }

    /// What the bundle's asset holds, or -1.
    int Load(const std::string& key, const std::string& manifest) {
        server.Serve("/manifest", {manifest});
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
    EXPECT_EQ(Load("a", "\n\n\n\n\n  Hash: aa\n"), 1);

    server.Serve("/bundle", {Archive("2")});
    EXPECT_EQ(Load("b", "\n\n\n\n\n  Hash: aa\n"), 1) << "from the cache";
    EXPECT_EQ(Load("c", "too short"), 1) << "the newest in the cache";
    EXPECT_EQ(Load("d", "\n\n\n\n\n  Hash: bb\n"), 2);
    EXPECT_THAT(platform::bundle_cache::Versions(server.Url("/bundle")), testing::ElementsAre("bb"));
    EXPECT_EQ(Load("e", "\nCRC: 12345\n"), -1);

    // A zip stores the CRC-32 of its entry at byte 14, so wrapping the archive has another program work it out.
    uint32_t crc = 0;
    Archive(Archive("2")).copy(reinterpret_cast<char*>(&crc), sizeof crc, 14);
    EXPECT_EQ(Load("f", fmt::format("\nCRC: {}\n", crc)), 2);

    EXPECT_EQ(Load("e", ""), -1) << "a failed key stays failed";
    AssetBundleManager::UnloadAssetBundle("a");
    EXPECT_FALSE(AssetBundleManager::GetBundle("a"));
    EXPECT_EQ(Load("a", ""), 2);
}

TEST_F(BundleRegistryTest, ASetIsDoneWhenEachBundleHasLoadedOrFailed) {
    Boot();
    server.Serve("/set/master", {Archive(R"(["one", "missing"])", "AssetBundleManifest")});
    server.Serve("/set/one", {Archive("1")});
    EXPECT_EQ(AssetBundleManager::Progress(), -1);

    AssetBundleManager::DownloadAllWithManifest(server.Url("/set/master"));
    EXPECT_FALSE(AssetBundleManager::IsDone());
    Settle();
    EXPECT_TRUE(AssetBundleManager::IsDone());
    EXPECT_EQ(AssetBundleManager::GetBundleActivity(),
              (std::map<std::string, bool>{{"AssetBundles", true}, {"missing", false}, {"one", true}}));

    std::string outcomes;
    AssetBundleManager::DownloadAllBundlesFromList(
        {server.Url("/set/missing"), server.Url("/set/one")}, 1, [&](auto bundle) { outcomes += bundle->Name(); },
        [&] { outcomes += "failed, "; });
    Settle();
    EXPECT_EQ(outcomes, "failed, one");
}

}  // namespace
