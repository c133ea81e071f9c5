/*
 * Tests the platform layer against a real file system, real sockets and real SQLite files:
 * options, preferences, files, bundles, analytics, remote values and HTTP. Most tests open a
 * Session on a folder of their own, end it to bring everything to the disk, change the bytes
 * there, and open it again to see what a start makes of them. Answers arrive only when the session
 * is polled, so a request is followed by Settle. Logged lines are captured and counted, because an
 * operator should get one clear line for each trouble and no more.
 */
#include "platform/platform.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <gmock/gmock.h>
#include <linux/fs.h>
#include <netinet/in.h>
#include <sched.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <fstream>
#include <mutex>
#include <set>
#include <span>
#include <sstream>
#include <thread>

#include "engine/base/clock.h"
#include "engine/base/json.h"
#include "platform/ad_network.h"
#include "platform/analytics.h"
#include "platform/bundle.h"
#include "platform/digest.h"
#include "platform/files.h"
#include "platform/http.h"
#include "platform/preferences.h"
#include "platform/remote_values.h"
#include "platform/settings.h"
#include "support/btrees.h"
#include "support/console_capture.h"
#include "support/cost.h"
#include "support/disk_calls.h"
#include "support/full_disk.h"
#include "support/paced_peer.h"
#include "support/test_authority.h"
#include "support/web_server.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using testing::Contains;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Gives every test a scratch folder and a data folder inside it that does not exist yet, so that a
// test can tell whether a start made it. The running platform is held as an optional, since many
// tests end it and start it again.
class PlatformTest : public testing::Test {
protected:
    PlatformTest() {
        // mkdtemp writes the chosen name over the X's, so it needs a string that may be changed.
        // The result is made canonical because tests compare it with paths in messages and with
        // DataFolder(), which would differ if the temporary folder were reached through a link.
        std::string pattern = fs::temp_directory_path() / "lumbo-test-XXXXXX";
        scratch = fs::canonical(mkdtemp(pattern.data()));
        folder = scratch / "data";
    }
    ~PlatformTest() override {
        // The session ends before its folder goes, as it still has files open there. Failures that
        // the engine collected during the test are taken last, so that one raised while the
        // session ends counts as well.
        session.reset();
        fs::remove_all(scratch);
        EXPECT_THAT(engine::TakeFailures(), testing::IsEmpty());
    }

    void Open(const std::string& services = "local") {
        // A second call acts as the next launch of the game: the running session ends first and
        // writes what it holds, and then a new one starts on the same folder. When the start
        // throws, `session` stays empty.
        session.reset();
        session.emplace(Options{.dataDir = folder, .services = services});
    }

    void Settle() {
        // Network answers come in real time, so this sleeps a millisecond between polls instead of
        // moving the engine's clock.
        for (; session->IsBusy(); std::this_thread::sleep_for(std::chrono::milliseconds(1))) session->Poll();
    }

    // Sends one request and gives its one answer. No answer may have come by the time Send
    // returns, because callers rely on their own code running to its end first. The callback
    // writes to a local vector, so everything is settled before this returns.
    HttpResponse Fetch(HttpRequest request) {
        std::vector<HttpResponse> answers;
        Http::Get().Send(&owner, std::move(request), [&](const HttpResponse& answer) { answers.push_back(answer); });
        EXPECT_TRUE(answers.empty()) << "the answer came inside the call";
        Settle();
        EXPECT_EQ(answers.size(), 1u);
        return answers.at(0);
    }

    /// Preferences that hold "name" beside the free pages of a large value that was deleted, damaged by `damage` where
    /// a start does not look. Answers the damaged bytes.
    std::string PlantHiddenDamage(const std::string& large, const std::function<void(std::string&)>& damage) {
        Open();
        prefs::SetString("large", large);
        prefs::SetString("name", "earlier");
        prefs::DeleteKey("large");  // its pages are free now
        // Closing the last connection makes SQLite fold its log into the database file, so the
        // bytes read next are the whole of it. The damage is then made with no connection open.
        session.reset();
        std::string bytes = ReadFile(folder / "preferences.db").value();
        damage(bytes);
        WriteFile(folder / "preferences.db", bytes);
        return bytes;
    }

    fs::path scratch, folder;
    std::optional<Session> session;
    engine::Tracked owner;
};

TEST_F(PlatformTest, BadOptionsGiveOneMessageAndChangeNothing) {
    alarm(60);  // a pipe that is waited on ends the test here
    WriteFile(scratch / "list.json", "[1]");
    // A valid object followed by a megabyte of spaces, so that only its size can be the reason to
    // refuse it.
    WriteFile(scratch / "large.json", fmt::format(R"({{"TimeAdBreak": 240{}}})", std::string(1 << 20, ' ')));
    mkfifo((scratch / "pipe.json").c_str(), 0600);
    const std::pair<Options, const char*> cases[] = {
        {{.dataDir = folder, .services = "ftp://example.org"}, "--services"},
        {{.dataDir = folder, .services = "http://"}, "--services"},
        {{.dataDir = folder, .configFile = scratch / "missing.json"}, "cannot read"},
        {{.dataDir = folder, .configFile = scratch}, "cannot read"},
        {{.dataDir = folder, .configFile = scratch / "list.json"}, "one JSON object"},
        {{.dataDir = folder, .configFile = scratch / "large.json"}, "larger than 1 MB"},
        {{.dataDir = folder, .configFile = scratch / "pipe.json"}, "a pipe, not a file"},
        {{.dataDir = folder, .configFile = "/dev/zero"}, "a device, not a file"},
        {{.dataDir = scratch / "list.json" / "data"}, "cannot write to the data folder"},
        {{.dataDir = "/proc"}, "cannot write to the data folder"},
    };
    for (const auto& bad : cases) {
        EXPECT_THAT([&] { Session{bad.first}; }, ThrowsMessage<engine::Error>(HasSubstr(bad.second)));
    }
    // Every one of these is refused before anything is made, so not even the data folder exists.
    EXPECT_FALSE(fs::exists(folder));
    alarm(0);

    // The developer names the file, and may name it through a link.
    WriteFile(scratch / "config.json", R"({"TimeAdBreak": 240})");
    fs::create_symlink(scratch / "config.json", scratch / "link.json");
    EXPECT_NO_THROW(Session({.dataDir = folder, .configFile = scratch / "link.json"}));
}

/// Sets a variable of the environment for as long as it lives.
class Setting {
public:
    Setting(const char* name, const std::string& value) : _name(name) {
        // An unset variable and an empty one are told apart: the optional stays empty only when
        // there was none, and the destructor then removes the variable instead of setting it to an
        // empty text.
        if (const char* earlier = std::getenv(name)) _earlier = earlier;
        setenv(name, value.c_str(), 1);
    }
    ~Setting() { _earlier ? setenv(_name, _earlier->c_str(), 1) : unsetenv(_name); }

private:
    // Only the pointer is kept, so the name must outlive the object, as a literal does.
    const char* _name;
    std::optional<std::string> _earlier;
};

TEST_F(PlatformTest, TheUsersFolderPassesOverAnEmptyOrRelativeDataHome) {
    const std::string home = scratch / "home", dataHome = scratch / "share";
    // An empty data home put before "/lumbo" would give a folder at the root of the disk. One may
    // already be there on this machine, so the test checks that nothing changed, not that none
    // exists.
    const bool wasAtTheRoot = fs::exists("/lumbo");
    const Setting homeSetting("HOME", home), dataHomeSetting("XDG_DATA_HOME", "");
    for (const char* passedOver : {"", "relative"}) {
        // Set directly, without a Setting for each value: dataHomeSetting above already puts the
        // first value back when the test ends.
        setenv("XDG_DATA_HOME", passedOver, 1);
        const Session user({});
        EXPECT_EQ(DataFolder(), home + "/.local/share/lumbo") << passedOver;
    }
    EXPECT_FALSE(fs::exists("relative"));
    EXPECT_EQ(fs::exists("/lumbo"), wasAtTheRoot);

    setenv("XDG_DATA_HOME", dataHome.c_str(), 1);
    const Session user({});
    EXPECT_EQ(DataFolder(), dataHome + "/lumbo");
}

TEST_F(PlatformTest, AFolderIsOneFolderUnderAnyNameAndTakesOneInstance) {
    fs::create_directory(folder);
    fs::create_directory_symlink(folder, scratch / "link");
    // The same folder, reached through a link and with a dot at its end, must come out under its
    // one real name, or the check for a second instance could be passed by spelling the path
    // another way.
    session.emplace(Options{.dataDir = scratch / "link/."});
    EXPECT_EQ(DataFolder(), folder);

    EXPECT_THAT([&] { Session({.dataDir = folder}); }, ThrowsMessage<engine::Error>(HasSubstr("already running")));
    // The refused second instance must not have taken anything from the first, which still writes,
    // and whose value is there after the next start.
    prefs::SetInt("still", 1);
    Open();
    EXPECT_EQ(prefs::GetInt("still"), 1);
}

TEST_F(PlatformTest, PreferencesKeepTheirKindsAcrossRuns) {
    // The length is given because the text holds a zero byte, where a plain literal would end: 30
    // letters, the zero and two letters of three bytes each make 37. The quote and the comment
    // marks would break a statement put together from text.
    const std::string awkward("'); DROP TABLE preferences; --\0日本", 37);
    Open();
    prefs::SetInt("int", -7);
    prefs::SetFloat("float", 2.0f);
    prefs::SetString("digits", "007");
    prefs::SetString(awkward, awkward);
    prefs::SetInt("gone", 1);
    prefs::DeleteKey("gone");

    Open();
    EXPECT_EQ(prefs::GetInt("int"), -7);
    EXPECT_EQ(prefs::GetFloat("float"), 2.0f);
    EXPECT_EQ(prefs::GetString("digits"), "007");
    // Digits stored as a text stay a text: asked for as a number, the key gives the default, and
    // the leading zeros of "007" are not lost.
    EXPECT_EQ(prefs::GetInt("digits", 5), 5);
    EXPECT_EQ(prefs::GetString(awkward), awkward);
    EXPECT_FALSE(prefs::HasKey("gone"));
}

TEST_F(PlatformTest, DamagedPreferencesAreSetAsideAndNeverOverwritten) {
    Open();
    // A value this long runs over several pages, so the second damage, a cut after 9000 bytes,
    // leaves a file with a sound beginning whose later pages are gone.
    prefs::SetString("long", std::string(20000, 'x'));
    session.reset();
    const fs::path file = folder / "preferences.db";
    const std::string damages[] = {"This is no database at all", ReadFile(file)->substr(0, 9000)};

    for (const std::string& damage : damages) {
        // The session is closed, so this replaces the file between two runs. In the second round
        // it replaces the fresh file that the first round's start had made.
        WriteFile(file, damage);
        const ConsoleCapture console;
        Open();
        EXPECT_THAT(console.lines, Contains(HasSubstr("preferences cannot be read")));
        EXPECT_FALSE(prefs::HasKey("long"));
        session.reset();
    }
    // Each damaged file is kept byte for byte under the next free number, so the second does not
    // replace the first.
    EXPECT_EQ(ReadFile(folder / "preferences.db.damaged-1"), damages[0]);
    EXPECT_EQ(ReadFile(folder / "preferences.db.damaged-2"), damages[1]);
}

TEST_F(PlatformTest, DamageThatShowsOnlyAfterTheStartLosesNothing) {
    const std::string large(6000, 'l');
    const struct {
        const char* what;
        std::function<void(std::string&)> damage;
    } cases[] = {
        // SQLite meets it when a write needs a page.
        {"a list of free pages that leads out of the file", [](std::string& bytes) { bytes[35] ^= 0x40; }},
    };
    for (const auto& hidden : cases) {
        fs::remove_all(folder);
        const std::string bytes = PlantHiddenDamage(large, hidden.damage);

        const ConsoleCapture console;
        Open();
        // The start reads the rows and needs no free page, so it has nothing to report yet.
        EXPECT_THAT(console.lines, testing::IsEmpty()) << hidden.what;
        prefs::SetInt("count", 1);
        // This value is too large for the page of its row and needs further pages, so here SQLite
        // turns to the damaged list. The write must still succeed, in a new file with all that the
        // game had.
        prefs::SetString("large", large);
        prefs::Save();
        EXPECT_THAT(console.lines, testing::ElementsAre(HasSubstr("a new file holds what the game had")))
            << hidden.what;
        // Written after the renewal, so it shows that the connection has moved to the new file.
        // The reopening below must find it there and add no further line.
        prefs::SetInt("count", 2);

        Open();
        EXPECT_EQ(prefs::GetString("name"), "earlier") << hidden.what;
        EXPECT_EQ(prefs::GetString("large"), large) << hidden.what;
        EXPECT_EQ(prefs::GetInt("count"), 2) << hidden.what;
        EXPECT_TRUE(ReadFile(folder / "preferences.db.damaged-1") == bytes) << hidden.what;
        EXPECT_EQ(console.lines.size(), 1u) << hidden.what;
    }
}

// SQLite finds a key's row through the index. With an entry that leads elsewhere, removing berry
// would remove apple and setting it would change apple's value, so each kind of write has to
// notice first and leave the other rows alone.
TEST_F(PlatformTest, AnIndexThatLeadsAKeyToAnotherRowIsFoundBeforeAWriteCanLandThere) {
    const struct {
        const char* what;
        std::function<void()> write;
        std::optional<std::string> berry;
    } cases[] = {
        {"a removal", [] { prefs::DeleteKey("berry"); }, std::nullopt},
        {"a value", [] { prefs::SetString("berry", "green"); }, "green"},
        {"a batch",
         [] {
             prefs::Batch batch;
             batch.DeleteKey("berry");
             batch.SetString("date", "brown");
             EXPECT_TRUE(batch.Commit());
         },
         std::nullopt},
    };
    for (const auto& write : cases) {
        fs::remove_all(folder);
        Open();
        // In this order their rows are the first three.
        prefs::SetString("apple", "red");
        prefs::SetString("berry", "ripe");
        prefs::SetString("cherry", "ripe");
        session.reset();
        // An entry of the index holds its key and then the row that it leads to: berry's is made to lead to apple's.
        std::string bytes = ReadFile(folder / "preferences.db").value();
        // The index is told from the table by what follows the key: in the index it is the row
        // number 2, in the table the value "ripe". So the search cannot hit the table's copy.
        const size_t entry = bytes.find(std::string("berry\x02", 6));
        ASSERT_NE(entry, std::string::npos);
        // Five letters further on stands the row number, and 1 is the row of apple.
        bytes[entry + 5] = '\x01';
        WriteFile(folder / "preferences.db", bytes);

        const ConsoleCapture console;
        Open();
        write.write();
        EXPECT_THAT(console.lines, Contains(HasSubstr("the index leads the key berry to the row of another")))
            << write.what;
        Open();
        EXPECT_EQ(prefs::GetString("apple"), "red") << write.what;
        EXPECT_EQ(prefs::GetString("cherry"), "ripe") << write.what;
        // A key that is missing is shown as an empty optional, so one comparison covers both the
        // removal and the new value.
        EXPECT_EQ(prefs::HasKey("berry") ? std::optional(prefs::GetString("berry")) : std::nullopt, write.berry)
            << write.what;
    }
}

TEST_F(PlatformTest, ARenewalCutShortByAKillLeavesTheOldFileOrAllOfTheNew) {
    const fs::path file = folder / "preferences.db", draft = folder / "preferences.db.new";
    const fs::path log = folder / "preferences.db-wal", staleLog = scratch / "stale-wal";
    Open();
    prefs::SetString("kept", "stale");
    // Copied while the session is open, so this log still holds the write of "stale". Played into
    // a later file, it would bring that old value back.
    fs::copy_file(log, staleLog);
    prefs::SetString("kept", "old");
    session.reset();

    // Cut short while the new file was being written: the old one is still in its place.
    WriteFile(draft, "half of a database");
    Open();
    // Half a draft beside a whole file means the renewal never got as far as moving anything, so
    // the draft is dropped and the old file counts.
    EXPECT_EQ(prefs::GetString("kept"), "old");
    prefs::SetString("kept", "new");
    session.reset();
    EXPECT_FALSE(fs::exists(draft));

    // Cut short once the damaged file had gone aside, but not yet its log, which must not be played into the new.
    fs::rename(file, draft);
    fs::copy_file(staleLog, log);
    Open();
    EXPECT_EQ(prefs::GetString("kept"), "new");
    EXPECT_FALSE(fs::exists(draft));
    EXPECT_TRUE(ReadFile(folder / "preferences.db-wal.damaged-1") == ReadFile(staleLog));
}

/// Root writes to a file whatever its mode says, but not to one that is immutable. False when neither can be had.
bool SetWritable(const fs::path& file, bool writable) {
    // Without root, mode 0 is enough, and it takes away reading as well as writing.
    if (geteuid() != 0) return chmod(file.c_str(), writable ? 0644 : 0) == 0;
    const int descriptor = open(file.c_str(), O_RDONLY);
    // The flags are read first so that only the immutable bit changes. On a file system without
    // such flags the first call fails, and `done` stays false through the rest.
    int flags = 0;
    bool done = ioctl(descriptor, FS_IOC_GETFLAGS, &flags) == 0;
    flags = writable ? flags & ~FS_IMMUTABLE_FL : flags | FS_IMMUTABLE_FL;
    done = done && ioctl(descriptor, FS_IOC_SETFLAGS, &flags) == 0;
    close(descriptor);
    return done;
}

// These obstacles are not damage: the preferences behind them may be whole. So the start has to
// stop with a reason instead of setting the file aside and going on with an empty one.
TEST_F(PlatformTest, PreferencesThatCannotBeOpenedStopTheStartAndAreLeftAsTheyWere) {
    Open();
    prefs::SetString("kept", "yes");
    session.reset();
    const fs::path database = folder / "preferences.db", log = folder / "preferences.db-wal";
    const fs::path moved = scratch / "moved.db";
    const std::string bytes = ReadFile(database).value();

    const auto moveAway = [&] { fs::rename(database, moved); };
    // Removes whatever the obstacle put in the database's place and then brings the real file back
    // from the scratch folder, so each case begins with the same bytes.
    const auto moveBack = [&] {
        fs::remove(database);
        fs::rename(moved, database);
    };
    const auto removeLog = [&] { fs::remove_all(log); };
    // Root is stopped only by the immutable mark and other users by the mode, so the reason in the
    // message depends on who runs the test.
    const std::string unwritable =
        fmt::format("cannot be written: {}",
                    geteuid() == 0 ? "Operation not permitted (it is marked immutable)" : "Permission denied");
    const struct {
        const char* what;
        std::function<bool()> obstruct;
        std::function<void()> clear;
        std::string reason = "cannot open";
    } obstacles[] = {
        {"a folder for the log", [&] { return fs::create_directory(log); }, removeLog},
        {"a link for the log", [&] { return fs::create_symlink(scratch / "log", log), true; }, removeLog},
        {"a pipe for the log", [&] { return mkfifo(log.c_str(), 0600) == 0; }, removeLog},
        {"an unwritable log", [&] { return WriteFile(log, "") && SetWritable(log, false); },
         [&] { SetWritable(log, true), removeLog(); }, "preferences.db-wal " + unwritable},
        {"an unwritable database", [&] { return SetWritable(database, false); }, [&] { SetWritable(database, true); },
         "preferences.db " + unwritable},
        {"a link to the database", [&] { return moveAway(), fs::create_symlink(moved, database), true; }, moveBack},
        {"a pipe for the database", [&] { return moveAway(), mkfifo(database.c_str(), 0600) == 0; }, moveBack},
    };
    alarm(60);  // a pipe that is waited on ends the test here
    for (const auto& obstacle : obstacles) {
        // An obstacle that could not be made is cleared all the same, because part of it may
        // exist, such as the empty log that could not be marked.
        if (!obstacle.obstruct()) {
            obstacle.clear();
            continue;  // as root, on a file system that has no immutable files
        }
        EXPECT_THAT([&] { Open(); }, ThrowsMessage<engine::Error>(HasSubstr("cannot open"))) << obstacle.what;
        // Opened a second time, which also shows that a refused start changes nothing that would
        // let the next one through.
        EXPECT_THAT([&] { Open(); }, ThrowsMessage<engine::Error>(HasSubstr(obstacle.reason))) << obstacle.what;
        obstacle.clear();
        EXPECT_TRUE(ReadFile(database) == bytes) << obstacle.what;
        EXPECT_FALSE(fs::exists(folder / "preferences.db.damaged-1")) << obstacle.what;
        // Nothing may have been made through the link that stood in the log's place.
        EXPECT_EQ(ReadFile(scratch / "log"), std::nullopt) << obstacle.what;
    }
    alarm(0);
    Open();
    EXPECT_EQ(prefs::GetString("kept"), "yes");
}

TEST_F(PlatformTest, AFolderPathTooLongForThePreferencesIsRefusedAtTheStart) {
    // SQLite takes a database's path of up to 512 characters, less the 8 of "-journal".
    const auto folderOfLength = [&](size_t length) {
        // Adds folders of at most 100 letters until the path has exactly the wanted length,
        // because one name of several hundred letters is more than common file systems take. The 1
        // taken off is the slash before each name.
        fs::path deep = scratch;
        while (deep.native().size() < length)
            deep /= std::string(std::min<size_t>(100, length - deep.native().size() - 1), 'a');
        return deep;
    };
    // "/preferences.db" has 15 characters, so the longest folder has 504 - 15 = 489.
    const size_t longest = 504 - std::string_view("/preferences.db").size();
    folder = folderOfLength(longest);
    Open();
    prefs::SetInt("kept", 1);
    Open();
    EXPECT_EQ(prefs::GetInt("kept"), 1);
    session.reset();

    folder = folderOfLength(longest + 1);
    EXPECT_THAT([&] { Open(); }, ThrowsMessage<engine::Error>(HasSubstr("the data folder's path is too long")));
    // Counting the entries shows that the refusal leaves no file behind, not even an empty
    // database.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), {}), 0);
}

TEST_F(PlatformTest, AFullDiskLeavesTheEarlierValueAndTheEarlierFile) {
    Open();
    prefs::SetString("key", "earlier");
    WriteFile(folder / "file", "earlier");
    const ConsoleCapture console;

    std::optional<Replaced> written;
    // Both writes are far larger than what is left, and each must fail as a whole. One line for
    // the preference and one for the file make the two that are expected.
    OnAFullDisk([&] {
        prefs::SetString("key", std::string(200'000, 'x'));
        written = WriteFile(folder / "file", std::string(200'000, 'x'));
    });

    EXPECT_EQ(written, Replaced::No);
    EXPECT_EQ(console.lines.size(), 2u);
    // Read before the restart as well as after it: the value held in memory may not run ahead of
    // the one on the disk.
    EXPECT_EQ(prefs::GetString("key"), "earlier");
    Open();
    EXPECT_EQ(prefs::GetString("key"), "earlier");
    EXPECT_EQ(ReadFile(folder / "file"), "earlier");
}

TEST_F(PlatformTest, ABatchLastsWholeOrNotAtAll) {
    Open();
    prefs::SetString("a/1", "one");
    prefs::SetString("a/2", "two");
    prefs::SetString("a", "outside");
    prefs::SetString("b/1", "bee");
    // Steps for the same key count in their order, so a/4, set and then removed, is not there
    // after the commit. Keys outside "a/" are written too, to show that the listing goes by the
    // whole prefix: "a" itself does not belong to it.
    prefs::Batch batch;
    batch.SetString("a/1", "uno");
    batch.DeleteKey("a/2");
    batch.SetString("a/3", "tres");
    batch.SetString("a/4", "briefly");
    batch.DeleteKey("a/4");
    EXPECT_EQ(prefs::GetString("a/1"), "one") << "a batch is read only once it is committed";
    EXPECT_TRUE(batch.Commit());
    EXPECT_TRUE(batch.IsEmpty());

    const std::vector<std::string> listed{"a/1", "a/3"};
    EXPECT_EQ(prefs::KeysStartingWith("a/"), listed);
    Open();
    EXPECT_EQ(prefs::KeysStartingWith("a/"), listed);
    EXPECT_EQ(prefs::GetString("a/1"), "uno");
    EXPECT_EQ(prefs::GetString("a/3"), "tres");

    const ConsoleCapture console;
    batch.DeleteKey("a/3");
    batch.SetString("b/2", "small");
    batch.SetString("z", std::string(200'000, 'x'));  // the last to be written, after the others have been
    // Starts as true, so that a commit that never ran would show.
    bool committed = true;
    OnAFullDisk([&] { committed = batch.Commit(); });

    EXPECT_FALSE(committed);
    EXPECT_THAT(
        console.lines,
        testing::ElementsAre(testing::StartsWith("Cannot write the preferences under \"a/3\", \"b/2\", \"z\": ")));
    // Checked first in the running session and then after a restart. Of the failed batch neither
    // the removal of a/3 nor the small value for b/2 may be seen, though both were written before
    // the value that did not fit.
    for (const bool reopened : {false, true}) {
        if (reopened) Open();
        EXPECT_EQ(prefs::KeysStartingWith("a/"), listed) << reopened;
        EXPECT_FALSE(prefs::HasKey("b/2")) << reopened;
        EXPECT_FALSE(prefs::HasKey("z")) << reopened;
    }
    prefs::SetString("b/2", "later");  // the failed batch left nothing open behind it
    Open();
    EXPECT_EQ(prefs::GetString("b/2"), "later");

    // A disk that stays full refuses each write again: a key is named once, until a write of it lands.
    const std::string large(200'000, 'x');
    // The first line names b/2 and z. The next large value for z fails too but adds no line, as z
    // has been named. Then "short" lands, so the failure after it is named again, and that makes
    // the two lines expected.
    const std::vector<std::string> refusals = ConsoleCapture::During(engine::log::Level::Error, [&] {
        OnAFullDisk([&] {
            batch.SetString("b/2", "small");
            batch.SetString("z", large);
            EXPECT_FALSE(batch.Commit());
            prefs::SetString("z", large);
        });
        prefs::SetString("z", "short");
        OnAFullDisk([&] { prefs::SetString("z", large); });
    });
    EXPECT_THAT(refusals,
                testing::ElementsAre(testing::StartsWith("Cannot write the preferences under \"b/2\", \"z\": "),
                                     testing::StartsWith("Cannot write the preferences under \"z\": ")));
}

/// Something that is not a file where the game keeps one.
enum class Oddity { Pipe, Link, Folder, Socket };

/// A socket that nothing listens on any more, as a program that ended leaves behind.
void PlantSocket(const fs::path& path) {
    sockaddr_un address{.sun_family = AF_UNIX, .sun_path = {}};
    // A socket's path has to fit into a fixed array with its closing zero. A longer scratch path
    // stops this function here instead of binding to a shortened name.
    ASSERT_LT(path.native().size(), sizeof address.sun_path);
    path.native().copy(address.sun_path, sizeof address.sun_path - 1);
    const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    EXPECT_EQ(bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0) << path;
    // Closing does not remove the name from the folder, and that leftover is what the tests need.
    close(socket);
}

// Puts an oddity where a file belongs, after removing what was there. The folder gets an entry of
// its own, because an empty one could be removed or replaced more easily than one with something
// inside. `outside` matters only for a link.
void Plant(const fs::path& path, Oddity oddity, const fs::path& outside) {
    fs::remove_all(path);
    switch (oddity) {
        case Oddity::Pipe: ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); break;
        case Oddity::Link: fs::create_symlink(outside, path); break;
        case Oddity::Folder: fs::create_directories(path / "inside"); break;
        case Oddity::Socket: PlantSocket(path); break;
    }
}

fs::file_type TypeOf(Oddity oddity) {
    // Indexed by the value of the enumeration, so the order here and in KindOf must follow that of
    // Oddity.
    constexpr fs::file_type TYPES[] = {fs::file_type::fifo, fs::file_type::symlink, fs::file_type::directory,
                                       fs::file_type::socket};
    return TYPES[static_cast<int>(oddity)];
}

/// What a reader calls it.
std::string KindOf(Oddity oddity) {
    constexpr const char* KINDS[] = {"a pipe", "a link", "a folder", "a socket"};
    return KINDS[static_cast<int>(oddity)];
}

TEST_F(PlatformTest, NothingOddInTheDataFolderIsWaitedOnOrWrittenThrough) {
    alarm(60);  // a pipe that is waited on ends the test here
    const fs::path outside = scratch / "outside";
    WriteFile(outside, "outside");
    Open();
    // Without this the journal would record nothing, and its case below would have no file to look
    // at.
    Analytics::Get().SetCollectionEnabled(true);
    const std::string names[] = {"progress.gd", "journey4", "remote_values.json", "analytics.jsonl"};

    for (const Oddity oddity : {Oddity::Pipe, Oddity::Link, Oddity::Folder, Oddity::Socket}) {
        for (const std::string& name : names) {
            const fs::path path = folder / name;
            Plant(path, oddity, outside);
            const ConsoleCapture console;
            EXPECT_EQ(ReadFile(path), std::nullopt) << name;
            // The journal is written by the session when it is polled, while the other names are
            // written directly. Both ways must set the oddity aside and then make a plain file in
            // its place.
            if (name == "analytics.jsonl") {
                Analytics::Get().LogEvent("seen", {});
                session->Poll();
            } else {
                EXPECT_TRUE(WriteFile(path, "inside"));
            }
            // One line says that it cannot be read, and another that it is set aside.
            EXPECT_EQ(console.lines.size(), 2u) << name << ": " << testing::PrintToString(console.lines);
            EXPECT_THAT(console.lines, Contains(HasSubstr(name + ": it is " + KindOf(oddity))));
            EXPECT_THAT(ReadFile(path), testing::Optional(HasSubstr(name == "analytics.jsonl" ? "seen" : "inside")));
            EXPECT_EQ(fs::symlink_status(path.string() + ".damaged-1").type(), TypeOf(oddity));
            // Removed so that the next oddity under this name is again given the number 1.
            fs::remove_all(path.string() + ".damaged-1");
        }
        // Drafts, and files that are written piece by piece.
        for (const std::string draft : {"progress.gd.new", "journey4.new"}) {
            Plant(folder / draft, oddity, outside);
            NewFile file(folder / draft);
            EXPECT_TRUE(file.Write("inside") && file.Close()) << draft;
            EXPECT_EQ(ReadFile(folder / draft), "inside");
            EXPECT_EQ(fs::symlink_status(folder / (draft + ".damaged-1")).type(), TypeOf(oddity));
            fs::remove_all(folder / (draft + ".damaged-1"));
        }
        // The link pointed here. A write that followed it would have changed this file instead of
        // the game's own.
        EXPECT_EQ(ReadFile(outside), "outside");
    }

    // A folder on the way out is set aside as well, and none of its files is read.
    fs::create_directory(scratch / "elsewhere");
    WriteFile(scratch / "elsewhere" / "1", "outside");
    fs::remove_all(folder / "bundles");
    fs::create_directory_symlink(scratch / "elsewhere", folder / "bundles");
    // The link's target does hold a file named "1", so a read that followed the linked folder
    // would find text here.
    EXPECT_EQ(ReadFile(folder / "bundles" / "1"), std::nullopt);
    const std::string archive = Bundle("sample", {{"asset", "inside"}}).Pack();
    bundle_cache::Store("http://host/sample", "1", archive);
    EXPECT_TRUE(bundle_cache::Load("http://host/sample", "1"));
    // Storing a bundle moved the link itself aside and made a real folder. The one file in the
    // folder it led to is still the only one there.
    EXPECT_TRUE(fs::is_symlink(folder / "bundles.damaged-1"));
    EXPECT_EQ(std::distance(fs::directory_iterator(scratch / "elsewhere"), {}), 1);

    // Elsewhere a link leads where the user wants.
    fs::create_symlink(outside, scratch / "link");
    EXPECT_EQ(ReadFile(scratch / "link"), "outside");
    alarm(0);
}

TEST_F(PlatformTest, AStartRemovesTheDraftsAndProbesOfARunCutShort) {
    const fs::path outside = scratch / "outside.new";
    WriteFile(outside, "outside");
    Open();
    const std::string archive = Bundle("sample", {{"asset", "inside"}}).Pack();
    bundle_cache::Store("http://host/sample", "1", archive);
    // The folder for an address has a name made from the address, so the test takes the only entry
    // there is instead of working it out.
    const fs::path versions = fs::directory_iterator(folder / "bundles")->path();
    session.reset();

    const fs::path leftovers[] = {folder / ".probe-a1B2c3", folder / "progress.gd.new", folder / "journey4.new",
                                  versions / "2.new"};
    // The first of these is the cached bundle itself, which Store has written. The others only
    // look like leftovers: their names do not end in the draft's mark, or they lie in a folder
    // where a start does not clear such names.
    const fs::path kept[] = {versions / "1", folder / "progress.gd", folder / "notes.new.damaged-1",
                             folder / "journey4.new.damaged-1" / "nested.new", folder / "bundles" / ".probe-x"};
    for (const fs::path& file : leftovers) WriteFile(file, "cut short");
    // Skips the first, or this text would replace the archive that is loaded below.
    for (const fs::path& file : std::span(kept).subspan(1)) WriteFile(file, "kept");
    // A link or a pipe is no draft that the game wrote, whatever its name ends in, so both are
    // left, and so is the file that the link leads to.
    fs::create_symlink(outside, folder / "linked.new");
    mkfifo((folder / "piped.new").c_str(), 0600);

    Open();
    // Asked through symlink_status, so that a link would count as existing even when it led
    // nowhere.
    for (const fs::path& file : leftovers) EXPECT_FALSE(fs::exists(fs::symlink_status(file))) << file;
    for (const fs::path& file : kept) EXPECT_TRUE(fs::is_regular_file(file)) << file;
    EXPECT_TRUE(fs::is_symlink(folder / "linked.new"));
    EXPECT_TRUE(fs::is_fifo(folder / "piped.new"));
    EXPECT_EQ(ReadFile(outside), "outside");
    EXPECT_TRUE(bundle_cache::Load("http://host/sample", "1"));
    EXPECT_THAT(bundle_cache::Versions("http://host/sample"), testing::ElementsAre("1"));
}

TEST_F(PlatformTest, TheDataFolderOverridesSettingsAndABrokenFileIsNotQuoted) {
    WriteFile(folder / "settings.json", R"({"cloudSaveToken": "secret"})");
    Open();
    EXPECT_EQ(settings::Text("cloudSaveToken"), "secret");
    // This key is not in the folder's file, so its value comes from the settings packaged with the
    // game: the file overrides single keys, not the whole set.
    EXPECT_EQ(settings::Text("recordPassword"), "plumtarnix");

    // The closing quote is missing. A parser's message often repeats the text it stopped at, and
    // here that text is a token, so the error may name the file but not its content.
    WriteFile(folder / "settings.json", R"({"cloudSaveToken": "secret)");
    EXPECT_THAT([&] { Open(); },
                ThrowsMessage<engine::Error>(AllOf(HasSubstr("settings.json"), Not(HasSubstr("secret")))));

    for (const Oddity oddity : {Oddity::Pipe, Oddity::Folder, Oddity::Socket}) {
        // Settings are not set aside as other files are. The game cannot go on without knowing
        // what the operator wanted, so the start stops and names what it found.
        Plant(folder / "settings.json", oddity, {});
        EXPECT_THAT([&] { Open(); },
                    ThrowsMessage<engine::Error>(HasSubstr("settings.json: it is " + KindOf(oddity) + ", not a file")));
    }
}

TEST(DamagedMarkTest, OnlyAClosingMarkAndNumberMakeANameOneKeptAside) {
    // Only the last mark is taken off, so a name that was set aside twice gives the name it had
    // after the first time. At least one digit and nothing else must follow the mark, and the mark
    // must be at the very end.
    const std::pair<std::string_view, std::optional<std::string_view>> cases[] = {
        {"UserProfileData.damaged-1", "UserProfileData"},
        {"2024-05-07.damaged-12", "2024-05-07"},
        {".damaged-3", ""},
        {"preferences.db.damaged-1.damaged-2", "preferences.db.damaged-1"},
        {"UserProfileData", std::nullopt},
        {"UserProfileData.damaged-", std::nullopt},
        {"UserProfileData.damaged-1x", std::nullopt},
        {"UserProfileData.damaged--1", std::nullopt},
        // The data folder's path may hold the mark.
        {"old.damaged-1/UserProfileData", std::nullopt},
    };
    for (const auto& [name, foundUnder] : cases) EXPECT_EQ(platform::FoundUnder(name), foundUnder) << name;
}

TEST_F(PlatformTest, AFileLargerThanTheGameWritesIsSetAsideUnreadInOneLine) {
    // Far beyond every limit, and no larger on the disk than an empty file.
    constexpr uintmax_t SPARSE_BYTES = 256 << 20, MOST_GROWTH = 16 << 20;
    const std::string url = "http://host/levels", server = "http://127.0.0.1:9";
    Open();
    bundle_cache::Store(url, "1", Bundle("sample", {{"asset", "inside"}}).Pack());
    const fs::path cached = folder / "bundles" / Digest(url) / "1";

    const std::tuple<fs::path, std::string, std::function<void()>> readers[] = {
        {folder / "journey4", "64 MB", [&] { EXPECT_FALSE(Bundle::LoadFile(folder / "journey4")); }},
        {cached, "64 MB", [&] { EXPECT_FALSE(bundle_cache::Load(url, "1")); }},
        {folder / "remote_values.json", "8 MB", [&] { Open(server); }},
    };
    for (const auto& [path, limit, read] : readers) {
        // Opened for appending, so that a file which is not there yet comes into being and one
        // that is there keeps its content. It can be given its new size only once it exists.
        std::ofstream(path, std::ios::app).close();
        fs::resize_file(path, SPARSE_BYTES);
        std::vector<std::string> errors;
        EXPECT_LT(cost::PeakGrowth([&] { errors = ConsoleCapture::During(engine::log::Level::Error, read); }),
                  MOST_GROWTH)
            << path;
        EXPECT_THAT(errors, testing::ElementsAre(AllOf(HasSubstr(path.string() + " is larger than " + limit),
                                                       HasSubstr("set aside as " + path.string() + ".damaged-1"))));
        EXPECT_FALSE(fs::exists(path));
        // Set aside by a rename and not by a copy, which would have to read it all.
        EXPECT_EQ(fs::file_size(path.string() + ".damaged-1"), SPARSE_BYTES);
    }

    // Settings that cannot be read stop the start, and stay for the operator to mend.
    const fs::path settings = folder / "settings.json";
    WriteFile(settings, "{}");
    fs::resize_file(settings, SPARSE_BYTES);
    EXPECT_LT(cost::PeakGrowth([&] {
                  EXPECT_THAT([&] { Open(); }, ThrowsMessage<engine::Error>(
                                                   AllOf(HasSubstr(settings.string()), HasSubstr("larger than 1 MB"))));
              }),
              MOST_GROWTH);
    EXPECT_EQ(fs::file_size(settings), SPARSE_BYTES);
    fs::remove(settings);

    // The journal keeps its newer half, and reads no more than that.
    const fs::path journal = folder / "analytics.jsonl";
    std::ofstream(journal).close();
    fs::resize_file(journal, SPARSE_BYTES);
    // The newline ends the long run of zero bytes, so the older event is a whole line of its own
    // within the newer half.
    ASSERT_TRUE(AppendToFile(journal, "\n{\"kind\": \"older\"}\n"));
    Open();
    Analytics::Get().SetCollectionEnabled(true);
    Analytics::Get().LogEvent("newer", {});
    // The poll writes the new event and cuts the journal down. What is kept begins with the first
    // whole line after the cut, so the zero bytes are gone and both events are there.
    EXPECT_LT(cost::PeakGrowth([&] { session->Poll(); }), MOST_GROWTH);
    const std::string kept = ReadFile(journal).value();
    EXPECT_THAT(kept, testing::StartsWith("{\"kind\": \"older\"}\n"));
    EXPECT_THAT(kept, HasSubstr("newer"));
    EXPECT_LE(kept.size(), most_bytes::JOURNAL / 2);
}

TEST_F(PlatformTest, ARowLargerThanTheGameWritesIsSetAsideUnreadAndTheRestKept) {
    using Kind = DiskCalls::Kind;
    constexpr uintmax_t MOST_GROWTH = 16 << 20;
    // The limit counts key and value together. With the four letters of "edge" this value lies
    // exactly on it. For "hoard" the value is two bytes longer and the key has five letters, which
    // puts that row three bytes over.
    const std::string edge(most_bytes::PREFERENCE - std::string_view("edge").size(), 'e');
    Open();
    prefs::SetString("name", "kept");
    prefs::SetString("hoard", edge + "ee");
    session.reset();

    std::vector<std::string> errors;
    {
        const DiskCalls disk(folder);
        EXPECT_LT(
            cost::PeakGrowth([&] { errors = ConsoleCapture::During(engine::log::Level::Error, [&] { Open(); }); }),
            MOST_GROWTH);
        // The new file must follow the order that outlasts a loss of power, and the rename shows
        // that it was written as a draft first.
        ExpectEachLasts(disk.calls);
        EXPECT_NE(disk.Find({Kind::Rename, "preferences.db.new", "preferences.db"}), std::string::npos);
    }
    const fs::path aside = folder / "preferences.db.damaged-1";
    EXPECT_THAT(errors, testing::ElementsAre(AllOf(HasSubstr("\"hoard\" is larger than 64 MB"),
                                                   HasSubstr("kept as " + aside.string()))));
    EXPECT_EQ(prefs::GetString("name"), "kept");
    EXPECT_FALSE(prefs::HasKey("hoard"));
    // The row that was left out is not gone: the file set aside still holds it.
    EXPECT_GT(fs::file_size(aside), most_bytes::PREFERENCE);

    // The next start meets it no more, and a row at the limit is read whole.
    prefs::SetString("edge", edge);
    // A start without a line shows that the renewed file is whole and that a row at the limit is
    // accepted.
    EXPECT_THAT(ConsoleCapture::During(engine::log::Level::Error, [&] { Open(); }), testing::IsEmpty());
    EXPECT_EQ(prefs::GetString("name"), "kept");
    EXPECT_EQ(prefs::GetString("edge").size(), edge.size());
    EXPECT_FALSE(fs::exists(folder / "preferences.db.damaged-2"));
}

// A cut or a kill can leave a damaged file beside a log that was made to last, and the two together can list a row
// that they cannot find. That is damage like any other: the start goes on with the rest.
TEST_F(PlatformTest, ARowThatTheTableListsAndCannotFindIsSetAsideAtTheStart) {
    constexpr size_t PAGE_BYTES = 4096, TABLE_PAGE = 2, INTERIOR = 0x05, LEAF = 0x0d, DAMAGED_CELL = 5;
    constexpr int ROWS = 100, STRAY = 120;  // rowids of one byte, and one that no row has
    Open();
    for (int row = 0; row < ROWS; ++row) prefs::SetString(fmt::format("row {:03}", row), std::string(100, 'r'));
    session.reset();

    // A cell of the first leaf now claims a rowid past the last. A walk of the leaves lists it, and a look-up of it
    // goes by the pages above to the last leaf, which does not hold it.
    const fs::path file = folder / "preferences.db";
    std::string bytes = ReadFile(file).value();
    const auto byte = [&](size_t at) { return static_cast<uint8_t>(bytes[at]); };
    // Finds a cell from the page's list of offsets, which follows the page header, two bytes for
    // each cell with the higher byte first. The header has 12 bytes on a page above the leaves and
    // 8 on a leaf.
    const auto cellOf = [&](size_t page, size_t header, size_t index) {
        return page + (byte(page + header + 2 * index) << 8 | byte(page + header + 2 * index + 1));
    };
    const size_t top = (TABLE_PAGE - 1) * PAGE_BYTES;
    ASSERT_EQ(byte(top), INTERIOR);
    const size_t firstChild = cellOf(top, 12, 0);
    // A cell above the leaves begins with the number of the page below it, in four bytes. Pages
    // are counted from 1, hence the 1 taken off when the number becomes an offset.
    const uint32_t leafNumber =
        byte(firstChild) << 24 | byte(firstChild + 1) << 16 | byte(firstChild + 2) << 8 | byte(firstChild + 3);
    const size_t leaf = (leafNumber - 1) * PAGE_BYTES;
    ASSERT_EQ(byte(leaf), LEAF);
    const size_t cell = cellOf(leaf, 8, DAMAGED_CELL);
    ASSERT_LT(byte(cell), 0x80);  // a payload's size of one byte, then the rowid
    // Rows are numbered from 1 in the order written, so the cell at index 5 must hold row 6. The
    // checks before the change stop the test if the file is laid out in another way.
    ASSERT_EQ(byte(cell + 1), DAMAGED_CELL + 1);
    bytes[cell + 1] = static_cast<char>(STRAY);
    WriteFile(file, bytes);

    const std::vector<std::string> errors = ConsoleCapture::During(engine::log::Level::Error, [&] { Open(); });
    EXPECT_THAT(errors,
                testing::ElementsAre(AllOf(HasSubstr(fmt::format("lists row {} and then cannot find it", STRAY)),
                                           HasSubstr("kept as " + (file.string() + ".damaged-1")))));
    int kept = 0;
    for (int row = 0; row < ROWS; ++row) kept += prefs::HasKey(fmt::format("row {:03}", row));
    // A look-up goes astray for the rows next to the stray one too: those are lost with it, and no others.
    EXPECT_GE(kept, ROWS - 3);
    EXPECT_FALSE(prefs::HasKey(fmt::format("row {:03}", DAMAGED_CELL)));
    // The file set aside is compared with the damaged bytes, so the start has repaired nothing in
    // place.
    EXPECT_TRUE(ReadFile(file.string() + ".damaged-1") == bytes);

    prefs::SetInt("after", 1);
    EXPECT_THAT(ConsoleCapture::During(engine::log::Level::Error, [&] { Open(); }), testing::IsEmpty());
    EXPECT_EQ(prefs::GetInt("after"), 1);
    EXPECT_EQ(prefs::GetString("row 099"), std::string(100, 'r'));
}

// Damage to a row's header can hide its size from the measuring at the start, while a read still finds the rest whole.
TEST_F(PlatformTest, DamageMetInMeasuringTheRowsLosesOnlyTheRowThatItHit) {
    const std::string damagedKey(68, 'k');
    Open();
    prefs::SetString("before", "kept");
    prefs::SetString(damagedKey, "lost");
    prefs::SetString("after", "kept too");
    session.reset();

    // The key's kind, a text of 68 letters, is 149, written 0x81 0x15, and the value's 0x15. With 0x01 in place of
    // 0x81 the key reads as a number, and the header no longer adds up.
    const fs::path file = folder / "preferences.db";
    std::string bytes = ReadFile(file).value();
    // SQLite writes the kind of a text as 13 plus twice its length: 68 letters give 149, and the
    // four of "lost" give 21, which is 0x15. These three bytes directly before the key can only be
    // the end of this row's header.
    const size_t header = bytes.find(std::string("\x81\x15\x15") + damagedKey);
    ASSERT_NE(header, std::string::npos);
    bytes[header] = 0x01;
    WriteFile(file, bytes);

    const std::vector<std::string> errors = ConsoleCapture::During(engine::log::Level::Error, [&] { Open(); });
    // The damage is met while sizes are being measured, before any row is read, and must not end
    // the start there.
    EXPECT_THAT(errors, testing::ElementsAre(AllOf(HasSubstr("cannot be measured"),
                                                   HasSubstr("kept as " + (file.string() + ".damaged-1")))));
    EXPECT_EQ(prefs::GetString("before"), "kept");
    EXPECT_EQ(prefs::GetString("after"), "kept too");
    EXPECT_FALSE(prefs::HasKey(damagedKey));
    EXPECT_TRUE(ReadFile(file.string() + ".damaged-1") == bytes);
    // The second start finds nothing to say, so the damaged row did not come along into the new
    // file.
    EXPECT_THAT(ConsoleCapture::During(engine::log::Level::Error, [&] { Open(); }), testing::IsEmpty());
}

// What the table's pages still hold stays the player's, whatever happened to the index: keys and values come from the
// rows, a damaged leaf of the table costs only the rows that it holds, and a page above the leaves or of the index
// costs none.
TEST_F(PlatformTest, ADamagedPageOfThePreferencesCostsOnlyTheRowsThatItHolds) {
    // Two rows a leaf, and more leaves than one page above them can list, so that the table has pages between its
    // root and its leaves. One value runs on over pages of its own.
    constexpr int ROWS = 1200;
    const std::string overflowing = "overflowing", longValue(20'000, 'o');
    const auto keyOf = [](int row) { return fmt::format("key {:04}", row); };
    std::map<std::string, std::string> written{{overflowing, longValue}};
    // At two rows a leaf, 1200 rows need about 600 leaves. A page above them spends some 8 bytes
    // on each and so lists about 500, which forces one more level.
    for (int row = 0; row < ROWS; ++row) written[keyOf(row)] = fmt::format("{:04} {}", row, std::string(1900, 'v'));
    Open();
    prefs::Batch batch;
    for (const auto& [key, value] : written) batch.SetString(key, value);
    ASSERT_TRUE(batch.Commit());
    session.reset();
    const fs::path file = folder / "preferences.db";
    const std::string sound = ReadFile(file).value();
    const BTrees trees(sound);
    // The cases below name pages by their place in the tree. If the trees had another shape they
    // would damage something else and still pass, so the shape is checked first.
    ASSERT_EQ(trees.Kind(BTrees::TABLE_ROOT), BTrees::TABLE_INTERIOR);
    ASSERT_EQ(trees.Kind(trees.Children(BTrees::TABLE_ROOT).front()), BTrees::TABLE_INTERIOR);
    ASSERT_EQ(trees.Kind(BTrees::INDEX_ROOT), BTrees::INDEX_INTERIOR);
    const std::vector<uint32_t> tableLeaves = trees.Leaves(BTrees::TABLE_ROOT);
    const std::vector<uint32_t> indexLeaves = trees.Leaves(BTrees::INDEX_ROOT);

    /// The keys that the damage costs, and those of the table's rows that it gives another key.
    struct Damage {
        std::set<std::string> lost;
        std::map<std::string, std::string> moved;
    };
    // A page whose kind no b-tree has.
    const auto spoilKind = [](std::string& bytes, uint32_t page) { bytes[BTrees::At(page)] = 0; };
    const struct {
        const char* what;
        std::function<Damage(std::string&)> damage;
    } cases[] = {
        {"a leaf of the table",
         [&](std::string& bytes) {
             const uint32_t leaf = tableLeaves[tableLeaves.size() / 2];
             spoilKind(bytes, leaf);
             return Damage{.lost = trees.KeysBelow(leaf)};
         }},
        // No look-up gets past these, but the leaves below them are whole.
        {"a page of the table above its leaves",
         [&](std::string& bytes) {
             spoilKind(bytes, trees.Children(BTrees::TABLE_ROOT).front());
             return Damage{};
         }},
        {"the root of the table",
         [&](std::string& bytes) {
             spoilKind(bytes, BTrees::TABLE_ROOT);
             return Damage{};
         }},
        {"the root of the table, and a leaf below it",
         [&](std::string& bytes) {
             spoilKind(bytes, BTrees::TABLE_ROOT);
             const uint32_t leaf = tableLeaves[tableLeaves.size() / 4];
             spoilKind(bytes, leaf);
             return Damage{.lost = trees.KeysBelow(leaf)};
         }},
        {"a page that a long value runs on to",
         [&](std::string& bytes) {
             // An overflow page begins with the number of the next, here one past the end of the file.
             const size_t page = sound.find(std::string(BTrees::PAGE_BYTES - 4, 'o'));
             EXPECT_EQ(page % BTrees::PAGE_BYTES, 4u);
             bytes.replace(page - 4, 4, std::string("\x7f\xff\xff\xff", 4));
             return Damage{.lost = {overflowing}};
         }},
        {"a leaf of the index",
         [&](std::string& bytes) {
             spoilKind(bytes, indexLeaves[indexLeaves.size() / 2]);
             return Damage{};
         }},
        {"the root of the index",
         [&](std::string& bytes) {
             spoilKind(bytes, BTrees::INDEX_ROOT);
             return Damage{};
         }},
        {"a letter of a key in the index",
         [&](std::string& bytes) {
             // The index then has a key that no row has, and lacks one that a row does have. As
             // keys are read from the table, nothing is lost.
             const BTrees::Cell entry = trees.Cells(indexLeaves[1]).at(10);
             bytes[entry.keyAt + 2] = 'x';
             return Damage{};
         }},
        {"the rows of two entries of the index swapped",
         [&](std::string& bytes) {
             const std::vector<BTrees::Cell> entries = trees.Cells(indexLeaves[2]);
             const BTrees::Cell &one = entries.at(10), &other = entries.at(20);
             // The bytes are swapped in place, which works only when both row numbers take the
             // same number of bytes. Each key then leads to the other's row.
             EXPECT_EQ(one.rowidBytes, other.rowidBytes);
             for (size_t at = 0; at < one.rowidBytes; ++at)
                 std::swap(bytes[one.rowidAt + at], bytes[other.rowidAt + at]);
             return Damage{};
         }},
        {"a letter of a key in the table",
         [&](std::string& bytes) {
             // Here the row itself has changed. It still has a sound value, so it is kept under
             // the key that it now carries, and the line names the key that the index knew.
             const BTrees::Cell row = trees.Cells(tableLeaves[tableLeaves.size() / 3]).front();
             bytes[row.keyAt + 2] = 'x';
             std::string moved = row.key;
             moved[2] = 'x';
             return Damage{.moved = {{row.key, moved}}};
         }},
    };
    for (const auto& [what, damage] : cases) {
        session.reset();
        fs::remove_all(folder);
        fs::create_directories(folder);
        std::string bytes = sound;
        const Damage done = damage(bytes);
        WriteFile(file, bytes);
        std::map<std::string, std::string> expected = written;
        for (const std::string& key : done.lost) expected.erase(key);
        // The value is taken out under the old key before the new key is made, because an
        // assignment evaluates its right side first.
        for (const auto& [key, moved] : done.moved) expected[moved] = expected.extract(key).mapped();

        const std::vector<std::string> errors = ConsoleCapture::During(engine::log::Level::Error, [&] { Open(); });
        EXPECT_THAT(errors, testing::ElementsAre(HasSubstr("kept as " + file.string() + ".damaged-1"))) << what;
        const std::string line = fmt::format("{}", fmt::join(errors, "\n"));
        for (const auto& [key, moved] : done.moved) EXPECT_THAT(line, HasSubstr(key)) << what;
        // The line names each key lost, and only once.
        for (const std::string& key : done.lost) {
            // Finding the key once, and not again further on, shows that the line names it exactly
            // once.
            const size_t named = line.find(key);
            EXPECT_NE(named, std::string::npos) << what << ": " << key;
            EXPECT_EQ(line.find(key, named + 1), std::string::npos) << what << ": " << key;
            EXPECT_TRUE(prefs::WasLost(key)) << what << ": " << key;
        }
        // What came through the damage may not be reported as lost, or the game would treat a
        // value that it has as missing.
        for (const auto& [key, value] : expected) EXPECT_FALSE(prefs::WasLost(key)) << what << ": " << key;
        // The first round reads the session that did the rescue, and the second the file that it
        // left behind. Opening again gives no line, and what was lost is remembered only for the
        // run that found it.
        for (int reopened = 0; reopened < 2; ++reopened) {
            const std::vector<std::string> keys = prefs::KeysStartingWith("");
            EXPECT_THAT(keys, testing::ElementsAreArray(std::views::keys(expected))) << what;
            for (const auto& [key, value] : expected) EXPECT_EQ(prefs::GetString(key), value) << what << ": " << key;
            EXPECT_THAT(ConsoleCapture::During(engine::log::Level::Error, [&] { Open(); }), testing::IsEmpty()) << what;
            for (const std::string& key : done.lost) EXPECT_FALSE(prefs::WasLost(key)) << what << ", opened again";
        }
        EXPECT_TRUE(ReadFile(file.string() + ".damaged-1") == bytes) << what;
    }
}

// A run that was killed leaves its last writes in the log, which a read of the leaves past damage takes as SQLite does.
TEST_F(PlatformTest, RowsPastADamagedPageAreReadAsTheLogLeavesThem) {
    constexpr int ROWS = 1200;
    const auto keyOf = [](int row) { return fmt::format("key {:04}", row); };
    Open();
    prefs::Batch batch;
    for (int row = 0; row < ROWS; ++row) batch.SetString(keyOf(row), std::string(1900, 'v'));
    ASSERT_TRUE(batch.Commit());
    // Closing and opening moves the batch into the database file, so the log holds only what
    // follows.
    Open();
    // In the log alone: a new row in the last leaf, and a row of the first leaf deleted, which its earlier copy in
    // the file still holds.
    prefs::SetString("logged", "since the last checkpoint");
    prefs::DeleteKey(keyOf(0));
    const fs::path file = folder / "preferences.db", log = file.string() + "-wal";
    // Both files are read while the session is still open, as a kill would leave them. Ending it
    // first would fold the log into the file and remove it.
    const std::string killed = ReadFile(file).value(), logged = ReadFile(log).value();
    ASSERT_FALSE(logged.empty());
    session.reset();

    std::string bytes = killed;
    ASSERT_EQ(BTrees(bytes).Kind(BTrees::TABLE_ROOT), BTrees::TABLE_INTERIOR);
    // Spoils the kind of the table's root, so that the rows can be had only by reading the leaves
    // one by one.
    bytes[BTrees::At(BTrees::TABLE_ROOT)] = 0;
    fs::remove(file);
    WriteFile(file, bytes);
    // The log was removed when the session closed, so it is put back beside the file that it
    // belongs to.
    WriteFile(log, logged);
    const std::vector<std::string> errors = ConsoleCapture::During(engine::log::Level::Error, [&] { Open(); });
    EXPECT_THAT(errors, testing::ElementsAre(HasSubstr("the table cannot be read")));
    EXPECT_EQ(prefs::GetString("logged"), "since the last checkpoint");
    // The leaf in the file still has this row, and only the log knows that it was deleted. A read
    // that passed over the log would bring it back.
    EXPECT_FALSE(prefs::HasKey(keyOf(0)));
    EXPECT_EQ(prefs::KeysStartingWith("key ").size(), ROWS - 1u);
    EXPECT_EQ(prefs::GetString(keyOf(ROWS - 1)), std::string(1900, 'v'));
}

// The answer is about the outcome and not about the act: a name that was never there also counts
// as removed. Things other than files stay where they are, each with its own line.
TEST_F(PlatformTest, RemovingAFileAnswersWhetherNoneIsLeftThere) {
    Open();
    WriteFile(folder / "file", "the game's");
    fs::create_directory(folder / "folder");
    fs::create_symlink(folder / "folder", folder / "link");
    mkfifo((folder / "pipe").c_str(), 0600);
    const struct {
        const char* name;
        bool isRemoved;
        const char* kind;
    } cases[] = {{"file", true, ""},
                 {"absent", true, ""},
                 {"folder", false, "a folder"},
                 {"link", false, "a link"},
                 {"pipe", false, "a pipe"}};
    for (const auto& [name, isRemoved, kind] : cases) {
        const fs::path path = folder / name;
        const std::vector<std::string> errors =
            ConsoleCapture::During(engine::log::Level::Error, [&] { EXPECT_EQ(RemoveFile(path), isRemoved) << name; });
        // The state is asked of the name itself, without following it, so a link counts even if it
        // led nowhere.
        EXPECT_NE(fs::exists(fs::symlink_status(path)), isRemoved) << name;
        if (isRemoved) {
            EXPECT_THAT(errors, testing::IsEmpty()) << name;
        } else {
            EXPECT_THAT(errors, testing::ElementsAre(
                                    fmt::format("Cannot remove {}: it is {}, not a file", path.string(), kind)));
        }
    }
}

TEST_F(PlatformTest, EachReplacementAndEachNewFolderLastsThroughALossOfPower) {
    using Call = DiskCalls::Call;
    using Kind = DiskCalls::Kind;
    {
        const DiskCalls disk(scratch);
        Open();
        // A new folder lasts only once the folder that holds its name has been synced, so making
        // "data" calls for a sync of the scratch folder.
        EXPECT_THAT(disk.calls, testing::IsSupersetOf({Call{Kind::MakeFolder, "data"}, Call{Kind::Sync, "."}}));
        ExpectEachLasts(disk.calls);
    }

    const DiskCalls disk(folder);
    ASSERT_TRUE(WriteFile(folder / "a/b/file", "new"));
    ASSERT_TRUE(WriteFile(folder / "a/b/file", "newer"));
    prefs::SetString("key", "value");
    EXPECT_TRUE(prefs::Sync());
    EXPECT_TRUE(prefs::Sync());  // the log's name has lasted since the first
    // The order carries the promise. Each new folder is followed by a sync of its parent, and the
    // draft is synced before the rename and its folder after it. The second write finds its
    // folders there and makes none. The first sync of the preferences also syncs the folder, for
    // the log's name, and the second needs only the log.
    EXPECT_THAT(disk.calls, testing::ElementsAre(
                                Call{Kind::Store, "a/b/file"}, Call{Kind::MakeFolder, "a"}, Call{Kind::Sync, "."},
                                Call{Kind::MakeFolder, "a/b"}, Call{Kind::Sync, "a"}, Call{Kind::Sync, "a/b/file.new"},
                                Call{Kind::Rename, "a/b/file.new", "a/b/file"}, Call{Kind::Sync, "a/b"},
                                Call{Kind::Store, "a/b/file"}, Call{Kind::Sync, "a/b/file.new"},
                                Call{Kind::Rename, "a/b/file.new", "a/b/file"}, Call{Kind::Sync, "a/b"},
                                Call{Kind::Store, "key"}, Call{Kind::Sync, "preferences.db-wal"}, Call{Kind::Sync, "."},
                                Call{Kind::Sync, "preferences.db-wal"}));
}

// A file system that cannot sync a folder at all keeps its names in order by itself, or never: only that is no failure.
TEST_F(PlatformTest, AFolderThatCannotBeSyncedSaysThatWhatWasWrittenThereMayNotLast) {
    const fs::path log = folder / "preferences.db-wal";
    Open();
    for (const int error : {EIO, EINVAL}) {
        // EINVAL is how a file system says that it cannot sync folders at all, and this counts as
        // lasting. EIO is a real failure, after which the name may be gone.
        const bool lasts = error == EINVAL;
        Open();  // a connection of its own, whose log has not been synced yet
        // Written before the failures begin, so that the folder "old" exists and the write tested
        // below only has to replace a file in it.
        WriteFile(folder / "old/file", "new");
        DiskCalls disk(folder);
        disk.error = error;
        disk.fails = [&](const DiskCalls::Call& call) {
            // Only syncs of folders fail here. Files sync as usual, so what is written is whole
            // and only its name is in doubt.
            return call.kind == DiskCalls::Kind::Sync && fs::is_directory(folder / call.path);
        };
        const struct {
            std::function<bool()> write;
            fs::path synced, written;
            /// Whether the write answers that it failed, or stands all the same.
            bool answers;
        } cases[] = {
            // A folder that has been made is used, whether its name lasts or not.
            {[&] { return MakeFolder(folder / "new"); }, folder, folder / "new", false},
            // The new file is in place, and says that it may not last.
            {[&] {
                 return WriteFile(folder / "old/file", "newer") ==
                        (lasts ? Replaced::ForGood : Replaced::UntilAPowerCut);
             },
             folder / "old", folder / "old/file", false},
            // SQLite syncs the folder of its log as it first writes there.
            {[&] {
                 prefs::SetString("key", std::to_string(error));
                 return prefs::GetString("key") == std::to_string(error);
             },
             folder, log, false},
            {[&] { return prefs::Sync(); }, folder, log, true},
        };
        for (const auto& [write, synced, written, answers] : cases) {
            bool succeeded = false;
            const std::vector<std::string> errors =
                ConsoleCapture::During(engine::log::Level::Error, [&] { succeeded = write(); });
            // Three of the writes stand although their folder failed and report it in a line only.
            // Syncing the preferences is asked for the sake of lasting, and so answers false.
            EXPECT_EQ(succeeded, lasts || !answers) << written;
            if (lasts) {
                EXPECT_THAT(errors, testing::IsEmpty()) << written;
            } else {
                EXPECT_THAT(errors, testing::ElementsAre(fmt::format(
                                        "Cannot sync {}: Input/output error, so {} may not last a loss of power",
                                        synced.string(), written.string())));
            }
        }
        EXPECT_EQ(ReadFile(folder / "old/file"), "newer");
    }

    DiskCalls disk(folder);
    // This time the log itself cannot be synced, which means that the values are in doubt and not
    // only the name, so the message is another one.
    disk.fails = [](const DiskCalls::Call& call) {
        return call == DiskCalls::Call{DiskCalls::Kind::Sync, "preferences.db-wal"};
    };
    prefs::SetString("key", "newer");
    const std::vector<std::string> errors =
        ConsoleCapture::During(engine::log::Level::Error, [&] { EXPECT_FALSE(prefs::Sync()); });
    EXPECT_THAT(errors, testing::ElementsAre(fmt::format(
                            "Cannot write the preferences: cannot sync {}: Input/output error", log.string())));
}

TEST_F(PlatformTest, ARenewalWhoseFolderCannotBeSyncedGoesOnWithTheNewFile) {
    const std::string large(6000, 'l');
    // A list of free pages that leads out of the file, which the next write that needs a page meets.
    PlantHiddenDamage(large, [](std::string& bytes) { bytes[35] ^= 0x40; });

    Open();
    {
        DiskCalls disk(folder);
        // Fails every sync of the data folder, among them the one that follows the rename of the
        // new file.
        disk.fails = [&](const DiskCalls::Call& call) { return call == DiskCalls::Call{DiskCalls::Kind::Sync, "."}; };
        const std::vector<std::string> errors =
            ConsoleCapture::During(engine::log::Level::Error, [&] { prefs::SetString("large", large); });
        EXPECT_THAT(errors, Contains(HasSubstr("may not last a loss of power")));
        EXPECT_THAT(errors, Contains(HasSubstr("a new file holds what the game had")));
    }
    // The new file is already in place. Had the failed folder sync been taken for damage, this
    // write would renew the preferences again and leave a second file aside.
    const std::vector<std::string> errors =
        ConsoleCapture::During(engine::log::Level::Error, [&] { prefs::SetInt("count", 2); });
    EXPECT_THAT(errors, testing::IsEmpty()) << "the new file is whole, and no write sets it aside";

    Open();
    EXPECT_EQ(prefs::GetString("name"), "earlier");
    EXPECT_TRUE(prefs::GetString("large") == large);
    EXPECT_EQ(prefs::GetInt("count"), 2);
    EXPECT_TRUE(fs::exists(folder / "preferences.db.damaged-1"));
    EXPECT_FALSE(fs::exists(folder / "preferences.db.damaged-2"));
}

// A kill can cut a renewal short once the damaged file has gone aside, when the draft holds all there is. A start that
// cannot put it in place goes no further, so that it is there for the next start to take up; one that has put it in
// place goes on with it, though its folder cannot be synced.
TEST_F(PlatformTest, ARenewalCutShortIsTakenUpWhereItsRenameIsMadeAndKeptWhereNot) {
    using Call = DiskCalls::Call;
    const fs::path file = folder / "preferences.db";
    const struct {
        Call fails;
        bool starts;
        std::string line;
    } cases[] = {
        {{DiskCalls::Kind::Rename, "preferences.db.new", "preferences.db"},
         false,
         fmt::format("Cannot write {}: Input/output error", file.string())},
        {{DiskCalls::Kind::Sync, "."},
         true,
         fmt::format("Cannot sync {}: Input/output error, so {} may not last a loss of power", folder.string(),
                     file.string())},
    };
    for (const auto& [fails, starts, line] : cases) {
        Open();
        // The expected line serves as the value too, so each round has a value of its own and
        // cannot pass on what the round before left.
        prefs::SetString("name", line);
        session.reset();
        // Leaves the draft as the only copy, as a kill would between the two renames of a renewal.
        fs::rename(file, DraftOf(file));
        {
            DiskCalls disk(folder);
            disk.fails = [&](const Call& call) { return call == fails; };
            const std::vector<std::string> errors = ConsoleCapture::During(engine::log::Level::Error, [&] {
                if (starts) {
                    EXPECT_NO_THROW(Open());
                } else {
                    EXPECT_THAT([&] { Open(); },
                                ThrowsMessage<engine::Error>(HasSubstr("which cannot take its place")));
                }
            });
            EXPECT_THAT(errors, testing::ElementsAre(line));
            // When the rename fails the draft must still be there, for it is all that remains of
            // the preferences. Starting with an empty file instead would lose them.
            EXPECT_EQ(fs::exists(DraftOf(file)), !starts);
        }
        // Without the failure the start takes the draft up in the first case, and simply opens the
        // file in the second.
        Open();
        EXPECT_EQ(prefs::GetString("name"), line);
        EXPECT_FALSE(fs::exists(DraftOf(file)));
    }
}

// A renewal whose rename fails keeps the draft, and the next start takes it up.
TEST_F(PlatformTest, ARenewalWhoseRenameFailsIsTakenUpByTheNextStart) {
    const std::string large(6000, 'l');
    PlantHiddenDamage(large, [](std::string& bytes) { bytes[35] ^= 0x40; });
    Open();
    {
        DiskCalls disk(folder);
        // Every rename fails, so the new file can be written but not put in its place.
        disk.fails = [](const DiskCalls::Call& call) { return call.kind == DiskCalls::Kind::Rename; };
        const std::vector<std::string> errors =
            ConsoleCapture::During(engine::log::Level::Error, [&] { prefs::SetString("large", large); });
        EXPECT_THAT(errors,
                    Contains(fmt::format("Cannot write {}: Input/output error", (folder / "preferences.db").string())));
        // The line that announces a finished renewal must not appear, since it would be untrue
        // here.
        EXPECT_THAT(errors, testing::Not(Contains(HasSubstr("a new file holds what the game had"))));
    }
    Open();
    EXPECT_EQ(prefs::GetString("name"), "earlier");
    EXPECT_FALSE(fs::exists(DraftOf(folder / "preferences.db")));
}

TEST_F(PlatformTest, KeptRemoteValuesThatCannotBeReadAreSetAsideInOneLine) {
    const std::string server = "http://127.0.0.1:9";
    const fs::path kept = folder / "remote_values.json";
    // Written with a plain stream and not with the platform's own functions, so that the bytes on
    // the disk are exactly those of the case.
    const auto keep = [&](const std::string& text) {
        fs::create_directories(folder);
        std::ofstream(kept, std::ios::binary) << text;
    };
    const auto restored = [&] {
        Open(server);
        return RemoteValues::Get().Find("TimeAdBreak");
    };
    // The file keeps the values of each server under a digest of its address, so values kept for
    // one server are never taken for another's.
    const auto keptFor = [](const std::string& source, engine::Json values) {
        return engine::Json(engine::Json::Object{{Digest(source), std::move(values)}}).Dump();
    };

    const std::string whole = keptFor(server, engine::Json::Object{{"TimeAdBreak", "240"}});
    keep(whole);
    EXPECT_EQ(restored(), "240");
    // Another server's values are no damage.
    keep(keptFor("http://other", engine::Json::Object{{"TimeAdBreak", "240"}}));
    EXPECT_EQ(restored(), std::nullopt);
    EXPECT_TRUE(fs::exists(kept));

    // In turn a file cut in half, bytes that are no JSON, JSON of another kind, and an object in
    // the right form whose entry for this server is a number instead of an object.
    const std::string damages[] = {whole.substr(0, whole.size() / 2), "\x93\x07\xff\x00 not JSON", "[1, 2]",
                                   keptFor(server, 240)};
    for (const std::string& damage : damages) {
        keep(damage);
        const std::vector<std::string> errors =
            ConsoleCapture::During(engine::log::Level::Error, [&] { EXPECT_EQ(restored(), std::nullopt); });
        EXPECT_THAT(errors, testing::ElementsAre(AllOf(HasSubstr(kept.string()), HasSubstr("set aside"))));
        EXPECT_EQ(ReadFile(kept.string() + ".damaged-1"), damage);
        fs::remove(kept.string() + ".damaged-1");
    }
}

TEST_F(PlatformTest, AnswersWaitForTheNextFrameAndDieWithTheirOwner) {
    Open();
    std::string order;
    // What is asked for within an answer waits for the poll after, so "b" is not there after the
    // first one. Otherwise an answer that always asks again would keep a single frame going
    // without end.
    Later(&owner, [&] {
        order += 'a';
        Later(&owner, [&] { order += 'b'; });
    });
    // The owner is a temporary that is gone when this statement ends, so its answer may not run,
    // although it was asked for in time.
    Later(std::make_unique<engine::Tracked>().get(), [&] { order += 'x'; });

    session->Poll();
    EXPECT_EQ(order, "a");
    EXPECT_TRUE(session->IsBusy());
    session->Poll();
    EXPECT_EQ(order, "ab");
    EXPECT_FALSE(session->IsBusy());
}

TEST_F(PlatformTest, AnAdThatIsRetriedAtOnceFailsOnceASecond) {
    Open("offline");
    int failures = 0;
    AdNetwork::Get().happened.Connect(&owner, [&](const AdEvent& event) {
        ++failures;
        // Asks again at once, from within the failure itself. Answered without a pause, this would
        // fail on every frame.
        AdNetwork::Get().Load(event.unit);
    });
    AdNetwork::Get().Load({AdFormat::Banner});

    // 35 frames of 0.1 s make 3.5 s, so one failure a second gives three, with half a second to
    // spare on either side.
    for (int frame = 0; frame < 35; ++frame) {
        engine::time::BeginFrame(0.1);
        session->Poll();
    }
    EXPECT_EQ(failures, 3);
    EXPECT_FALSE(session->IsBusy());
}

TEST_F(PlatformTest, TheJournalStaysSmallAndKeepsWholeLines) {
    Open();
    Analytics::Get().SetCollectionEnabled(true);
    for (int number = 1; number <= 150; ++number) {
        // At more than 10,000 bytes each, 150 events come to about 1.5 MB, so the journal must be
        // cut on the way. The line break inside the text would split an event in two if it were
        // not escaped.
        Analytics::Get().LogEvent("step", {{"number", number}, {"text", "line\n" + std::string(10'000, 'x')}});
        session->Poll();
        ASSERT_LE(fs::file_size(folder / "analytics.jsonl"), 1u << 20);
    }

    std::vector<int> numbers;
    std::istringstream lines(*ReadFile(folder / "analytics.jsonl"));
    for (std::string line; std::getline(lines, line);) {
        numbers.push_back(engine::Json::Parse(line).At("parameters").At("number").AsInt());
    }
    ASSERT_GT(numbers.size(), 50u);
    EXPECT_EQ(numbers.back(), 150);
    // The events kept must be the last ones with none missing: if 100 are left, they begin with
    // 151 - 100 = 51. Parsing each line above has already shown that none was cut.
    EXPECT_EQ(numbers.front(), 151 - std::ssize(numbers));
}

TEST_F(PlatformTest, HttpFollowsOnlyWebAddressesAndKeepsToItsLimits) {
    WriteFile(scratch / "private", "private");
    const std::string localFile = "file://" + (scratch / "private").string();
    WebServer server;
    server.Serve("/moved", {.status = 302, .headers = {{"Location", server.Url("/")}}});
    server.Serve("/escape", {.status = 302, .headers = {{"Location", localFile}}});
    server.Serve("/loop", {.status = 302, .headers = {{"Location", server.Url("/loop")}}});
    server.Serve("/nowhere", {.status = 302});
    server.Serve("/cut", {.body = "half of it", .fault = WebServer::Fault::Cut});
    server.Serve("/slow", {.body = "half of it", .fault = WebServer::Fault::Stall});
    Open();

    // The limit takes in the body of exactly five bytes. The same page with a limit of 4 is among
    // the refused requests below.
    EXPECT_EQ(Fetch({.url = server.Url("/moved"), .maxBytes = 5}).body, "Hello");
    // Besides plain failures, the list has redirects that lead to a local file, in a circle or
    // nowhere, and a form that a redirect would drop on the way. The last has a header value with
    // a line break in it, which would add a header that nobody asked for.
    const HttpRequest refused[] = {
        {.url = localFile},
        {.url = server.Url("/escape")},
        {.url = server.Url("/moved"), .form = {{"lost", "on the way"}}},
        {.url = server.Url("/loop")},
        {.url = server.Url("/nowhere")},
        {.url = server.Url("/missing")},
        {.url = server.Url("/cut")},
        {.url = server.Url("/slow"), .timeoutSeconds = 0.1f},
        {.url = server.Url("/"), .maxBytes = 4},
        {.url = server.Url("/"), .headers = {{"A", "b\r\nC: d"}}},
    };
    for (const HttpRequest& request : refused) {
        const HttpResponse response = Fetch(request);
        EXPECT_FALSE(response.Succeeded()) << request.url;
        EXPECT_NE(response.body, "private");
    }

    // One line too long for the library, or many lines that are too many together.
    std::map<std::string, std::string> manyHeaders;
    // 300 lines of 1000 letters are each short enough, but together come to about 300 kB, three
    // times what a header may have.
    for (int line = 0; line < 300; ++line) manyHeaders[fmt::format("X-Line-{}", line)] = std::string(1000, 'x');
    server.Serve("/long-header", {.body = "Hello", .headers = {{"X-Line", std::string(300'000, 'x')}}});
    server.Serve("/many-headers", {.body = "Hello", .headers = manyHeaders});
    for (const char* path : {"/long-header", "/many-headers"}) {
        EXPECT_EQ(Fetch({.url = server.Url(path)}).error, "The answer's header is larger than 102400 bytes") << path;
    }
}

/// Puts a file in the place of standard input for as long as it lives.
class StandardInput {
public:
    // Keeps a copy of the present standard input, so that it can be put back. When there was none,
    // the copy is -1 and the destructor closes the descriptor again.
    explicit StandardInput(const fs::path& file) : _earlier(dup(STDIN_FILENO)) {
        const int descriptor = open(file.c_str(), O_RDONLY | O_CLOEXEC);
        if (descriptor < 0 || dup2(descriptor, STDIN_FILENO) < 0) throw engine::Error("cannot replace standard input");
        close(descriptor);
        // The C stream may remember that it reached the end of the earlier input, and would not
        // look at the new one. Its state is cleared here and again when the earlier input returns.
        clearerr(stdin);
    }
    ~StandardInput() {
        _earlier >= 0 ? dup2(_earlier, STDIN_FILENO) : close(STDIN_FILENO);
        if (_earlier >= 0) close(_earlier);
        clearerr(stdin);
    }
    StandardInput(const StandardInput&) = delete;

    /// How much of it has been read.
    off_t Read() const { return lseek(STDIN_FILENO, 0, SEEK_CUR); }

private:
    int _earlier;
};

// The library takes a text of at most 8,000,000 bytes as an option. A form past that once went out with standard input
// for its body, and its success said nothing of the form.
TEST_F(PlatformTest, AFormOfAnySizeArrivesWholeAndStandardInputIsNeverRead) {
    WebServer server;
    server.Serve("/user", {});
    Open();
    WriteFile(scratch / "input", "what the terminal holds");
    const StandardInput input(scratch / "input");

    std::string save;
    // Counts up in eight digits to more than 20 MB, well past the library's 8,000,000 bytes. As
    // every piece differs, a part that was lost, repeated or moved would show in the comparison.
    for (int day = 0; save.size() < 20 << 20; ++day) save += fmt::format("{:08}", day);
    // The test server takes a body that it is told is a form only up to 8 kB.
    const HttpResponse response = Fetch({.url = server.Url("/user"),
                                         .headers = {{"Content-Type", "text/plain"}},
                                         .form = {{"save", save}, {"reason", "a & b"}}});
    EXPECT_TRUE(response.Succeeded()) << response.error;
    const std::vector<WebServer::Request> posts = server.Requests("/user");
    ASSERT_EQ(posts.size(), 1u);
    // The fields arrive joined and encoded: the spaces and the sign inside the reason may not be
    // read as the border between two fields. The save is too long to print, so a failure gives
    // only its size.
    EXPECT_TRUE(posts[0].body == "save=" + save + "&reason=a%20%26%20b") << posts[0].body.size() << " bytes arrived";
    EXPECT_EQ(input.Read(), 0);
}

TEST_F(PlatformTest, AnOptionThatTheLibraryRefusesFailsTheRequestWithItsReason) {
    WebServer server;
    Open();
    // Longer by a little than the 8,000,000 bytes that the library takes as an option. The request
    // must fail with that reason instead of going out without its address.
    const std::string longUrl = server.Url("/") + std::string(8'000'000, 'a');
    EXPECT_EQ(Fetch({.url = longUrl}).error,
              "libcurl refuses CURLOPT_URL: A libcurl function was given a bad argument");
    EXPECT_TRUE(server.Requests("/" + std::string(8'000'000, 'a')).empty());
}

TEST_F(PlatformTest, TheServicesOptionDecidesWhatCanBeReached) {
    WebServer server;
    // The answer is an optional, so a probe that never answered differs from one that found
    // nothing.
    const auto probe = [&](const std::string& services) {
        Open(services);
        std::optional<bool> answer;
        Reachability::Get().Probe(&owner, 2, [&](bool online) { answer = online; });
        Settle();
        return answer;
    };

    // "local" answers for itself without any server, while "offline" refuses even requests to a
    // server that is running, which therefore sees none. Any other value is an address, and a page
    // missing there counts as out of reach.
    EXPECT_EQ(probe("local"), true);
    EXPECT_EQ(probe("offline"), false);
    EXPECT_FALSE(Fetch({.url = server.Url("/")}).Succeeded());
    EXPECT_TRUE(server.Requests("/").empty());

    EXPECT_EQ(probe(server.Url("/")), true);
    EXPECT_EQ(probe(server.Url("/missing")), false);
}

TEST_F(PlatformTest, AnAnswerWantedForItsStatusEndsWhereItsBodyBegins) {
    WebServer server;
    server.Serve("/slow", {.body = std::string(1 << 20, 'x'), .fault = WebServer::Fault::Stall});
    server.Serve("/refused", {.body = "Refused", .status = 403});
    Open();

    // The server stops in the middle of a large body. A request that waited for the rest would run
    // into its five seconds, while one that needs only the status is done as soon as the header
    // has come.
    const HttpResponse answered = Fetch({.url = server.Url("/slow"), .timeoutSeconds = 5, .statusOnly = true});
    EXPECT_TRUE(answered.Succeeded()) << answered.error;
    EXPECT_EQ(answered.status, 200);
    EXPECT_EQ(answered.body, "");
    // Ending early does not make every answer a success: the status still decides.
    EXPECT_FALSE(Fetch({.url = server.Url("/refused"), .statusOnly = true}).Succeeded());
}

// A cloud save of some megabytes takes longer to go out than a server may be silent, and so may an answer's header.
TEST_F(PlatformTest, ATransferLastsWhileAnythingMovesEitherWayAndEndsSoonAfterNothingDoes) {
    using Seconds = std::chrono::duration<double>;
    WriteFile(folder / "settings.json", R"({"httpStallSeconds": 2})");
    Open();
    // At a megabyte a second this takes about six seconds to go out, three times the two that the
    // settings allow for silence. A limit on the whole transfer would cut it off.
    const std::string save(6'000'000, 's');
    // A post of more than a megabyte waits a second for the server's leave to send its body, and that is its last
    // move when the server reads nothing.
    const struct {
        const char* name;
        PacedPeer::Pace pace;
        bool isPost;
        std::string error;
        double failsAfter;
    } cases[] = {
        {"reads a megabyte a second",
         {.takenPerSecond = 1'000'000, .answer = {"HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok"}},
         true,
         "",
         0},
        {"answers a line at a time",
         {.answer = {"HTTP/1.1 200 OK\r\n", "X-Slowly: 1\r\n", "Content-Length: 2\r\n", "\r\nok"}, .pauseSeconds = 1.2},
         false,
         "",
         0},
        {"reads nothing", {.takenPerSecond = 0}, true, "Nothing has gone out for 2 s, with 0.", 3},
        {"answers nothing", {}, false, "Nothing has arrived for 2 s", 2},
    };

    std::vector<std::unique_ptr<PacedPeer>> peers;
    // All four run side by side, so the test lasts as long as the slowest and not as long as all
    // together. Each answer is stored under the number of its case, since they arrive in another
    // order.
    std::vector<std::optional<std::pair<HttpResponse, Seconds>>> answers(std::size(cases));
    std::chrono::steady_clock::time_point start;
    for (size_t number = 0; number < std::size(cases); ++number) {
        peers.push_back(std::make_unique<PacedPeer>(cases[number].pace));
        HttpRequest request{.url = peers.back()->Url()};
        if (cases[number].isPost) request.form = {{"save", save}};
        Http::Get().Send(&owner, request, [&, number](const HttpResponse& response) {
            answers[number].emplace(response, std::chrono::steady_clock::now() - start);
        });
    }
    // Sending only queues the requests, so the clock is started after the poll that begins them.
    session->Poll();  // which starts them all
    start = std::chrono::steady_clock::now();
    Settle();

    for (size_t number = 0; number < std::size(cases); ++number) {
        const auto& c = cases[number];
        ASSERT_TRUE(answers[number]) << c.name;
        const auto& [response, elapsed] = *answers[number];
        if (c.error.empty()) {
            EXPECT_TRUE(response.Succeeded()) << c.name << ": " << response.error;
            EXPECT_EQ(response.body, "ok") << c.name;
        } else {
            EXPECT_THAT(response.error, testing::StartsWith(c.error)) << c.name;
            // A tenth of a second early is allowed, because the clock here starts a little after
            // the transfers do.
            EXPECT_GE(elapsed.count(), c.failsAfter - 0.1) << c.name;
            EXPECT_LT(elapsed.count(), c.failsAfter + 1) << c.name;
        }
    }
    EXPECT_TRUE(peers[0]->Body() == "save=" + save) << peers[0]->Body().size() << " bytes arrived";
}

// The library builds a request's header in a buffer of its own, and says only that its memory is out when that is full.
TEST_F(PlatformTest, ARequestThatCannotGoOutAsItStandsFailsWithItsOwnReason) {
    WebServer server;
    server.Serve("/user", {});
    Open();
    const struct {
        HttpRequest request;
        std::string error;
    } cases[] = {
        {{.url = server.Url("/user?") + std::string(1'050'000, 'a')},
         "The request's header is larger than libcurl takes"},
        {{.url = server.Url("/user"), .headers = {{"X-Large", std::string(1'100'000, 'a')}}},
         "The request's header is larger than libcurl takes"},
        {{.url = server.Url("/user"), .headers = {{"Authorization", std::string("Bearer t0\0ken", 13)}}},
         "The header Authorization holds a line break or a zero byte"},
        {{.url = server.Url("/user"), .headers = {{std::string("X-Cut\0", 6), "off"}}},
         "The header X-Cut holds a line break or a zero byte"},
    };
    // The address may have a million letters, so a failure prints its length only.
    for (const auto& [request, error] : cases) EXPECT_EQ(Fetch(request).error, error) << request.url.size();
    EXPECT_TRUE(server.Requests("/user").empty());
    session.reset();  // which closes the connections left open, that the server would otherwise wait out
}

/// A port of the loopback interface on which nothing listens.
int ClosedPort() {
    // Binding to port 0 lets the system choose a free one, and getsockname tells which. As the
    // socket never listens and is closed again, a connection to that port is refused.
    const int listener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero = {}};
    socklen_t size = sizeof address;
    const bool bound = bind(listener, reinterpret_cast<sockaddr*>(&address), size) == 0 &&
                       getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size) == 0;
    close(listener);
    if (!bound) throw engine::Error("no port of the loopback interface is free");
    return ntohs(address.sin_port);
}

// Adds a probe that can be repeated within one session, because the platform remembers for as long
// as a session runs which server it has already named.
class ProbeTest : public PlatformTest {
protected:
    /// The probe's answers, and the lines that an operator sees meanwhile.
    std::pair<std::vector<bool>, std::vector<std::string>> Probe(const std::string& services, int times = 1) {
        Open(services);
        std::vector<bool> answers;
        const std::vector<std::string> errors = ConsoleCapture::During(engine::log::Level::Error, [&] {
            for (int time = 0; time < times; ++time) {
                Reachability::Get().Probe(&owner, 5, [&](bool online) { answers.push_back(online); });
                // Each probe is answered before the next begins, so they count as one after the
                // other and not as one shared probe.
                Settle();
            }
        });
        return {answers, errors};
    }
};

TEST_F(ProbeTest, AServerOutOfReachIsNamedWithTheReasonOncePerOutage) {
    const WebServer selfSigned(TestAuthority::SelfSigned("127.0.0.1"));
    const WebServer unknownAuthority(TestAuthority().Issue("127.0.0.1"));
    const std::string closed = fmt::format("http://127.0.0.1:{}", ClosedPort());
    const struct {
        std::string services, reason;
    } cases[] = {
        {closed, "Couldn't connect to server"},
        {selfSigned.Url(), "SSL certificate problem: self-signed certificate"},
        {unknownAuthority.Url(), "SSL certificate problem: unable to get local issuer certificate"},
    };
    for (const auto& [services, reason] : cases) {
        // Three failed probes give three answers but a single line, since nothing came back in
        // between.
        const auto [answers, errors] = Probe(services, 3);
        EXPECT_THAT(answers, testing::ElementsAre(false, false, false)) << services;
        EXPECT_THAT(errors,
                    testing::ElementsAre(AllOf(HasSubstr("Cannot reach " + services + "/: "), HasSubstr(reason))));
    }

    // A server that comes back and falls again is named again.
    WebServer server;
    server.Serve("/", {.status = 503});
    Open(server.Url());
    std::vector<bool> answers;
    const std::vector<std::string> errors = ConsoleCapture::During(engine::log::Level::Error, [&] {
        // The first two failures belong to one outage and the last to another, after the server
        // answered with 200. That makes four answers and two lines.
        for (const int status : {503, 503, 200, 503}) {
            server.Serve("/", {.body = "Hello", .status = status});
            Reachability::Get().Probe(&owner, 5, [&](bool online) { answers.push_back(online); });
            Settle();
        }
    });
    EXPECT_THAT(answers, testing::ElementsAre(false, false, true, false));
    EXPECT_THAT(errors, testing::ElementsAre(HasSubstr("503"), HasSubstr("503")));

    // So is the address of the values, once the probe has found the server.
    const std::vector<std::string> fetchErrors = ConsoleCapture::During(engine::log::Level::Error, [&] {
        RemoteValues::Get().Fetch(&owner, {});
        Settle();
    });
    EXPECT_THAT(fetchErrors, testing::ElementsAre(AllOf(HasSubstr("Cannot fetch " + server.Url("/config.json") + ": "),
                                                        HasSubstr("404"))));
}

/// Puts certificates in the place of the system's trust store, for the thread that makes it and while it lives. It
/// needs a mount namespace of that thread's own, which only root may make.
class SystemTrust {
public:
    static constexpr const char* STORE = "/etc/ssl/certs/ca-certificates.crt";

    explicit SystemTrust(const fs::path& certificates) {
        // A handle on the namespace that the thread came from, taken before it leaves, for this is
        // the only way back.
        _home = open("/proc/thread-self/ns/mnt", O_RDONLY | O_CLOEXEC);
        _isApart = _home >= 0 && unshare(CLONE_NEWNS) == 0;
        // The mounts are made private first. Otherwise the one that follows could spread to the
        // namespace that was left, and so to the rest of the machine.
        _isInForce = _isApart && mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
                     mount(certificates.c_str(), STORE, nullptr, MS_BIND, nullptr) == 0;
    }
    ~SystemTrust() {
        if (_isApart && setns(_home, CLONE_NEWNS) != 0) std::abort();  // the tests after would trust it too
        if (_home >= 0) close(_home);
    }
    SystemTrust(const SystemTrust&) = delete;

    bool IsInForce() const { return _isInForce; }

private:
    int _home = -1;
    // Kept apart because the thread may have its own namespace while one of the mounts failed. It
    // must then still go back, though the certificates are not in force.
    bool _isApart = false, _isInForce = false;
};

TEST_F(ProbeTest, ATrustedCertificateMustStillNameTheServerAndBeInDate) {
    const TestAuthority authority;
    WriteFile(scratch / "trusted.pem", authority.Certificate());
    const SystemTrust trust(scratch / "trusted.pem");
    // Only a test run that may make such a namespace can go on; elsewhere the case is skipped and
    // not passed.
    if (!trust.IsInForce()) GTEST_SKIP() << "cannot put a test authority in the system's trust store here";

    // The certificate with the right name and date is the control: without it the refusals could
    // come from an authority that was not trusted at all.
    const WebServer sound(authority.Issue("127.0.0.1"));
    const WebServer elsewhere(authority.Issue("127.0.0.2"));
    const WebServer expired(authority.Issue("127.0.0.1", -1));
    const struct {
        std::string services, reason;
    } cases[] = {
        {elsewhere.Url(), "SSL: no alternative certificate subject name matches target host name '127.0.0.1'"},
        {expired.Url(), "SSL certificate problem: certificate has expired"},
    };
    for (const auto& [services, reason] : cases) {
        EXPECT_THAT(Probe(services).second, testing::ElementsAre("Cannot reach " + services + "/: " + reason));
    }
    const auto [answers, errors] = Probe(sound.Url());
    EXPECT_THAT(answers, testing::ElementsAre(true));
    EXPECT_THAT(errors, testing::IsEmpty());
}

TEST_F(PlatformTest, ABundleKeepsItsOrderAndNoNameBecomesAPath) {
    Open();
    // The names are neither in alphabetical order nor fit to be files, and one asset is empty. All
    // three have to come back as they were put in, and packing them again gives the same bytes.
    const std::string archive = Bundle("sample", {{"z", "first"}, {"../../escaped", "second"}, {"a", ""}}).Pack();
    bundle_cache::Store("http://host/../../sample", "1", archive);

    const auto bundle = bundle_cache::Load("http://host/../../sample", "1");
    ASSERT_TRUE(bundle);
    EXPECT_EQ(bundle->Assets().at(0).data, "first");
    EXPECT_EQ(bundle->Assets().at(1).data, "second");
    EXPECT_EQ(bundle->Pack(), archive);
    EXPECT_FALSE(bundle_cache::Load("http://host/../../sample", "2"));
    EXPECT_FALSE(bundle_cache::Load("http://other/sample", "1"));
    // The version becomes the name of a file, so one that would lead out of the folder is refused.
    // The address can hold anything, since only a digest of it is used.
    EXPECT_THROW(bundle_cache::Store("http://host/sample", "../1", archive), engine::Error);
    // The data folder is still the only thing in the scratch folder, so neither the address nor an
    // asset's name has made a file beside it.
    EXPECT_EQ(std::distance(fs::directory_iterator(scratch), {}), 1);
}

TEST(BundleTest, ADamagedArchiveNeverYieldsOtherData) {
    const std::string data = "the one and only content, the one and only content";
    const std::string archive = Bundle("sample", {{"asset", data}}).Pack();
    for (size_t position = 0; position < archive.size(); ++position) {
        // Every shorter piece must be refused, the empty one included.
        EXPECT_THROW(Bundle::Unpack("cut", archive.substr(0, position)), engine::Error);

        std::string flipped = archive;
        // Changes two bits of each byte in turn. Some bytes do not touch the data, so an archive
        // may still open, but then it has to give the very same data.
        flipped[position] ^= 0x11;
        try {
            const Bundle bundle = Bundle::Unpack("flipped", flipped);
            for (const Bundle::Asset& asset : bundle.Assets()) EXPECT_EQ(asset.data, data) << position;
        } catch (const engine::Error&) {
            continue;
        }
    }
}

TEST(BundleTest, TheUnpackedSizeIsCappedOverAllAssets) {
    // One more than half of the limit, so each asset fits by itself and only the two together go
    // past it, by at least one byte. Text of a single letter packs small, so the size of the
    // archive tells nothing.
    const std::string half(Bundle::MAX_UNPACKED_BYTES / 2 + 1, '0');
    const std::string archive = Bundle("bomb", {{"a", half}, {"b", half}}).Pack();
    EXPECT_THAT([&] { Bundle::Unpack("bomb", archive); }, ThrowsMessage<engine::Error>(HasSubstr("Too large")));
}

// Outside the data folder the files belong to the user. There an oddity is refused and left as it
// is instead of being set aside, and a link to a file is followed.
TEST_F(PlatformTest, ElsewhereOnlyAFileIsReplacedAndALinkLeadsToIt) {
    const fs::path outside = scratch / "outside", chosen = scratch / "chosen";
    WriteFile(outside, "outside");
    Plant(scratch / "pipe", Oddity::Pipe, {});
    Open();
    const std::pair<const char*, std::function<void()>> oddities[] = {
        {"it is a pipe, not a file", [&] { Plant(chosen, Oddity::Pipe, {}); }},
        {"it is a folder, not a file", [&] { Plant(chosen, Oddity::Folder, {}); }},
        {"it is a socket, not a file", [&] { Plant(chosen, Oddity::Socket, {}); }},
        {"it is a link to a pipe, not to a file", [&] { fs::create_symlink("pipe", chosen); }},
        {"it is a link that leads to no file", [&] { fs::create_symlink(scratch / "absent", chosen); }},
    };
    for (const auto& [reason, plant] : oddities) {
        fs::remove_all(chosen);
        plant();
        // Noted before the write, so that the check afterwards can tell whether the same kind of
        // thing still stands there.
        const fs::file_type type = fs::symlink_status(chosen).type();
        const ConsoleCapture console;
        EXPECT_FALSE(WriteFile(chosen, "new")) << reason;
        EXPECT_THAT(console.lines, testing::ElementsAre(HasSubstr(chosen.string() + ": " + reason)));
        EXPECT_EQ(fs::symlink_status(chosen).type(), type) << reason;
    }
    EXPECT_TRUE(fs::is_fifo(scratch / "pipe"));

    // A link to a file, as the user made it, stays; the file it leads to is replaced, with no draft left behind.
    fs::remove_all(chosen);
    // The target is given relative to the folder of the link, so it must be resolved from there
    // and not from where the program runs.
    fs::create_symlink("outside", chosen);
    EXPECT_TRUE(WriteFile(chosen, "new"));
    EXPECT_TRUE(fs::is_symlink(chosen));
    EXPECT_EQ(ReadFile(outside), "new");
    // The draft belongs beside the file that is really replaced, and is gone afterwards. Beside
    // the link there must be none either.
    EXPECT_FALSE(fs::exists(DraftOf(outside)));
    EXPECT_FALSE(fs::exists(fs::symlink_status(DraftOf(chosen))));
}

TEST_F(PlatformTest, ASettingsNumberThatDoesNotFitGivesWayToThePackagedOneWithALine) {
    // The first two lie one outside the range of 32 bits at either end. The others are a fraction,
    // a number written as text and nothing at all. Each gives the packaged 20 and one line, and
    // the start goes on.
    for (const char* value : {"2147483648", "-2147483649", "1.5", "\"30\"", "null"}) {
        WriteFile(folder / "settings.json", fmt::format(R"({{"httpStallSeconds": {}}})", value));
        const ConsoleCapture console;
        Open();
        EXPECT_EQ(settings::Number("httpStallSeconds"), 20) << value;
        EXPECT_THAT(console.lines, testing::ElementsAre(HasSubstr("httpStallSeconds is not a whole number"))) << value;
    }
    // The lowest value that fits is taken as it is, without a line.
    WriteFile(folder / "settings.json", R"({"httpStallSeconds": -2147483648})");
    const ConsoleCapture console;
    Open();
    EXPECT_EQ(settings::Number("httpStallSeconds"), INT32_MIN);
    EXPECT_THAT(console.lines, testing::IsEmpty());
}

// Only a folder may be one that its file system cannot sync at all: a file that cannot be synced is a failure, whatever
// the reason.
TEST_F(PlatformTest, AFileThatCannotBeSyncedIsAFailureWhateverTheReason) {
    const fs::path file = folder / "file", log = folder / "preferences.db-wal";
    for (const auto& [error, reason] : {std::pair(EIO, "Input/output error"), std::pair(EINVAL, "Invalid argument")}) {
        Open();
        ASSERT_TRUE(WriteFile(file, "earlier"));
        prefs::SetString("key", "earlier");
        DiskCalls disk(folder);
        disk.error = error;
        disk.fails = [&](const DiskCalls::Call& call) {
            // Fails the syncs of files only, which here means the draft of the file and the log of
            // the preferences.
            return call.kind == DiskCalls::Kind::Sync && fs::is_regular_file(folder / call.path);
        };
        std::vector<std::string> errors = ConsoleCapture::During(
            engine::log::Level::Error, [&] { EXPECT_FALSE(WriteFile(file, "newer")) << reason; });
        EXPECT_THAT(errors, testing::ElementsAre(fmt::format("Cannot write {}: {}", file.string(), reason)));
        EXPECT_EQ(ReadFile(file), "earlier") << "a rename of what was never synced could leave an empty file";
        EXPECT_FALSE(fs::exists(DraftOf(file)));

        prefs::SetString("key", "newer");
        errors = ConsoleCapture::During(engine::log::Level::Error, [&] { EXPECT_FALSE(prefs::Sync()) << reason; });
        EXPECT_THAT(errors, testing::ElementsAre(
                                fmt::format("Cannot write the preferences: cannot sync {}: {}", log.string(), reason)));
    }
}

// A replacement says what a caller goes on with: the new file wherever the rename was made, whether its folder could be
// synced or not, and the earlier one wherever it was not, with nothing left beside it by a write.
TEST_F(PlatformTest, AReplacementSaysWhetherTheNewFileIsInPlaceAndWhetherItLasts) {
    using Kind = DiskCalls::Kind;
    using Call = DiskCalls::Call;
    const fs::path file = folder / "file", source = folder / "source";
    const std::string cannotWrite = fmt::format("Cannot write {}: Input/output error", file.string()),
                      mayNotLast = fmt::format("Cannot sync {}: Input/output error, so {} may not last a loss of power",
                                               folder.string(), file.string());
    const struct {
        const char* what;
        std::function<bool(const Call&)> fails;
        int error;
        Replaced replaced;
        std::vector<std::string> errors;
    } cases[] = {
        {"nothing fails", nullptr, EIO, Replaced::ForGood, {}},
        {"its folder cannot be synced",
         [](const Call& call) {
             return call == Call{Kind::Sync, "."};
         },
         EIO,
         Replaced::UntilAPowerCut,
         {mayNotLast}},
        {"its folder's file system syncs no folder",
         [](const Call& call) {
             return call == Call{Kind::Sync, "."};
         },
         EINVAL,
         Replaced::ForGood,
         {}},
        {"the rename fails",
         [](const Call& call) { return call.kind == Kind::Rename; },
         EIO,
         Replaced::No,
         {cannotWrite}},
        {"the new file cannot be synced",
         [](const Call& call) { return call.kind == Kind::Sync && call.path != "."; },
         EIO,
         Replaced::No,
         {cannotWrite}},
    };
    Open();
    for (const auto& [what, fails, error, replaced, expectedErrors] : cases) {
        // Every case runs twice: as a write, which makes its own draft, and as a replacement by a
        // file that the caller made. Both must give the same answers and lines, and differ only in
        // what becomes of the source.
        for (const bool isWrite : {true, false}) {
            ASSERT_EQ(WriteFile(file, "earlier"), Replaced::ForGood);
            if (!isWrite) {
                NewFile made(source);
                ASSERT_TRUE(made.Write("newer") && made.Close());
            }
            DiskCalls disk(folder);
            disk.error = error;
            // Holds every call that was attempted. The list in `disk` does not have the calls that
            // failed, which is why a failed rename is not found in it below.
            std::vector<Call> tried;
            disk.fails = [&](const Call& call) {
                tried.push_back(call);
                // The first case has no function at all, so it is tested before it is called.
                return fails && fails(call);
            };
            std::optional<Replaced> answer;
            const std::vector<std::string> errors = ConsoleCapture::During(engine::log::Level::Error, [&] {
                answer = isWrite ? WriteFile(file, "newer") : ReplaceFile(source, file);
            });
            const std::string how = fmt::format("{} as a {}", what, isWrite ? "file is written" : "file is replaced");
            EXPECT_EQ(answer, replaced) << how;
            // Read as a condition, an answer means that the new file is in place, whether it lasts
            // or not. Callers that ask only that depend on it.
            EXPECT_EQ(bool(replaced), replaced != Replaced::No) << how;
            EXPECT_EQ(errors, expectedErrors) << how;
            EXPECT_EQ(ReadFile(file), replaced ? "newer" : "earlier") << how;
            EXPECT_FALSE(fs::exists(DraftOf(file))) << how;
            // A source that could not be moved belongs to the caller and stays. After a success it
            // has become the file, and a write never had one.
            EXPECT_EQ(fs::exists(source), !isWrite && !replaced) << how << ": the source is there to be tried again";
            if (replaced) {
                ExpectEachLasts(tried);
            } else {
                EXPECT_EQ(std::ranges::count(disk.calls, Kind::Rename, &Call::kind), 0) << how;
            }
            fs::remove(source);
        }
    }
}

// A failed sync is said, and what was made is used all the same: the start goes on, and so does a write into the
// folder.
TEST_F(PlatformTest, ANewFolderWhoseParentCannotBeSyncedIsUsedAllTheSame) {
    // Two folders above the data folder are missing as well, so the start has to make three, one
    // inside the other.
    folder = scratch / "new/nested/data";
    for (const int error : {EIO, EINVAL}) {
        const bool lasts = error == EINVAL;
        session.reset();
        fs::remove_all(scratch / "new");
        DiskCalls disk(scratch);
        disk.error = error;
        // Chosen so that one failure falls within the start, as "nested" is made in "new", and the
        // other within the later calls, as "b" is made in "a". The syncs of all other folders
        // work.
        disk.fails = [](const DiskCalls::Call& call) {
            return call == DiskCalls::Call{DiskCalls::Kind::Sync, "new"} ||
                   call == DiskCalls::Call{DiskCalls::Kind::Sync, "new/nested/data/a"};
        };
        const auto line = [&](const fs::path& synced, const fs::path& made) {
            return fmt::format("Cannot sync {}: Input/output error, so {} may not last a loss of power",
                               synced.string(), made.string());
        };
        std::vector<std::string> errors = ConsoleCapture::During(engine::log::Level::Error, [&] { Open(); });
        EXPECT_THAT(errors,
                    lasts ? std::vector<std::string>{} : std::vector{line(scratch / "new", scratch / "new/nested")});
        ASSERT_TRUE(session);
        prefs::SetString("key", "kept");
        EXPECT_EQ(prefs::GetString("key"), "kept");

        errors = ConsoleCapture::During(engine::log::Level::Error, [&] { EXPECT_TRUE(MakeFolder(folder / "a/b")); });
        EXPECT_THAT(errors, lasts ? std::vector<std::string>{} : std::vector{line(folder / "a", folder / "a/b")});
        EXPECT_TRUE(fs::is_directory(folder / "a/b"));

        // Removes the folders again, so that the write has to make them itself and meets the same
        // failure as MakeFolder did.
        fs::remove_all(folder / "a");
        errors = ConsoleCapture::During(engine::log::Level::Error, [&] { WriteFile(folder / "a/b/file", "new"); });
        EXPECT_THAT(errors, lasts ? std::vector<std::string>{} : std::vector{line(folder / "a", folder / "a/b")});
        EXPECT_EQ(ReadFile(folder / "a/b/file"), "new");
    }
}

// SQLite marks a new file for its log in a first transaction, through a journal of its own. A sync of that journal
// that fails is said once; the preferences go into their log all the same, and later failures give their own reason.
TEST_F(PlatformTest, ASyncThatFailsAsThePreferencesAreMadeIsSaidOnceAndTheyGoOn) {
    const fs::path journal = folder / "preferences.db-journal", log = folder / "preferences.db-wal";
    const struct {
        int error;
        const char* reason;
        /// Of the first syncs of the journal.
        int failures;
    } cases[] = {{EIO, "Input/output error", 1}, {EINVAL, "Invalid argument", 2}};
    for (const auto& [error, reason, firstFailures] : cases) {
        session.reset();
        fs::remove_all(folder);
        DiskCalls disk(scratch);
        disk.error = error;
        int failures = firstFailures;
        disk.fails = [&](const DiskCalls::Call& call) {
            // The count goes down only for syncs of the journal, because the left side is tested
            // first. Once it has reached zero they succeed, so the second opening can get through.
            return call == DiskCalls::Call{DiskCalls::Kind::Sync, "data/preferences.db-journal"} && failures-- > 0;
        };
        std::vector<std::string> errors = ConsoleCapture::During(engine::log::Level::Error, [&] { Open(); });
        EXPECT_THAT(errors, testing::ElementsAre(fmt::format(
                                "Cannot write the preferences as they open: cannot sync {}: {}. They are opened again",
                                journal.string(), reason)));
        // From here on nothing fails, and the writes must give no line. A failure left over from
        // the opening would show up here under the wrong name.
        disk.fails = nullptr;
        errors = ConsoleCapture::During(engine::log::Level::Error, [&] {
            prefs::SetString("key", "kept");
            prefs::Save();
            prefs::SetString("key", "kept again");
            prefs::Save();
        });
        EXPECT_THAT(errors, testing::IsEmpty()) << reason;
        session.reset();
        // Byte 18 of an SQLite file tells how it is written, and 2 stands for a write-ahead log.
        // So the file did change over to its log, although the first attempt failed.
        constexpr size_t WRITE_VERSION = 18, OF_THE_LOG = 2;
        EXPECT_EQ(ReadFile(folder / "preferences.db").value().at(WRITE_VERSION), OF_THE_LOG) << reason;

        // The log's own syncs, at a pause, fail with their own reason.
        Open();
        EXPECT_EQ(prefs::GetString("key"), "kept again");
        disk.fails = [](const DiskCalls::Call& call) {
            return call == DiskCalls::Call{DiskCalls::Kind::Sync, "data/preferences.db-wal"};
        };
        errors = ConsoleCapture::During(engine::log::Level::Error, [&] {
            // The sync is due at Save, not at the write itself, and its line names the key and the
            // log instead of the journal.
            prefs::SetString("key", "newer");
            prefs::Save();
        });
        EXPECT_THAT(errors,
                    testing::ElementsAre(fmt::format("Cannot write the preferences under \"key\": cannot sync {}: {}",
                                                     log.string(), reason)));
    }

    // A journal that can never be synced leaves no write that could be kept: the start stops, and says why.
    session.reset();
    fs::remove_all(folder);
    DiskCalls disk(scratch);
    // This time the failure never ends, so opening again does not help. The start throws with the
    // same reason that the lines above gave.
    disk.fails = [](const DiskCalls::Call& call) {
        return call == DiskCalls::Call{DiskCalls::Kind::Sync, "data/preferences.db-journal"};
    };
    EXPECT_THAT([&] { Open(); }, ThrowsMessage<engine::Error>(
                                     HasSubstr(fmt::format("cannot sync {}: Input/output error", journal.string()))));
}

}  // namespace
}  // namespace platform
