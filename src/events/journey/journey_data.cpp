/*
 * Reads journeys and level collections from JSON, refuses what is too large or unplayable, and
 * answers questions about titles and levels. Reading a journey also dresses it: the pictures are
 * worked out from the theme and never stored, so the later checks can already rely on them.
 * ParseJourney then examines sizes, duration, theme and each level, whereas ParseCollection stops
 * at sizes and durations. The size checks return a fault as text, which the parsers turn into an
 * exception.
 */
#include "events/journey/journey_data.h"

#include <fmt/ranges.h>

#include "data/user_profile_data.h"
#include "engine/assets/terms.h"
#include "events/journey/level_rules.h"
#include "numberpair/board/game_mode_names.h"
#include "toolkit/log/engine_log.h"
#include "toolkit/util/game_utils.h"

namespace {

constexpr int LONGEST_DAYS = 3650;

// Both entries are needed, because TitleOf may read the second one; a single title counts as none.
bool HasLiteralTitles(const std::vector<std::string>& titles) {
    return titles.size() >= 2;
}

/// A term, or the title itself in the current language.
std::string TitleOf(const std::string& term, const std::vector<std::string>& titles) {
    // A term wins over the literal titles, even if it turns out to be unknown. Without one,
    // Vietnamese takes entry 1 and every other language entry 0.
    if (!term.empty()) return term;
    return HasLiteralTitles(titles) ? titles[terms::LanguageCode() == "vi" ? 1 : 0] : "";
}

/// Gives the journey its theme's pictures, and each badge level the next of its badges.
void Dress(JourneyLevelData& data) {
    // The reference is to the copy stored in the journey, not to what Of returned, so it stays
    // valid throughout the loop.
    const JourneyAsset& art = data.journeyAsset = JourneyAsset::Of(data.theme);
    data.obstacleSet = {art.gemSet.RockBackground};
    data.ribbonSet = {"journey/ribbon", "kit/crown"};

    for (int badge = 0; LevelData & level : data.levelDatas) {
        if (!level.hasBadge) continue;
        // The counter moves on only at badge levels, so the pictures follow the order of badges,
        // not of levels. Slots and fills start again when they run out: with three slots, the
        // fifth badge has index 4 and gets slot 1. The empty picture does not wrap here, and
        // ParseJourney refuses a badge level left without one.
        level.BadgeEmpty = journey::PictureAt(art.sprBadgeEmpty, badge);
        level.BadgeSlot = art.sprBadgeSlot[badge % art.sprBadgeSlot.size()];
        level.BadgeFill = art.sprBadgeFill[badge % art.sprBadgeFill.size()];
        ++badge;
    }
}

using Fault = std::optional<std::string>;

Fault FindListFault(std::string_view name, const std::vector<std::string>& texts, size_t mostBytes) {
    if (std::ssize(texts) > journey::MOST_ENTRIES) {
        return fmt::format("its {} has more than {} entries", name, journey::MOST_ENTRIES);
    }
    for (const std::string& text : texts) {
        // The limit is in bytes, so accented letters, which take more than one in UTF-8, use it up
        // faster.
        if (text.size() > mostBytes) return fmt::format("an entry of its {} is longer than {} bytes", name, mostBytes);
    }
    return {};
}

/// Before it is read, which takes longest of all.
engine::Json ParseSmall(std::string_view text) {
    if (text.size() > journey::MOST_JSON_BYTES) {
        throw engine::Error(fmt::format("it is larger than {} MB", journey::MOST_JSON_BYTES >> 20));
    }
    return engine::Json::Parse(text);
}

void CheckDuration(const JourneyLevelData& data) {
    // Days and hours are bounded separately, and both ends are allowed: 0 and 3650 days pass, 3651
    // throws. The limit for hours is 3650 * 24 = 87600.
    if (data.durationInDays < 0 || data.durationInDays > LONGEST_DAYS || data.durationInHours < 0 ||
        data.durationInHours > LONGEST_DAYS * 24) {
        throw engine::Error("a journey's duration is out of range");
    }
}

}  // namespace

void LevelData::CopyOnlyData(const LevelData& levelData) {
    // The comparison has to come before the assignments, since the log shows old values beside new
    // ones. It only decides whether to log: a change in the target, layout or opening pieces is
    // copied without a message.
    if (Mode != levelData.Mode || gemAmount != levelData.gemAmount || targetBlockScore != levelData.targetBlockScore ||
        targetScore != levelData.targetScore) {
        EngineLog::LogI(
            "[LevelCollection] Copy new data from cloud lastMode={} curMode={} lastScore={} newScore={} gem={}",
            numberpair::NameOf(Mode), numberpair::NameOf(levelData.Mode), targetScore, levelData.targetScore,
            gemAmount);
    }
    Mode = levelData.Mode;
    gemAmount = levelData.gemAmount;
    targetBlockScore = levelData.targetBlockScore;
    targetScore = levelData.targetScore;
    Target = levelData.Target;
    MapMatrix = levelData.MapMatrix;
    ColorMatrix = levelData.ColorMatrix;
    FirstBlockSpawn = levelData.FirstBlockSpawn;
}

void LevelData::CopyData(const LevelData& levelData) {
    CopyOnlyData(levelData);
    // Only the flag comes along. The badge's picture names stay as they were, because they belong
    // to the journey's theme.
    hasBadge = levelData.hasBadge;
}

std::string LevelData::ToString() const {
    // Gem is the number of entries in the list, not their sum: amounts of 5 and 7 print as 2.
    return fmt::format("Mode: {} - Gem: {} - Score(B): {} - Score: {}", numberpair::NameOf(Mode), gemAmount.size(),
                       targetBlockScore, targetScore);
}

void LevelData::Fields(engine::Archive& field) {
    field("Mode", Mode);
    field("gemAmount", gemAmount);
    field("targetBlockScore", targetBlockScore);
    field("targetScore", targetScore);
    field("Target", Target);
    field("FirstBlockSpawn", FirstBlockSpawn);
    field("hasBadge", hasBadge);
    field("MapMatrix", MapMatrix);
    field("ColorMatrix", ColorMatrix);
}

std::string JourneyLevelData::GetTitle() const {
    return TitleOf(title, TitlesForLanguage);
}

std::string JourneyLevelData::ShownTitle() const {
    // Going through the phrase keeps this text and a label that follows the language in agreement.
    return TitlePhrase().Say();
}

terms::Phrase JourneyLevelData::TitlePhrase() const {
    // The titles go with the phrase: a label may outlive the journey that it names, read anew from its bundle.
    return terms::Phrase::Following(
        [term = title, titles = TitlesForLanguage] { return journey::InPlayersLanguage(TitleOf(term, titles)); });
}

std::string JourneyLevelData::GetTitleForTracking() const {
    std::string name;
    // The first language is used whatever the player has chosen, so one journey is tracked under
    // one name. A title that is not a known term leaves the name empty, as the literal titles
    // count only when there is no term at all.
    if (terms::Has(title)) name = terms::TranslateTo(terms::Languages().front(), title);
    if (title.empty() && HasLiteralTitles(TitlesForLanguage)) name = TitlesForLanguage[0];
    return GameUtils::ToLowerAndNoSpace(GameUtils::RemoveSpecialCharacters(name));
}

const LevelData* JourneyLevelData::GetJourneyLevel(int index) const {
    // The pointer leads into the journey's own list, so it must not be kept once that list changes
    // or the journey is gone.
    return index >= 0 && index < LevelCount() ? &levelDatas[index] : nullptr;
}

const LevelData* JourneyLevelData::GetCurJourneyPlayed() const {
    // The level to play counts from 1 and the list from 0: for level 5 this reads index 4.
    const LevelData* level = GetJourneyLevel(UserProfileData::Ins().journeyLevelToPlay - 1);
    if (!level) EngineLog::LogE("Level played out of range");
    return level;
}

const LevelData* JourneyLevelData::GetLastJourneyPlayed() const {
    // The level before the one to play: for 5 this reads index 3. For 1 the index is -1, which
    // logs an error and gives null.
    const LevelData* level = GetJourneyLevel(UserProfileData::Ins().journeyLevelToPlay - 2);
    if (!level) EngineLog::LogE("Level played out of range");
    return level;
}

void JourneyLevelData::Fields(engine::Archive& field) {
    field("title", title);
    field("TitlesForLanguage", TitlesForLanguage);
    field("durationInDays", durationInDays);
    field("durationInHours", durationInHours);
    field("theme", theme);
    field("ListQuote", ListQuote);
    field("levelDatas", levelDatas);
    // This must stay after the fields above, because the pictures depend on both the theme and
    // which levels have badges. Writing skips it, as it changes the journey.
    if (field.IsReading()) Dress(*this);
}

engine::Ref<JourneyLevelData> Journey::GetJourneyData(int index) const {
    // An index outside the list and an empty entry both come out as null.
    return index >= 0 && index < std::ssize(journeyLevelData) ? journeyLevelData[index].get() : nullptr;
}

namespace journey {

std::string InPlayersLanguage(const std::string& termOrText) {
    return terms::Has(termOrText) ? terms::Translate(termOrText) : termOrText;
}

Fault FindSizeFault(const JourneyLevelData& journey) {
    if (journey.title.size() > MOST_TITLE_BYTES) {
        return fmt::format("its title is longer than {} bytes", MOST_TITLE_BYTES);
    }
    if (journey.LevelCount() > MOST_LEVELS) return fmt::format("it has more than {} levels", MOST_LEVELS);
    if (journey.theme.badges < 0 || journey.theme.badges > Theme::MOST_BADGES) {
        return fmt::format("its theme's badges are {}, not from 0 to {}", journey.theme.badges, Theme::MOST_BADGES);
    }
    if (Fault fault = FindListFault("TitlesForLanguage", journey.TitlesForLanguage, MOST_TITLE_BYTES)) return fault;
    if (Fault fault = FindListFault("ListQuote", journey.ListQuote, MOST_TEXT_BYTES)) return fault;
    return FindListFault("theme's gemColors", journey.theme.gemColors, MOST_TEXT_BYTES);
}

Fault FindSizeFault(const Journey& collection) {
    if (std::ssize(collection.journeyLevelData) > MOST_JOURNEYS) {
        return fmt::format("it has more than {} journeys", MOST_JOURNEYS);
    }
    for (int number = 1; const auto& data : collection.journeyLevelData) {
        // An empty entry is allowed and passed over, but still counted, so the number in the
        // message is the place in the list.
        if (Fault fault = data ? FindSizeFault(*data) : std::nullopt) {
            return fmt::format("journey {}: {}", number, *fault);
        }
        ++number;
    }
    return {};
}

JourneyLevelData ParseJourney(std::string_view text) {
    JourneyLevelData data = engine::FromJson<JourneyLevelData>(ParseSmall(text));
    // Sizes come first, so that the loop over the levels below never runs on more than
    // MOST_LEVELS.
    if (const Fault fault = FindSizeFault(data)) throw engine::Error(*fault);
    CheckDuration(data);
    if (!data.theme.IsPackaged()) throw engine::Error(fmt::format("the game has no place \"{}\"", data.theme.place));
    if (data.levelDatas.empty()) throw engine::Error("the journey has no levels");

    for (int number = 1; const LevelData& level : data.levelDatas) {
        // Each level is judged against the gems of this journey's theme, which reading has already
        // filled in.
        if (const auto fault = FindFault(level, data.journeyAsset.gemSet)) {
            throw engine::Error(fmt::format("level {}: {}", number, *fault));
        }
        // This happens when a journey has more badge levels than its theme has empty-badge
        // pictures.
        if (level.hasBadge && level.BadgeEmpty.empty()) {
            throw engine::Error(fmt::format("level {}: the theme has no badge left for it", number));
        }
        ++number;
    }
    return data;
}

Journey ParseCollection(std::string_view text) {
    Journey collection = engine::FromJson<Journey>(ParseSmall(text));
    if (collection.journeyLevelData.empty()) throw engine::Error("the level collection has no journeys");
    if (const Fault fault = FindSizeFault(collection)) throw engine::Error(*fault);
    for (const auto& data : collection.journeyLevelData) {
        // An empty entry holds no duration to check and stays in the collection, so later journeys
        // keep their index.
        if (data) CheckDuration(*data);
    }
    return collection;
}

}  // namespace journey
