/*
 * Turns plans into level files and compares the two. A plan's file holds either a single journey
 * or a level collection, and the helpers hide the difference by working on the collection's first
 * journey. Make and Check both take the gem set from that file and pass it to MakeLevels, so they
 * build the same levels; Make writes them back, while Check compares and reports.
 */
#include "levels/design/workshop.h"

#include <fmt/format.h>

#include "levels/design/checks.h"
#include "levels/design/maker.h"
#include "platform/files.h"

using engine::Json;

namespace levels {
namespace {

constexpr std::string_view ENTRIES = "journeyLevelData", LEVELS = "levelDatas";

// The presence of this key alone decides the kind of document.
bool IsCollection(const Json& document) {
    return document.Find(ENTRIES) != nullptr;
}

// The result refers into the argument, so the document must live for as long as the result is
// used.
const Json& JourneyOf(const Json& document) {
    if (!IsCollection(document)) return document;
    if (document.At(ENTRIES).AsArray().empty()) throw engine::Error("the level collection has no journeys");
    return document.At(ENTRIES).AsArray().front();
}

Json WithLevels(Json document, const std::vector<LevelData>& levels) {
    Json journey = JourneyOf(document);
    journey.Set(LEVELS, engine::ToJson(levels));
    if (!IsCollection(document)) return journey;

    // Only the first entry is replaced; any later journeys are written back as they were read.
    Json::Array entries = document.At(ENTRIES).AsArray();
    entries.front() = journey;
    return document.Set(ENTRIES, entries);
}

/// Every place has as many gems and rocks, so this also serves a level collection, which names none.
GemCollector GemSetOf(const Json& document) {
    return engine::FromJson<JourneyLevelData>(JourneyOf(document)).journeyAsset.gemSet;
}

}  // namespace

// Read and ReadJson build their paths from _assets, so it must stay declared before the members
// that are loaded through them.
Workshop::Workshop(std::filesystem::path assets)
    : _assets(std::move(assets)),
      _plans(engine::FromJson<std::vector<Plan>>(ReadJson("designs/plans.json"))),
      _figures(ParseFigures(Read("designs/figures.txt"))),
      _rules(Rules::Parse(Read("config/remote_defaults.json"), Read("config/priority_block.json"))) {}

std::vector<LevelData> Workshop::Committed(const Plan& plan) const {
    return engine::FromJson<std::vector<LevelData>>(JourneyOf(ReadJson(plan.file)).At(LEVELS));
}

void Workshop::Make(const Plan& plan) const {
    const Json document = ReadJson(plan.file);
    // The whole text is ready before WriteFile is called, so a plan that fails to make its levels
    // leaves the old file alone.
    const std::string text = WithLevels(document, MakeLevels(plan, _figures, GemSetOf(document))).Dump(1) + '\n';
    if (!platform::WriteFile(_assets / plan.file, text)) throw engine::Error(plan.file + " cannot be written");
}

std::vector<std::string> Workshop::Check(const Plan& plan) const {
    const Json document = ReadJson(plan.file);
    const GemCollector gemSet = GemSetOf(document);
    const std::vector<LevelData> committed = Committed(plan), made = MakeLevels(plan, _figures, gemSet);

    std::vector<std::string> flaws = FindFlaws(committed, gemSet, !IsCollection(document));
    const std::optional<std::string> sizeFault =
        IsCollection(document) ? journey::FindSizeFault(engine::FromJson<Journey>(document))
                               : journey::FindSizeFault(engine::FromJson<JourneyLevelData>(document));
    if (sizeFault) flaws.push_back(fmt::format("{}: {}", plan.file, *sizeFault));
    // Both sides are turned into JSON from LevelData, so the layout of the file's text makes no
    // difference.
    if (engine::ToJson(committed) != engine::ToJson(made)) {
        flaws.push_back(fmt::format("{} is not what its plan makes: run \"lumbo-levels make\"", plan.file));
    }
    return flaws;
}

std::string Workshop::Read(const std::string& file) const {
    std::optional<std::string> content = platform::ReadFile(_assets / file);
    if (!content) throw engine::Error(fmt::format("{} cannot be read (see --assets)", (_assets / file).string()));
    return std::move(*content);
}

Json Workshop::ReadJson(const std::string& file) const {
    try {
        return Json::Parse(Read(file));
    } catch (const engine::JsonError& error) {
        // Several files are parsed through here, so the error is thrown again with the name of the
        // one at fault.
        throw engine::Error(fmt::format("{}: {}", file, error.what()));
    }
}

}  // namespace levels
