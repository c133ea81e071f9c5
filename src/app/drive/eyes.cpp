/*
 * Turns what the engine draws and takes touches on into a list of sightings, and finds places in
 * that list by text or name. Look gathers the sightings in the world and gives their bounds on the
 * screen; Matches ranks them against a text; SpotWithinReach then takes the first that a touch
 * would reach. Nothing is kept between calls, so an answer holds only for the frame in which it
 * was asked.
 */
#include "app/drive/eyes.h"

#include <cctype>

#include "engine/engine.h"
#include "engine/render/lineup.h"

namespace app {
namespace {

using render::Lineup;

constexpr float FAINTEST = 0.02f;

// An unclosed tag takes the rest of the text with it, because the missing '>' is replaced by the
// text's size. For example, "<color=red>Hi</color>" becomes "Hi", and "Hi<color=red" becomes "Hi"
// too.
std::string PlainText(std::string text) {
    for (const char* tag : {"<color=", "</color"}) {
        for (size_t at; (at = text.find(tag)) != std::string::npos;) {
            text.erase(at, std::min(text.find('>', at), text.size()) - at + 1);
        }
    }
    std::ranges::replace(text, '\n', ' ');
    return text;
}

/// What a component shows or takes touches in, in the world.
std::optional<Sighting> Describe(const Lineup::Entry& entry) {
    engine::Component* component = entry.component;
    const auto object = component->GetObject();
    // Touch handlers are described before the test of the renderer's own alpha, so a control that
    // draws nothing is still sighted. Its text stays empty: it is found by its object's name, an
    // ancestor's name or a label of its own.
    if (const auto* control = dynamic_cast<ui::PointerHandler*>(component)) {
        const auto kind = dynamic_cast<ui::Control*>(component) ? Sighting::Kind::Control : Sighting::Kind::Other;
        return Sighting{kind, object, "", entry.world * control->TouchBounds()};
    }
    // Whatever is not a touch handler is taken to be a renderer. The two alphas multiply, so 0.1
    // inside a group at 0.1 gives 0.01 and is left out.
    if (static_cast<render::Renderer*>(component)->Alpha() * entry.alpha < FAINTEST) return std::nullopt;

    if (const auto* label = dynamic_cast<ui::Label*>(component); label && !label->Text().empty()) {
        return Sighting{Sighting::Kind::Label, object, PlainText(label->Text()), entry.world * label->TextBounds()};
    }
    if (const auto* image = dynamic_cast<ui::Image*>(component); image && image->GetSprite()) {
        return Sighting{Sighting::Kind::Other, object, "", entry.world * image->GetRect()->LocalBounds()};
    }
    if (const auto* sprite = dynamic_cast<render::SpriteRenderer*>(component)) {
        return Sighting{Sighting::Kind::Other, object, "", sprite->WorldBounds()};
    }
    return std::nullopt;
}

bool HasWords(std::string_view text, std::string_view words) {
    const auto isLetter = [&](size_t at) {
        return at < text.size() && std::isalnum(static_cast<unsigned char>(text[at]));
    };
    // A match at the very start makes `at - 1` wrap round to a huge index, which isLetter takes
    // for no letter. "Play" is thus found in "Play Again" but not in "Playing", and the search
    // goes on from the next character.
    for (size_t at = text.find(words); at != std::string_view::npos; at = text.find(words, at + 1)) {
        if (!isLetter(at - 1) && !isLetter(at + words.size())) return true;
    }
    return false;
}

// The order is from worst to best, and Matches sorts by it, so a new value must be put in at its
// rank.
enum class Match { None, PartOfNamedObject, Words, Exact };

Match MatchOf(const Sighting& sighting, std::string_view text) {
    if (sighting.text == text || sighting.object->Name() == text) return Match::Exact;
    if (HasWords(sighting.text, text)) return Match::Words;
    for (auto above = sighting.object->Parent(); above; above = above->Parent()) {
        if (above->Name() == text) return Match::PartOfNamedObject;
    }
    return Match::None;
}

/// From the best match to the worst.
std::vector<Sighting> Matches(std::string_view text) {
    std::vector<Sighting> matches = Look();
    std::erase_if(matches, [&](const Sighting& sighting) { return MatchOf(sighting, text) == Match::None; });
    // Look lists from back to front, with touch areas after everything drawn. Reversing puts the
    // front first, and the stable sort keeps that order among equally good matches.
    std::ranges::reverse(matches);
    std::ranges::stable_sort(matches, std::greater(),
                             [&](const Sighting& sighting) { return MatchOf(sighting, text); });
    return matches;
}

std::optional<Vec2> SpotWithinReach(const std::vector<Sighting>& matches, std::string_view text, bool exactly) {
    const auto reachable = std::ranges::find_if(matches, [&](const Sighting& match) {
        return (!exactly || MatchOf(match, text) == Match::Exact) && IsWithinReach(match);
    });
    return reachable == matches.end() ? std::nullopt : std::optional(reachable->bounds.Center());
}

}  // namespace

std::vector<Sighting> Look() {
    const engine::Affine toScreen = render::Camera::MainView().Inverse();
    const engine::Box wholeScreen{{0, 0}, screen::Size()};

    std::vector<Sighting> sightings;
    for (const Lineup::Purpose purpose : {Lineup::Purpose::Drawing, Lineup::Purpose::Touching}) {
        Lineup lineup(purpose);
        for (const Lineup::Entry& entry : lineup.Gather()) {
            std::optional<Sighting> sighting = entry.alpha < FAINTEST ? std::nullopt : Describe(entry);
            // The clip is in the world, so it is applied before the change to the screen. What
            // remains is cut to the screen, so the centre lies in the visible part: a span from 80
            // to 140 on a screen 100 wide becomes 80 to 100, with its centre at 90.
            if (!sighting || !sighting->bounds.Overlaps(entry.clip)) continue;
            sighting->bounds = wholeScreen.Intersection(toScreen * sighting->bounds.Intersection(entry.clip));
            if (sighting->bounds.Width() >= 1 && sighting->bounds.Height() >= 1)
                sightings.push_back(std::move(*sighting));
        }
    }
    return sightings;
}

bool IsWithinReach(const Sighting& sighting) {
    const auto target = ui::TargetAt(sighting.bounds.Center());
    // Where the interface takes no touch, the world beneath it does.
    if (!target) return !sighting.object->GetComponent<ui::PointerHandler>();
    const auto control = target->GetComponent<ui::Control>();
    // A text beside a control, such as the hint over a tap area, is reached through it.
    const bool isBeside = control && sighting.kind == Sighting::Kind::Label && target->Parent() &&
                          sighting.object->IsWithin(*target->Parent());
    if (!sighting.object->IsWithin(*target) && !isBeside) return false;
    // A control must be able to act just now. Another kind of target will do unless it is a
    // blocker, which takes the touch without passing it on.
    return control ? control->CanAct() : !target->GetComponent<ui::Blocker>();
}

bool IsWithinReach(const ui::Control& control) {
    const Vec2 point = render::Camera::MainView().Inverse() * control.GetObject()->Position();
    return control.CanAct() && ui::TargetAt(point) == control.GetObject();
}

std::optional<Vec2> Spot(std::string_view text) {
    const std::vector<Sighting> matches = Matches(text);
    if (matches.empty()) return std::nullopt;
    // With no match within reach it still gives the middle of the best one, so a result here does
    // not promise that a touch would act.
    return SpotWithinReach(matches, text, false).value_or(matches.front().bounds.Center());
}

std::optional<Vec2> SpotWithinReach(std::string_view text, bool exactly) {
    return SpotWithinReach(Matches(text), text, exactly);
}

}  // namespace app
