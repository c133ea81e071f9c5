/*
 * Plays the game's server from a table of pages held in memory. The pages are made from the game's
 * default settings and from sample files, with the settings pointing at the site's own journey and
 * level bundles. `PagesAt` stamps a version into the settings and into the content, and the two
 * `InUse` methods read the content's stamp back from the game, which shows what it has taken over.
 * `Send` looks a request up in the table and answers it later, cut short or delayed if trouble is
 * set.
 */
#include "site.h"

#include <fmt/format.h>

#include "data/content/journey_asset_bundle_manager.h"
#include "data/content/journey_bundle_manager.h"
#include "engine/assets/assets.h"
#include "events/journey/journey_data.h"
#include "platform/bundle.h"
#include "platform/files.h"

namespace soak {
namespace {

using engine::Json;

Json ReadSample(const std::string& name) {
    return Json::Parse(platform::ReadFile(LUMBO_SAMPLES "/" + name).value());
}

/// The defaults name a file or an asset where a server gives the value itself.
Json ServedForm(const Json& value) {
    // {"path": "a.json"} becomes the parsed asset, {"data": 5} becomes 5, and anything else is
    // served as it stands. A path wins over data.
    if (const Json* path = value.Find("path")) return Json::Parse(assets::Read(path->AsString()).value());
    return value.Find("data") ? value.At("data") : value;
}

Json MakeConfig() {
    const Json defaults = Json::Parse(assets::Read("config/remote_defaults.json").value());
    Json config;
    for (const auto& [key, value] : defaults.AsObject()) config.Set(key, ServedForm(value));

    const auto urlOf = [](const char* path) { return fmt::format("{}{}", Site::ADDRESS, path); };
    // Set after the defaults are copied, so that these addresses take the place of any the
    // defaults name.
    const Json journey = Json::Object{{"BundleUrl", urlOf(Site::JOURNEY)}, {"BundleVersion", 1}};
    config.Set("JourneyBundleConfig", Json::Object{{"AndroidBundle", Json::Array{journey}}});
    config.Set(
        "LevelCollection",
        Json::Object{{"AndroidData", urlOf(Site::LEVELS)}, {"AndroidVersion", 1}, {"IsUsingRemoteAndroid", true}});
    return config;
}

}  // namespace

const Json& Site::SampleConfig() {
    static const Json config = MakeConfig();
    return config;
}

// Any path but the journey's gets the level collection.
const Json& Site::SampleContent(const std::string& path) {
    static const Json journey = ReadSample("sample_journey/journey.json");
    static const Json levels = ReadSample("sample_levels/collection.json");
    return path == JOURNEY ? journey : levels;
}

const Site::Pages& Site::SamplePages() {
    static const Pages pages = {
        {"/", "Lumbo"},
        {CONFIG, SampleConfig().Dump()},
        {JOURNEY, Pack(SampleContent(JOURNEY).Dump())},
        {LEVELS, Pack(SampleContent(LEVELS).Dump())},
    };
    return pages;
}

std::string Site::Pack(const std::string& content) {
    return platform::Bundle("sample", {{"content.json", content}}).Pack();
}

// Works on copies, so the shared samples keep their own values. `PagesAt(3)` announces version 3
// for both bundles and writes 3 as the first level entry's days and as the journey's hours.
Site::Pages Site::PagesAt(int version) {
    Json config = SampleConfig();
    Json::Array journeys = config.At("JourneyBundleConfig").At("AndroidBundle").AsArray();
    journeys.at(0).Set("BundleVersion", version);
    config.Set("JourneyBundleConfig", Json::Object{{"AndroidBundle", journeys}});
    config.Set("LevelCollection", Json(config.At("LevelCollection")).Set("AndroidVersion", version));

    Json levels = SampleContent(LEVELS);
    Json::Array collection = levels.At("journeyLevelData").AsArray();
    collection.at(0).Set("durationInDays", version);
    levels.Set("journeyLevelData", collection);

    Pages pages = SamplePages();
    pages[CONFIG] = config.Dump();
    pages[LEVELS] = Pack(levels.Dump());
    pages[JOURNEY] = Pack(Json(SampleContent(JOURNEY)).Set("durationInHours", version).Dump());
    return pages;
}

// Gives the stamp of the collection that the game holds now: "3" once it has taken over the pages
// of `PagesAt(3)`, or "none" without a collection.
std::string Site::CollectionInUse() {
    const auto collection = JourneyBundleManager::Instance()->GetJourneyManual();
    return collection ? std::to_string(collection->journeyLevelData.at(0)->durationInDays) : "none";
}

std::string Site::JourneyInUse() {
    const engine::Ref<JourneyLevelData> journey = JourneyAssetBundleManager::Instance()->GetJourney(0);
    return journey ? std::to_string(journey->durationInHours) : "none";
}

void Site::Send(engine::Owner owner, platform::HttpRequest request, Done done) {
    constexpr int OK = 200, NOT_FOUND = 404;
    constexpr float SHARE_BROKEN = 0.15f, LONGEST_DELAY = 5;

    const auto page = std::ranges::find(_pages, request.url, [](const auto& page) { return ADDRESS + page.first; });
    platform::HttpResponse response{.status = NOT_FOUND, .error = "no such page"};
    if (page != _pages.end()) response = {.status = OK, .body = page->second};
    // Half the body is kept, 9 bytes becoming 4, and the status stays as it was, so a page that
    // was found still says 200 and the error tells of the break.
    if (_trouble && _trouble->Value() < SHARE_BROKEN) {
        response.body.resize(response.body.size() / 2);
        response.error = "the connection broke";
    }

    const std::string path = page != _pages.end() ? page->first : request.url;
    // Holds copies of all it needs, since it runs after `Send` has returned.
    const auto answer = [request, response, done, path, onAnswer = _onAnswer]() mutable {
        engine::Invoke(onAnswer, path);
        // Progress is told first, because handing the body to `onData` empties it. `done` then
        // gets the body only if there was no `onData`.
        engine::Invoke(request.onProgress, std::ssize(response.body), std::ssize(response.body));
        if (request.onData && !request.onData(std::exchange(response.body, {}))) response.error = "stopped";
        engine::Invoke(done, response);
    };
    // Cubing makes long delays rare for values below 1: 0.5 gives 0.125 * 5 = 0.625. Without
    // trouble the delay is 0, but the answer still goes through `Later`.
    platform::Later(owner, answer, _trouble ? std::pow(_trouble->Value(), 3) * LONGEST_DELAY : 0);
}

}  // namespace soak
