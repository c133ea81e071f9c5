#pragma once

#include <string>
#include <string_view>

#include "engine/assets/terms.h"
#include "engine/render/renderer.h"
#include "engine/ui/rect.h"
#include "engine/ui/text_layout.h"

namespace ui {

/// How a label looks. Lengths are in its object's units.
struct TextStyle {
    render::FontWeight weight = render::FontWeight::Bold;
    float size = 48;
    Color color;
    /// The point of the rectangle that the text keeps to: `CENTER`, `LEFT`, `TOP_LEFT`, ...
    Vec2 align = CENTER;
    bool wrap = false;
    /// A text too large for its rectangle shrinks, down to this share of its size. 1 never shrinks.
    float minScale = 0.5f;
    float lineHeight = 1.3f;
    float outline = 0;
    Color outlineColor = Color::Black();
    Vec2 shadowOffset{0};
    Color shadowColor = Color::Clear();

    TextStyle Sized(float newSize) const;
    TextStyle Colored(Color newColor) const;
    TextStyle Aligned(Vec2 point) const;
    TextStyle Wrapped() const;
    TextStyle Outlined(float width, Color rim) const;
    TextStyle Shadowed(Vec2 offset, Color shade) const;
};

/// Text in a rectangle, on a canvas or in the world. A side of length 0 sets no limit.
class Label : public render::Renderer {
public:
    explicit Label(TextStyle style = {}, std::string text = {});

    engine::Ref<Rect> GetRect() const { return _rect; }

    const std::string& Text() const;
    void SetText(std::string_view text);
    /// Shows a phrase, and follows the language until the next `SetText`.
    void SetPhrase(terms::Phrase phrase);
    /// Shows a term with "{0}", "{1}" and so on filled in, and follows the language until the next `SetText`.
    template <class... Args>
    void SetTerm(std::string_view term, const Args&... args) {
        SetPhrase(terms::Phrase::Of(term, args...));
    }

    const TextStyle& Style() const { return _style; }
    /// Also takes the style's colour.
    void SetStyle(const TextStyle& style);
    void SetFontSize(float size);

    /// What the text needs at its full size; when it wraps, at the rectangle's width.
    Vec2 PreferredSize() const;
    /// The size it is drawn at, after shrinking.
    float FittedFontSize() const;
    /// Whether it is too large for its rectangle even so.
    bool Overflows() const;
    /// What the text covers, in the object's own units.
    engine::Box TextBounds() const;

    void Paint(render::Painter& painter) override;

protected:
    void OnAttach() override { _rect = GetOrAddComponent<Rect>(); }

private:
    struct Fit {
        TextLayout layout;
        Vec2 room;
        float fontSize;
        bool overflows;
    };

    const Fit& Fitted() const;
    Fit FitAt(float fontSize, Vec2 room) const;
    Vec2 Extent(const Fit& fit) const;
    void ChooseSharpness(float shown);
    void PaintPass(render::Painter& painter, Vec2 offset, float outline, std::optional<Color> color) const;

    engine::Ref<Rect> _rect;
    TextStyle _style;
    terms::Phrase _phrase;
    mutable std::string _text;
    mutable int _languageRevision = -1;
    mutable std::optional<Fit> _fit;
    // Window pixels to a unit: as last shown, as last at rest, and what the characters are drawn for.
    float _shownDensity = 0, _restingDensity = 0, _rasterDensity = 0;
    int64_t _shownInFrame = -2;
};

/// A child object with a label that shows this text as it stands.
engine::Ref<Label> AddLabel(const engine::Ref<engine::Node>& parent, std::string name, std::string_view text,
                            const TextStyle& style, Place place = Stretch());
/// A child object with a label that shows a term.
engine::Ref<Label> AddTermLabel(const engine::Ref<engine::Node>& parent, std::string name, std::string_view term,
                                const TextStyle& style, Place place = Stretch());

}  // namespace ui
