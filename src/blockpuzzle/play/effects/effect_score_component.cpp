/*
 * Shows the points of one clear as a popup that fades and removes itself. ShowEffectScore picks a
 * plain number or, from two lines on, a crest with praise, and switches the other half off. Both
 * ways write the points with WritePoints and end in PopAndFade, which destroys the whole object.
 */
#include "blockpuzzle/play/effects/effect_score_component.h"

#include <fmt/format.h>

#include "blockpuzzle/play/effects/board_space.h"
#include "blockpuzzle/play/game_controller.h"
#include "blockpuzzle/play/version_config.h"
#include "blockpuzzle/rules/board.h"
#include "blockpuzzle/rules/effect_payloads.h"
#include "toolkit/collections/list_ext.h"

namespace {

constexpr int LINES_FOR_PRAISE = 2;

/// The nearest point between the centres of the outermost cells, with a little room at the sides.
Vec2 KeptOnBoard(Vec2 position) {
    constexpr float SIDE_ROOM = 0.3f;
    constexpr int LAST = VersionConfig::DELTA_SIZE - 1;

    const Board& board = *GameController::instance->boardMono;
    // The lower y comes from the last index, since y falls as the index rises; swapping them would
    // turn the clamp's bounds around.
    const Vec2 min{board.GetPositionRow(0).x + SIDE_ROOM, board.GetPositionCol(LAST).y};
    const Vec2 max{board.GetPositionRow(LAST).x - SIDE_ROOM, board.GetPositionCol(0).y};
    return glm::clamp(position, min, max);
}

}  // namespace

void EffectScoreComponent::ShowEffectScore(const InfoScore& info) {
    const bool isSpecial = info.countWin >= LINES_FOR_PRAISE;
    _refs.textPointsAdd->SetActive(!isSpecial);
    _refs.objectScoreSpecial->SetActive(isSpecial);
    isSpecial ? ShowEffectScoreSpecial(info) : ShowEffectScoreNormal(info);
}

void EffectScoreComponent::ShowEffectScoreNormal(const InfoScore& info) {
    constexpr Vec2 DROP{0, -30};

    const auto& text = _refs.textPointsAdd;
    WritePoints(*text, info);
    text->SetLocalPosition(blockpuzzle::BoardToLocal(KeptOnBoard(info.pos), ui::RectOf(text->Parent())) + DROP);
    PopAndFade(text);
}

void EffectScoreComponent::ShowEffectScoreSpecial(const InfoScore& info) {
    // Two lines pick grade 0, three pick 1, and four or more pick 2. The caller must bring at
    // least two lines, which ShowEffectScore sees to.
    const Grade& grade = _refs.grades[std::min<size_t>(info.countWin - LINES_FOR_PRAISE, _refs.grades.size() - 1)];
    // A colour without a crest falls back to the first one, so each grade needs at least one icon.
    _refs.iconSpecial->SetSprite(
        grade.arrIcon.at(toolkit::IsIndexOf(grade.arrIcon, info.shapeIndex) ? info.shapeIndex : 0));
    _refs.iconSpecial->SetNativeSize();
    _refs.textPraise->SetTerm(grade.praiseTerm);
    WritePoints(*_refs.textPointsSpecial, info);

    const auto popup = ui::RectOf(_refs.objectScoreSpecial);
    const Vec2 room = blockpuzzle::RoomAround(popup);
    // Both axes are limited by the popup's own room, where the plain number is held to the cell
    // centres.
    popup->SetLocalPosition(glm::clamp(blockpuzzle::BoardToLocal(info.pos, ui::RectOf(popup->Parent())), -room, room));
    PopAndFade(_refs.objectScoreSpecial);
}

void EffectScoreComponent::WritePoints(ui::Label& label, const InfoScore& info) const {
    label.SetStyle(info.isCombo ? _refs.fontBlue : _refs.fontYellow);
    label.SetText(fmt::format("+{}", info.score));
}

void EffectScoreComponent::PopAndFade(const engine::Ref<render::Tintable>& popup) {
    popup->SetScale(0);
    // The steps add up to 0.78 seconds. Only the popup fades, but the whole object goes after it.
    tween::Sequence(this)
        .Append(tween::Scale(popup, 1.2f, 0.2f).Ease(Ease::OutBack))
        .Append(tween::Scale(popup, 1, 0.08f).Ease(Ease::Linear))
        .AppendInterval(0.3f)
        .Append(tween::Fade(popup, 0, 0.2f))
        .OnComplete([this] { DestroyObject(); });
}
