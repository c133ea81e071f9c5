#pragma once

#include <string>
#include <string_view>
#include <vector>

/// The keys, tokens and addresses of this build: the packaged `config/settings.json`, under a `settings.json` in the
/// data folder. They may be secrets, so never log one. What is not set reads as empty, or 0.
namespace platform::settings {

std::string Text(std::string_view key);
int Number(std::string_view key);
std::vector<std::string> List(std::string_view key);

}  // namespace platform::settings
