// lumbo-bundle: packs and checks the content bundles that the game downloads.

#include <fmt/format.h>

#include <CLI/CLI.hpp>

#include "data/content/bundle_content.h"
#include "engine/base/signal.h"
#include "events/journey/level_rules.h"
#include "platform/files.h"

namespace {

namespace fs = std::filesystem;

/// A file larger than the game would take is refused before it is read.
std::string Read(const fs::path& path, uintmax_t maxBytes) {
    std::string failure;
    std::optional<std::string> content = platform::ReadFile(path, {.maxBytes = maxBytes, .failure = &failure});
    if (!content)
        throw engine::Error(failure.empty() ? "cannot be read: there is no such file" : "cannot be read: " + failure);
    return std::move(*content);
}

/// The game checks a collection's levels only when it uses them, and keeps its own level in place of one that it
/// refuses. Whoever packs the collection wants to hear of that now.
void CheckLevels(const Journey& collection) {
    for (int number = 1; const auto& data : collection.journeyLevelData) {
        for (int level = 1; data && level <= data->LevelCount(); ++level) {
            if (const auto fault = journey::FindFault(data->levelDatas[level - 1], data->journeyAsset.gemSet)) {
                throw engine::Error(fmt::format("journey {}, level {}: {}", number, level, *fault));
            }
        }
        ++number;
    }
}

/// Reads the bundle as the game would, and says what it holds.
std::string Describe(const platform::Bundle& bundle) {
    // Reading the journey says what is wrong with content too large to be looked into.
    const std::string& content = data::FirstAsset(bundle);
    if (content.size() <= journey::MOST_JSON_BYTES && engine::Json::Parse(content).Find("journeyLevelData")) {
        const Journey collection = data::ReadCollection(bundle);
        CheckLevels(collection);
        return fmt::format("a level collection (journeys: {})", collection.journeyLevelData.size());
    }
    return fmt::format("a journey (levels: {})", data::ReadJourney(bundle).LevelCount());
}

void Check(const fs::path& path) {
    fmt::print("{}: {}\n", path.string(),
               Describe(platform::Bundle::Unpack(path.filename(), Read(path, platform::most_bytes::BUNDLE))));
}

/// Only a file is replaced, or the file that a link there leads to, and that is known before anything is read.
void CheckOutput(const fs::path& output) {
    std::string failure;
    if (!platform::FileToReplace(output, failure)) throw engine::Error(failure);
}

void Pack(const fs::path& source, const fs::path& output) {
    const platform::Bundle bundle(output.filename(), {{source.filename(), Read(source, journey::MOST_JSON_BYTES)}});
    const std::string archive = bundle.Pack();
    const std::string description = Describe(platform::Bundle::Unpack(bundle.Name(), archive));
    if (!platform::WriteFile(output, archive)) throw engine::Error("was not packed");
    fmt::print("{}: {}\n", output.string(), description);
}

/// Runs a step on a file, and answers whether it went well.
bool Succeeds(const fs::path& path, const engine::Action& step) {
    try {
        step();
        return true;
    } catch (const engine::Error& error) {
        fmt::print(stderr, "{}: {}\n", path.string(), error.what());
        return false;
    }
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App program("Packs and checks the content bundles that the game downloads.", "lumbo-bundle");
    program.require_subcommand(1);

    std::string source, output;
    CLI::App* pack = program.add_subcommand("pack", "Check a journey or a level collection, and pack it");
    pack->add_option("source", source, "The JSON file")->required();
    pack->add_option("-o,--output", output, "The bundle to write: a file, or a link, which is followed to its file")
        ->required();

    std::vector<std::string> bundles;
    CLI::App* check = program.add_subcommand("check", "Say what each bundle holds, or what is wrong with it");
    check->add_option("bundles", bundles, "The bundles")->required();

    CLI11_PARSE(program, argc, argv);

    bool succeeded = true;
    if (*pack)
        succeeded = Succeeds(output, [&] { CheckOutput(output); }) && Succeeds(source, [&] { Pack(source, output); });
    for (const std::string& bundle : bundles) succeeded &= Succeeds(bundle, [&] { Check(bundle); });
    return succeeded ? EXIT_SUCCESS : EXIT_FAILURE;
}
