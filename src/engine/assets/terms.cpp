/*
 * Looks up the game's texts in the current language. The first request reads the .tsv tables of
 * the packaged text folder into one dictionary, which then stays for the run. Each term holds one
 * text per language, and a language is a position in that list. SetLanguage changes only the
 * position, so texts fetched earlier must be asked for again, which the signal and the revision
 * number make known.
 */
#include "engine/assets/terms.h"

#include <algorithm>
#include <map>

#include "engine/assets/assets.h"

namespace terms {
namespace {

struct Dictionary {
    std::vector<std::string> languages;
    std::map<std::string, std::vector<std::string>, std::less<>> texts;
};

size_t currentLanguage = 0;
int revision = 0;

std::vector<std::string> Split(std::string_view text, char separator) {
    // Starts with one part, so even an empty text yields one and cells.front() has something to
    // read.
    std::vector<std::string> parts(1);
    for (char c : text) {
        if (c == separator) {
            parts.emplace_back();
        } else {
            parts.back() += c;
        }
    }
    return parts;
}

void RestoreLineBreaks(std::string& text) {
    // Erasing the backslash leaves the n at the same position, where the line break overwrites it.
    for (size_t at; (at = text.find("\\n")) != std::string::npos;) text.erase(at, 1)[at] = '\n';
}

void ReadTable(const std::string& file, Dictionary& dictionary) {
    for (const std::string& line : Split(assets::Read("text/" + file).value_or(""), '\n')) {
        if (line.empty() || line.starts_with('#')) continue;
        std::vector<std::string> cells = Split(line, '\t');
        const std::string term = cells.front();
        cells.erase(cells.begin());
        std::ranges::for_each(cells, RestoreLineBreaks);

        // The first header fixes the languages and their order; a later table's header must repeat
        // it exactly.
        if (term == "term" && dictionary.languages.empty()) dictionary.languages = cells;
        const bool wellFormed =
            term == "term" ? cells == dictionary.languages : cells.size() == dictionary.languages.size();
        if (!wellFormed) {
            engine::ReportFailure(fmt::format("In {}, \"{}\" does not have one text for each language.", file, term));
        } else if (term != "term" && dictionary.texts.try_emplace(term, cells).first->second != cells) {
            // The texts read first stay. Repeating a term with the same texts is allowed.
            engine::ReportFailure(
                fmt::format("In {}, \"{}\" differs from the same term in another table.", file, term));
        }
    }
}

const Dictionary& TheDictionary() {
    static const Dictionary dictionary = [] {
        Dictionary read;
        for (const std::string& file : assets::List("text")) {
            if (file.ends_with(".tsv")) ReadTable(file, read);
        }
        // Keeps the list from being empty, since Language() indexes it without a check.
        if (read.languages.empty()) read.languages = {"English"};
        return read;
    }();
    return dictionary;
}

// An unknown language gives the list's size, which HasLanguage relies on.
size_t IndexOf(std::string_view language) {
    return std::ranges::find(Languages(), language) - Languages().begin();
}

}  // namespace

const std::vector<std::string>& Languages() {
    return TheDictionary().languages;
}

bool HasLanguage(std::string_view language) {
    return IndexOf(language) < Languages().size();
}

const std::string& Language() {
    return Languages()[currentLanguage];
}

std::string LanguageCode() {
    return Translate("LANGUAGE_CODE");
}

void SetLanguage(std::string_view language) {
    if (!HasLanguage(language) || language == Language()) return;
    // The position and the revision change before the signal, so that listeners already read the
    // new texts.
    currentLanguage = IndexOf(language);
    ++revision;
    LanguageChanged()();
}

engine::Signal<>& LanguageChanged() {
    static engine::Signal<> changed;
    return changed;
}

int Revision() {
    return revision;
}

bool Has(std::string_view term) {
    return TheDictionary().texts.contains(term);
}

std::vector<std::string> All() {
    std::vector<std::string> all;
    for (const auto& [term, texts] : TheDictionary().texts) all.push_back(term);
    return all;
}

std::string Translate(std::string_view term) {
    return TranslateTo(Language(), term);
}

std::string TranslateTo(std::string_view language, std::string_view term) {
    const auto found = TheDictionary().texts.find(term);
    // An unknown language falls back to the first column.
    if (found != TheDictionary().texts.end()) return found->second[HasLanguage(language) ? IndexOf(language) : 0];
    engine::ReportFailure(fmt::format("There is no term \"{}\" in assets/text.", term));
    return std::string(term);
}

std::string Said(const Phrase& phrase) {
    return phrase.Say();
}

// Nothing is looked up here, so the text need not be a term.
Phrase Phrase::AsIs(std::string_view text) {
    Phrase phrase;
    phrase._text = text;
    return phrase;
}

}  // namespace terms
