#pragma once

#include <any>
#include <string>
#include <string_view>

#include "data/config/remote_defines.h"
#include "engine/base/archive.h"

/// Reads the remote configuration by key. The defaults table answers until the service does, and whenever it cannot.
/// Prefer `GameConfig`, which also knows each key's rule.
namespace RemoteConfig {

int GetInt(std::string_view key);
/// The default takes the place of a value below 0.
int GetUnsignedInt(std::string_view key);
int GetIntDefault(std::string_view key);
std::string GetString(std::string_view key);
bool GetBool(std::string_view key);

bool IsForceUsingDefault();
void FetchData();
void ShowLogs();

namespace detail {

/// Makes a record of its JSON, or throws `engine::JsonError`.
using RecordReader = std::any (*)(const engine::Json&);

template <class T>
std::any Read(const engine::Json& json) {
    return engine::FromJson<T>(json);
}

const std::any& Record(std::string_view key, RecordReader read);
const std::any& DefaultRecord(std::string_view key, RecordReader read);

}  // namespace detail

/// A key's record, or null when it has none. It is parsed once and then kept for the run.
template <class T>
const T* GetValue(std::string_view key) {
    return std::any_cast<T>(&detail::Record(key, &detail::Read<T>));
}

template <class T>
const T* GetValueDefault(std::string_view key) {
    return std::any_cast<T>(&detail::DefaultRecord(key, &detail::Read<T>));
}

}  // namespace RemoteConfig
