#pragma once

#include <fmt/format.h>

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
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

class Phrase;
/// What a phrase says now; any other argument of a phrase stands as it is.
std::string Said(const Phrase& phrase);
template <class T>
const T& Said(const T& value) {
    return value;
}

/// Words to show in whichever language is current. A phrase keeps its term and its arguments, so that it can be said
/// again after a change of language: a label or a notice that shows one follows the change.
class Phrase {
public:
    /// Says nothing.
    Phrase() = default;

    /// A text that reads the same in every language, such as a number or a name.
    static Phrase AsIs(std::string_view text);
    /// A term, with "{0}", "{1}" and so on filled in when there are arguments. An argument that is itself a phrase is
    /// said in the same language.
    template <class... Args>
    static Phrase Of(std::string_view term, const Args&... args) {
        return Phrase([term = std::string(term), ... kept = Kept(args)] {
            if constexpr (sizeof...(Args) == 0) {
                return Translate(term);
            } else {
                return Format(term, Said(kept)...);
            }
        });
    }

    /// Words that only the game can put together, such as a downloaded title: `say` gives them in the current
    /// language, and is asked again after a change.
    static Phrase Following(std::function<std::string()> say) { return Phrase(std::move(say)); }

    /// In the current language.
    std::string Say() const { return _say ? _say() : _text; }
    /// Whether it may read otherwise in another language.
    bool FollowsLanguage() const { return static_cast<bool>(_say); }

private:
    explicit Phrase(std::function<std::string()> say) : _say(std::move(say)) {}

    // A phrase outlives the call that made it, and so must what it points to.
    template <class T>
    static auto Kept(const T& value) {
        if constexpr (std::is_convertible_v<const T&, std::string_view>) {
            return std::string(std::string_view(value));
        } else {
            return value;
        }
    }

    std::string _text;
    std::function<std::string()> _say;
};

}  // namespace terms
