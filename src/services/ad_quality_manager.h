#pragma once

#include <string>

#include "engine/scene/component.h"

/// Holds the id under which an ad-quality service would know the player. No such service gives one, so it is empty.
class AdQualityManager : public engine::Component {
public:
    static inline engine::Ref<AdQualityManager> I;

    const std::string& UserPseudoID() const { return _userPseudoID; }
    void SetExtraUserID() {}

    void Awake() override {
        I = this;
        KeepAcrossScenes();
    }

private:
    std::string _userPseudoID;
};
