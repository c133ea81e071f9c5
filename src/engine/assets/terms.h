#pragma once

#include <fmt/format.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/signal.h"

/// The player's texts by term, from the tables in text/: a column of terms, then one for each language.
namespace terms {

/// The tables' columns, such as "English". The first is the language at the start.
const std::vector<std::string>& Languages();
bool HasLanguage(std::string_view language);
const std::string& Language();
/// "en", "ja", "vi".
std::string LanguageCode();
/// An unknown language changes nothing.
void SetLanguage(std::string_view language);
engine::Signal<>& LanguageChanged();
/// Goes up with each change of language.
int Revision();

bool Has(std::string_view term);
std::vector<std::string> All();

/// An unknown term is a reported failure, and stands for itself.
std::string Translate(std::string_view term);
std::string TranslateTo(std::string_view language, std::string_view term);

/// Translates, and fills in "{0}", "{1}" and so on.
template <class... Args>
std::string Format(std::string_view term, const Args&... args) {
    return fmt::format(fmt::runtime(Translate(term)), args...);
}

}  // namespace terms
