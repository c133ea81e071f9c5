#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/archive.h"

// A list as the one member of a JSON object. The readers throw `engine::JsonError` on text that does not parse.

namespace toolkit {

template <class T>
std::string WrapList(std::string_view key, const std::vector<T>& list, bool prettyPrint) {
    constexpr int INDENT = 4, ONE_LINE = -1;

    return engine::Json().Set(key, engine::ToJson(list)).Dump(prettyPrint ? INDENT : ONE_LINE);
}

template <class T>
std::vector<T> UnwrapList(std::string_view key, std::string_view text) {
    const engine::Json wrapper = engine::Json::Parse(text);
    if (!wrapper.IsObject()) throw engine::JsonError("expected an object");
    const engine::Json* list = wrapper.Find(key);
    return list ? engine::FromJson<std::vector<T>>(*list) : std::vector<T>();
}

}  // namespace toolkit

namespace JsonHelper {

template <class T>
std::string ToJson(const std::vector<T>& list, bool prettyPrint = false) {
    return toolkit::WrapList("Items", list, prettyPrint);
}

template <class T>
std::vector<T> FromJson(std::string_view text) {
    return toolkit::UnwrapList<T>("Items", text);
}

}  // namespace JsonHelper

namespace Mirel::JsonHelper {

template <class T>
std::string arrayToJson(const std::vector<T>& list) {
    return toolkit::WrapList("array", list, false);
}

/// Reads what `arrayToJson` wrote.
template <class T>
std::vector<T> getJsonArrayPure(std::string_view text) {
    return toolkit::UnwrapList<T>("array", text);
}

/// Reads a bare array.
template <class T>
std::vector<T> getJsonArray(std::string_view text) {
    return engine::FromJson<std::vector<T>>(engine::Json::Parse(text));
}

}  // namespace Mirel::JsonHelper
