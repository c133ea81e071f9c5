// `JourneyController`'s map: its nodes, their looks, the path between them, and scrolling.

#include "data/user_profile_data.h"
#include "engine/engine.h"
#include "events/journey/journey_controller.h"
#include "events/journey/map/journey_node.h"
#include "events/journey/map/journey_scenery.h"
#include "events/journey/map/journey_top_holder_controller.h"
#include "toolkit/log/engine_log.h"
#include "toolkit/util/text.h"

namespace {

/// The first two levels are in sight from the map's start.
constexpr int FIRST_CENTRED_LEVEL = 3;
// Length of the one slow scroll that PlayEffectScrollToCurrentLevel makes to the end of a finished
// map, whatever duration its caller asked for.
constexpr float FINAL_SCROLL_SECONDS = 2.5f;

}  // namespace

engine::Ref<ui::Rect> JourneyController::Content() const {
    return _refs.scrollRect->Content();
}

// Levels count from 1 here while the vector counts from 0. Numbers outside the map are clamped:
// with 10 nodes, level 0 gives the first node and level 11 the tenth. An empty map gives an empty
// reference, which callers have to check.
engine::Ref<JourneyNode> JourneyController::NodeAt(int level) const {
    if (_nodes.empty()) return {};
    return _nodes[std::clamp(level, 1, NodeCount()) - 1];
}

// Shows the frame of the screen first and rebuilds the nodes only when they can't be kept: the map
// was not loaded, another journey is current, or there are no nodes. Without availability the old
// nodes stay in place, hidden with the content by ShowMap.
void JourneyController::SetupAfterCheckInternet(bool isAvailable, bool didLoadMap) {
    const int current = UserProfileData::Ins().currentJourneyEvent;
    EngineLog::LogI("Setup journey {} {} {} {}", toolkit::BoolText(isAvailable), toolkit::BoolText(didLoadMap), current,
                    _currrentJourneyEvent);

    ShowMap(isAvailable);
    if (isAvailable && (!didLoadMap || _currrentJourneyEvent != current || _nodes.empty())) RebuildMap();
    if (isAvailable) EngineLog::LogI("Loading map complete");
    _isLoadingMap = false;
}

void JourneyController::ShowMap(bool isAvailable) {
    const engine::Ref<JourneyLevelData> current = CurrentJourney();
    // With no current journey the scenery still needs a theme, so journey 0 lends its own.
    _refs.scenery->Show((current ? current : GetJourneyLevelData(0))->theme);
    _refs.topHolderController->ShowJourney(isAvailable ? current : nullptr);
    _refs.comingSoonPanel->SetActive(!isAvailable);
    Content()->SetActive(isAvailable);
    _refs.playButton->SetActive(isAvailable);
}

// Clearing comes first because it empties `_nodes`. The scene's own first node then goes in before
// SetJourneyLevel appends the rest, so that index 0 holds level 0, as NodeAt expects.
void JourneyController::RebuildMap() {
    ClearJourneyMap();
    if (_secondDecorJourney) _secondDecorJourney->DestroyObjectNow();
    RefreshLevels();

    _nodes.push_back(_refs.firstJourneyLevel);
    _refs.firstJourneyLevel->Show(JourneyLevels().at(0), *CurrentJourney());
    SetJourneyLevel();
    _currrentJourneyEvent = UserProfileData::Ins().currentJourneyEvent;

    // Whatever was left of the last journey's ending is over.
    _switchCompleted = false;
    // A scroll still running from the previous map would go on moving the new one.
    tween::KillTarget(Content()->GetObject());
    _refs.ribbonPlaceholder->SetActive(false);
    if (_refs.topHolderController->ShowsAwards()) _refs.topHolderController->OnClickTapMap();
}

// Appends a node for each level after level 0, then puts a new end ribbon in place. Templates
// repeat in turn: with 3 templates, level 7 uses template 1. The picture counter advances only at
// nodes that have a picture, so pictures and quotes are dealt out without gaps.
void JourneyController::SetJourneyLevel() {
    const JourneyLevelData& data = *CurrentJourney();
    const auto& templates = _refs.journeyTemplates;

    for (int pictures = 0, badges = 0; const JourneyLevel& level : JourneyLevels()) {
        if (level.level == 0) continue;  // the scene holds the first node
        const auto node = engine::Instantiate<JourneyNode>(templates.at(level.level % templates.size()), Content());
        node->Show(level, data);
        if (node->HasPicture()) node->ShowPicture(data, pictures++);
        if (node->HasBadge()) {
            EngineLog::LogI("Badge flag {} {}", badges, badges % data.journeyAsset.sprBadgeSlot.size());
            ++badges;
        }
        _nodes.push_back(node);
    }

    TryDestroyEndRibbon();
    _journeyEndRibbon = engine::Instantiate<JourneyEndRibbon>(_refs.journeyEndRibbon, _refs.ribbonPlaceholder);
    _journeyEndRibbon->SetupRibbon(data);
    _journeyEndRibbon->SetAsFirstSibling();
    // Done at once, after the last node is added, because ScrollAnimTargetPos reads the nodes'
    // local positions.
    ui::RebuildLayout(Content());
    EngineLog::LogI("[Journey] Update layout scrollview");
}

void JourneyController::ClearJourneyMap() {
    EngineLog::LogI("Clear map here");
    _levelUp.Stop();
    // PutBehindMarker may have made the glow a child of a node's marker. It is taken back before
    // the nodes are destroyed, or it would go with them.
    _refs.glowBorder->SetParent(this, engine::Keep::Local);
    _refs.glowBorder->SetActive(false);
    // At once, so that the old nodes take no room when the new ones are laid out.
    for (const engine::Ref<JourneyNode>& node : std::exchange(_nodes, {})) {
        // The first node belongs to the scene and is used again by RebuildMap, so it only leaves
        // the list.
        if (node != _refs.firstJourneyLevel) node->DestroyObjectNow();
    }
}

void JourneyController::TryDestroyEndRibbon() {
    // The member is emptied before the ribbon is destroyed, so a second call finds nothing to do.
    if (const auto ribbon = std::exchange(_journeyEndRibbon, {})) ribbon->DestroyObject();
}

// Without nodes, a single placeholder is made from template 0 and kept for later calls. Otherwise
// the map shrinks to its first and last nodes, and both get the locked picture.
void JourneyController::ShowBeingDeveloped() {
    if (_nodes.empty()) {
        if (!_secondDecorJourney) {
            _secondDecorJourney = engine::Instantiate<JourneyNode>(_refs.journeyTemplates.at(0), Content());
        }
        _secondDecorJourney->SetLevelBeingDeveloped(_refs.windowLocked, _refs.DefaultSpritesSet);
        _secondDecorJourney->HideLine();
        return;
    }
    _refs.glowBorder->SetParent(this, engine::Keep::Local);
    _refs.glowBorder->SetActive(false);
    // Removes the last but one node until two are left: of nodes 1 to 5 it drops 4, 3 and 2,
    // keeping 1 and 5. The node is destroyed before the step expression erases its entry.
    for (; _nodes.size() > 2; _nodes.erase(_nodes.end() - 2)) _nodes[_nodes.size() - 2]->DestroyObject();
    for (const auto& node : _nodes) node->SetLevelBeingDeveloped(_refs.windowLocked, _refs.DefaultSpritesSet);
    // This no longer matches the profile's current journey, so SetupAfterCheckInternet will
    // rebuild the shortened map.
    _currrentJourneyEvent = -1;
    TryDestroyEndRibbon();
}

// Gives each node its look by comparing its number, from 1, with the level to play: later ones are
// ahead, the equal one is current and earlier ones are passed.
void JourneyController::SetUpLevelHeads() {
    const UserProfileData& profile = UserProfileData::Ins();
    if (profile.allJourneysCompleted) return;

    _refs.glowBorder->SetActive(false);
    for (int number = 1; const engine::Ref<JourneyNode>& node : _nodes) {
        // Marks the node just before the level to play while its badge has yet to arrive. With
        // level 6 to play and the flag set, node 5 keeps an empty slot if it has a badge.
        const bool awaitsBadge = profile.checkExitJourneyBadge && number + 1 == profile.journeyLevelToPlay;
        if (number > profile.journeyLevelToPlay) {
            node->SetLevelUnlocked();
        } else if (number == profile.journeyLevelToPlay) {
            // This sets the current look for nodes without a badge as well.
            node->SetLevelEmptyBadge();
            node->AddButtonEvent();
            node->PutBehindMarker(_refs.glowBorder);
            _refs.glowBorder->SetActive(!profile.isLevelUpJourney);
        } else if (!node->HasBadge()) {
            node->SetLevelCompleted();
        } else if (awaitsBadge) {
            node->SetLevelEmptyBadge();
        } else {
            node->SetupBadge();
        }
        ++number;
    }
}

void JourneyController::SetupFillLevelComplete() {
    const int levelToPlay = UserProfileData::Ins().journeyLevelToPlay;
    // The level to play is past the last node, so there is nothing left to start.
    if (levelToPlay > NodeCount()) _refs.playButton->SetActive(false);
    LabelPlayButton();

    for (int number = 1; const engine::Ref<JourneyNode>& node : _nodes) {
        // With level 4 to play, the paths leaving nodes 1 to 3 are lit, which reaches node 4. Its
        // marker is filled below and its own path stays dark.
        node->fillLevelAnim()->SetFillAmount(number < levelToPlay ? 1 : 0);
        if (number++ == levelToPlay) node->SetMarkerFill(1);
    }
}

void JourneyController::LabelPlayButton() {
    _refs.journeyBtnText->SetTerm("TXT_JOURNEY_PLAY_LEVEL", UserProfileData::Ins().journeyLevelToPlay);
}

// Gives the content's x that puts the node in the middle of the viewport. For a viewport 1000
// wide, a node at 1400 and scale 1 it is 500 - 1400 = -900. Levels 1 and 2, and an empty map, stay
// at the start.
float JourneyController::ScrollAnimTargetPos(int levelToScroll) const {
    const engine::Ref<JourneyNode> node = NodeAt(levelToScroll);
    if (levelToScroll < FIRST_CENTRED_LEVEL || !node) return 0;
    return _refs.scrollRect->Viewport()->Size().x / 2 - node->LocalPosition().x * Content()->Scale().x;
}

// Refreshes the nodes' looks, then scrolls to the level to play. The early returns invoke
// OnCompleted themselves, so that a caller waiting for it isn't left hanging when there is nothing
// to scroll.
void JourneyController::PlayEffectScrollToCurrentLevel(float duration, engine::Action OnCompleted,
                                                       bool isScrollToBadge) {
    UserProfileData& profile = UserProfileData::Ins();
    int level = profile.journeyLevelToPlay;
    EngineLog::LogI("PlayEffectScrollToCurrentLevel to level {} of {}", level, NodeCount());

    if (profile.allJourneysCompleted) {
        _refs.firstJourneyLevel->SetLevelBeingDeveloped(_refs.windowLocked, _refs.DefaultSpritesSet);
        engine::Invoke(OnCompleted);
        return;
    }
    SetUpLevelHeads();
    _refs.topHolderController->SetJourney();
    // Steps back to the node just passed, either to show its badge or because the level to play
    // has no node: with 10 nodes, level 11 becomes 10.
    if (isScrollToBadge || level > NodeCount()) --level;
    if (profile.completedJourney) _refs.playButton->SetActive(false);
    if (!Content()->IsActiveInHierarchy()) {
        engine::Invoke(OnCompleted);
        return;
    }

    const float target = ScrollAnimTargetPos(level);
    // The flag is cleared as it is used, so the slow scroll runs once each time it is set. It also
    // replaces a duration of zero.
    if (level >= NodeCount() && profile.checkExitOnCompleteJourney && !isScrollToBadge) {
        profile.checkExitOnCompleteJourney = false;
        duration = FINAL_SCROLL_SECONDS;
    } else {
        EngineLog::LogI("Scroll normal to {}", target);
        if (duration <= 0) {
            // Whoever waits for the scroll goes on at once; the map moves on the next step.
            engine::Invoke(OnCompleted);
            tween::DelayedCall(this, 0, [this, target] { ScrollTo(target, 0, {}); });
            return;
        }
    }
    ScrollTo(target, duration, std::move(OnCompleted));
}

void JourneyController::ScrollTo(float x, float seconds, engine::Action done) {
    // Otherwise the movement left from the player's drag would work against the new position.
    _refs.scrollRect->StopMovement();
    if (seconds > 0) {
        tween::AnchorX(Content(), x, seconds).Ease(Ease::Linear).OnComplete(this, std::move(done));
        return;
    }
    Content()->SetAnchoredX(x);
    engine::Invoke(done);
}

// A negative stored level leaves the map where it is. One below the node count is centred by the
// usual rule, and the last level or beyond goes to the far end.
void JourneyController::SetLastScrollPosition() {
    const int level = Defines::LastJourneyLevel;
    if (level < 0) return;
    if (level < NodeCount()) {
        ScrollTo(ScrollAnimTargetPos(level), 0, {});
        EngineLog::LogI("[JOURNEY] 2. Fix pos to last level:{} last Pos: {}", level, Content()->AnchoredPosition().x);
    } else {
        _refs.scrollRect->SetNormalizedPosition(1);
    }
}
