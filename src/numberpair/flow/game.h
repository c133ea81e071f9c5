// The root of the home scene.
#pragma once

#include <memory>

#include "engine/base/date_time.h"
#include "engine/scene/component.h"

namespace render {
class Camera;
}
namespace ui {
class Canvas;
}
struct DailyChallengeData;
class GameManager;
struct GemCollector;
enum class ScreenType;

/// Shows the portal when the home scene starts, holds the layers that pages and dialogs stand on, and owns the
/// number-pair game: its controller, its two worlds, and the saving and loading of a game in progress.
class Game : public engine::Component {
public:
    struct Refs {
        engine::Ref<render::Camera> gameCamera;
        engine::Ref<engine::Object> assignUiLayer1, assignUiLayer2, assignUiLayer3;
        engine::Ref<ui::Canvas> canvasScaler;
    };

    /// None outside the home scene.
    static inline engine::Ref<Game> instance;
    /// The parents of the pages, of the dialogs, and of flying gems.
    static inline engine::Ref<engine::Object> uiLayer1, uiLayer2, uiLayer3;

    /// The record that daily play loads from and saves into. Null while the day has none.
    DailyChallengeData* DailyChallengeDataCurrent = nullptr;
    /// The calendar's selection, which outlives the Daily tab.
    engine::DateTime lastSelectedDate;
    /// A world was released since the last one was made.
    bool IsDestroyed = false;
    /// The tutorial's page is going or has just gone, which must not cost the game under it its world.
    bool IsTutorialDestroyed = false;
    /// Set by the console's "Lose".
    bool IsTriggerByCheat = false;

    explicit Game(Refs refs);
    ~Game() override;

    static engine::Ref<Game> GetInstance() { return instance; }
    /// The gems of the journey that the player is in.
    static const GemCollector& gemCollector();

    /// Made on first use.
    ::GameManager& GameManager();

    /// The tutorial has a world of its own; the other pages share one.
    engine::Ref<engine::Object> GetGameWorld(ScreenType screenType);
    void ReleaseCacheGameWorld() { _tutorialGameWorld = {}; }

    /// Stores the game in progress where its kind of play keeps it, and then the profile.
    void SaveGame();
    void LoadSaveGame();

    /// Fits the tab bar to a tall screen, and puts it back.
    void ScaleScreenJourney();
    void ScaleNormalScreen();

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void FitCamera();
    engine::Ref<engine::Object> LoadWorld(const char* path);
    void SaveBoard();

    static inline bool isRegister = false;

    Refs _refs;
    std::unique_ptr<::GameManager> _gameManager;
    engine::Ref<engine::Object> _basicGameWorld, _tutorialGameWorld;
};
