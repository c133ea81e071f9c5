#include <fmt/format.h>
#include <gmock/gmock.h>

#include <map>
#include <set>

#include "app/drive/eyes.h"
#include "app/open/destinations.h"
#include "app/scenes/scenes.h"
#include "engine/assets/terms.h"
#include "shell/dialogs/base_dialog.h"
#include "shell/dialogs/dialog_manager.h"
#include "shell/dialogs/panel_change_language.h"
#include "support/fixtures.h"

namespace {

using testing::IsEmpty;

/// The pieces of a language's texts that the current language says otherwise: what a label left behind would show.
std::vector<std::string> PiecesOnlyIn(const std::string& language) {
    std::vector<std::string> pieces;
    for (const std::string& term : terms::All()) {
        const std::string before = terms::TranslateTo(language, term), now = terms::Translate(term);
        if (before == now) continue;
        std::string text = before;
        std::ranges::replace(text, '\n', ' ');
        // Between the blanks "{0}", "{1:02}" and so on stands what the language itself says.
        for (size_t start = 0; start <= text.size();) {
            const size_t blank = std::min(text.find('{', start), text.size());
            std::string piece = text.substr(start, blank - start);
            piece.erase(0, piece.find_first_not_of(" :/-"));
            piece.erase(piece.find_last_not_of(" :/-") + 1);
            if (piece.size() >= 3 && now.find(piece) == std::string::npos) pieces.push_back(piece);
            start = text.find('}', blank) + 1;
            if (start == 0) break;
        }
    }
    return pieces;
}

/// The labels on the screen that still read in that language. A language's name for itself reads so in all of them.
std::vector<std::string> LabelsLeftIn(const std::string& language) {
    const std::vector<std::string> pieces = PiecesOnlyIn(language);
    std::vector<std::string> ownNames;
    for (const auto& option : engine::FindComponents<LanguageOption>()) ownNames.push_back(option->Caption());
    std::vector<std::string> left;
    for (const app::Sighting& sighting : app::Look()) {
        if (sighting.kind != app::Sighting::Kind::Label || std::ranges::count(ownNames, sighting.text)) continue;
        const auto found = std::ranges::find_if(
            pieces, [&](const std::string& piece) { return sighting.text.find(piece) != std::string::npos; });
        if (found != pieces.end()) left.push_back(fmt::format("{} (\"{}\")", sighting.text, *found));
    }
    return left;
}

/// What has to happen before the text shows: a name that `--open` knows, then driver commands.
struct Showing {
    std::string name, destination, script;
};

// Names the case in the test's listing, rather than its bytes.
void PrintTo(const Showing& showing, std::ostream* out) {
    *out << showing.name;
}

struct LanguageSwitchTest : GameTest, testing::WithParamInterface<Showing> {
    /// As a player does it, in the settings, which open over whatever shows.
    void SwitchTo(const std::string& language) {
        using enum DialogManager::DialogType;
        const auto settings = DialogManager::Instance()->IsShowingDialog(Setting)
                                  ? DialogManager::Instance()->GetDialog(Setting)
                                  : DialogManager::Instance()->ShowDialog(Setting);
        settings->GetComponentInChildren<PanelChangeLanguage>()->SetOpen(true);
        Drive(fmt::format("tap {} Option", language));
        ASSERT_EQ(terms::Language(), language);
    }
};

TEST_P(LanguageSwitchTest, LeavesNoTextOfTheLanguageBefore) {
    options.language = "English";
    Launch(GetParam().destination);
    Drive(GetParam().script);
    ASSERT_THAT(LabelsLeftIn("Japanese"), IsEmpty());

    for (const auto& [from, to] : {std::pair{"English", "Japanese"}, {"Japanese", "Vietnamese"}}) {
        SCOPED_TRACE(to);
        SwitchTo(to);
        EXPECT_THAT(LabelsLeftIn(from), IsEmpty()) << "with the settings open";
    }
    Drive("tap Close\nwait 1");
    EXPECT_THAT(LabelsLeftIn("Japanese"), IsEmpty()) << "with the settings closed";
}

/// Every name that `--open` knows in the home scene, once what it opens has come in, and the texts that only play
/// brings. The other scenes have no settings, so the language stays as it is while they show.
std::vector<Showing> Showings() {
    const std::map<std::string, std::string> scripts = {
        {"floating-message", "until No internet"},
        {"question", "wait 1\nuntil Skip the tutorial"},
        {"number-daily", "wait 4"},
        // A full-screen ad stands over the settings until it is closed.
        {"ad-interstitial", "wait 1\ntap Close Ad\nwait 1"},
        {"ad-rewarded", "wait 6\ntap Close Ad\nwait 1"},
    };
    // The system's prompt stands over the settings, and once answered leaves for the first game.
    const std::set<std::string> outOfReach = {"tracking-prompt"};
    // The booster guide, which the first hint brings.
    std::vector<Showing> showings = {
        {"hint_guide", "number-classic",
         "wait 4\ntap Hint\nwait 6\ntap Close Ad\nwait 2\ntap Hint\nwait 1\nuntil hint marks"},
    };
    for (const app::Destination& destination : app::AllDestinations()) {
        if (destination.scene != app::HOME_SCENE || outOfReach.contains(destination.name)) continue;
        std::string name = destination.name;
        std::ranges::replace(name, '-', '_');
        const auto script = scripts.find(destination.name);
        showings.push_back({name, destination.name, script == scripts.end() ? "wait 2" : script->second});
    }
    return showings;
}

INSTANTIATE_TEST_SUITE_P(Texts, LanguageSwitchTest, testing::ValuesIn(Showings()),
                         [](const auto& test) { return test.param.name; });

}  // namespace
