#include "platform/platform.h"

#include <gmock/gmock.h>
#include <sys/resource.h>

#include <csignal>
#include <sstream>
#include <thread>

#include "engine/base/clock.h"
#include "engine/base/json.h"
#include "platform/ad_network.h"
#include "platform/analytics.h"
#include "platform/bundle.h"
#include "platform/files.h"
#include "platform/http.h"
#include "platform/preferences.h"
#include "platform/settings.h"
#include "support/web_server.h"
#include "toolkit/console_capture.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using testing::Contains;
using testing::HasSubstr;
using testing::ThrowsMessage;

class PlatformTest : public testing::Test {
protected:
    PlatformTest() {
        std::string pattern = fs::temp_directory_path() / "lumbo-test-XXXXXX";
        scratch = fs::canonical(mkdtemp(pattern.data()));
        folder = scratch / "data";
    }
    ~PlatformTest() override {
        session.reset();
        fs::remove_all(scratch);
        EXPECT_THAT(engine::TakeFailures(), testing::IsEmpty());
    }

    void Open(const std::string& services = "local") {
        session.reset();
        session.emplace(Options{.dataDir = folder, .services = services});
    }

    void Settle() {
        for (; session->IsBusy(); std::this_thread::sleep_for(std::chrono::milliseconds(1))) session->Poll();
    }

    HttpResponse Fetch(HttpRequest request) {
        std::vector<HttpResponse> answers;
        Http::Get().Send(&owner, std::move(request), [&](const HttpResponse& answer) { answers.push_back(answer); });
        EXPECT_TRUE(answers.empty()) << "the answer came inside the call";
        Settle();
        EXPECT_EQ(answers.size(), 1u);
        return answers.at(0);
    }

    fs::path scratch, folder;
    std::optional<Session> session;
    engine::Tracked owner;
};

TEST_F(PlatformTest, BadOptionsGiveOneMessageAndChangeNothing) {
    WriteFile(scratch / "list.json", "[1]");
    const std::pair<Options, const char*> cases[] = {
        {{.dataDir = folder, .services = "ftp://example.org"}, "--services"},
        {{.dataDir = folder, .services = "http://"}, "--services"},
        {{.dataDir = folder, .configFile = scratch / "missing.json"}, "cannot read"},
        {{.dataDir = folder, .configFile = scratch}, "cannot read"},
        {{.dataDir = folder, .configFile = scratch / "list.json"}, "one JSON object"},
        {{.dataDir = scratch / "list.json" / "data"}, "cannot write to the data folder"},
        {{.dataDir = "/proc"}, "cannot write to the data folder"},
    };
    for (const auto& bad : cases) {
        EXPECT_THAT([&] { Session{bad.first}; }, ThrowsMessage<engine::Error>(HasSubstr(bad.second)));
    }
    EXPECT_FALSE(fs::exists(folder));
}

TEST_F(PlatformTest, AFolderIsOneFolderUnderAnyNameAndTakesOneInstance) {
    fs::create_directory(folder);
    fs::create_directory_symlink(folder, scratch / "link");
    session.emplace(Options{.dataDir = scratch / "link/."});
    EXPECT_EQ(DataFolder(), folder);

    EXPECT_THAT([&] { Session({.dataDir = folder}); }, ThrowsMessage<engine::Error>(HasSubstr("already running")));
    prefs::SetInt("still", 1);
    Open();
    EXPECT_EQ(prefs::GetInt("still"), 1);
}

TEST_F(PlatformTest, PreferencesKeepTheirKindsAcrossRuns) {
    const std::string awkward("'); DROP TABLE preferences; --\0日本", 37);
    Open();
    prefs::SetInt("int", -7);
    prefs::SetFloat("float", 2.0f);
    prefs::SetString("digits", "007");
    prefs::SetString(awkward, awkward);
    prefs::SetInt("gone", 1);
    prefs::DeleteKey("gone");

    Open();
    EXPECT_EQ(prefs::GetInt("int"), -7);
    EXPECT_EQ(prefs::GetFloat("float"), 2.0f);
    EXPECT_EQ(prefs::GetString("digits"), "007");
    EXPECT_EQ(prefs::GetInt("digits", 5), 5);
    EXPECT_EQ(prefs::GetString(awkward), awkward);
    EXPECT_FALSE(prefs::HasKey("gone"));
}

TEST_F(PlatformTest, DamagedPreferencesAreSetAsideAndNeverOverwritten) {
    Open();
    prefs::SetString("long", std::string(20000, 'x'));
    session.reset();
    const fs::path file = folder / "preferences.db";
    const std::string damages[] = {"This is no database at all", ReadFile(file)->substr(0, 9000)};

    for (const std::string& damage : damages) {
        WriteFile(file, damage);
        const ConsoleCapture console;
        Open();
        EXPECT_THAT(console.lines, Contains(HasSubstr("preferences cannot be read")));
        EXPECT_FALSE(prefs::HasKey("long"));
        session.reset();
    }
    EXPECT_EQ(ReadFile(folder / "preferences.db.damaged-1"), damages[0]);
    EXPECT_EQ(ReadFile(folder / "preferences.db.damaged-2"), damages[1]);
}

TEST_F(PlatformTest, AFullDiskLeavesTheEarlierValueAndTheEarlierFile) {
    Open();
    prefs::SetString("key", "earlier");
    WriteFile(folder / "file", "earlier");
    const ConsoleCapture console;

    rlimit limit;
    getrlimit(RLIMIT_FSIZE, &limit);
    const rlimit tight{100'000, limit.rlim_max};
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tight);
    prefs::SetString("key", std::string(200'000, 'x'));
    const bool written = WriteFile(folder / "file", std::string(200'000, 'x'));
    setrlimit(RLIMIT_FSIZE, &limit);

    EXPECT_FALSE(written);
    EXPECT_EQ(console.lines.size(), 2u);
    EXPECT_EQ(prefs::GetString("key"), "earlier");
    Open();
    EXPECT_EQ(prefs::GetString("key"), "earlier");
    EXPECT_EQ(ReadFile(folder / "file"), "earlier");
}

TEST_F(PlatformTest, TheDataFolderOverridesSettingsAndABrokenFileIsNotQuoted) {
    WriteFile(folder / "settings.json", R"({"cloudSaveToken": "secret"})");
    Open();
    EXPECT_EQ(settings::Text("cloudSaveToken"), "secret");
    EXPECT_EQ(settings::Text("recordPassword"), "plumtarnix");

    WriteFile(folder / "settings.json", R"({"cloudSaveToken": "secret)");
    EXPECT_THAT([&] { Open(); },
                ThrowsMessage<engine::Error>(AllOf(HasSubstr("settings.json"), Not(HasSubstr("secret")))));
}

TEST_F(PlatformTest, AnswersWaitForTheNextFrameAndDieWithTheirOwner) {
    Open();
    std::string order;
    Later(&owner, [&] {
        order += 'a';
        Later(&owner, [&] { order += 'b'; });
    });
    Later(std::make_unique<engine::Tracked>().get(), [&] { order += 'x'; });

    session->Poll();
    EXPECT_EQ(order, "a");
    EXPECT_TRUE(session->IsBusy());
    session->Poll();
    EXPECT_EQ(order, "ab");
    EXPECT_FALSE(session->IsBusy());
}

TEST_F(PlatformTest, AnAdThatIsRetriedAtOnceFailsOnceASecond) {
    Open("offline");
    int failures = 0;
    AdNetwork::Get().happened.Connect(&owner, [&](const AdEvent& event) {
        ++failures;
        AdNetwork::Get().Load(event.unit);
    });
    AdNetwork::Get().Load({AdFormat::Banner});

    for (int frame = 0; frame < 35; ++frame) {
        engine::time::BeginFrame(0.1);
        session->Poll();
    }
    EXPECT_EQ(failures, 3);
    EXPECT_FALSE(session->IsBusy());
}

TEST_F(PlatformTest, TheJournalStaysSmallAndKeepsWholeLines) {
    Open();
    Analytics::Get().SetCollectionEnabled(true);
    for (int number = 1; number <= 150; ++number) {
        Analytics::Get().LogEvent("step", {{"number", number}, {"text", "line\n" + std::string(10'000, 'x')}});
        session->Poll();
        ASSERT_LE(fs::file_size(folder / "analytics.jsonl"), 1u << 20);
    }

    std::vector<int> numbers;
    std::istringstream lines(*ReadFile(folder / "analytics.jsonl"));
    for (std::string line; std::getline(lines, line);) {
        numbers.push_back(engine::Json::Parse(line).At("parameters").At("number").AsInt());
    }
    ASSERT_GT(numbers.size(), 50u);
    EXPECT_EQ(numbers.back(), 150);
    EXPECT_EQ(numbers.front(), 151 - std::ssize(numbers));
}

TEST_F(PlatformTest, HttpFollowsOnlyWebAddressesAndKeepsToItsLimits) {
    WriteFile(scratch / "private", "private");
    const std::string localFile = "file://" + (scratch / "private").string();
    WebServer server;
    server.Serve("/moved", {.status = 302, .headers = {{"Location", server.Url("/")}}});
    server.Serve("/escape", {.status = 302, .headers = {{"Location", localFile}}});
    server.Serve("/loop", {.status = 302, .headers = {{"Location", server.Url("/loop")}}});
    server.Serve("/nowhere", {.status = 302});
    server.Serve("/cut", {.body = "half of it", .fault = WebServer::Fault::Cut});
    server.Serve("/slow", {.body = "half of it", .fault = WebServer::Fault::Stall});
    Open();

    EXPECT_EQ(Fetch({.url = server.Url("/moved"), .maxBytes = 5}).body, "Hello");
    const HttpRequest refused[] = {
        {.url = localFile},
        {.url = server.Url("/escape")},
        {.url = server.Url("/moved"), .form = {{"lost", "on the way"}}},
        {.url = server.Url("/loop")},
        {.url = server.Url("/nowhere")},
        {.url = server.Url("/missing")},
        {.url = server.Url("/cut")},
        {.url = server.Url("/slow"), .timeoutSeconds = 0.1f},
        {.url = server.Url("/"), .maxBytes = 4},
        {.url = server.Url("/"), .headers = {{"A", "b\r\nC: d"}}},
    };
    for (const HttpRequest& request : refused) {
        const HttpResponse response = Fetch(request);
        EXPECT_FALSE(response.Succeeded()) << request.url;
        EXPECT_NE(response.body, "private");
    }
}

TEST_F(PlatformTest, TheServicesOptionDecidesWhatCanBeReached) {
    WebServer server;
    const auto probe = [&](const std::string& services) {
        Open(services);
        std::optional<bool> answer;
        Reachability::Get().Probe(&owner, 2, [&](bool online) { answer = online; });
        Settle();
        return answer;
    };

    EXPECT_EQ(probe("local"), true);
    EXPECT_EQ(probe("offline"), false);
    EXPECT_FALSE(Fetch({.url = server.Url("/")}).Succeeded());
    EXPECT_TRUE(server.Requests("/").empty());

    EXPECT_EQ(probe(server.Url("/")), true);
    EXPECT_EQ(probe(server.Url("/missing")), false);
}

TEST_F(PlatformTest, ABundleKeepsItsOrderAndNoNameBecomesAPath) {
    Open();
    const std::string archive = Bundle("sample", {{"z", "first"}, {"../../escaped", "second"}, {"a", ""}}).Pack();
    bundle_cache::Store("http://host/../../sample", "1", archive);

    const auto bundle = bundle_cache::Load("http://host/../../sample", "1");
    ASSERT_TRUE(bundle);
    EXPECT_EQ(bundle->Assets().at(0).data, "first");
    EXPECT_EQ(bundle->Assets().at(1).data, "second");
    EXPECT_EQ(bundle->Pack(), archive);
    EXPECT_FALSE(bundle_cache::Load("http://host/../../sample", "2"));
    EXPECT_FALSE(bundle_cache::Load("http://other/sample", "1"));
    EXPECT_THROW(bundle_cache::Store("http://host/sample", "../1", archive), engine::Error);
    EXPECT_EQ(std::distance(fs::directory_iterator(scratch), {}), 1);
}

TEST(BundleTest, ADamagedArchiveNeverYieldsOtherData) {
    const std::string data = "the one and only content, the one and only content";
    const std::string archive = Bundle("sample", {{"asset", data}}).Pack();
    for (size_t position = 0; position < archive.size(); ++position) {
        EXPECT_THROW(Bundle::Unpack("cut", archive.substr(0, position)), engine::Error);

        std::string flipped = archive;
        flipped[position] ^= 0x11;
        try {
            const Bundle bundle = Bundle::Unpack("flipped", flipped);
            for (const Bundle::Asset& asset : bundle.Assets()) EXPECT_EQ(asset.data, data) << position;
        } catch (const engine::Error&) {
            continue;
        }
    }
}

TEST(BundleTest, TheUnpackedSizeIsCappedOverAllAssets) {
    const std::string half(Bundle::MAX_UNPACKED_BYTES / 2 + 1, '0');
    const std::string archive = Bundle("bomb", {{"a", half}, {"b", half}}).Pack();
    EXPECT_THAT([&] { Bundle::Unpack("bomb", archive); }, ThrowsMessage<engine::Error>(HasSubstr("Too large")));
}

}  // namespace
}  // namespace platform
