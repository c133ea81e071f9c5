// The data folders that the trials start from, and what they ask of a folder afterwards.
#pragma once

#include "life.h"

namespace soak {

constexpr const char* PROGRESS_FILE = "progress.gd";
constexpr const char *PROFILE = "UserProfileData", *DAILY_STORE = "DailyChallengeSave", *JOURNEY = "JourneyProfileData";

/// The records that play keeps, of the game's kinds of record.
const std::vector<std::string>& Records();

/// The folder of a player with a daily challenge won and a game of every kind under way.
struct Save {
    Files files;
    /// The keys of its preferences, but for the records'.
    std::vector<std::string> keys;
};

/// How far its player has come.
enum class Stage { FirstJourney, BeforeBadge, SecondJourney, LastLevel, DownloadedJourney };

/// Made by playing when first asked for. It fits only this folder, whose path is part of the records' keys.
const Save& SaveAt(Stage stage, const std::filesystem::path& folder);

/// Something that is not what the game keeps, where it keeps a file or a folder: a pipe, a link out of the data folder,
/// or a folder for a file and a file for a folder. The game must neither wait on it nor write through it.
class Oddity {
public:
    /// Picks one by the number, or none at all.
    Oddity(int number, std::filesystem::path folder);

    /// Into the folder, which must have been written just before.
    void Plant() const;
    /// Throws if anything was written where the link leads.
    void ExpectNothingWrittenOutside() const;

private:
    enum class Kind { None, Pipe, Link, Other };

    std::filesystem::path _folder;
    std::string _place;
    Kind _kind = Kind::None;
};

// From inside a run:

/// The stored text of a record, or the bytes of the progress file.
std::string ReadStored(const std::string& name);
/// A record as the game holds it once it has loaded it, in the form in which it stores it whole.
std::string HeldText(const std::string& name);
/// A record as the preferences hold it, in the same form, read as a start reads it: one that cannot be read, or is not
/// there, as a start begins it afresh.
std::string StoredWhole(const std::string& name);

/// The daily challenges of the folder's player and of the full months before, as one text in the form that the game
/// kept them in before it kept them in rows. Three days of four are won and the fourth is under way, each with the
/// boards of the folder's own day under way.
std::string OldDailyText();

/// Notes what a player would hate to lose from the stored records.
class Belongings {
public:
    Belongings();

    /// Throws unless those records can still be read, none was set aside, and they hold no less than they did.
    void ExpectIntact(std::string_view except = {}) const;

private:
    std::map<std::string, std::vector<int64_t>> _achievements;
};

}  // namespace soak
