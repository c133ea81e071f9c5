#pragma once

#include <map>
#include <string>

#include "engine/base/json.h"
#include "engine/base/random.h"
#include "platform/http.h"

namespace soak {

/// An operator's web server that answers in the game's own time, with no network, so that a run repeats exactly.
class Site : public platform::Http {
public:
    /// By path: "/config.json".
    using Pages = std::map<std::string, std::string>;

    static constexpr const char* ADDRESS = "http://site.invalid";
    static constexpr const char *CONFIG = "/config.json", *JOURNEY = "/journey.bundle", *LEVELS = "/levels.bundle";

    /// Every remote value at its default, and both sample bundles on offer.
    static const engine::Json& SampleConfig();
    /// The JSON in the bundle at this path.
    static const engine::Json& SampleContent(const std::string& path);
    static const Pages& SamplePages();
    static std::string Pack(const std::string& content);
    /// The samples at this version: the collection's first journey lasts as many days, and the downloaded journey as
    /// many hours, which tells the versions apart.
    static Pages PagesAt(int version);
    /// The version of each that the game plays, or "none".
    static std::string CollectionInUse();
    static std::string JourneyInUse();

    /// With a seed, some answers come late, break off or fail.
    explicit Site(Pages pages, std::optional<uint64_t> troubleSeed = {})
        : _pages(std::move(pages)), _trouble(troubleSeed) {}

    void Send(engine::Owner owner, platform::HttpRequest request, Done done) override;

    /// Called with the page's path just before each answer arrives.
    void OnAnswer(std::function<void(const std::string& path)> hook) { _onAnswer = std::move(hook); }

private:
    Pages _pages;
    std::function<void(const std::string& path)> _onAnswer;
    std::optional<engine::Random> _trouble;
};

}  // namespace soak
