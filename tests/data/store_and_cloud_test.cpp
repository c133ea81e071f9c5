/*
 * Checks how saves are posted to the cloud server, which transfers carry a time limit, how a
 * device gets a lasting id, and how a review request holds back ads. The transfer tests write
 * settings.json before Boot, so that it is in force, and install a fake device for the id in the
 * post. SendSave only starts a request, so Settle or Wait lets it finish before the results are
 * looked at.
 */
#include "app/scenes/scenes.h"
#include "data/content/asset_bundle_manager.h"
#include "data/data_test.h"
#include "data/game_server.h"
#include "data/review_game.h"
#include "platform/files.h"
#include "services/ads/ads_manager.h"
#include "support/console_capture.h"
#include "support/paced_peer.h"
#include "support/platform_doubles.h"
#include "support/web_server.h"

namespace {

using testing::Contains;
using testing::HasSubstr;

using CloudSaveTest = DataTest;
using ReviewTest = DataTest;

TEST_F(CloudSaveTest, ThePostCarriesItsFourFieldsAndTheTokenWhichIsNeverLogged) {
    WebServer server;
    platform::WriteFile(
        options.dataDir / "settings.json",
        fmt::format(R"({{"cloudSaveUrl": "{}", "cloudSaveToken": "t0ken", "httpStallSeconds": 2}})", server.Url()));
    Boot();
    platform::Device::Install<FakeDevice>();
    const ConsoleCapture console;

    // No page is served yet, so this post fails; it is request 0, and the one examined below is
    // request 1.
    GameServer::SendSave("", "", "");
    Settle();
    EXPECT_THAT(console.lines, Contains(HasSubstr("Request fail:")));
    server.Serve("/user", {});
    GameServer::SendSave(R"({"a":1})", "", "lost & found");
    Settle();

    const WebServer::Request post = server.Requests("/user").at(1);
    EXPECT_EQ(post.method, "POST");
    EXPECT_EQ(post.headers.at("Authorization"), "Bearer t0ken");
    EXPECT_EQ(post.headers.at("Content-Type"), "application/x-www-form-urlencoded");
    // The daily save goes first in the body though it is the second argument. Values are
    // percent-encoded, with a space as %20 and the ampersand in the reason as %26, since a bare
    // one would begin a new field.
    EXPECT_EQ(post.body,
              "dailyChallengeSave=&userProfileSave=%7B%22a%22%3A1%7D&userID=device%7C&reason=lost%20%26%20found");
    EXPECT_EQ(console.Count("Send save success! = "), 1);
    EXPECT_THAT(console.lines, Not(Contains(HasSubstr("t0ken"))));

    // Only the status is read, not an answer that never ends.
    server.Serve("/user", {.body = std::string(1 << 20, 'x'), .fault = WebServer::Fault::Stall});
    GameServer::SendSave("", "", "");
    Settle();
    EXPECT_EQ(console.Count("Send save success! = "), 2);
}

TEST_F(CloudSaveTest, ATokenThatWouldGoOutCutShortFailsTheSave) {
    WebServer server;
    server.Serve("/user", {});
    // JSON turns the escape in the token into a zero byte, where a C string would end and send
    // just the part before it. The save has to fail before anything goes out, so the server sees
    // no request.
    platform::WriteFile(options.dataDir / "settings.json",
                        fmt::format(R"({{"cloudSaveUrl": "{}", "cloudSaveToken": "t0\u0000ken"}})", server.Url()));
    Boot();
    platform::Device::Install<FakeDevice>();
    const ConsoleCapture console;

    GameServer::SendSave("", "", "");
    Settle();
    EXPECT_EQ(console.Count("Request fail:The header Authorization holds a line break or a zero byte"), 1);
    EXPECT_EQ(console.Count("Send save success! = "), 0);
    EXPECT_TRUE(server.Requests("/user").empty());
}

// Some megabytes of dailies on a slow line take minutes to go out, and only a server that stops reading ends them.
TEST_F(CloudSaveTest, ASaveLastsWhileTheServerReadsItHoweverSlowly) {
    using Seconds = std::chrono::duration<double>;
    // At 500,000 bytes a second the 2,000,000 take about four seconds, four times the stall limit
    // of one second, so success shows that the limit does not count the whole transfer. The 3.5
    // below leaves some slack.
    PacedPeer peer({.takenPerSecond = 500'000, .answer = {"HTTP/1.1 200 OK\r\nContent-Length: 0\r\n\r\n"}});
    std::string address = peer.Url();
    address.pop_back();
    platform::WriteFile(options.dataDir / "settings.json",
                        fmt::format(R"({{"cloudSaveUrl": "{}", "httpStallSeconds": 1}})", address));
    Boot();
    platform::Device::Install<FakeDevice>();
    const ConsoleCapture console;

    const std::string dailies(2'000'000, 'd');
    const auto start = std::chrono::steady_clock::now();
    GameServer::SendSave("{}", dailies, "support");
    Settle();
    const Seconds elapsed = std::chrono::steady_clock::now() - start;

    EXPECT_EQ(console.Count("Send save success! = "), 1) << testing::PrintToString(console.lines);
    EXPECT_GE(elapsed.count(), 3.5) << "at half a megabyte a second";
    EXPECT_TRUE(peer.Body().starts_with("dailyChallengeSave=" + dailies + "&")) << peer.Body().size() << " bytes";
}

/// Takes note of every request, and answers it as a server that has only these pages.
struct NotedHttp : platform::Http {
    std::map<std::string, std::string> pages;
    std::vector<platform::HttpRequest> requests;

    void Send(engine::Owner owner, platform::HttpRequest request, Done done) override {
        // The page is looked up by the request's URL, so this has to happen before the request is
        // moved into requests.
        const auto page = pages.find(request.url);
        platform::HttpResponse response{.status = 404, .error = "HTTP status 404"};
        if (page != pages.end()) response = {.status = 200, .body = page->second};
        requests.push_back(std::move(request));
        platform::Answer(std::move(owner), std::move(done), response);
    }
};

// A limit on the whole of a transfer would cut short one that is slow but moving; the stall rule alone ends those.
TEST_F(CloudSaveTest, OnlyTheProbeLimitsTheWholeOfATransfer) {
    const std::string site = "http://site.invalid";
    platform::WriteFile(options.dataDir / "settings.json", fmt::format(R"({{"cloudSaveUrl": "{}"}})", site));
    options.services = site;
    Boot();
    platform::Device::Install<FakeDevice>();
    // The double goes in before the scene is loaded, so that the probe and the fetch of the
    // configuration are noted too.
    auto& http = platform::Http::Install<NotedHttp>();
    // The configuration names the levels address, which is how that download comes about; paths
    // without a page get a 404 but are still noted.
    http.pages = {
        {site + "/", ""},
        {site + "/config.json", fmt::format(R"({{"LevelCollection": {{"AndroidData": "{}/levels"}}}})", site)}};
    scenes::Load(app::SERVICES_SCENE);
    Wait(2);
    AssetBundleManager::DownloadBundleToFile(site + "/journey", "journey4", 1, {}, {});
    GameServer::SendSave("", "", "");
    Wait(0.5);

    std::map<std::string, std::optional<float>> limits;
    for (const platform::HttpRequest& request : http.requests) limits.emplace(request.url, request.timeoutSeconds);
    // An empty value means no limit on the whole transfer; the probe alone has one, of ten
    // seconds.
    const std::map<std::string, std::optional<float>> wanted = {{site + "/", 10},
                                                                {site + "/config.json", {}},
                                                                {site + "/levels", {}},
                                                                {site + "/journey", {}},
                                                                {site + "/user", {}}};
    EXPECT_EQ(limits, wanted);
}

TEST_F(CloudSaveTest, ADeviceWithoutAnIdGetsOneForGood) {
    Boot();
    auto& device = platform::Device::Install<FakeDevice>();
    // A blank id counts as none. The one made up in its place is kept, and still wins when the
    // device later reports a real one.
    device.uniqueId = " ";
    const std::string id = GameServer::GetUDID();
    EXPECT_THAT(id, testing::MatchesRegex("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}"));
    device.uniqueId = "found later";
    EXPECT_EQ(GameServer::GetUDID(), id);
}

TEST_F(ReviewTest, AdsAreHeldBackUntilFiveSecondsAfterAnyOutcome) {
    const struct {
        const char *requestError, *launchError;
        int launches, failures;
    } cases[] = {{"", "", 1, 0}, {"Refused", "", 0, 1}, {"", "Broke", 1, 1}};

    Boot();
    for (const auto& outcome : cases) {
        // A fresh double for each outcome starts its count of launches at 0.
        auto& review = platform::Review::Install<FakeReview>();
        review.requestError = outcome.requestError;
        review.launchError = outcome.launchError;
        int failures = 0;

        ReviewGame::RequestReviewInfo([&] { ++failures; });
        // Ads must still be held at 4.9 seconds and released by 5.2, whether the request, the
        // launch or neither failed. A refused request does not get to a launch, hence its 0.
        Wait(4.9);
        EXPECT_TRUE(AdsManager::IsInterruptToShowAds);
        Wait(0.3);
        EXPECT_FALSE(AdsManager::IsInterruptToShowAds);
        EXPECT_EQ(review.launches, outcome.launches);
        EXPECT_EQ(failures, outcome.failures);
    }
}

}  // namespace
