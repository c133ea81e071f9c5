/*
 * Plays one clear: OnShow turns and places the object, dresses its animators in the piece's colour
 * and starts their clips by name. GrowWithCombo may enlarge the debris once, before it has been
 * thrown. When the last line animator finishes, OnAnimationComplete reports the end and destroys
 * the object a little later. The clip names here have to match those the clear templates register.
 */
#include "blockpuzzle/play/effects/effect_win_block_component.h"

#include "blockpuzzle/rules/effect_payloads.h"
#include "engine/render/particles.h"
#include "toolkit/events/event_dispatch.h"

namespace {

struct Animations {
    const char* line;
    const char* particles;
    bool isRing = true;
};

Animations AnimationsOf(TYPE_WIN_BLOCK type) {
    switch (type) {
        case TYPE_WIN_BLOCK::SQUARE_3: return {"Line_Square_3x3", "3x3"};
        case TYPE_WIN_BLOCK::SQUARE_5: return {"Line_Square", "5x5"};
        case TYPE_WIN_BLOCK::SQUARE_7: return {"Line_Square", "7x7"};
        default: return {"MATCH", "7x7", false};
    }
}

void PlayAnim(tween::Animator& skeleton, const std::string& skin, const std::string& animation) {
    // The skin goes on first, so that the clip starts in the right colour. An unknown one leaves
    // the present look.
    if (skeleton.HasSkin(skin)) skeleton.SetSkin(skin);
    skeleton.Play(animation);
}

}  // namespace

const char* EffectWinBlockComponent::GetSkinColor(int colorIndex) {
    return colorIndex >= 0 && colorIndex < std::ssize(SKINS) ? SKINS[colorIndex] : "Red";
}

void EffectWinBlockComponent::OnShow(const EffectWinData& data) {
    constexpr size_t FIRST_OUTLINES = 6;

    const Animations animations = AnimationsOf(data.type);
    if (data.type == TYPE_WIN_BLOCK::VERTICAL) SetLocalRotation(-90);
    // A ring's parts are built at their places on the board, so it stays at the origin; a line is
    // built around its own centre and has to be moved.
    SetLocalPosition(animations.isRing ? Vec2(0) : data.positionEffect);
    SetActive(true);

    const std::string skin = GetSkinColor(data.indexShapeColor);
    for (const auto& skeleton : _refs.skeletonsLine) PlayAnim(*skeleton, skin, animations.line);
    for (const auto& skeleton : _refs.skeletonsParticles) PlayAnim(*skeleton, skin, animations.particles);
    for (size_t index = 0; index < _refs.skeletonsOutLine.size(); ++index) {
        // A line lists its six thin streaks before its two heads; a ring has four outlines, all
        // thin.
        PlayAnim(*_refs.skeletonsOutLine[index], skin, index < FIRST_OUTLINES ? "Line_1" : "Line_2");
    }

    // With no line animator no completion would arrive, so the end is reported at once.
    if (_refs.skeletonsLine.empty()) return OnAnimationComplete();
    _refs.skeletonsLine.back()->completed.Connect(this, [this](const std::string&) { OnAnimationComplete(); });
}

void EffectWinBlockComponent::GrowWithCombo(int combo) {
    constexpr int FULL_GROWN = 6;
    constexpr float MORE_AT_FULL = 3, FASTER_AT_FULL = 0.8f, LARGER_AT_FULL = 0.25f;

    if (std::exchange(_hasGrown, true)) return;
    // Combo 3 gives 0.5: two more particles per burst, 1.4 times the top speed and 1.125 times the
    // top size. Growth stops at combo 6.
    const float growth = engine::Clamp01(static_cast<float>(combo) / FULL_GROWN);
    for (const auto& emitter : GetComponentsInChildren<render::Particles>()) {
        render::ParticleRecipe& recipe = emitter->recipe;
        recipe.burst += static_cast<int>(std::ceil(MORE_AT_FULL * growth));
        recipe.speed.max *= 1 + FASTER_AT_FULL * growth;
        recipe.size.max *= 1 + LARGER_AT_FULL * growth;
    }
}

void EffectWinBlockComponent::OnAnimationComplete() {
    // Long enough for the last shard to fall.
    constexpr float LINGER_SECONDS = 1;

    EventDispatch::Dispatch("", EventDispatch::EffectWinBlockDone);
    // The last tile of a line bursts at 0.26 seconds and its shards live 0.85 at most, so they are
    // gone by 1.11, while the object stays until 1.6.
    tween::DelayedCall(this, LINGER_SECONDS, [this] { DestroyObject(); });
}
