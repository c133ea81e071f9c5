#pragma once

#include <string>
#include <string_view>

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

/// Makes the writes so far survive a loss of power too.
void Save();
/// The same at the cost of a sync or two, and without the checks that `Save` makes: for what must not go before the
/// value that replaces it lasts. False when that cannot be made sure of.
bool Sync();

}  // namespace platform::prefs
