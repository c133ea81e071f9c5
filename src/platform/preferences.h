#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Small values by key, kept between runs. A write is stored at once; one that fails is logged and leaves the earlier
/// value. A key that is absent, or holds another kind of value, reads as the fallback.
namespace platform::prefs {

bool HasKey(std::string_view key);

int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = {});

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);

void DeleteKey(std::string_view key);
void DeleteAll();

/// The keys that begin with this text, in order.
std::vector<std::string> KeysStartingWith(std::string_view prefix);
/// Whether any key begins with this text, at the cost of one look however many do.
bool HasKeyStartingWith(std::string_view prefix);
/// Whether any key begins with this text and goes on with a rest that `isOne` accepts. The keys are tried in order,
/// and the look stops at the first that is one.
bool HasKeyStartingWith(std::string_view prefix, const std::function<bool(std::string_view rest)>& isOne);

/// Whether damage found as the preferences were opened took this key's row, which the line of that damage named.
bool WasLost(std::string_view key);

/// Writes that last all together or not at all: whatever cuts them short, a kill, a loss of power or a failure, leaves
/// every key as it was before them or every key as they leave it. Reads see them only once they are committed.
class Batch {
public:
    void SetString(std::string_view key, std::string_view value);
    void DeleteKey(std::string_view key);

    bool IsEmpty() const { return _changes.empty(); }
    /// False, logged, with every key as it was, when the writes cannot be kept. The batch is empty after either.
    bool Commit();

    /// A key's value, or none for a key to be deleted.
    struct Change {
        std::string key;
        std::optional<std::string> value;
    };

private:
    std::vector<Change> _changes;
};

/// Makes the writes so far survive a loss of power too.
void Save();
/// The same at the cost of a sync or two, and without the checks that `Save` makes: for what must not go before the
/// value that replaces it lasts. False when that cannot be made sure of.
bool Sync();

}  // namespace platform::prefs
