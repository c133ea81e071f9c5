#pragma once

#include <string_view>
#include <vector>

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "events/daily/calendar_ref.h"
#include "toolkit/pool/pooling.h"

/// One month's trophy in the cabinet, with its name and its days won.
class Trophy : public engine::Component {
public:
    struct Refs {
        engine::Ref<ui::Label> monthText, dayWin;
        engine::Ref<ui::Image> trophy;
        TrophyCollectionData pictures;
    };

    explicit Trophy(Refs refs) : _refs(std::move(refs)) {}

    void SwitchToMonth(int month, int year, int winOfMonth);
    void ChangeWinProgress(int winOfMonth, int month, int year);
    void ChangeText(std::string_view text) { _refs.monthText->SetText(text); }
    void ChangeTrophy(int month) { _refs.trophy->SetSprite(PicturesOf(month).TrophyOnImg); }
    void ChangeDisableTrophy(int month) { _refs.trophy->SetSprite(PicturesOf(month).TrophyOffImg); }

private:
    const TrophyData& PicturesOf(int month) const { return *_refs.pictures.GetData(std::clamp(month, 1, 12)); }

    Refs _refs;
};

/// One year's page of the trophy cabinet: its months' trophies in rows of three. Its template is "TrophyView".
class TrophyView : public engine::Component, public IPoolable {
public:
    static constexpr int TROPHIES_IN_A_ROW = 3;

    struct Refs {
        std::vector<engine::Ref<engine::Node>> quarterHolder;
        std::vector<engine::Ref<Trophy>> trophies;
    };

    explicit TrophyView(Refs refs) : _refs(std::move(refs)) {}

    /// The year's months that have had challenges, newest first.
    std::vector<int> GetTrophyStackInYear(int year) const;
    /// Shows as many rows as these trophies need.
    void EnableTrophyHolder(int numberOfTrophy);
    void EnableTrophy(int numberOfTrophy);
    void SetupTrophy(const std::vector<int>& monthStack, int year);

    int GetId() const override { return _id; }
    void SetId(int id) override { _id = id; }
    void Release() override { SetActive(false); }
    void SetPooling(engine::Ref<engine::Tracked> pool) override { _pool = pool.As<Pooling<TrophyView>>(); }
    void GetBackPool() { _pool->GetBack(this); }

private:
    Refs _refs;
    int _id = 0;
    engine::Ref<Pooling<TrophyView>> _pool;
};
