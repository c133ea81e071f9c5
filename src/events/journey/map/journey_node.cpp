/*
 * Draws a single node of the journey map and the ribbon at the map's end. Show fills a node from
 * its level and journey and leaves it looking like a level ahead; later calls change that look,
 * and they all go through SetLook, which switches one set of images on and off. Show has to come
 * first, since it records whether the node has a badge, and that decides which marker is shown,
 * filled and tapped. The path, marker and badge animations return their tween handles so that a
 * caller can put them in sequence.
 */
#include "events/journey/map/journey_node.h"

#include "data/user_profile_data.h"
#include "events/journey/journey_display.h"
#include "shell/portal/portal_screen_object.h"
#include "toolkit/audio/sound_manager.h"
#include "toolkit/log/engine_log.h"

namespace {

constexpr float MARKER_FILL_SECONDS = 0.3f;
/// The path's shape repeats after this many levels.
constexpr int NODES_PER_WAVE = 4;

// Stops an earlier tween on the image so that two don't drive one fill amount. Filling starts from
// the present amount, so a marker that is to light up from empty needs SetMarkerFill(0) first.
tween::Handle FillUp(const engine::Ref<ui::Image>& image) {
    tween::KillTarget(image);
    return tween::Fill(image, 1, MARKER_FILL_SECONDS).Ease(Ease::Linear);
}

/// Whichever node is tapped, it is the player's current level that starts.
void PlayCurrentLevel() {
    SoundManager::Play(SoundManager::SOUND_BUTTON_CLICK);
    PortalScreenObject::Ins()->CheckInternetPlayJourney();
}

}  // namespace

// SetFillAmount ends an earlier run and darkens the pieces before the new sequence is built. The
// duration is per piece: 5 pieces at 0.2 seconds take 1 second.
tween::Handle FillLevelAnimation::PlayAnimFillLevel() {
    SetFillAmount(0);
    _seq = tween::Sequence(this);
    for (const auto& piece : _listFillLevel) _seq.Append(tween::Fill(piece, 1, _duration).Ease(Ease::Linear));
    return _seq;
}

void FillLevelAnimation::SetFillAmount(float fillAmount) {
    // A sequence still running would overwrite the amounts set below.
    _seq.Kill();
    for (const auto& piece : _listFillLevel) piece->SetFillAmount(fillAmount);
}

void JourneyNode::Show(const JourneyLevel& level, const JourneyLevelData& journey) {
    _level = level.level;
    // Levels count from 0 in the data and from 1 on screen.
    const std::string number = std::to_string(_level + 1);
    SetName("Node " + number);
    _refs.txtLevel->SetText(number);
    _refs.txtLevelUnlock->SetText(number);
    UpdateLevelIndicatorSpritesSet(journey.journeyAsset.sprSetLevelIndicator);

    _hasBadge = level.hasBadge;
    _refs.imgBadge->SetSprite(journey::FindSprite(level.LevelData.BadgeEmpty));
    _refs.imgBadgeSlot->SetSprite(journey::FindSprite(level.LevelData.BadgeSlot));
    _refs.imgCurrentBadgeIndicator->SetSprite(journey::FindSprite(level.LevelData.BadgeFill));

    // The last level has no next node to lead to: of 20 levels, level 19 hides its path.
    _refs.lineProgress->SetActive(level.level + 1 < journey.LevelCount());
    _refs.fillLevelAnim->SetFillAmount(0);
    if (_refs.prop) {
        const std::vector<std::string>& props = journey.journeyAsset.props;
        // The prop changes with each wave of the path. With 2 props, levels 0 to 3 take the first,
        // 4 to 7 the second, and level 8 starts over. The list must not be empty, as its size is
        // the divisor.
        _refs.prop->SetSprite(journey::FindSprite(props.at(level.level / NODES_PER_WAVE % props.size())));
    }
    SetLevelUnlocked();
}

// Call it only on a node for which HasPicture() is true, since the image and the quote are used
// unchecked. With 3 pictures and 2 quotes, index 4 shows picture 1 and hides the quote's holder.
void JourneyNode::ShowPicture(const JourneyLevelData& journey, int index) {
    const std::vector<std::string>& pictures = journey.journeyAsset.themeImages;
    _refs.imgLevel->SetSprite(journey::FindSprite(pictures.at(index % pictures.size())));

    const bool hasQuote = index < std::ssize(journey.ListQuote);
    _refs.Quote->Parent()->SetActive(hasQuote);
    if (hasQuote) journey::ShowText(*_refs.Quote, journey.ListQuote[index]);
}

void JourneyNode::UpdateLevelIndicatorSpritesSet(const JourneyLevelIndicatorSpritesSet& markers) {
    _refs.ImgNormalIndicator->SetSprite(journey::FindSprite(markers.sprLevelNormal));
    _refs.imgCompletedLevel->SetSprite(journey::FindSprite(markers.sprLevelCompleted));
    _refs.imgCurrentLevel->SetSprite(journey::FindSprite(markers.sprLevelCurrent));
}

// Either the numbered marker or the badge slot is visible, and the look then picks the parts
// inside it. The parts of the hidden holder are set too, which does no harm.
void JourneyNode::SetLook(Look look) {
    const UserProfileData& profile = UserProfileData::Ins();
    const bool isCurrent = look == Look::Current, isPassed = look == Look::Passed;
    // A locked node shows the numbered marker even if its level has a badge.
    const bool showsBadge = _hasBadge && look != Look::Locked;
    // The current level lights up over its unlit look while the map steps onto it.
    const bool isUnlit = isCurrent ? profile.isLevelUpJourney : !isPassed;

    _refs.objLevelIndicator->SetActive(!showsBadge);
    _refs.ImgNormalIndicator->SetActive(isUnlit);
    _refs.imgCurrentLevel->SetActive(isCurrent);
    _refs.imgCompletedLevel->SetActive(isPassed);
    // A locked node counts as unlit but is excluded here, so it shows neither number.
    _refs.txtLevelUnlock->SetActive(isUnlit && look != Look::Locked);
    _refs.txtLevel->SetActive(!isUnlit);
    _refs.txtLevel->SetColor(isPassed ? _refs.completedInk : _refs.currentInk);

    _refs.badgeSlot->SetActive(showsBadge);
    _refs.imgBadgeSlot->SetActive(isUnlit);
    _refs.imgCurrentBadgeIndicator->SetActive(isCurrent);
    _refs.imgBadge->SetActive(isPassed);
}

void JourneyNode::SetLevelUnlocked() {
    SetLook(Look::Ahead);
}

void JourneyNode::SetLevelEmptyBadge() {
    EngineLog::LogI("[JourneyLevel] SetLevelEmptyBadge at Level={}", _level);
    SetLook(Look::Current);
}

void JourneyNode::SetLevelCompleted() {
    SetLook(Look::Passed);
}

void JourneyNode::SetupBadge() {
    SetLook(Look::Passed);
}

void JourneyNode::SetLevelLocked() {
    SetLook(Look::Locked);
}

void JourneyNode::SetLevelBeingDeveloped(const std::string& picture, const JourneyLevelIndicatorSpritesSet& markers) {
    SetLevelLocked();
    UpdateLevelIndicatorSpritesSet(markers);
    _refs.fillLevelAnim->SetFillAmount(0);
    // Nodes with a large image show the picture there, others on their prop; a node with neither
    // shows none.
    if (const auto image = _refs.imgLevel ? _refs.imgLevel : _refs.prop) image->SetSprite(picture);
}

void JourneyNode::AddButtonEvent() {
    // An enabled button is taken as already connected and skipped, so calling this again for the
    // same node doesn't make one tap start the level twice. The image holder may be absent.
    for (const engine::Ref<ui::Button>& button : {Marker(), _refs.btnImageHolder}) {
        if (!button || button->IsEnabled()) continue;
        button->SetEnabled(true);
        button->clicked.Connect(this, PlayCurrentLevel);
    }
}

void JourneyNode::PutBehindMarker(const engine::Ref<engine::Node>& glow) {
    glow->SetParent(Marker(), engine::Keep::Local);
    glow->SetAsFirstSibling();
}

void JourneyNode::SetMarkerFill(float amount) {
    (_hasBadge ? _refs.imgCurrentBadgeIndicator : _refs.imgCurrentLevel)->SetFillAmount(amount);
}

tween::Handle JourneyNode::DOFillBadge() {
    return FillUp(_refs.imgCurrentBadgeIndicator);
}

tween::Handle JourneyNode::DOFillLevel() {
    return FillUp(_refs.imgCurrentLevel);
}

// The badge swells to 1.4 and settles at its resting scale of 1.17, in 0.4 seconds altogether.
tween::Handle JourneyNode::ScaleOnReceive() {
    constexpr float STEP_SECONDS = 0.2f;
    return tween::Sequence(this)
        .Append(tween::Scale(_refs.imgBadge, 1.4f, STEP_SECONDS))
        .Append(tween::Scale(_refs.imgBadge, BADGE_SCALE, STEP_SECONDS));
}

void JourneyEndRibbon::SetupRibbon(const JourneyLevelData& journeyLevelData) {
    _refs.ribbon->SetSprite(journey::FindSprite(journeyLevelData.ribbonSet.ribbon));
    _refs.ribbonContent->SetSprite(journey::FindSprite(journeyLevelData.ribbonSet.ribbonContent));
}

void JourneyEndRibbon::ToggleRibbon(bool playEffect) {
    constexpr float DELAY_SECONDS = 1, UNROLL_SECONDS = 0.5f;

    EngineLog::LogI("ToggleRibbon journey end");
    // At zero width the ribbon can be active through the delay without being seen.
    // IsRibbonActive() is therefore already true a second before it starts to unroll.
    _refs.ribbonObject->SetScale({0, 1});
    _refs.ribbonObject->SetActive(playEffect);
    if (!playEffect) return;

    tween::DelayedCall(this, DELAY_SECONDS, [this] {
        SoundManager::Play(SoundManager::SOUND_CONGRATULATION);
        _refs.confetti->SetActive(true);
        tween::ScaleX(_refs.ribbonObject, 1, UNROLL_SECONDS).Ease(Ease::OutBack);
    });
}
