/*
 * Checks how scripted taps and the automatic block player behave when something on the screen is
 * not ready, is missing or is covered by a panel.
 */
#include <gmock/gmock.h>

#include "app/drive/players.h"
#include "blockpuzzle/play/debug/cheat_component.h"
#include "engine/engine.h"
#include "shell/portal/tab_system.h"
#include "support/fixtures.h"

namespace {

using testing::HasSubstr;

class DriverTest : public GameTest {};

TEST_F(DriverTest, ATapByTextWaitsUntilItsButtonCanBeReached) {
    Launch("collect-badge");  // it takes no tap while the badge drops in
    // The last step shows that the tap took effect and was not merely sent.
    Drive("tap Collect\n wait 2\n absent Collect");
}

TEST_F(DriverTest, ATapByTextFailsNamingWhatItCouldNotReach) {
    Launch("home");
    // The tab stays visible but takes no touch, which separates the two complaints: out of reach,
    // and never there.
    TabSystem::Ins()->SetEnableTouch(false);
    const std::pair<const char*, const char*> cases[] = {
        {"tap Score Tab", "\"Score Tab\" was out of reach in 30 s"},
        {"tap Nothing Like It", "\"Nothing Like It\" did not appear in 30 s"},
    };
    for (const auto& [line, complaint] : cases) {
        try {
            Drive(line);
            // Reached only if Drive returns without throwing.
            ADD_FAILURE() << line;
        } catch (const engine::Error& error) {
            EXPECT_THAT(error.what(), HasSubstr(complaint));
        }
    }
    EXPECT_EQ(TabSystem::LastTab, TabDefines::TabHome);
}

TEST_F(DriverTest, TheBlockPlayerLiftsNoPieceUnderAPanel) {
    options.production = false;
    Launch("block-cheats");
    Wait(1);
    const std::string before = Drive("state");
    EXPECT_FALSE(app::block_player::TryMove(Hands()));
    // Gives a wrongly lifted piece time to land and change the state.
    Wait(1);
    EXPECT_EQ(Drive("state"), before);
    EXPECT_THAT(Drive("see"), HasSubstr("label \"Cheats\""));

    // With the panel toggled away the same call succeeds, so the panel was what held the player
    // back.
    engine::FindComponent<CheatComponent>()->OnClickCheat();
    EXPECT_TRUE(app::block_player::TryMove(Hands()));
}

}  // namespace
