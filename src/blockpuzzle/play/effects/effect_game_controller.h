#pragma once

#include "engine/scene/object.h"

class EffectClearAll;
struct EffectWinData;
struct InfoEffect;
struct InfoScore;

/// Turns the board's events into effects, so that the rules never touch art. Its object shares the board's origin.
class EffectGameController : public engine::Component {
public:
    struct Refs {
        /// A line, and the three rings. Their copies go under this object.
        engine::Template effectWinBlockObject, effectWinSquareObject_3, effectWinSquareObject_5,
            effectWinSquareObject_7;
        /// The copies of these go under `bannerParent`.
        engine::Template effectComboObject, effectScoreObject, effectHighScoreObject;
        engine::Ref<engine::Node> bannerParent;
        engine::Ref<EffectClearAll> _effectClearBoardObject;
    };

    explicit EffectGameController(Refs refs) : _refs(std::move(refs)) {}

    void CreateBlockEffect(const EffectWinData& data);
    void CreateSquareEffect(const EffectWinData& data);
    void CreateScoreEffect(const InfoScore& info);

    void Start() override;

private:
    void OnCleared(const EffectWinData& data);
    void OnCombo(const InfoEffect& info);
    void OnScored(const InfoScore& info);
    void OnHighScore();
    void OnLinesCounted(int lines);
    void OnBoardEmptied();

    Refs _refs;
};
