// The whole game, with a number-pair board of the test's choosing.
#pragma once

#include "app/drive/eyes.h"
#include "data/user_profile_data.h"
#include "numberpair/board/board_picture.h"
#include "numberpair/board/view/zq_game_board_ui.h"
#include "numberpair/flow/game_manager.h"
#include "numberpair/flow/global_info.h"
#include "numberpair/flow/hud/in_game_hud.h"
#include "support/fixtures.h"
#include "support/platform_doubles.h"

class NumberGameTest : public GameTest {
protected:
    /// No two of its numbers belong together, and none will after an Add.
    static inline const Picture DEAD_END = {"12345____"};

    void Open(const std::string& destination) {
        Boot();
        _analytics = &platform::Analytics::Install<FakeAnalytics>();
        Launch(destination);
    }

    /// Resumes a saved game with this board in place of the one in play.
    void Resume(Picture picture, int adds = 5) {
        picture.resize(std::max<size_t>(picture.size(), ZqGameBoardLogic::FULL_LINE_IN_VIEW()), "_________");
        Page().BoardLogic.SetBoardByDynamicArray(BoardOf(picture));
        Counters().NumAdds = adds;
        GlobalInfo::SaveGame();
        numberpair::Manager().isContinue = true;
        numberpair::Manager().DoTransition(Zq_GameState::LoadGame);
    }

    /// Plays the last pair of a board that has no Add left, and waits for the result.
    void Lose() {
        Resume({"99123____"}, 0);
        Drive("pair 0 0 1 0\nuntil Play Again\nwait 3");
    }

    static GameRef& Page() { return *numberpair::Manager().GetGameRef(); }
    static UserProfileData& Profile() { return UserProfileData::Ins(); }
    static UserInfo& Counters() { return GlobalInfo::userInfo(); }
    static Picture Board() { return PictureOf(Page().BoardLogic.Board()); }

    static int NumbersInPlay() {
        return static_cast<int>(
            Page().BoardLogic.Board().ToList([](const auto& cell) { return cell.IsInPlay(); }).size());
    }

    /// What the visible label of this name reads.
    static std::string Reads(std::string_view name) {
        for (const app::Sighting& seen : app::Look()) {
            if (seen.kind == app::Sighting::Kind::Label && seen.object->Name() == name) return seen.text;
        }
        return "(unseen)";
    }

    int Sent(std::string_view event) const { return static_cast<int>(std::ranges::count(_analytics->Names(), event)); }

private:
    FakeAnalytics* _analytics = nullptr;
};
