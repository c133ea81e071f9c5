#pragma once

#include "engine/scene/object.h"
#include "services/startup/init_module.h"

namespace ui {
class Canvas;
}

/// The first object to wake. It starts the services in order, once in a run, and sets up a new player.
class Initialiser : public engine::Component {
public:
    static inline engine::Ref<ui::Canvas> SystemCanvas;
    static inline engine::Ref<engine::Object> InitialiserSceneObject;
    static inline bool IsInititalized = false, IsStartInitialized = false;

    Initialiser(ProjectInitSettings initSettings, engine::Ref<ui::Canvas> systemCanvas)
        : _initSettings(std::move(initSettings)), _systemCanvas(std::move(systemCanvas)) {}

    void Awake() override;
    void Start() override;

private:
    void Withdraw();

    ProjectInitSettings _initSettings;
    engine::Ref<ui::Canvas> _systemCanvas;
};
