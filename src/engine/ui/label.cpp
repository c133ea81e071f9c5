/*
 * Fits text to a rectangle and paints it glyph by glyph. Measuring is lazy: changes to text or
 * style drop the cached fit, and the next question or paint works it out again through `Fitted`.
 * Layouts are measured in font sizes and multiplied by the size in use, so the same numbers serve
 * measuring and painting. Painting reads that fit, picks a pixel density for the glyphs, then lays
 * down shadow, outline and fill.
 */
#include "engine/ui/label.h"

#include "engine/assets/terms.h"
#include "engine/base/clock.h"
#include "engine/render/painter.h"

namespace ui {

TextStyle TextStyle::Sized(float newSize) const {
    TextStyle style = *this;
    style.size = newSize;
    return style;
}

TextStyle TextStyle::Colored(Color newColor) const {
    TextStyle style = *this;
    style.color = newColor;
    return style;
}

TextStyle TextStyle::Aligned(Vec2 point) const {
    TextStyle style = *this;
    style.align = point;
    return style;
}

TextStyle TextStyle::Wrapped() const {
    TextStyle style = *this;
    style.wrap = true;
    return style;
}

TextStyle TextStyle::Outlined(float width, Color rim) const {
    TextStyle style = *this;
    style.outline = width;
    style.outlineColor = rim;
    return style;
}

TextStyle TextStyle::Shadowed(Vec2 offset, Color shade) const {
    TextStyle style = *this;
    style.shadowOffset = offset;
    style.shadowColor = shade;
    return style;
}

Label::Label(TextStyle style, std::string text) : _text(std::move(text)) {
    SetStyle(style);
}

const std::string& Label::Text() const {
    // The exchange also records the current revision, so a language change is said anew once, on
    // the next read. Text set without a phrase skips this.
    if (_phrase.FollowsLanguage() && std::exchange(_languageRevision, terms::Revision()) != terms::Revision()) {
        _text = _phrase.Say();
        _fit.reset();
    }
    return _text;
}

void Label::SetText(std::string_view text) {
    // Dropped even when the text is the same, or a later language change would overwrite it.
    _phrase = {};
    if (text == _text) return;
    _text = text;
    _fit.reset();
}

void Label::SetPhrase(terms::Phrase phrase) {
    SetText(phrase.Say());
    // Must follow `SetText`, which clears the phrase.
    _phrase = std::move(phrase);
    _languageRevision = terms::Revision();
}

void Label::SetStyle(const TextStyle& style) {
    _style = style;
    SetColor(style.color);
    _fit.reset();
}

void Label::SetFontSize(float size) {
    _style.size = size;
    _fit.reset();
}

Vec2 Label::PreferredSize() const {
    const Fit& fit = Fitted();
    // A shrunken fit is measured again at full size; the cached one is left alone.
    return Extent(fit.fontSize == _style.size ? fit : FitAt(_style.size, fit.room));
}

float Label::FittedFontSize() const {
    return Fitted().fontSize;
}

bool Label::Overflows() const {
    return Fitted().overflows;
}

engine::Box Label::TextBounds() const {
    const engine::Box room = _rect->LocalBounds();
    // The spare space is shared out by the alignment: 120x60 to spare at (0, 1) moves the corner
    // by (0, 60), to the top left. Text larger than the room gives a negative spare and sticks out
    // by the same shares.
    const Vec2 extent = Extent(Fitted()), corner = room.min + (room.Size() - extent) * _style.align;
    return {corner, corner + extent};
}

const Label::Fit& Label::Fitted() const {
    constexpr float SHRINK_STEP = 0.96f;

    // Called for its effect: a changed language drops the fit before it is tested below.
    Text();
    const Vec2 room = _rect->Size();
    if (_fit && _fit->room == room) return *_fit;

    // The floor of 0.05 keeps a `minScale` of 0 from shrinking the text towards nothing.
    const float smallest = _style.size * std::max(_style.minScale, 0.05f);
    _fit = FitAt(_style.size, room);
    // Each try is 4% smaller, and the last is exactly the smallest size: 48 with a `minScale` of
    // 0.5 goes 48, 46.08, ... 24. If 24 still overflows, that fit is kept with its flag set.
    while (_fit->overflows && _fit->fontSize > smallest)
        _fit = FitAt(std::max(_fit->fontSize * SHRINK_STEP, smallest), room);
    return *_fit;
}

Label::Fit Label::FitAt(float fontSize, Vec2 room) const {
    constexpr float TOLERANCE = 1.001f;

    const bool wraps = _style.wrap && room.x > 0 && fontSize > 0;
    // The width is given in font sizes: a room of 300 at size 50 is about 6. The tolerance keeps a
    // rectangle fitted exactly to its text from wrapping it through rounding.
    const auto wrapWidth = wraps ? std::optional(room.x * TOLERANCE / fontSize) : std::nullopt;
    Fit fit{TextLayout::Of(_text, _style.weight, wrapWidth), room, fontSize};

    // The space between lines need not fit above the first and below the last.
    const Vec2 needed = Extent(fit) - Vec2(0, (_style.lineHeight - 1) * fontSize);
    // Two lines at size 50 and line height 1.3 extend 130 but need only 115. A split word counts
    // as overflow even where the box fits, so the text shrinks to keep words whole.
    fit.overflows = fit.layout.splitsWord || (room.x > 0 && needed.x > room.x * TOLERANCE) ||
                    (room.y > 0 && needed.y > room.y * TOLERANCE);
    return fit;
}

Vec2 Label::Extent(const Fit& fit) const {
    return Vec2(fit.layout.width, static_cast<float>(fit.layout.lines.size()) * _style.lineHeight) * fit.fontSize;
}

void Label::Paint(render::Painter& painter) {
    if (Text().empty() || _style.size <= 0) return;
    const engine::Box bounds = TextBounds();
    // Widened by a full font size, since outlines and shadows reach past the measured text.
    if (!painter.CanShow({bounds.min - _style.size, bounds.max + _style.size})) return;

    ChooseSharpness(painter.PixelsPerUnit());
    const float rim = _style.outline / _style.size;
    if (_style.shadowColor.a > 0) {
        // The shadow shrinks with the text: an offset of 4 at size 48 becomes 2 when fitted to 24.
        // The rim is a share of the size and needs no such step.
        const Vec2 offset = _style.shadowOffset * FittedFontSize() / _style.size;
        if (rim > 0) PaintPass(painter, offset, rim, _style.shadowColor);
        PaintPass(painter, offset, 0, _style.shadowColor);
    }
    if (rim > 0) PaintPass(painter, {0, 0}, rim, _style.outlineColor);
    // The passes run back to front, so the fill comes last. Without a colour given, characters
    // keep their own.
    PaintPass(painter, {0, 0}, 0, std::nullopt);
}

/// A label that pops in or pulses would have its characters drawn anew at every size on the way. While its scale
/// changes, it stretches those of the size it rests at.
void Label::ChooseSharpness(float shown) {
    constexpr float MOST_STRETCH = 4;

    const int64_t frame = engine::time::FrameCount();
    // `_shownInFrame` starts at -2 so that a first paint in frame 0 does not count as following
    // on.
    const bool followsOn = std::exchange(_shownInFrame, frame) == frame - 1;
    const bool isSteady = std::exchange(_shownDensity, shown) == shown;
    if (followsOn && isSteady) _restingDensity = shown;
    _rasterDensity = shown;
    // A label that has just appeared, or holds its size, is drawn at its true density.
    if (!followsOn || isSteady) return;

    float resting = _restingDensity;
    // No rest seen yet: the scales up the hierarchy are divided out, so a density of 2 at scale
    // 0.5 suggests 4 at rest. A scale of 0 leaves it unknown, and the shown density stays.
    if (resting == 0) {
        float scale = 1;
        for (auto object = GetObject(); object; object = object->Parent()) {
            scale *= std::max(std::abs(object->Scale().x), std::abs(object->Scale().y));
        }
        if (scale > 0) resting = shown / scale;
    }
    if (shown <= resting * MOST_STRETCH) _rasterDensity = resting;
}

void Label::PaintPass(render::Painter& painter, Vec2 offset, float outline, std::optional<Color> color) const {
    const Fit& fit = Fitted();
    const engine::Box bounds = TextBounds();
    // Only the glyph's resolution follows `_rasterDensity`; its quad is placed in units, so
    // stretching never moves the text.
    const float size = fit.fontSize, pixels = size * _rasterDensity;

    // Capitals and digits sit in the middle of their line.
    float baseline = bounds.max.y - (_style.lineHeight + render::font::CAP_HEIGHT) / 2 * size;
    for (const TextLayout::Line& line : fit.layout.lines) {
        // Each line is aligned by itself within the text's bounds: 120 wide in 200 at 0.5 starts
        // 40 in.
        const float left = bounds.min.x + (bounds.Width() - line.width * size) * _style.align.x;
        for (const TextLayout::Character& character : line.characters) {
            const render::Glyph& glyph = render::font::Draw(_style.weight, character.code, pixels, outline);
            if (!glyph.texture) continue;

            const Vec2 pen = Vec2(left + character.x * size, baseline) + offset;
            // The pass's colour comes first, then the character's, then the label's, which goes in
            // opaque because `Alpha()` is applied next.
            Color ink = color.value_or(character.color.value_or(GetColor().WithAlpha(1)));
            ink.a *= Alpha();
            painter.Quad(glyph.texture, {pen + glyph.box.min * size, pen + glyph.box.max * size}, glyph.uv, ink);
        }
        baseline -= _style.lineHeight * size;
    }
}

engine::Ref<Label> AddLabel(const engine::Ref<engine::Node>& parent, std::string name, std::string_view text,
                            const TextStyle& style, Place place) {
    return AddRect(parent, std::move(name), place)->AddComponent<Label>(style, std::string(text));
}

engine::Ref<Label> AddTermLabel(const engine::Ref<engine::Node>& parent, std::string name, std::string_view term,
                                const TextStyle& style, Place place) {
    const auto label = AddLabel(parent, std::move(name), "", style, place);
    label->SetTerm(term);
    return label;
}

}  // namespace ui
