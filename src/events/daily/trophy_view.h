#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "toolkit/pool/pooling.h"

/// One year's page of the trophy cabinet: its months' trophies in rows of three. Its template is "TrophyView".
class TrophyView : public engine::Component, public IPoolable {
public:
    /// The year's months that have had challenges, newest first.
    std::vector<int> GetTrophyStackInYear(int year) const;
    /// Shows as many rows as these trophies need.
    void EnableTrophyHolder(int numberOfTrophy);
    void SetupTrophy(const std::vector<int>& monthStack, int year);

    int GetId() const override { return _id; }
    void SetId(int id) override { _id = id; }
    void Release() override { SetActive(false); }
    void SetPooling(engine::Ref<engine::Tracked> pool) override { _pool = pool.As<Pooling<TrophyView>>(); }
    void GetBackPool() { _pool->GetBack(this); }

private:
    int _id = 0;
    engine::Ref<Pooling<TrophyView>> _pool;
};
